/*
 * lies PROJEKT.lmx: hands the stored expressions of a project to this host, as a
 * structural-analysis program takes them over, and prints them one per line (as
 * "lastmix read" does). The design code goes to standard error.
 * Exit status: 0 read, 1 the module returned -1, 64 wrong usage.
 */
#define _POSIX_C_SOURCE 200809L

#include <lastmix.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char** argv) {
  if (argc != 2) {
    fputs("Aufruf: lies PROJEKT.lmx\n", stderr);
    return 64;
  }
  /* 1500 expressions per system and four systems, in rows of up to 400 bytes. */
  const int groesse = 4 * 1500 * 400;
  char* puffer = malloc((size_t)groesse);
  if (puffer == NULL) return 1;
  int norm = -1;
  int zeilenLaenge = 0;
  const int anzahl = LeseLastmixDaten(&norm, puffer, &zeilenLaenge, groesse, argv[1]);
  if (anzahl < 0) {
    free(puffer);
    return 1;
  }
  for (int i = 0; i < anzahl; ++i) {
    const char* zeile = puffer + (size_t)i * (size_t)zeilenLaenge;
    printf("%.*s\n", (int)strnlen(zeile, (size_t)zeilenLaenge), zeile);
  }
  fprintf(stderr, "Bemessungsvorschrift %d, %d Bildungskriterien\n", norm, anzahl);
  free(puffer);
  return 0;
}

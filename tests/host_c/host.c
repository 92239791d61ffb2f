/*
 * A host written in plain C, as a structural-analysis program might be: no Qt, the C locale,
 * and no display. It loads the module with dlopen and calls every export. The module must not
 * end the process, must give the documented results (Lastmix -1, OnLastmix1 0, the file
 * untouched, the hand-over working), must say on stderr why no dialog appears, and must leave
 * the locale as it was. Prints "N passed, M failed"; exit status 1 on any failure.
 */
#define _POSIX_C_SOURCE 200809L

#include <dlfcn.h>
#include <fcntl.h>
#include <locale.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

typedef int (*LastmixFunktion)(int, int, int*, const char*);
typedef int (*LeseFunktion)(int*, char*, int*, int, const char*);
typedef int (*CodeDialogFunktion)(const char*);

static int g_gut = 0;
static int g_fehler = 0;

#define PRUEFE(bedingung, text)                                                         \
  do {                                                                                  \
    if (bedingung) {                                                                    \
      ++g_gut;                                                                          \
    } else {                                                                            \
      ++g_fehler;                                                                       \
      fprintf(stdout, "FEHLER %s:%d: %s (%s)\n", __FILE__, __LINE__, text, #bedingung); \
    }                                                                                   \
  } while (0)

/* A DIN 1045-1 project: two load cases, one action, two combinations. */
static const char kProjekt[] =
    " 1\n 2 1 1\n 1 1\n 0\n 0\n 0\n 1 0 0 0 0 0 0\n"
    " 1.000000 1.350000 0 0 0 0 0\n 2\n"
    " Ed,i(1) 1.35*(1+2)\n Ed,i(1) 1.00*(1+2)\n 0 0 0\n 0 0 0\n 0 0 0\n";

static void* Symbol(void* modul, const char* name) {
  void* symbol = dlsym(modul, name);
  PRUEFE(symbol != NULL, name);
  return symbol;
}

static char* LeseAlles(const char* pfad) {
  FILE* f = fopen(pfad, "rb");
  char* text = calloc(65536, 1);
  if (f != NULL && text != NULL) {
    size_t gelesen = fread(text, 1, 65535, f);
    text[gelesen] = '\0';
  }
  if (f != NULL) fclose(f);
  return text;
}

static void SchreibeDatei(const char* pfad, const char* text) {
  FILE* f = fopen(pfad, "wb");
  if (f == NULL) return;
  fputs(text, f);
  fclose(f);
}

int main(void) {
  const char* anzeigen[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
  for (size_t i = 0; i < sizeof anzeigen / sizeof anzeigen[0]; ++i) {
    if (getenv(anzeigen[i]) != NULL) {
      fprintf(stdout, "%s ist gesetzt: dieser Test braucht eine Umgebung ohne Anzeige\n",
              anzeigen[i]);
      return 1;
    }
  }
  char ordner[] = "/tmp/lastmix-c-XXXXXX";
  if (mkdtemp(ordner) == NULL) return 1;
  char pfad[256];
  char protokoll[256];
  snprintf(pfad, sizeof pfad, "%s/projekt.lmx", ordner);
  snprintf(protokoll, sizeof protokoll, "%s/stderr.txt", ordner);
  SchreibeDatei(pfad, kProjekt);
  char gebietsschema[256];
  snprintf(gebietsschema, sizeof gebietsschema, "%s", setlocale(LC_ALL, NULL));
  PRUEFE(strcmp(gebietsschema, "C") == 0, "ein C-Programm beginnt im Gebietsschema C");

  void* modul = dlopen(LASTMIX_MODUL, RTLD_NOW | RTLD_LOCAL);
  PRUEFE(modul != NULL, dlerror());
  if (modul == NULL) return 1;
  LastmixFunktion lastmix = NULL;
  LeseFunktion lese = NULL;
  CodeDialogFunktion codeDialog = NULL;
  void* s = Symbol(modul, "Lastmix");
  memcpy(&lastmix, &s, sizeof lastmix);
  s = Symbol(modul, "LeseLastmixDaten");
  memcpy(&lese, &s, sizeof lese);
  s = Symbol(modul, "OnLastmix1");
  memcpy(&codeDialog, &s, sizeof codeDialog);
  if (lastmix == NULL || lese == NULL || codeDialog == NULL) return 1;

  /* What the module writes on stderr goes to a file, to be read afterwards. */
  fflush(stderr);
  const int fehlerAusgabe = dup(2);
  const int datei = open(protokoll, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(datei, 2);

  char puffer[100];
  int norm = -1;
  int breite = -1;
  PRUEFE(lese(&norm, puffer, &breite, (int)sizeof puffer, pfad) == 2, "LeseLastmixDaten");
  PRUEFE(norm == 1 && breite == 20, "Vorschrift und Zeilenbreite");
  PRUEFE(strcmp(puffer, "1.35*(1+2)") == 0 && strcmp(puffer + 20, "1.00*(1+2)") == 0,
         "die Bildungskriterien");

  norm = 1;
  PRUEFE(lastmix(0, 2, &norm, pfad) == -1, "Lastmix ohne Anzeige: -1");
  PRUEFE(norm == 1, "Lastmix ohne Anzeige: Vorschrift unverändert");
  PRUEFE(codeDialog(pfad) == 0, "OnLastmix1 ohne Anzeige: 0");
  /* The question about the code has no one to answer it: No, and nothing is saved. */
  norm = 2;
  PRUEFE(lastmix(1, 2, &norm, pfad) == -1, "Lastmix nur prüfen: -1");
  PRUEFE(norm == 2, "die unbeantwortete Frage ändert die Vorschrift nicht");
  char* inhalt = LeseAlles(pfad);
  PRUEFE(inhalt != NULL && strcmp(inhalt, kProjekt) == 0, "die Datei ist unverändert");
  free(inhalt);
  PRUEFE(lese(&norm, puffer, &breite, (int)sizeof puffer, pfad) == 2, "die Übergabe geht weiter");

  fflush(stderr);
  dup2(fehlerAusgabe, 2);
  close(datei);
  close(fehlerAusgabe);
  char* gesagt = LeseAlles(protokoll);
  PRUEFE(gesagt != NULL && strstr(gesagt,
                                  "Der Dialog \"Lastkollektive\" kann nicht gezeigt "
                                  "werden, keine grafische Anzeige: DISPLAY ist nicht "
                                  "gesetzt.\n") != NULL,
         "der Hauptdialog sagt, warum er fehlt");
  PRUEFE(gesagt != NULL && strstr(gesagt, "Der Dialog \"DIN 1045-1\" kann nicht gezeigt") != NULL,
         "der Code-Dialog sagt, warum er fehlt");
  PRUEFE(gesagt != NULL && strstr(gesagt,
                                  "Sie haben die Bemessungsvorschrift ge\xC3\xA4ndert! "
                                  "Sollen diese ge\xC3\xA4ndert werden ?") != NULL,
         "die Frage steht auf stderr");
  if (gesagt != NULL) fputs(gesagt, stdout);
  free(gesagt);

  PRUEFE(strcmp(setlocale(LC_ALL, NULL), gebietsschema) == 0, "das Gebietsschema bleibt");
  PRUEFE(dlclose(modul) == 0, "dlclose");
  remove(pfad);
  remove(protokoll);
  rmdir(ordner);
  printf("%d passed, %d failed\n", g_gut, g_fehler);
  return g_fehler == 0 ? 0 : 1;
}

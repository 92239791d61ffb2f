// The yardstick of the benchmark: generation, data file and hand-over done the plain way, with
// the C library's snprintf, atof, fprintf and fscanf. The repeat test reads every stored
// expression again for every new collective. Lives in the benchmark program only.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "store/kombi_daten.h"

namespace literal {

// State of one literal generation run.
struct CLauf {
  // Collectives handed to the repeat test; the run stops once it reaches arbeitsGrenze
  // (0: no bound).
  std::uint64_t arbeit = 0;
  std::uint64_t arbeitsGrenze = 0;
  bool abgebrochen = false;  // stopped at arbeitsGrenze
  bool listeVoll = false;    // a collective found the list full
  // Only count the collectives of the walk (into arbeit), without forming them.
  bool nurZaehlen = false;
  bool Beendet() const { return abgebrochen || listeVoll; }
};

// The reading of an expression: a copy of at most 199 characters, numbers of at most 11
// characters, 40 terms of 40 load cases; F and M indexed by load case - 1.
int Zerlege(const char* text, double (&f)[kMaxLf], int (&m)[kMaxLf]);

// Appends (text, label) to the list of system s unless the reading of an entry already stored
// under the same label is within 0.01 on every load case.
void SpeicherLk(CKombiDaten& d, CLauf& lauf, const char* text, const std::string& label, int s);

// The walk of one verification kind, every collective written with snprintf.
void ErzeugeLk(CKombiDaten& d, CLauf& lauf, int norm, int art, int ausserg, int n, int s);

// The per-code driver of the stored code for system s: the requests of every ticked kind.
void ErzeugeSystem(CKombiDaten& d, CLauf& lauf, int s);

// The data file written with fprintf and read with fscanf.
void Schreibe(const CKombiDaten& d, std::FILE* f);
int Lese(CKombiDaten& d, std::FILE* f);

// The hand-over: the file read, then every expression copied into rows of one width.
int Uebergabe(CKombiDaten& d, std::FILE* f, std::vector<char>& puffer, int& zeilenLaenge);

}  // namespace literal

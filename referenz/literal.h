// The literal reference: generation, data file and hand-over done the plain way. Every collective
// of the walk is written out as text, read back by the reading rule and compared with every
// collective stored before it, each read again for every comparison; the data file is written
// with fprintf and read with fscanf. The differential tests compare the module with it, and the
// benchmark measures the module against it. Never linked into the module.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/kombi_daten.h"

namespace literal {

// The reading of an expression by the rule: the terms are collected with their factor and
// members, then taken in order while their factor is not 0, and their members while they are not
// 0; a load case named again takes the later factor. Load cases 1 to 40 are kept in the table,
// any others (ascending) beside it.
struct CLesart {
  double tabelle[kMaxLf] = {};
  bool benannt[kMaxLf] = {};
  std::vector<std::pair<int, double>> weitere;
  int anzahl = 0;  // members taken, a load case named twice counting twice
};

CLesart Lies(std::string_view text);

// Equal load effects: every load case that either names within 0.01, absent counting as 0.
bool Gleich(const CLesart& a, const CLesart& b);

// The factors of one request, by action (index a - 1).
struct CFaktoren {
  double staendig = 0.0;
  std::vector<double> gamma, psi0, psi1, psi2;
  explicit CFaktoren(int n = kMaxEinw);
};

// One literal generation run of system s of d.
struct CLauf {
  CLauf(CKombiDaten& daten, int system) : d(daten), s(system) {}

  CKombiDaten& d;
  int s;
  CFaktoren f;
  int anzahl = 0;     // collectives stored: entries 0 to anzahl - 1 of the system's list
  bool voll = false;  // a new collective found the list full; the run ends there
  // Collectives handed to the repeat test; the run stops once it reaches arbeitsGrenze
  // (0: no bound).
  std::uint64_t arbeit = 0;
  std::uint64_t arbeitsGrenze = 0;
  bool abgebrochen = false;  // stopped at arbeitsGrenze
  // Only count the collectives of the walk (into arbeit), without forming them.
  bool nurZaehlen = false;
  bool Beendet() const { return abgebrochen || voll; }

  // Appends (text, label) unless the reading of an entry already stored under the same label is
  // within 0.01 on every load case.
  void SpeicherLk(const std::string& text, const std::string& label);
};

// The walk of one verification request of code norm, kind art (0..5), accidental load case
// ausserg (kind 1 only), actions 1 to n, with the run's factors.
void ErzeugeLk(CLauf& lauf, int norm, int art, int ausserg, int n);

// What the per-code driver of the stored code requests for the run's system, written out; the
// list's count is set at the end.
void ErzeugeSystem(CLauf& lauf);

// The data file written with fprintf and read with fscanf.
void Schreibe(const CKombiDaten& d, std::FILE* f);
int Lese(CKombiDaten& d, std::FILE* f);

// The hand-over: the file read, then every expression copied into rows of one width.
int Uebergabe(CKombiDaten& d, std::FILE* f, std::vector<char>& puffer, int& zeilenLaenge);

}  // namespace literal

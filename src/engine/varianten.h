// The load-case variants of a variable action: an additive action enters with any non-empty
// selection of its load cases, an alternative action with exactly one of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/kombi_daten.h"

// Group kinds, as GruppenArt derives them from a group index.
inline constexpr int kArtOhneVarianten = 0;  // "ständig", "außerg.Last", anything out of range
inline constexpr int kArtAdditiv = 1;        // "Verk.1 add " to "Verk.5 add "
inline constexpr int kArtAlternativ = 2;     // "Verk.1 alt " to "Verk.5 alt "
inline constexpr int kArtEigenstaendig = 3;  // "G eigenst. "

// Appends the list text of load cases: "(" the numbers joined by "+" ")", e.g. "(1+2+5)".
void HaengeListenTextAn(const int* lastfaelle, size_t n, std::string& ziel);
void HaengeListenTextAn(const std::vector<int>& lastfaelle, std::string& ziel);

class CVarianten {
 public:
  CVarianten() = default;
  // lastfaelle ascending, as LastfaelleDerEinwirkung lists them.
  CVarianten(int gruppenArt, std::vector<int> lastfaelle);

  // Additive: 2^n - 1, alternative: n, otherwise 0 (n load cases).
  std::uint64_t Anzahl() const;
  bool NimmtTeil() const { return Anzahl() > 0; }

  // Load cases of variant k (1 to Anzahl()), ascending: additive, every load case whose bit is
  // set in k (the lowest load case in the lowest bit); alternative, the k-th load case.
  std::vector<int> Lastfaelle(std::uint64_t k) const;
  // The same into a table; returns how many (none for a k out of range).
  int Lastfaelle(std::uint64_t k, int (&aus)[64]) const;
  // Appends the list text of variant k.
  void HaengeTextAn(std::uint64_t k, std::string& ziel) const;
  std::string Text(std::uint64_t k) const;

 private:
  int m_art = kArtOhneVarianten;
  std::vector<int> m_lastfaelle;
};

// Group kind of a group index: kArtAdditiv, kArtAlternativ, kArtEigenstaendig or
// kArtOhneVarianten.
int GruppenArt(int gruppe);

// Writes the 1-based numbers of the load cases of action a0 + 1 of system s into lf (ascending,
// the rest 0) and returns how many.
int LastfaelleDerEinwirkung(const CKombiDaten& d, int a0, int (&lf)[kMaxLf], int s);

// The load-case variants of action a (1-based) of system s; none for action 1.
CVarianten VariantenDerEinwirkung(const CKombiDaten& d, int a, int s);

// Whether a variable action of system s has more variants than a group may have (512): the
// system is then not generated.
bool GruppeZuGross(const CKombiDaten& d, int s);

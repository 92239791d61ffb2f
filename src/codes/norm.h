// The design codes and the verification kinds as types. A design code comes from outside as a
// number (the data file, the host, the command line); NormAusZahl is the one place where such a
// number becomes a code.
#pragma once

#include <optional>

enum class CNorm : int { Din1045 = 0, Din10451 = 1, Ec2 = 2, Sia162 = 3 };

inline constexpr int kNormen = 4;

// The code of a number 0..3; none for any other number.
constexpr std::optional<CNorm> NormAusZahl(int zahl) {
  if (zahl < 0 || zahl >= kNormen) return std::nullopt;
  return static_cast<CNorm>(zahl);
}

constexpr int Zahl(CNorm norm) { return static_cast<int>(norm); }

// The verification kinds, numbered like the verification flags of a system (slots 0..5). DIN 1045
// uses the first three slots for its own verifications.
enum class CNachweisArt : int {
  Grundkombination = 0,   // ultimate limit state, fundamental combinations
  Aussergewoehnlich = 1,  // ultimate limit state, accidental combinations
  QuasiStaendig = 2,
  Haeufig = 3,
  NichtHaeufig = 4,
  Selten = 5,
  Knicksicherheit = 0,  // DIN 1045
  Regelbemessung = 1,
  Rissnachweis = 2,
};

inline constexpr int kNachweisArten = 6;

// Slot of the flag "Soll gam G-inf berücksicktigt werden?" (the second pass with gam G inf).
inline constexpr int kOptionGamGInf = 6;

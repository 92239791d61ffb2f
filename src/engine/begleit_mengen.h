// The accompanying sets of a leading action: the non-empty subsets of the other actions that take
// part, in the order of their binary number (the lowest action in the lowest bit). The sets are
// formed one at a time, so that a system with many actions never holds them all.
#pragma once

#include <cstdint>
#include <vector>

class CBegleitMengen {
 public:
  CBegleitMengen() = default;
  // kandidaten: the action numbers that may accompany, ascending.
  explicit CBegleitMengen(std::vector<int> kandidaten);

  // Moves to the next set; false after the last one (at once when there is no candidate).
  bool Naechste();
  // The members of the current set, ascending.
  const std::vector<int>& Mitglieder() const { return m_mitglieder; }

 private:
  std::vector<int> m_kandidaten;
  std::uint64_t m_maske = 0;
  std::vector<int> m_mitglieder;
};

// Scratch state of one generation run: what SpeicherLk needs to know about the collectives that
// the run has stored so far, so that it never reads a stored expression twice and finds an exact
// repeat without walking the list. It is kept only while the module runs: never saved, never
// shown, and a copy of the store carries a copy of it.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/lesung.h"

class CLkLauf {
 public:
  // Forgets everything: a run of system s begins with an empty list.
  void Beginne(int s);

  // Whether the state describes exactly the first anzahl entries of the list of system s, whose
  // last entry is (letzterText, letztesLabel).
  bool Beschreibt(int s, int anzahl, const std::string& letzterText,
                  const std::string& letztesLabel) const;

  // Index of a stored collective with this label whose load effects equal those of lesung
  // (every load case within 0.01), or -1.
  int SucheGleiche(const CLesung& lesung, const std::string& label) const;

  // Records the next entry of the list.
  void Merke(CLesung lesung, const std::string& text, const std::string& label);

  int Anzahl() const { return static_cast<int>(m_eintraege.size()); }
  int System() const { return m_system; }

  // Set when the run would have stored a collective beyond the list's limit; the run ends there.
  bool grenzeErreicht = false;

 private:
  struct CEintrag {
    CLesung lesung;
    std::string label;
  };

  int m_system = -1;
  std::vector<CEintrag> m_eintraege;
  std::string m_letzterText;
  // Entries by their exact form, and by the set of load cases they name (the latter only for
  // entries whose factors all exceed 0.01; the others are in m_undeutlich and always compared).
  std::unordered_map<std::uint64_t, std::vector<int>> m_exakt;
  std::unordered_map<std::uint64_t, std::vector<int>> m_lastfaelle;
  std::vector<int> m_undeutlich;
};

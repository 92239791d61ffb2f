// Small systems for the engine and driver tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "store/kombi_daten.h"

namespace testsystem {

// A store whose system s has one load case per entry of lfEinw (the action it belongs to) and
// one action per entry of gruppen (its group index).
inline std::unique_ptr<CKombiDaten> Neu(int norm, const std::vector<int>& lfEinw,
                                        const std::vector<int>& gruppen, int s = 0) {
  auto d = std::make_unique<CKombiDaten>();
  d->m_Norm = norm;
  d->m_NLf[s] = static_cast<int>(lfEinw.size());
  for (size_t j = 0; j < lfEinw.size(); ++j) d->m_LfEinw[s][j] = lfEinw[j];
  d->m_NEinw[s] = static_cast<int>(gruppen.size());
  for (size_t a = 0; a < gruppen.size(); ++a) d->m_Gruppe[s][a] = gruppen[a];
  return d;
}

// The expressions stored so far in the run (entries 0 to m_KombiZahl - 1 of system s).
inline std::vector<std::string> Lauftexte(const CKombiDaten& d, int s = 0) {
  return std::vector<std::string>(d.m_KolText[s], d.m_KolText[s] + d.m_KombiZahl);
}

// The list of system s as "label | expression", m_NKombe entries.
inline std::vector<std::string> Liste(const CKombiDaten& d, int s = 0) {
  std::vector<std::string> aus;
  for (int n = 0; n < d.m_NKombe[s]; ++n)
    aus.push_back(d.m_KolNachw[s][n] + " | " + d.m_KolText[s][n]);
  return aus;
}

}  // namespace testsystem

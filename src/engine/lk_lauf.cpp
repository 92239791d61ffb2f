#include "engine/lk_lauf.h"

#include <functional>
#include <string_view>

namespace {

std::uint64_t LabelHash(const std::string& label) { return std::hash<std::string_view>{}(label); }

}  // namespace

void CLkLauf::Beginne(int s) {
  m_system = s;
  m_eintraege.clear();
  m_letzterText.clear();
  m_exakt.clear();
  m_lastfaelle.clear();
  m_undeutlich.clear();
  grenzeErreicht = false;
}

bool CLkLauf::Beschreibt(int s, int anzahl, const std::string& letzterText,
                         const std::string& letztesLabel) const {
  if (s != m_system || anzahl != Anzahl()) return false;
  if (anzahl == 0) return true;
  return letzterText == m_letzterText && letztesLabel == m_eintraege.back().label;
}

int CLkLauf::SucheGleiche(const CLesung& lesung, const std::string& label) const {
  const std::uint64_t lh = LabelHash(label);
  auto passt = [&](int i) {
    const CEintrag& e = m_eintraege[i];
    return e.label == label && GleicheWirkung(e.lesung, lesung);
  };
  if (auto it = m_exakt.find(HashExakt(lesung, lh)); it != m_exakt.end()) {
    for (int i : it->second) {
      const CEintrag& e = m_eintraege[i];
      if (e.label == label && e.lesung.faktoren == lesung.faktoren) return i;
    }
  }
  if (!NurDeutlicheFaktoren(lesung)) {
    // A factor of at most 0.01 equals an absent load case: any entry may match.
    for (int i = 0; i < Anzahl(); ++i) {
      if (passt(i)) return i;
    }
    return -1;
  }
  // Every factor here exceeds 0.01, so an entry of the same kind matches only if it names the
  // same load cases; an entry with small factors may match in any case.
  if (auto it = m_lastfaelle.find(HashLastfaelle(lesung, lh)); it != m_lastfaelle.end()) {
    for (int i : it->second) {
      if (passt(i)) return i;
    }
  }
  for (int i : m_undeutlich) {
    if (passt(i)) return i;
  }
  return -1;
}

void CLkLauf::Merke(CLesung lesung, const std::string& text, const std::string& label) {
  const int i = Anzahl();
  const std::uint64_t lh = LabelHash(label);
  m_exakt[HashExakt(lesung, lh)].push_back(i);
  if (NurDeutlicheFaktoren(lesung)) {
    m_lastfaelle[HashLastfaelle(lesung, lh)].push_back(i);
  } else {
    m_undeutlich.push_back(i);
  }
  m_eintraege.push_back(CEintrag{std::move(lesung), label});
  m_letzterText = text;
}

#include "engine/lk_lauf.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace {

std::uint64_t LabelHash(const std::string& label) { return std::hash<std::string_view>{}(label); }

size_t Fach(std::uint64_t hash, size_t groesse) {
  return static_cast<size_t>(hash) & (groesse - 1);
}

bool Gleich(CFaktorListe a, CFaktorListe b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace

void CLkLauf::Beginne() {
  m_labels.clear();
  m_labelHashes.clear();
  m_eintraege.clear();
  m_faktoren.clear();
  std::fill(m_kopfExakt.begin(), m_kopfExakt.end(), -1);
  std::fill(m_kopfLf.begin(), m_kopfLf.end(), -1);
  m_undeutlich.clear();
  m_vergleiche = 0;
  grenzeErreicht = false;
}

int CLkLauf::LabelNummer(const std::string& label, std::uint64_t hash) const {
  for (size_t k = 0; k < m_labels.size(); ++k) {
    if (m_labelHashes[k] == hash && m_labels[k] == label) return static_cast<int>(k);
  }
  return -1;
}

int CLkLauf::SucheGleiche(CFaktorListe lesung, const std::string& label) const {
  if (m_eintraege.empty()) return -1;
  const std::uint64_t lh = LabelHash(label);
  // A label that no entry has matches none (-1); the walk below counts its comparisons all the
  // same.
  const int nummer = LabelNummer(label, lh);
  auto passt = [&](int i) {
    ++m_vergleiche;
    const CEintrag& e = m_eintraege[i];
    return e.label == nummer && GleicheWirkung(Lesung(e), lesung);
  };
  const std::uint64_t exakt = HashExakt(lesung, lh);
  for (int i = m_kopfExakt[Fach(exakt, m_kopfExakt.size())]; i >= 0;
       i = m_eintraege[i].naechsterExakt) {
    ++m_vergleiche;
    const CEintrag& e = m_eintraege[i];
    if (e.exakt == exakt && e.label == nummer && Gleich(Lesung(e), lesung)) return i;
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
  const std::uint64_t lf = HashLastfaelle(lesung, lh);
  for (int i = m_kopfLf[Fach(lf, m_kopfLf.size())]; i >= 0; i = m_eintraege[i].naechsterLf) {
    ++m_vergleiche;
    if (m_eintraege[i].lastfaelle == lf && passt(i)) return i;
  }
  for (int i : m_undeutlich) {
    if (passt(i)) return i;
  }
  return -1;
}

void CLkLauf::Verkette(int i) {
  CEintrag& e = m_eintraege[i];
  int& kopf = m_kopfExakt[Fach(e.exakt, m_kopfExakt.size())];
  e.naechsterExakt = kopf;
  kopf = i;
  e.naechsterLf = -1;
  if (NurDeutlicheFaktoren(Lesung(e))) {
    int& kopfLf = m_kopfLf[Fach(e.lastfaelle, m_kopfLf.size())];
    e.naechsterLf = kopfLf;
    kopfLf = i;
  }
}

void CLkLauf::Wachse() {
  // At most one entry per two buckets keeps the chains short.
  const size_t groesse = std::max<size_t>(64, m_kopfExakt.size() * 2);
  m_kopfExakt.assign(groesse, -1);
  m_kopfLf.assign(groesse, -1);
  // Rebuilt in the order of the list, so that each chain lists later entries first, as Merke does.
  for (int i = 0; i < Anzahl(); ++i) Verkette(i);
}

void CLkLauf::Merke(CFaktorListe lesung, const std::string& label) {
  const int i = Anzahl();
  const std::uint64_t lh = LabelHash(label);
  CEintrag e;
  e.anfang = m_faktoren.size();
  e.laenge = lesung.size();
  e.label = LabelNummer(label, lh);
  if (e.label < 0) {
    e.label = static_cast<int>(m_labels.size());
    m_labels.push_back(label);
    m_labelHashes.push_back(lh);
  }
  e.exakt = HashExakt(lesung, lh);
  e.lastfaelle = HashLastfaelle(lesung, lh);
  m_faktoren.insert(m_faktoren.end(), lesung.begin(), lesung.end());
  m_eintraege.push_back(std::move(e));
  if (2 * m_eintraege.size() > m_kopfExakt.size()) {
    Wachse();
  } else {
    Verkette(i);
  }
  if (!NurDeutlicheFaktoren(Lesung(m_eintraege[i]))) m_undeutlich.push_back(i);
}

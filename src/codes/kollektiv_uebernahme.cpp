#include "codes/kollektiv_uebernahme.h"

#include <algorithm>

#include "engine/lesung.h"
#include "store/zahlen.h"

namespace {

constexpr int kSpalteLabel = 2;
constexpr int kSpalteKriterium = 3;

}  // namespace

std::string MeldungEingabefehler(const CKollektivUebernahme& ergebnis) {
  std::string meldung;
  auto zeile = [&meldung](const char* was, const std::vector<int>& zeilen) {
    if (zeilen.empty()) return;
    if (!meldung.empty()) meldung += "\n";
    meldung += was;
    for (int r : zeilen) meldung += " (" + FormatiereGanzzahl(r) + ")";
  };
  zeile("Eingabefehler in Zeile:", ergebnis.fehlerZeilen);
  zeile("Unbekannter Nachweis in Zeile:", ergebnis.nachweisZeilen);
  zeile("Unbekannter Lastfall in Zeile:", ergebnis.lastfallZeilen);
  return meldung;
}

CKollektivUebernahme UebernehmeKollektivZeilen(
    CKombiDaten& d, const CNormRegeln& regeln, int s, int zeilen,
    const std::function<std::string(int zeile, int spalte)>& zelle) {
  CKollektivUebernahme ergebnis;
  if (!GueltigesSystem(s)) return ergebnis;
  const int lastfaelle = std::clamp(d.m_NLf[s], 0, kMaxLf);
  std::vector<std::pair<int, double>> faktoren;
  for (int r = 1; r <= zeilen; ++r) {
    const std::string kriterium = zelle(r, kSpalteKriterium);
    if (kriterium.empty()) continue;
    if (PruefeKriterium(kriterium) < 0 || !LeseWieDasHauptprogramm(kriterium, faktoren)) {
      ergebnis.fehlerZeilen.push_back(r);
      continue;
    }
    if (ArtDesLabels(regeln, zelle(r, kSpalteLabel)) < 0) ergebnis.nachweisZeilen.push_back(r);
    const bool fremd = std::any_of(faktoren.begin(), faktoren.end(), [lastfaelle](const auto& e) {
      return e.first < 1 || e.first > lastfaelle;
    });
    if (fremd) ergebnis.lastfallZeilen.push_back(r);
  }
  if (!ergebnis.Uebernommen()) return ergebnis;

  int behalten = 0;
  for (int r = 1; r <= zeilen; ++r) {
    // Both texts are read before anything is written: row r may be the entry written next.
    std::string label = zelle(r, kSpalteLabel);
    std::string kriterium = zelle(r, kSpalteKriterium);
    // An emptied expression is how the user deletes a row.
    if (kriterium.empty()) continue;
    if (behalten == kMaxKombi) {
      ergebnis.grenzeErreicht = true;
      break;
    }
    d.m_KolNachw[s][behalten] = std::move(label);
    d.m_KolText[s][behalten] = std::move(kriterium);
    ++behalten;
  }
  d.m_NKombe[s] = behalten;
  return ergebnis;
}

CKollektivUebernahme UebernehmeGespeicherteKollektive(CKombiDaten& d, const CNormRegeln& regeln,
                                                      int s) {
  if (!GueltigesSystem(s)) return {};
  const int zeilen = std::clamp(d.m_NKombe[s], 0, kMaxKombi);
  return UebernehmeKollektivZeilen(d, regeln, s, zeilen, [&d, s](int r, int spalte) {
    return spalte == kSpalteLabel ? d.m_KolNachw[s][r - 1] : d.m_KolText[s][r - 1];
  });
}

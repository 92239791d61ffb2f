#include "codes/kollektiv_uebernahme.h"

#include <algorithm>

#include "engine/lesung.h"
#include "store/zahlen.h"

namespace {

constexpr int kSpalteLabel = 2;
constexpr int kSpalteKriterium = 3;

}  // namespace

std::string MeldungEingabefehler(const CKollektivUebernahme& ergebnis) {
  std::string meldung = "Eingabefehler in Zeile:";
  for (int r : ergebnis.fehlerZeilen) meldung += " (" + FormatiereGanzzahl(r) + ")";
  return meldung;
}

CKollektivUebernahme UebernehmeKollektivZeilen(
    CKombiDaten& d, const CNormRegeln& regeln, int s, int zeilen,
    const std::function<std::string(int zeile, int spalte)>& zelle) {
  CKollektivUebernahme ergebnis;
  if (!GueltigesSystem(s)) return ergebnis;
  for (int r = 1; r <= zeilen; ++r) {
    if (PruefeKriterium(zelle(r, kSpalteKriterium)) < 0) ergebnis.fehlerZeilen.push_back(r);
  }
  if (!ergebnis.Uebernommen()) return ergebnis;

  int behalten = 0;
  for (int r = 1; r <= zeilen; ++r) {
    // Both texts are read before anything is written: row r may be the entry written next.
    std::string label = zelle(r, kSpalteLabel);
    std::string kriterium = zelle(r, kSpalteKriterium);
    if (ArtDesLabels(regeln, label) < 0) continue;
    if (!LiestLastfall(kriterium)) continue;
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

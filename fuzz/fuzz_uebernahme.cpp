// UebernehmeBeiwerte and UebernehmeKollektive on grids filled with any texts. The input is lines:
// the first "norm s nKombe nEinw wiederholung", every further line one grid row from column 1,
// its cells separated by TAB; the rows are repeated wiederholung times (up to 2000 rows in all),
// so that a short input can fill more rows than a list holds.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "codes/faktoren.h"
#include "codes/kollektiv_uebernahme.h"
#include "codes/normen.h"
#include "engine/lesung.h"
#include "fuzz_hilfe.h"
#include "grid/code_grids.h"
#include "grid/kombi_grid.h"
#include "store/kombi_daten.h"
#include "store/zahlen.h"

namespace {

using fuzz::Pruefe;

constexpr int kMaxZeilen = 2000;
constexpr int kMaxSpalten = 12;

std::vector<int> Zahlen(const std::string& zeile, std::size_t anzahl) {
  std::vector<int> werte;
  for (const std::string& feld : fuzz::Teile(zeile, ' ')) werte.push_back(LeseGanzzahlAnfang(feld));
  werte.resize(anzahl, 0);
  return werte;
}

std::unique_ptr<CKombiDaten> MarkierterSpeicher() {
  auto d = std::make_unique<CKombiDaten>();
  for (int s = 0; s < kSysteme; ++s) {
    d->m_NKombe[s] = 3;
    d->m_NLf[s] = kMaxLf;
    d->m_BeiwertGesetzt[s] = 5;
    for (int n = 0; n < kMaxKombi; ++n) {
      d->m_KolText[s][n] = "alt" + std::to_string(n);
      d->m_KolNachw[s][n] = "Ed,a";
    }
    for (int k = 0; k < kBeiwertSlots; ++k) {
      for (int a = 0; a < kMaxEinw; ++a) d->m_Beiwert[k][s][a] = 9.25;
    }
  }
  return d;
}

bool GleicheListe(const CKombiDaten& a, const CKombiDaten& b, int s, int ab) {
  for (int n = std::max(ab, 0); n < kMaxKombi; ++n) {
    if (a.m_KolText[s][n] != b.m_KolText[s][n] || a.m_KolNachw[s][n] != b.m_KolNachw[s][n]) {
      return false;
    }
  }
  return true;
}

bool GleicheBeiwerte(const CKombiDaten& a, const CKombiDaten& b, int s, int ab) {
  for (int k = 0; k < kBeiwertSlots; ++k) {
    for (int e = std::max(ab, 0); e < kMaxEinw; ++e) {
      if (a.m_Beiwert[k][s][e] != b.m_Beiwert[k][s][e]) return false;
    }
  }
  return true;
}

// The last factor column that a code shows for editing: DIN 1045 has three, SIA 162 no psi 2.
int LetzteFaktorSpalte(CNorm norm) {
  return norm == CNorm::Din1045 ? 5 : norm == CNorm::Sia162 ? 8 : 9;
}

void PruefeBeiwerte(const CKombiDaten& d, const CKombiDaten& vorher, CKombiGrid& grid, int n,
                    CNorm norm, int s, const std::vector<CFaktorFehler>& fehler) {
  for (int t = 0; t < kSysteme; ++t) {
    if (t == s) continue;
    Pruefe(GleicheBeiwerte(d, vorher, t, 0), "factors of another system changed");
    Pruefe(d.m_BeiwertGesetzt[t] == vorher.m_BeiwertGesetzt[t], "flag of another system");
  }
  if (!GueltigesSystem(s)) return;
  const int zeilen = std::clamp(n, 0, kMaxEinw);
  Pruefe(GleicheBeiwerte(d, vorher, s, zeilen), "factors beyond the actions changed");
  size_t keineZahl = 0;
  for (int r = 1; r <= zeilen; ++r) {
    for (int spalte = 3; spalte <= LetzteFaktorSpalte(norm); ++spalte) {
      if (!FaktorAusText(grid.LeseText(r, spalte))) ++keineZahl;
    }
  }
  Pruefe(fehler.size() == keineZahl, "cells without a number named");
  if (keineZahl > 0) {
    Pruefe(GleicheBeiwerte(d, vorher, s, 0), "a refused take-over changed factors");
    Pruefe(d.m_BeiwertGesetzt[s] == vorher.m_BeiwertGesetzt[s], "a refused take-over set the flag");
    return;
  }
  Pruefe(d.m_BeiwertGesetzt[s] == 1, "factors not marked as set");
  for (int r = 1; r <= zeilen; ++r) {
    for (int k = 0; k < kBeiwertSlots; ++k) {
      const int spalte = k + 3;
      double erwartet = 0.0;
      if (spalte <= LetzteFaktorSpalte(norm)) erwartet = *FaktorAusText(grid.LeseText(r, spalte));
      Pruefe(d.m_Beiwert[k][s][r - 1] == erwartet, "factor read wrongly");
    }
  }
}

void PruefeKollektive(const CKombiDaten& d, const CKombiDaten& vorher, CKombiGrid& grid, int s,
                      CNorm norm, const CKollektivUebernahme& ergebnis) {
  for (int t = 0; t < kSysteme; ++t) {
    if (t == s) continue;
    Pruefe(GleicheListe(d, vorher, t, 0) && d.m_NKombe[t] == vorher.m_NKombe[t],
           "the list of another system changed");
  }
  Pruefe(fuzz::Meldungen().meldungen().empty(), "the take-over showed a message");
  if (!GueltigesSystem(s)) return;  // every system's list was compared above
  // The take-over reads every row the grid has, whatever the list's count.
  const int zeilen = grid.Zeilen();
  const int lastfaelle = std::clamp(vorher.m_NLf[s], 0, kMaxLf);
  CKollektivUebernahme erwartet;
  for (int r = 1; r <= zeilen; ++r) {
    const std::string text = grid.LeseText(r, 3);
    if (text.empty()) continue;
    std::vector<std::pair<int, double>> faktoren;
    if (PruefeKriterium(text) < 0 || !LeseWieDasHauptprogramm(text, faktoren)) {
      erwartet.fehlerZeilen.push_back(r);
      continue;
    }
    if (ArtDesLabels(Regeln(norm), grid.LeseText(r, 2)) < 0) erwartet.nachweisZeilen.push_back(r);
    for (const auto& [lf, faktor] : faktoren) {
      if (lf >= 1 && lf <= lastfaelle) continue;
      erwartet.lastfallZeilen.push_back(r);
      break;
    }
  }
  if (!erwartet.Uebernommen()) {
    Pruefe(!ergebnis.Uebernommen(), "rows that are no collective were taken over");
    Pruefe(MeldungEingabefehler(ergebnis) == MeldungEingabefehler(erwartet), "the rows message");
    Pruefe(GleicheListe(d, vorher, s, 0) && d.m_NKombe[s] == vorher.m_NKombe[s],
           "a refused take-over changed the list");
    return;
  }
  Pruefe(ergebnis.Uebernommen(), "well-formed rows refused");
  int behalten = 0;
  bool voll = false;
  for (int r = 1; r <= zeilen; ++r) {
    const std::string label = grid.LeseText(r, 2);
    const std::string text = grid.LeseText(r, 3);
    if (text.empty()) continue;
    if (behalten == kMaxKombi) {
      voll = true;
      break;
    }
    Pruefe(d.m_KolNachw[s][behalten] == label && d.m_KolText[s][behalten] == text,
           "a kept row differs from its cells");
    ++behalten;
  }
  Pruefe(d.m_NKombe[s] == behalten, "count of kept rows");
  Pruefe(GleicheListe(d, vorher, s, behalten), "entries beyond the kept rows changed");
  Pruefe(ergebnis.grenzeErreicht == voll, "the full list reported");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  std::vector<std::string> zeilen = fuzz::Teile(fuzz::AlsText(daten, groesse), '\n');
  const std::vector<int> kopf = Zahlen(zeilen[0], 5);
  // Any number names one of the four codes.
  const auto norm = static_cast<CNorm>(((kopf[0] % kNormen) + kNormen) % kNormen);
  const int s = kopf[1], nKombe = kopf[2], nEinw = kopf[3];
  const int reihen = static_cast<int>(zeilen.size()) - 1;
  const int wiederholung = reihen == 0 ? 1 : std::clamp(kopf[4], 1, kMaxZeilen / reihen);
  if (reihen > kMaxZeilen) return 0;

  CKombiGrid grid;
  grid.Initialisiere();
  grid.SetzeZeilenzahl(reihen * wiederholung);
  grid.SetzeSpaltenzahl(kMaxSpalten);
  for (int w = 0; w < wiederholung; ++w) {
    for (int r = 1; r <= reihen; ++r) {
      std::vector<std::string> zellen = fuzz::Teile(zeilen[static_cast<std::size_t>(r)], '\t');
      for (std::size_t c = 0; c < zellen.size() && c < kMaxSpalten; ++c) {
        grid.SetzeText(w * reihen + r, static_cast<int>(c) + 1, zellen[c]);
      }
    }
  }

  // The stores live for the whole run and are assigned afresh: a store is large.
  static const auto markiert = MarkierterSpeicher();
  static const auto d = std::make_unique<CKombiDaten>();
  static const auto vorher = std::make_unique<CKombiDaten>();
  static const auto mitBeiwerten = std::make_unique<CKombiDaten>();
  *d = *markiert;
  d->m_Norm = Zahl(norm);
  if (GueltigesSystem(s)) d->m_NKombe[s] = nKombe;
  *vorher = *d;

  fuzz::Meldungen().Leeren();
  const std::vector<CFaktorFehler> fehler = UebernehmeBeiwerte(*d, Regeln(norm), grid, nEinw, s);
  Pruefe(fuzz::Meldungen().meldungen().empty(), "a factor take-over showed a message");
  PruefeBeiwerte(*d, *vorher, grid, nEinw, norm, s, fehler);

  *mitBeiwerten = *d;
  const CKollektivUebernahme ergebnis = UebernehmeKollektive(*d, Regeln(norm), grid, s);
  PruefeKollektive(*d, *mitBeiwerten, grid, s, norm, ergebnis);
  return 0;
}

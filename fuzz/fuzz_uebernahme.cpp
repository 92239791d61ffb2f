// UebernehmeBeiwerte and UebernehmeKollektive on grids filled with any texts. The input is lines:
// the first "norm s nKombe nEinw wiederholung", every further line one grid row from column 1,
// its cells separated by TAB; the rows are repeated wiederholung times (up to 2000 rows in all;
// an input naming more is skipped), so that a short input can fill more rows than a list holds.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "codes/kollektiv_uebernahme.h"
#include "codes/normen.h"
#include "engine/lesung.h"
#include "fuzz_hilfe.h"
#include "fuzz_speicher.h"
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

bool GleicheBeiwerte(const CKombiDaten& a, const CKombiDaten& b, int s, int ab) {
  for (int k = 0; k < kBeiwertSlots; ++k) {
    if (!fuzz::GleichAb(a.m_Beiwert[k][s], b.m_Beiwert[k][s], ab)) return false;
  }
  return true;
}

// What the checks need of one row of the input, worked out once for all its repetitions.
struct CReihe {
  bool formOk = false;  // PruefeKriterium passes
  bool behalten = false;  // a label of the code and an expression naming a load case
};

// The last factor column that a code shows for editing: DIN 1045 has three, SIA 162 no psi 2.
int LetzteFaktorSpalte(CNorm norm) {
  return norm == CNorm::Din1045 ? 5 : norm == CNorm::Sia162 ? 8 : 9;
}

void PruefeBeiwerte(const CKombiDaten& d, const CKombiDaten& vorher, CKombiGrid& grid, int n,
                    CNorm norm, int s) {
  for (int t = 0; t < kSysteme; ++t) {
    if (t == s) continue;
    Pruefe(GleicheBeiwerte(d, vorher, t, 0), "factors of another system changed");
    Pruefe(d.m_BeiwertGesetzt[t] == vorher.m_BeiwertGesetzt[t], "flag of another system");
  }
  if (!GueltigesSystem(s)) return;
  const int zeilen = std::clamp(n, 0, kMaxEinw);
  Pruefe(GleicheBeiwerte(d, vorher, s, zeilen), "factors beyond the actions changed");
  Pruefe(d.m_BeiwertGesetzt[s] == 1, "factors not marked as set");
  for (int r = 1; r <= zeilen; ++r) {
    for (int k = 0; k < kBeiwertSlots; ++k) {
      const int spalte = k + 3;
      double erwartet = 0.0;
      if (spalte <= LetzteFaktorSpalte(norm)) {
        const std::string text = grid.LeseText(r, spalte);
        if (text != "---") erwartet = LeseZahlAnfang(text);
      }
      const double wert = d.m_Beiwert[k][s][r - 1];
      Pruefe(wert == erwartet || (wert != wert && erwartet != erwartet), "factor read wrongly");
    }
  }
}

// The lists are compared with the image taken of d's lists when they held the marker values;
// vorher is the store as the take-over found it.
void PruefeKollektive(const CKombiDaten& d, const CKombiDaten& vorher, CKombiGrid& grid, int s,
                      const std::vector<CReihe>& reihen, const fuzz::CListenAbbild& listen,
                      const CKollektivUebernahme& ergebnis) {
  for (int t = 0; t < kSysteme; ++t) {
    if (t == s) continue;
    Pruefe(listen.UnberuehrtAb(t, 0) && d.m_NKombe[t] == vorher.m_NKombe[t],
           "the list of another system changed");
  }
  Pruefe(fuzz::Meldungen().meldungen().empty(), "the take-over showed a message");
  if (!GueltigesSystem(s)) return;  // every system's list was compared above
  const int zeilen = std::clamp(vorher.m_NKombe[s], 0, grid.Zeilen());
  const auto reihe = [&reihen](int r) -> const CReihe& {
    return reihen[static_cast<std::size_t>(r - 1) % reihen.size()];
  };
  std::string fehler = "Eingabefehler in Zeile:";
  bool abgelehnt = false;
  for (int r = 1; r <= zeilen; ++r) {
    if (!reihe(r).formOk) {
      fehler += " (" + std::to_string(r) + ")";
      abgelehnt = true;
    }
  }
  if (abgelehnt) {
    Pruefe(!ergebnis.Uebernommen(), "malformed rows were taken over");
    Pruefe(MeldungEingabefehler(ergebnis) == fehler, "the rows message");
    Pruefe(listen.UnberuehrtAb(s, 0) && d.m_NKombe[s] == vorher.m_NKombe[s],
           "a refused take-over changed the list");
    return;
  }
  Pruefe(ergebnis.Uebernommen(), "well-formed rows refused");
  int behalten = 0;
  bool voll = false;
  for (int r = 1; r <= zeilen; ++r) {
    if (!reihe(r).behalten) continue;
    if (behalten == kMaxKombi) {
      voll = true;
      break;
    }
    const std::string label = grid.LeseText(r, 2);
    const std::string text = grid.LeseText(r, 3);
    Pruefe(fuzz::GleicherText(d.m_KolNachw[s][behalten], label) &&
               fuzz::GleicherText(d.m_KolText[s][behalten], text),
           "a kept row differs from its cells");
    ++behalten;
  }
  Pruefe(d.m_NKombe[s] == behalten, "count of kept rows");
  Pruefe(listen.UnberuehrtAb(s, behalten), "entries beyond the kept rows changed");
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
  // More rows than kMaxZeilen in all are not tried: such an input only repeats a smaller one, and
  // a grid of thousands of rows costs milliseconds.
  const int wiederholung = std::max(kopf[4], 1);
  if (reihen > kMaxZeilen || wiederholung > kMaxZeilen / std::max(reihen, 1)) return 0;

  // The grid has the rows the input names, but no more than one beyond those that the take-overs
  // read (the actions' and the list's), and as many columns as its longest row has cells.
  std::vector<std::vector<std::string>> zellen;
  std::size_t spalten = 1;
  for (int r = 1; r <= reihen; ++r) {
    zellen.push_back(fuzz::Teile(zeilen[static_cast<std::size_t>(r)], '\t'));
    if (zellen.back().size() > kMaxSpalten) zellen.back().resize(kMaxSpalten);
    spalten = std::max(spalten, zellen.back().size());
  }
  CKombiGrid grid;
  grid.Initialisiere();
  const int gelesen =
      std::min(std::max(std::clamp(nEinw, 0, kMaxEinw), std::clamp(nKombe, 0, kMaxZeilen)),
               reihen * wiederholung);
  grid.SetzeSpaltenzahl(static_cast<int>(spalten));
  grid.SetzeZeilenzahl(std::min(reihen * wiederholung, gelesen + 1));
  for (int z = 1; z <= gelesen; ++z) {
    const std::vector<std::string>& reihe = zellen[static_cast<std::size_t>(z - 1) % zellen.size()];
    for (std::size_t c = 0; c < reihe.size(); ++c) grid.SetzeText(z, static_cast<int>(c) + 1, reihe[c]);
  }
  std::vector<CReihe> analyse(zellen.size());
  for (std::size_t r = 0; r < zellen.size(); ++r) {
    const auto zelle = [&](std::size_t c) { return c < zellen[r].size() ? zellen[r][c] : std::string(); };
    CLesung lesung;
    analyse[r].formOk = PruefeKriterium(zelle(2)) >= 0;
    analyse[r].behalten =
        ArtDesLabels(Regeln(norm), zelle(1)) >= 0 && ZerlegeKriterium(zelle(2), lesung) > 0;
  }

  // The store lives for the whole run at one address; each input changes only system s, and
  // what it changed is set back afterwards.
  static const auto markiert = MarkierterSpeicher();
  static const auto d = std::make_unique<CKombiDaten>(*markiert);
  static const auto listen = std::make_unique<fuzz::CListenAbbild>(*d);
  static const auto vorher = std::make_unique<CKombiDaten>(*markiert);
  d->m_Norm = Zahl(norm);
  if (GueltigesSystem(s)) d->m_NKombe[s] = nKombe;
  vorher->m_Norm = d->m_Norm;
  if (GueltigesSystem(s)) vorher->m_NKombe[s] = nKombe;

  fuzz::Meldungen().Leeren();
  UebernehmeBeiwerte(*d, Regeln(norm), grid, nEinw, s);
  Pruefe(fuzz::Meldungen().meldungen().empty(), "a factor take-over showed a message");
  PruefeBeiwerte(*d, *vorher, grid, nEinw, norm, s);

  const CKollektivUebernahme ergebnis = UebernehmeKollektive(*d, Regeln(norm), grid, s);
  PruefeKollektive(*d, *vorher, grid, s, analyse, *listen, ergebnis);

  if (GueltigesSystem(s)) {
    const int behalten = std::clamp(d->m_NKombe[s], 0, kMaxKombi);
    fuzz::KopiereBis(d->m_KolText[s], markiert->m_KolText[s], behalten);
    fuzz::KopiereBis(d->m_KolNachw[s], markiert->m_KolNachw[s], behalten);
    listen->Nimm(s, behalten);
    for (int k = 0; k < kBeiwertSlots; ++k) {
      fuzz::KopiereBis(d->m_Beiwert[k][s], markiert->m_Beiwert[k][s], kMaxEinw);
    }
    d->m_BeiwertGesetzt[s] = markiert->m_BeiwertGesetzt[s];
    d->m_NKombe[s] = vorher->m_NKombe[s] = markiert->m_NKombe[s];
  }
  return 0;
}

// Taking the user's edits in the code dialogs' grids back into the store: the factors of the
// factor grid and the rows of the collective grid.
#include <algorithm>
#include <string>

#include "dialogs/grid/kombi_grid.h"
#include "engine/lesung.h"
#include "platform/meldung.h"
#include "store/kombi_daten.h"
#include "store/zahlen.h"

namespace {

constexpr int kSpalteLabel = 2;
constexpr int kSpalteKriterium = 3;

// White space inside an expression would split it into two tokens of the data file.
bool IstLeerraum(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

int CKombiDaten::UebernehmeBeiwerte(CKombiGrid& grid, int n, int norm, int s) {
  if (!GueltigesSystem(s)) return 0;
  const int zeilen = std::clamp(n, 0, kMaxEinw);
  // Columns 3..9 hold slots 0..6. DIN 1045 has three factor columns; the psi 2 column of
  // SIA 162 is shown only.
  int letzteSpalte = 9;
  if (norm == 0) letzteSpalte = 5;
  if (norm == 3) letzteSpalte = 8;
  for (int r = 1; r <= zeilen; ++r) {
    for (int k = 0; k < kBeiwertSlots; ++k) m_Beiwert[k][s][r - 1] = 0.0;
    for (int spalte = 3; spalte <= letzteSpalte; ++spalte) {
      const std::string text = grid.LeseText(r, spalte);
      if (text == "---") continue;
      m_Beiwert[spalte - 3][s][r - 1] = LeseZahlAnfang(text);
    }
  }
  m_BeiwertGesetzt[s] = 1;
  return 0;
}

int CKombiDaten::PruefeKriterium(std::string_view text) {
  int auf = 0;
  int zu = 0;
  int mal = 0;
  for (char c : text) {
    if (IstLeerraum(c)) return -1;
    if (c == '(') ++auf;
    if (c == ')') ++zu;
    if (c == '*') ++mal;
  }
  return mal + zu == 2 * auf ? 0 : -1;
}

int CKombiDaten::UebernehmeKollektive(CKombiGrid& grid, int s) {
  if (!GueltigesSystem(s)) return -1;
  // Rows beyond the grid's last row do not exist and would read as empty rows, which are
  // dropped; they are not read at all.
  const int zeilen = std::clamp(m_NKombe[s], 0, grid.Zeilen());

  std::string meldung = "Eingabefehler in Zeile:";
  bool fehler = false;
  for (int r = 1; r <= zeilen; ++r) {
    if (PruefeKriterium(grid.LeseText(r, kSpalteKriterium)) < 0) {
      meldung += " (" + FormatiereGanzzahl(r) + ")";
      fehler = true;
    }
  }
  if (fehler) {
    plattform::Meldung(meldung);
    return -1;
  }

  int behalten = 0;
  for (int r = 1; r <= zeilen; ++r) {
    std::string label = grid.LeseText(r, kSpalteLabel);
    std::string kriterium = grid.LeseText(r, kSpalteKriterium);
    if (SetzeKTxt(m_Norm, 0, label, 1) < 0) continue;
    if (!LiestLastfall(kriterium)) continue;
    if (behalten == kMaxKombi) {
      plattform::Meldung("mehr als 1500 Kombinationen !");
      break;
    }
    m_KolNachw[s][behalten] = std::move(label);
    m_KolText[s][behalten] = std::move(kriterium);
    ++behalten;
  }
  m_NKombe[s] = behalten;
  return 0;
}

// The factor grid of the code dialogs: one row per action with its load cases and its factors.
#include <algorithm>
#include <array>
#include <string>

#include "dialogs/grid/grid_aufbau.h"
#include "dialogs/grid/kombi_grid.h"
#include "platform/zeichensatz.h"
#include "store/kombi_daten.h"

namespace {

constexpr int kKopfHoehe = 35;
constexpr int kBreiteNummer = 50;
constexpr int kBreiteLastfaelle = 90;
constexpr int kBreiteFaktor = 50;

// The factor texts of action a0: stored or default values of the store's code. A code without
// factor rules leaves them empty.
std::array<std::string, 7> FaktorTexte(const CKombiDaten& d, int a0, int sys) {
  std::array<std::string, 7> texte;
  const int gamma = d.m_GammaArt[sys][a0];
  const int psi = d.m_PsiArt[sys][a0];
  switch (d.m_Norm) {
    case 0:
      d.GrundwerteDin1045(gamma, psi, texte, a0, sys);
      break;
    case 1:
      d.GrundwerteDin10451(gamma, psi, texte, a0, sys);
      break;
    case 2:
      d.GrundwerteEc2(gamma, psi, texte, a0, sys);
      break;
    case 3:
      d.GrundwerteSia162(gamma, psi, texte, a0, sys);
      break;
    default:
      break;
  }
  return texte;
}

}  // namespace

// Builds the grid anew from the store: header row 0, then one row per action with the texts from
// FaktorTexte. An invalid system gives -1 before the grid is touched.
int CKombiDaten::ZeigeFaktoren(CKombiGrid& grid, int sys) {
  if (!GueltigesSystem(sys)) return -1;
  // Code 0 has three factors per action, which with number and load cases makes 5 columns; the
  // codes above 0 have seven, which makes 9.
  const bool alleBeiwerte = m_Norm > 0;
  const int spalten = alleBeiwerte ? 9 : 5;
  // The clamp keeps i - 1 inside the store's tables, whatever count is stored.
  const int zeilen = std::clamp(m_NEinw[sys], 0, kMaxEinw);

  BaueGridAuf(grid, zeilen, spalten);
  // Column 0 gets width 0 and so stays out of sight; the visible columns count from 1.
  grid.SetzeSpaltenbreite(0, 0, 0);
  grid.SetzeZeilenhoehe(0, 0, kKopfHoehe);
  grid.SetzeSpaltenbreite(1, 1, kBreiteNummer);
  grid.SetzeSpaltenbreite(2, 2, kBreiteLastfaelle);
  grid.SetzeSpaltenbreite(3, spalten, kBreiteFaktor);

  static const std::string kKopfDin1045[] = {"Einwir-\nkung", Cp1252("Kombinations\nlastfälle"),
                                             "gamma\nRegel", Cp1252("gamma\nRiß"), "gamma\nKNSW"};
  static const std::string kKopfAndere[] = {"Einwir-\nkung", Cp1252("Kombinations\nlastfälle"),
                                            "gam G\ninf",    "gam G\nsup",
                                            "gam Q\ninf",    "gam Q\nsup",
                                            "psi 0",         "psi 1",
                                            "psi 2"};
  // The headers have to follow the order of the factor texts: column 3 shows texte[0] and column 9
  // shows texte[6].
  const std::string* kopf = alleBeiwerte ? kKopfAndere : kKopfDin1045;
  for (int s = 1; s <= spalten; ++s) grid.SetzeText(0, s, kopf[s - 1]);

  for (int i = 1; i <= zeilen; ++i) {
    grid.SetzeZahl(i, 1, i);
    grid.SetzeText(i, 2, m_EinwLfText[sys][i - 1]);
    const std::array<std::string, 7> texte = FaktorTexte(*this, i - 1, sys);
    for (int s = 3; s <= spalten; ++s) grid.SetzeText(i, s, texte[static_cast<size_t>(s - 3)]);
  }
  return 0;
}

// Shows the code's own values in the factor grid without storing them: with m_BeiwertGesetzt at 0
// the fill takes the defaults instead of the stored factors. The flag is put back afterwards, so
// the stored factors stay in force until the grid is taken over.
int CKombiDaten::SetzeGrundwerte(CKombiGrid& grid, int sys) {
  if (!GueltigesSystem(sys)) return -1;
  const int gesetzt = m_BeiwertGesetzt[sys];
  m_BeiwertGesetzt[sys] = 0;
  ZeigeFaktoren(grid, sys);
  m_BeiwertGesetzt[sys] = gesetzt;
  return 0;
}

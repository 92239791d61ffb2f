// The factor texts of an action's row in the factor grid: the stored factors when the system's
// factors are set, otherwise the design code's default values.
#include <array>
#include <string>

#include "store/kombi_daten.h"
#include "store/zahlen.h"

namespace {

using CWerte = std::array<double, kBeiwertSlots>;

struct CPsi {
  double psi0, psi1, psi2;
};

// Combination factors by category, index 1 to 9; any other category has none.
CPsi PsiDin10451(int kategorie) {
  static constexpr CPsi tabelle[] = {{0.7, 0.5, 0.3}, {0.7, 0.7, 0.6}, {1.0, 0.9, 0.8},
                                     {0.6, 0.5, 0.0}, {0.5, 0.2, 0.0}, {0.7, 0.5, 0.2},
                                     {0.6, 0.5, 0.0}, {1.0, 1.0, 1.0}, {0.8, 0.7, 0.5}};
  if (kategorie < 1 || kategorie > 9) return {0.0, 0.0, 0.0};
  return tabelle[kategorie - 1];
}

CPsi PsiSia162(int kategorie) {
  static constexpr CPsi tabelle[] = {{0.5, 0.3, 0.3}, {0.8, 0.8, 0.6}, {1.0, 1.0, 0.8},
                                     {0.8, 0.0, 0.0}, {0.8, 0.5, 0.0}, {0.8, 0.5, 0.2},
                                     {0.8, 0.0, 0.0}, {1.0, 1.0, 1.0}, {1.3, 1.0, 0.5}};
  if (kategorie < 1 || kategorie > 9) return {0.0, 0.0, 0.0};
  return tabelle[kategorie - 1];
}

// Defaults of the codes with partial safety factors (slots: gam G inf, gam G sup, gam Q inf,
// gam Q sup, psi 0, psi 1, psi 2). gGinfStaendig and gGsupStaendig are those of class 0.
CWerte Teilsicherheitswerte(int gammaArt, int psiArt, double gGinfStaendig, double gGsupStaendig,
                            CPsi (*psi)(int)) {
  CWerte w{};
  if (gammaArt == 0) {
    w[0] = gGinfStaendig;
    w[1] = gGsupStaendig;
    return w;
  }
  if (gammaArt == 2) {
    w[0] = 1.0;
    w[1] = 1.0;
    return w;
  }
  if (gammaArt == 1) w[3] = 1.5;  // gam Q inf stays 0
  const CPsi p = psi(psiArt);
  w[4] = p.psi0;
  w[5] = p.psi1;
  w[6] = p.psi2;
  return w;
}

std::string Text(double wert) { return wert == 0.0 ? "---" : FormatiereFaktor(wert); }

// Whether the stored factors of action a0 of system s are to be shown.
bool Gesetzt(const CKombiDaten& d, int a0, int s) {
  return GueltigesSystem(s) && d.m_BeiwertGesetzt[s] == 1 && a0 >= 0 && a0 < kMaxEinw;
}

void SchreibeTexte(const CWerte& werte, int anzahl, std::array<std::string, 7>& texte) {
  for (int k = 0; k < anzahl; ++k) texte[k] = Text(werte[k]);
}

}  // namespace

void CKombiDaten::GrundwerteDin1045(int /*gammaArt*/, int psiArt, std::array<std::string, 7>& texte,
                                    int a0, int s) const {
  CWerte w{};
  if (Gesetzt(*this, a0, s)) {
    for (int k = 0; k < 3; ++k) w[k] = m_Beiwert[k][s][a0];
  } else {
    // gamma Regel, gamma Riß, gamma KNSW; reduced by 1/1.75 for the categories from 2 on.
    w = {1.0, 1.0, 1.75};
    if (psiArt >= 2) {
      constexpr double kReduktion = 0.5714285714285714;
      for (int k = 0; k < 3; ++k) w[k] *= kReduktion;
    }
  }
  SchreibeTexte(w, 3, texte);
}

void CKombiDaten::GrundwerteDin10451(int gammaArt, int psiArt, std::array<std::string, 7>& texte,
                                     int a0, int s) const {
  CWerte w{};
  if (Gesetzt(*this, a0, s)) {
    for (int k = 0; k < kBeiwertSlots; ++k) w[k] = m_Beiwert[k][s][a0];
  } else {
    w = Teilsicherheitswerte(gammaArt, psiArt, 1.0, 1.35, PsiDin10451);
  }
  SchreibeTexte(w, kBeiwertSlots, texte);
}

void CKombiDaten::GrundwerteEc2(int gammaArt, int psiArt, std::array<std::string, 7>& texte, int a0,
                                int s) const {
  // EC2 has the values of DIN 1045-1.
  GrundwerteDin10451(gammaArt, psiArt, texte, a0, s);
}

void CKombiDaten::GrundwerteSia162(int gammaArt, int psiArt, std::array<std::string, 7>& texte,
                                   int a0, int s) const {
  CWerte w{};
  if (Gesetzt(*this, a0, s)) {
    for (int k = 0; k < kBeiwertSlots; ++k) w[k] = m_Beiwert[k][s][a0];
  } else {
    w = Teilsicherheitswerte(gammaArt, psiArt, 0.8, 1.3, PsiSia162);
  }
  SchreibeTexte(w, kBeiwertSlots, texte);
}

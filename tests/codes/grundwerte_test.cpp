// Default factor texts per design code, and the stored factors when they are set.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "store/kombi_daten.h"

namespace {

using Texte = std::vector<std::string>;
using Grundwerte = void (CKombiDaten::*)(int, int, std::array<std::string, 7>&, int, int) const;

Texte Rufe(const CKombiDaten& d, Grundwerte f, int gammaArt, int psiArt, int anzahl, int a0 = 0,
           int s = 0) {
  std::array<std::string, 7> texte;
  texte.fill("alt");
  (d.*f)(gammaArt, psiArt, texte, a0, s);
  return Texte(texte.begin(), texte.begin() + anzahl);
}

struct CFall {
  const char* name;
  Grundwerte f;
  int gammaArt, psiArt;
  Texte erwartet;
};

TEST(Grundwerte, DefaultsPerCode) {
  const std::string x = "---";
  const CFall faelle[] = {
      {"DIN 1045-1 permanent",
       &CKombiDaten::GrundwerteDin10451,
       0,
       4,
       {"1.00", "1.35", x, x, x, x, x}},
      {"DIN 1045-1 variable, imposed A/B",
       &CKombiDaten::GrundwerteDin10451,
       1,
       1,
       {x, x, x, "1.50", "0.70", "0.50", "0.30"}},
      {"DIN 1045-1 variable, imposed C/D",
       &CKombiDaten::GrundwerteDin10451,
       1,
       2,
       {x, x, x, "1.50", "0.70", "0.70", "0.60"}},
      {"DIN 1045-1 variable, imposed E",
       &CKombiDaten::GrundwerteDin10451,
       1,
       3,
       {x, x, x, "1.50", "1.00", "0.90", "0.80"}},
      {"DIN 1045-1 variable, snow up to 1000 m",
       &CKombiDaten::GrundwerteDin10451,
       1,
       5,
       {x, x, x, "1.50", "0.50", "0.20", x}},
      {"DIN 1045-1 variable, snow above 1000 m",
       &CKombiDaten::GrundwerteDin10451,
       1,
       6,
       {x, x, x, "1.50", "0.70", "0.50", "0.20"}},
      {"DIN 1045-1 variable, temperature",
       &CKombiDaten::GrundwerteDin10451,
       1,
       7,
       {x, x, x, "1.50", "0.60", "0.50", x}},
      {"DIN 1045-1 variable, settlement",
       &CKombiDaten::GrundwerteDin10451,
       1,
       8,
       {x, x, x, "1.50", "1.00", "1.00", "1.00"}},
      {"DIN 1045-1 variable, other",
       &CKombiDaten::GrundwerteDin10451,
       1,
       9,
       {x, x, x, "1.50", "0.80", "0.70", "0.50"}},
      {"DIN 1045-1 variable, no category",
       &CKombiDaten::GrundwerteDin10451,
       1,
       0,
       {x, x, x, "1.50", x, x, x}},
      {"DIN 1045-1 variable, category out of range",
       &CKombiDaten::GrundwerteDin10451,
       1,
       10,
       {x, x, x, "1.50", x, x, x}},
      {"DIN 1045-1 unknown class, wind",
       &CKombiDaten::GrundwerteDin10451,
       -1,
       4,
       {x, x, x, x, "0.60", "0.50", x}},
      {"DIN 1045-1 class beyond the table",
       &CKombiDaten::GrundwerteDin10451,
       3,
       1,
       {x, x, x, x, "0.70", "0.50", "0.30"}},
      {"DIN 1045-1 prestress has no psi",
       &CKombiDaten::GrundwerteDin10451,
       2,
       1,
       {"1.00", "1.00", x, x, x, x, x}},
      {"SIA 162 permanent", &CKombiDaten::GrundwerteSia162, 0, 1, {"0.80", "1.30", x, x, x, x, x}},
      {"SIA 162 variable, other",
       &CKombiDaten::GrundwerteSia162,
       1,
       9,
       {x, x, x, "1.50", "1.30", "1.00", "0.50"}},
      {"SIA 162 variable, imposed A/B/F",
       &CKombiDaten::GrundwerteSia162,
       1,
       1,
       {x, x, x, "1.50", "0.50", "0.30", "0.30"}},
      {"SIA 162 variable, imposed C/E",
       &CKombiDaten::GrundwerteSia162,
       1,
       2,
       {x, x, x, "1.50", "0.80", "0.80", "0.60"}},
      {"SIA 162 variable, imposed D",
       &CKombiDaten::GrundwerteSia162,
       1,
       3,
       {x, x, x, "1.50", "1.00", "1.00", "0.80"}},
      {"SIA 162 variable, wind",
       &CKombiDaten::GrundwerteSia162,
       1,
       4,
       {x, x, x, "1.50", "0.80", x, x}},
      {"SIA 162 variable, snow up to 1000 m",
       &CKombiDaten::GrundwerteSia162,
       1,
       5,
       {x, x, x, "1.50", "0.80", "0.50", x}},
      {"SIA 162 variable, snow above 1000 m",
       &CKombiDaten::GrundwerteSia162,
       1,
       6,
       {x, x, x, "1.50", "0.80", "0.50", "0.20"}},
      {"SIA 162 variable, temperature",
       &CKombiDaten::GrundwerteSia162,
       1,
       7,
       {x, x, x, "1.50", "0.80", x, x}},
      {"SIA 162 variable, settlement",
       &CKombiDaten::GrundwerteSia162,
       1,
       8,
       {x, x, x, "1.50", "1.00", "1.00", "1.00"}},
      {"SIA 162 prestress", &CKombiDaten::GrundwerteSia162, 2, 9, {"1.00", "1.00", x, x, x, x, x}},
      {"SIA 162 unknown class",
       &CKombiDaten::GrundwerteSia162,
       -1,
       2,
       {x, x, x, x, "0.80", "0.80", "0.60"}},
      {"DIN 1045 category 1", &CKombiDaten::GrundwerteDin1045, 0, 1, {"1.00", "1.00", "1.75"}},
      {"DIN 1045 category -1", &CKombiDaten::GrundwerteDin1045, 1, -1, {"1.00", "1.00", "1.75"}},
      {"DIN 1045 category 2", &CKombiDaten::GrundwerteDin1045, 2, 2, {"0.57", "0.57", "1.00"}},
      {"DIN 1045 category 3", &CKombiDaten::GrundwerteDin1045, 0, 3, {"0.57", "0.57", "1.00"}},
      {"DIN 1045 category 4", &CKombiDaten::GrundwerteDin1045, 0, 4, {"0.57", "0.57", "1.00"}},
  };
  auto d = std::make_unique<CKombiDaten>();
  for (const CFall& f : faelle) {
    EXPECT_EQ(Rufe(*d, f.f, f.gammaArt, f.psiArt, static_cast<int>(f.erwartet.size())), f.erwartet)
        << f.name;
  }
}

TEST(Grundwerte, Din1045FillsThreeTextsOnly) {
  auto d = std::make_unique<CKombiDaten>();
  const Texte alle = Rufe(*d, &CKombiDaten::GrundwerteDin1045, 0, 1, 7);
  EXPECT_EQ(alle[3], "alt");
  EXPECT_EQ(alle[6], "alt");
}

TEST(Grundwerte, Ec2EqualsDin10451) {
  auto d = std::make_unique<CKombiDaten>();
  for (int gammaArt = -1; gammaArt <= 3; ++gammaArt) {
    for (int psiArt = -1; psiArt <= 10; ++psiArt) {
      EXPECT_EQ(Rufe(*d, &CKombiDaten::GrundwerteEc2, gammaArt, psiArt, 7),
                Rufe(*d, &CKombiDaten::GrundwerteDin10451, gammaArt, psiArt, 7))
          << gammaArt << "/" << psiArt;
    }
  }
}

TEST(Grundwerte, StoredFactorsWhenSet) {
  auto d = std::make_unique<CKombiDaten>();
  const double werte[7] = {1.125, 0.0, 2.675, 1.5 * 0.7, -0.5, 1.0, 0.004};
  for (int k = 0; k < 7; ++k) d->m_Beiwert[k][2][5] = werte[k];
  d->m_BeiwertGesetzt[2] = 1;
  const Texte erwartet = {"1.13", "---", "2.67", "1.05", "-0.50", "1.00", "0.00"};
  for (Grundwerte f : {&CKombiDaten::GrundwerteDin10451, &CKombiDaten::GrundwerteEc2,
                       &CKombiDaten::GrundwerteSia162}) {
    EXPECT_EQ(Rufe(*d, f, 0, 1, 7, 5, 2), erwartet);
  }
  EXPECT_EQ(Rufe(*d, &CKombiDaten::GrundwerteDin1045, 0, 1, 3, 5, 2),
            (Texte{"1.13", "---", "2.67"}));
  // Another system, or a flag other than 1, shows the defaults.
  EXPECT_EQ(Rufe(*d, &CKombiDaten::GrundwerteDin10451, 0, 1, 2, 5, 1), (Texte{"1.00", "1.35"}));
  d->m_BeiwertGesetzt[2] = 2;
  EXPECT_EQ(Rufe(*d, &CKombiDaten::GrundwerteDin10451, 0, 1, 2, 5, 2), (Texte{"1.00", "1.35"}));
}

}  // namespace

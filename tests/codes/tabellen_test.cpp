// The slot tables of the classification: choice lists, cell texts and the way back to an index.
#include "codes/tabellen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "codes/normen.h"
#include "store/zeichensatz.h"

namespace {

// The choice list a grid cell gets, split at "\n".
std::vector<std::string> Auswahl(const CSlotTabelle& t) {
  std::vector<std::string> eintraege;
  std::string rest = Auswahlliste(t);
  size_t pos = 0;
  while ((pos = rest.find('\n')) != std::string::npos) {
    eintraege.push_back(rest.substr(0, pos));
    rest.erase(0, pos + 1);
  }
  EXPECT_TRUE(rest.empty());
  return eintraege;
}

const CSlotTabelle& Art(int norm) { return *Regeln(static_cast<CNorm>(norm)).artTabelle; }
const CSlotTabelle& Kat(int norm) { return *Regeln(static_cast<CNorm>(norm)).katTabelle; }

TEST(Tabellen, PuffergroessenReichenGenau) {
  EXPECT_EQ(GruppenTabelle().PufferGroesse(), 157);
  EXPECT_EQ(Art(1).PufferGroesse(), 55);
  EXPECT_EQ(Kat(1).PufferGroesse(), 231);
  // The last byte of the buffer is the closing terminator.
  std::vector<char> kat(231, 'X');
  BaueTabelle(Kat(1), kat.data());
  EXPECT_EQ(kat[230], '\0');
  EXPECT_EQ(kat[229], '\n');
}

TEST(Tabellen, GruppenListeUndArten) {
  auto liste = Auswahl(GruppenTabelle());
  ASSERT_EQ(liste.size(), 13u);
  EXPECT_EQ(liste[0], Cp1252("ständig    "));
  EXPECT_EQ(liste[1], "Verk.1 add ");
  EXPECT_EQ(liste[10], "Verk.5 alt ");
  EXPECT_EQ(liste[11],
            "au\xDF"
            "erg.Last");
  EXPECT_EQ(liste[12], "G eigenst. ");
  for (const auto& eintrag : liste) EXPECT_EQ(eintrag.size(), 11u);
  for (int i = 0; i < 13; ++i) EXPECT_EQ(SucheSlot(GruppenTabelle(), liste[i]), i);
}

struct Suche {
  const char* name;
  int norm;
  char tabelle;  // 'a' class, 'k' category
  std::string text;
  int index;
};

class TabellenSuche : public testing::TestWithParam<Suche> {};

TEST_P(TabellenSuche, FindetDenErstenGleichenSlot) {
  const auto& f = GetParam();
  EXPECT_EQ(SucheSlot(f.tabelle == 'a' ? Art(f.norm) : Kat(f.norm), f.text), f.index);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, TabellenSuche,
    testing::Values(Suche{"Din1045ArtBlank", 0, 'a', std::string(17, ' '), 0},
                    Suche{"Din1045ArtText", 0, 'a', Cp1252("ständige Einw. Gk"), -1},
                    Suche{"ArtGk", 1, 'a', Cp1252("ständige Einw. Gk"), 0},
                    Suche{"ArtQk", 2, 'a', Cp1252("veränd.  Einw. Qk"), 1},
                    Suche{"ArtPk", 3, 'a', "Vorspannung    Pk", 2},
                    Suche{"Din1045KatBlank", 0, 'k', std::string(22, ' '), 5},
                    Suche{"Din1045Temperatur", 0, 'k', "Temperatureinwirkungen", 2},
                    Suche{"Ec2Temperatur", 2, 'k', "Temperatureinwirkungen", 7},
                    Suche{"Sia162Temperatur", 3, 'k', "Temperatureinwirkungen", 7},
                    Suche{"WindOhneBlanks", 1, 'k', "Windlasten", -1},
                    Suche{"WindKlein", 1, 'k', "windlasten            ", -1},
                    Suche{"Wind", 1, 'k', "Windlasten            ", 4},
                    Suche{"Sia162KatAB", 3, 'k', "Nutzlast Kat. A, B, F ", 1},
                    Suche{"Din10451KatABVonSia", 1, 'k', "Nutzlast Kat. A, B, F ", -1},
                    Suche{"Din1045SonderlastenVonDin10451", 1, 'k', "Sonderlasten(Anprall) ", -1},
                    Suche{"SchneeUeber", 1, 'k', Cp1252("Schnee über   NN +1000"), 6},
                    Suche{"Leer", 1, 'k', "", -1}),
    [](const auto& fall) { return std::string(fall.param.name); });

TEST(Tabellen, Din1045ZeigtKeineArtUndFuenfKategorien) {
  EXPECT_EQ(Auswahlliste(Art(0)), "");
  EXPECT_EQ(ZellText(Art(0), 0), std::string(17, ' '));
  auto liste = Auswahl(Kat(0));
  ASSERT_EQ(liste.size(), 5u);
  EXPECT_EQ(liste[0], "--------------------- ");
  EXPECT_EQ(liste[4], "Sonderlasten(Anprall) ");
  EXPECT_EQ(ZellText(Kat(0), 5), std::string(22, ' '));
  EXPECT_EQ(ZellText(Kat(0), 9), std::string(22, ' '));
}

TEST(Tabellen, GleicherIndexLiestSichJeNormAnders) {
  EXPECT_EQ(ZellText(Kat(3), 1), "Nutzlast Kat. A, B, F ");
  EXPECT_EQ(ZellText(Kat(1), 1), "Nutzlast Kat. A, B    ");
  EXPECT_EQ(ZellText(Kat(2), 1), "Nutzlast Kat. A, B    ");
}

TEST(Tabellen, ZellTextUndSucheGehoerenZusammen) {
  for (int norm = 0; norm < kNormen; ++norm) {
    for (int i = 0; i < kKatSlots; ++i) {
      const std::string text = ZellText(Kat(norm), i);
      const int gefunden = SucheSlot(Kat(norm), text);
      // A shown text is always found again, at its own slot or an earlier equal one.
      ASSERT_GE(gefunden, 0);
      EXPECT_EQ(ZellText(Kat(norm), gefunden), text);
    }
  }
}

TEST(Tabellen, IndexAusserhalbGibtLeerenZellText) {
  for (int index : {-1, 13, 1000, -2147483647 - 1}) {
    EXPECT_EQ(ZellText(GruppenTabelle(), index), "") << index;
  }
}

}  // namespace

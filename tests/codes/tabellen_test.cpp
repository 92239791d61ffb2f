#include "codes/tabellen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/zeichensatz.h"
#include "store/kombi_daten.h"

namespace {

// The choice list a grid cell gets: the buffer read as one string, split at "\n".
std::vector<std::string> Auswahl(const char* puffer) {
  std::vector<std::string> eintraege;
  std::string rest(puffer);
  size_t pos = 0;
  while ((pos = rest.find('\n')) != std::string::npos) {
    eintraege.push_back(rest.substr(0, pos));
    rest.erase(0, pos + 1);
  }
  return eintraege;
}

class Tabellen : public testing::Test {
 protected:
  std::unique_ptr<CKombiDaten> d = std::make_unique<CKombiDaten>();
  char gruppe[kGruppenPuffer] = {};
  char art[kArtPuffer] = {};
  char kat[kKatPuffer] = {};
};

TEST_F(Tabellen, PuffergroessenReichenGenau) {
  EXPECT_EQ(kGruppenPuffer, 157);
  EXPECT_EQ(kArtPuffer, 55);
  EXPECT_EQ(kKatPuffer, 231);
  // The last byte of each buffer is the closing terminator.
  std::memset(kat, 'X', sizeof kat);
  d->SetzeKatListe(1, kat, "", 0);
  EXPECT_EQ(kat[kKatPuffer - 1], '\0');
  EXPECT_EQ(kat[kKatPuffer - 2], '\n');
}

TEST_F(Tabellen, GruppenListeUndArten) {
  EXPECT_EQ(d->SetzeGruppenListe(gruppe, "", 0), 0);
  auto liste = Auswahl(gruppe);
  ASSERT_EQ(liste.size(), 13u);
  EXPECT_EQ(liste[0], Cp1252("ständig    "));
  EXPECT_EQ(liste[1], "Verk.1 add ");
  EXPECT_EQ(liste[10], "Verk.5 alt ");
  EXPECT_EQ(liste[11], "au\xDF" "erg.Last");
  EXPECT_EQ(liste[12], "G eigenst. ");
  for (const auto& eintrag : liste) EXPECT_EQ(eintrag.size(), 11u);
  for (int i = 0; i < 13; ++i) EXPECT_EQ(d->SetzeGruppenListe(gruppe, liste[i], 1), i);
}

struct Suche {
  const char* name;
  int norm;
  char tabelle;  // 'a' class, 'k' category
  std::string text;
  int index;
};

class TabellenSuche : public Tabellen, public testing::WithParamInterface<Suche> {};

TEST_P(TabellenSuche, FindetDenErstenGleichenSlot) {
  const auto& f = GetParam();
  int ergebnis = f.tabelle == 'a' ? d->SetzeArtListe(f.norm, art, f.text, 1)
                                  : d->SetzeKatListe(f.norm, kat, f.text, 1);
  EXPECT_EQ(ergebnis, f.index);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, TabellenSuche,
    testing::Values(
        Suche{"Din1045ArtBlank", 0, 'a', std::string(17, ' '), 0},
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

TEST_F(Tabellen, Din1045ZeigtKeineArtUndFuenfKategorien) {
  d->SetzeArtListe(0, art, "", 0);
  EXPECT_STREQ(art, "");
  EXPECT_EQ(SlotZellText(art, kArtBreite, kArtSlots, 0), std::string(17, ' '));
  d->SetzeKatListe(0, kat, "", 0);
  auto liste = Auswahl(kat);
  ASSERT_EQ(liste.size(), 5u);
  EXPECT_EQ(liste[0], "--------------------- ");
  EXPECT_EQ(liste[4], "Sonderlasten(Anprall) ");
  EXPECT_EQ(SlotZellText(kat, kKatBreite, kKatSlots, 5), std::string(22, ' '));
  EXPECT_EQ(SlotZellText(kat, kKatBreite, kKatSlots, 9), std::string(22, ' '));
}

TEST_F(Tabellen, GleicherIndexLiestSichJeNormAnders) {
  d->SetzeKatListe(3, kat, "", 0);
  EXPECT_EQ(SlotZellText(kat, kKatBreite, kKatSlots, 1), "Nutzlast Kat. A, B, F ");
  d->SetzeKatListe(1, kat, "", 0);
  EXPECT_EQ(SlotZellText(kat, kKatBreite, kKatSlots, 1), "Nutzlast Kat. A, B    ");
  d->SetzeKatListe(2, kat, "", 0);
  EXPECT_EQ(SlotZellText(kat, kKatBreite, kKatSlots, 1), "Nutzlast Kat. A, B    ");
}

TEST_F(Tabellen, ZellTextUndSucheGehoerenZusammen) {
  for (int norm = 0; norm < 4; ++norm) {
    d->SetzeKatListe(norm, kat, "", 0);
    for (int i = 0; i < kKatSlots; ++i) {
      std::string text = SlotZellText(kat, kKatBreite, kKatSlots, i);
      int gefunden = d->SetzeKatListe(norm, kat, text, 1);
      // A shown text is always found again, at its own slot or an earlier equal one.
      ASSERT_GE(gefunden, 0);
      EXPECT_EQ(SlotZellText(kat, kKatBreite, kKatSlots, gefunden), text);
    }
  }
}

TEST_F(Tabellen, IndexAusserhalbGibtLeerenZellText) {
  d->SetzeGruppenListe(gruppe, "", 0);
  for (int index : {-1, 13, 1000, -2147483647 - 1}) {
    EXPECT_EQ(SlotZellText(gruppe, kGruppenBreite, kGruppenSlots, index), "") << index;
  }
}

TEST_F(Tabellen, ModusEinsBautDenPufferNeu) {
  std::memset(kat, 'X', sizeof kat);
  EXPECT_EQ(d->SetzeKatListe(1, kat, "Windlasten            ", 1), 4);
  EXPECT_EQ(Auswahl(kat).size(), 10u);
  EXPECT_EQ(d->SetzeKatListe(1, kat, "Windlasten            ", 7), 0);
}

TEST(NormNamen, VierCodes) {
  EXPECT_EQ(NormName(0), "DIN 1045");
  EXPECT_EQ(NormName(1), "DIN 1045-1");
  EXPECT_EQ(NormName(2), "EC2");
  EXPECT_EQ(NormName(3), "SIA 162");
  EXPECT_EQ(NormName(4), "");
  EXPECT_EQ(NormName(-1), "");
}

}  // namespace

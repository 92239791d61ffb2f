// The example projects of examples/: generated as an engineer would generate them, their
// combinations checked against what the design codes' rules give for each structure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/lesung.h"
#include "store/datei.h"
#include "store/kombi_daten.h"
#include "store/zeichensatz.h"
#include "support/gespeichert.h"
#include "support/prozess.h"
#include "support/temp_datei.h"

namespace {

using testhilfe::Lastmix;
using testhilfe::Shell;

const std::string kBeispiele = std::string(LASTMIX_TEST_DATA) + "/../../examples";

struct Kollektiv {
  std::string nachweis;  // UTF-8
  std::string text;
};

// Generates a copy of an example and reads back what was stored for system 0.
class Erzeugt {
 public:
  explicit Erzeugt(const std::string& relativ)
      : m_pfad(m_ordner.Datei(std::filesystem::path(relativ).filename().string())) {
    std::filesystem::copy_file(kBeispiele + "/" + relativ, m_pfad);
    auto lauf = Lastmix("generate " + Shell(m_pfad));
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    m_daten = testhilfe::GespeicherteDaten(m_pfad);
    for (int n = 0; n < m_daten->m_NKombe[0]; ++n) {
      m_liste.push_back({Utf8(m_daten->m_KolNachw[0][n]), m_daten->m_KolText[0][n]});
    }
  }
  const std::vector<Kollektiv>& Liste() const { return m_liste; }
  const CKombiDaten& Daten() const { return *m_daten; }

  std::map<std::string, int> JeNachweis() const {
    std::map<std::string, int> anzahl;
    for (const auto& k : m_liste) ++anzahl[k.nachweis];
    return anzahl;
  }
  bool Enthaelt(const std::string& nachweis, const std::string& text) const {
    return std::any_of(m_liste.begin(), m_liste.end(), [&](const Kollektiv& k) {
      return k.nachweis == nachweis && k.text == text;
    });
  }
  CLesung Lesung(size_t i) const {
    CLesung lesung;
    ZerlegeKriterium(m_liste[i].text, lesung);
    return lesung;
  }

 private:
  testhilfe::TempOrdner m_ordner;
  std::string m_pfad;
  std::unique_ptr<CKombiDaten> m_daten;
  std::vector<Kollektiv> m_liste;
};

struct Erwartet {
  const char* datei;
  std::map<std::string, int> jeNachweis;
  // Combinations an engineer checks by hand: (label, expression).
  std::vector<std::pair<std::string, std::string>> stichproben;
};

TEST(Beispiele, KombinationenJeNachweis) {
  const Erwartet faelle[] = {
      {"buero_ec2/buero_ec2.lmx",
       // Fundamental: permanent, 8 leading variants, 106 with accompanying actions; again with
       // gam G inf. Accidental: 24 with the impact under gam G sup, 24 under gam G inf, and 24
       // more without it from the gam G inf pass. Quasi-permanent: only the imposed load has
       // psi 2. Frequent: every variable action may lead with psi 1, only the imposed load
       // accompanies. Rare: like the fundamental combinations, with psi 0 on the accompanying.
       {{"Ed,i(1)", 230}, {"Ed,i(2)", 72}, {"Ed,a", 4}, {"Ed,perm", 24}, {"Ed,infr", 115}},
       {{"Ed,i(1)", "1.35*(1+2)"},
        {"Ed,i(1)", "1.35*(1+2)+1.50*(3+4)+0.75*(5)+0.90*(7)+0.90*(8)"},
        {"Ed,i(1)", "1.00*(1+2)+1.50*(6)"},
        {"Ed,i(2)", "1.35*(1+2)+1.00*(10)"},
        {"Ed,i(2)", "1.00*(1+2)+1.00*(10)+0.50*(6)+0.30*(3+4)"},
        {"Ed,i(2)", "1.00*(1+2)+0.50*(8)+0.30*(3)"},
        {"Ed,a", "1.00*(1+2)+0.30*(3+4)"},
        {"Ed,perm", "1.00*(1+2)+0.20*(5)+0.30*(3+4)"},
        {"Ed,infr", "1.00*(1+2)+1.00*(8)+0.70*(3+4)+0.50*(5)+0.60*(7)"}}},
      {"halle_din10451/halle_din10451.lmx",
       // 44 fundamental combinations, again with gam G inf for wind suction on the light roof;
       // quasi-permanent: only the crane (psi 2 = 0.5), in each position.
       {{"Ed,i(1)", 88}, {"Ed,a", 4}, {"Ed,perm", 16}},
       {{"Ed,i(1)", "1.35*(1+2)+1.50*(6)+0.75*(3)+0.90*(5)"},
        {"Ed,i(1)", "1.35*(1+2)+1.50*(4)+0.75*(3)+1.20*(8)"},
        {"Ed,i(1)", "1.00*(1+2)+1.50*(4)"},
        {"Ed,a", "1.00*(1+2)+0.50*(7)"},
        {"Ed,perm", "1.00*(1+2)+0.70*(8)"},
        {"Ed,perm", "1.00*(1+2)+0.50*(5)+0.50*(6)"}}},
      {"rahmen/rahmen_din1045.lmx",
       // The same twelve load-case sets per verification: the factors do not depend on which
       // action leads. Settlement with the reduced factor 1/1.75.
       {{"KNSW", 12}, {"Regelb.", 12}, {"Rißn.", 12}},
       {{"KNSW", "1.75*(1)"},
        {"KNSW", "1.75*(1)+1.75*(2)+1.75*(4)+1.00*(5)"},
        {"Regelb.", "1.00*(1)+1.00*(3)+1.00*(2)+0.57*(5)"},
        {"Rißn.", "1.00*(1)+0.57*(5)"}}},
      {"rahmen/rahmen_sia162.lmx",
       // 20 fundamental combinations with gam G sup 1.3 and again with gam G inf 0.8; the
       // accompanying actions with psi 0 alone. Long-term serviceability: all factors 1.0.
       {{"Ed,i(1)", 40}, {"Ed,a", 12}},
       {{"Ed,i(1)", "1.30*(1)+1.50*(2)+0.80*(3)"},
        {"Ed,i(1)", "1.30*(1)+1.50*(3)+0.50*(2)+1.00*(5)"},
        {"Ed,i(1)", "0.80*(1)+1.50*(4)"},
        {"Ed,a", "1.00*(1)+1.00*(2)+1.00*(4)+1.00*(5)"}}},
  };
  for (const Erwartet& f : faelle) {
    SCOPED_TRACE(f.datei);
    Erzeugt erzeugt(f.datei);
    EXPECT_EQ(erzeugt.JeNachweis(), f.jeNachweis);
    for (const auto& [nachweis, text] : f.stichproben) {
      EXPECT_TRUE(erzeugt.Enthaelt(nachweis, text)) << nachweis << " " << text;
    }
    // No collective carries a term that contributes nothing.
    for (const auto& k : erzeugt.Liste()) EXPECT_EQ(k.text.find("0.00*"), std::string::npos);
  }
}

// What makes each structure: the alternative load cases never act together, and the accidental
// impact enters only the accidental combinations, always with 1.00.
TEST(Beispiele, AlternativeLastfaelleNieZusammen) {
  struct Fall {
    const char* datei;
    std::vector<std::vector<int>> alternativ;  // groups of load cases of which one may act
    int aussergewoehnlich;                     // load case of the impact, 0 for none
  } faelle[] = {
      {"buero_ec2/buero_ec2.lmx", {{6, 7}, {8, 9}}, 10},
      {"halle_din10451/halle_din10451.lmx", {{4, 5}, {6, 7, 8}}, 0},
      {"rahmen/rahmen_din1045.lmx", {{3, 4}}, 0},
      {"rahmen/rahmen_sia162.lmx", {{3, 4}}, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.datei);
    Erzeugt erzeugt(f.datei);
    ASSERT_FALSE(erzeugt.Liste().empty());
    for (size_t i = 0; i < erzeugt.Liste().size(); ++i) {
      const CLesung lesung = erzeugt.Lesung(i);
      for (const auto& gruppe : f.alternativ) {
        const auto zusammen =
            std::count_if(gruppe.begin(), gruppe.end(), [&](int lf) { return lesung.Benannt(lf); });
        EXPECT_LE(zusammen, 1) << erzeugt.Liste()[i].text;
      }
      if (f.aussergewoehnlich > 0 && lesung.Benannt(f.aussergewoehnlich)) {
        EXPECT_EQ(erzeugt.Liste()[i].nachweis, "Ed,i(2)") << erzeugt.Liste()[i].text;
        EXPECT_EQ(lesung.Faktor(f.aussergewoehnlich), 1.0) << erzeugt.Liste()[i].text;
      }
    }
  }
}

// The examples ship without combinations and with the codes' defaults, so that generating them
// shows the defaults at work; README and files agree on the load cases.
TEST(Beispiele, DateienUndBeschreibungen) {
  struct Fall {
    const char* datei;
    int norm;
    int lastfaelle;
  } faelle[] = {
      {"buero_ec2/buero_ec2.lmx", 2, 10},
      {"halle_din10451/halle_din10451.lmx", 1, 8},
      {"rahmen/rahmen_din1045.lmx", 0, 5},
      {"rahmen/rahmen_sia162.lmx", 3, 5},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.datei);
    auto daten = std::make_unique<CKombiDaten>();
    const std::string pfad = kBeispiele + "/" + f.datei;
    std::FILE* datei = std::fopen(pfad.c_str(), "r");
    ASSERT_NE(datei, nullptr);
    const CDateiInhalt inhalt = LeseDatei(*daten, datei);
    std::fclose(datei);
    EXPECT_EQ(inhalt.summe, 0);
    EXPECT_EQ(daten->m_Norm, f.norm);
    EXPECT_EQ(daten->m_NLf[0], f.lastfaelle);
    EXPECT_NE(daten->m_BeiwertGesetzt[0], 1);
    const std::string readme = testhilfe::LeseDateiText(
        (std::filesystem::path(pfad).parent_path() / "README.md").string());
    EXPECT_NE(readme.find(std::filesystem::path(pfad).filename().string()), std::string::npos);
    EXPECT_NE(readme.find("| " + std::to_string(f.lastfaelle) + " |"), std::string::npos)
        << "README lists load case " << f.lastfaelle;
  }
}

}  // namespace

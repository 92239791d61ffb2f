// Appending collectives: repeats by load effect and label, the list's limit, and the run state.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/meldung.h"
#include "platform/script/skript_meldung.h"
#include "store/kombi_daten.h"
#include "test_system.h"

namespace {

using testsystem::Lauftexte;

struct CFall {
  const char* name;
  std::string gespeichert, gespeichertesLabel;
  std::string neu, neuesLabel;
  bool wiederholung;
};

TEST(SpeicherLk, RepeatsCompareLoadEffectsAndLabels) {
  const CFall faelle[] = {
      {"load cases in another order", "1.35*(2+1)+1.50*(3)", "Ed,a", "1.35*(1+2)+1.50*(3)", "Ed,a",
       true},
      {"factors within 0.01", "1.355*(1+2)+1.5*(3)", "Ed,a", "1.35*(1+2)+1.50*(3)", "Ed,a", true},
      {"same text, other label", "1.35*(1+2)+1.50*(3)", "Ed,perm", "1.35*(1+2)+1.50*(3)", "Ed,a",
       false},
      {"label differs by a blank", "1.35*(1)", "Ed,a", "1.35*(1)", "Ed,a ", false},
      {"terms behind a zero factor count for nothing", "1.35*(1)+1.05*(3)", "KNSW",
       "1.35*(1)+1.05*(3)+0.00*(5)", "KNSW", true},
      {"grouping into terms does not matter", "1.35*(1)+1.35*(2)", "KNSW", "1.35*(1+2)", "KNSW",
       true},
      {"absent equals a factor of 0.01", "1.35*(1)", "KNSW", "1.35*(1)+0.01*(7)", "KNSW", true},
      {"stored 0.01 equals absent", "1.35*(1)+0.01*(7)", "KNSW", "1.35*(1)", "KNSW", true},
      {"absent differs from 0.02", "1.35*(1)", "KNSW", "1.35*(1)+0.02*(7)", "KNSW", false},
      {"0.07 and 0.08 lie within 0.01 as doubles", "1.00*(1)+0.07*(2)", "KNSW", "1.00*(1)+0.08*(2)",
       "KNSW", true},
      {"1.05 and 1.06 do not", "1.00*(1)+1.05*(2)", "KNSW", "1.00*(1)+1.06*(2)", "KNSW", false},
      {"small factor against small factor", "1.00*(1)+0.004*(2)", "KNSW", "1.00*(1)+0.012*(2)",
       "KNSW", true},
      {"load case above 40 takes part", "1.00*(1)+1.00*(41)", "KNSW", "1.00*(1)", "KNSW", false},
      {"two empty readings are equal", "(3)", "KNSW", "0.00*(1)", "KNSW", true},
  };
  for (const CFall& f : faelle) {
    CKombiDaten d;
    d.SpeicherLk(f.gespeichert, f.gespeichertesLabel, 0);
    d.SpeicherLk(f.neu, f.neuesLabel, 0);
    ASSERT_EQ(d.m_KombiZahl, f.wiederholung ? 1 : 2) << f.name;
    EXPECT_EQ(d.m_KolText[0][0], f.gespeichert) << f.name;
    if (!f.wiederholung) {
      EXPECT_EQ(d.m_KolText[0][1], f.neu) << f.name;
      EXPECT_EQ(d.m_KolNachw[0][1], f.neuesLabel) << f.name;
    }
  }
}

TEST(SpeicherLk, ComparesWithEntriesStoredBeforeTheCall) {
  // Entries that the run did not store itself, as a data file leaves them.
  auto d = std::make_unique<CKombiDaten>();
  d->m_KolText[0][0] = "1.35*(2+1)+1.50*(3)";
  d->m_KolNachw[0][0] = "Ed,i(1)";
  d->m_KolText[0][1] = "1.35*(1)+1.05*(3)";
  d->m_KolNachw[0][1] = "Ed,i(1)";
  d->m_KombiZahl = 2;
  d->SpeicherLk("1.35*(1+2)+1.50*(3)", "Ed,i(1)", 0);
  d->SpeicherLk("1.35*(1)+1.05*(3)+0.00*(5)", "Ed,i(1)", 0);
  EXPECT_EQ(d->m_KombiZahl, 2);
  d->SpeicherLk("1.35*(1)+1.05*(3)", "Ed,a", 0);
  EXPECT_EQ(d->m_KombiZahl, 3);

  // An entry changed behind the run's back is read again.
  d->m_KolText[0][2] = "2.00*(9)";
  d->SpeicherLk("2.00*(9)", "Ed,a", 0);
  EXPECT_EQ(d->m_KombiZahl, 3);
  d->SpeicherLk("1.35*(1)+1.05*(3)", "Ed,a", 0);
  EXPECT_EQ(d->m_KombiZahl, 4);

  // Starting again from 0 forgets the earlier entries.
  d->m_KombiZahl = 0;
  d->SpeicherLk("2.00*(9)", "Ed,a", 0);
  EXPECT_EQ(d->m_KombiZahl, 1);
}

TEST(SpeicherLk, EachSystemHasItsOwnList) {
  auto d = std::make_unique<CKombiDaten>();
  d->m_KolText[1][0] = "1.00*(1)";
  d->m_KolNachw[1][0] = "KNSW";
  d->m_NKombe[1] = 1;
  d->SpeicherLk("1.00*(1)", "KNSW", 0);
  EXPECT_EQ(d->m_KombiZahl, 1);
  EXPECT_EQ(d->m_KolText[0][0], "1.00*(1)");
  d->SpeicherLk("1.00*(1)", "KNSW", 7);  // no such system: nothing happens
  EXPECT_EQ(d->m_KombiZahl, 1);
}

TEST(SpeicherLk, NeverStoresBeyondTheLimit) {
  plattform::CSkriptMeldung skript;
  plattform::CMeldungsAnzeigeWahl wahl(skript);
  auto d = std::make_unique<CKombiDaten>();
  for (int i = 1; i <= kMaxKombi; ++i) d->SpeicherLk("1.00*(" + std::to_string(i) + ")", "Ed,a", 0);
  ASSERT_EQ(d->m_KombiZahl, kMaxKombi);
  EXPECT_TRUE(skript.Texte().empty());

  d->SpeicherLk("1.00*(7)", "Ed,a", 0);  // a repeat is dropped silently
  EXPECT_TRUE(skript.Texte().empty());
  d->SpeicherLk("1.00*(2000)", "Ed,a", 0);
  d->SpeicherLk("1.00*(2001)", "Ed,a", 0);
  EXPECT_EQ(d->m_KombiZahl, kMaxKombi);
  EXPECT_EQ(skript.Texte(), std::vector<std::string>{"mehr als 1500 Kombinationen !"});
  EXPECT_EQ(d->m_KolText[0][kMaxKombi - 1], "1.00*(1500)");
  EXPECT_TRUE(d->m_LkLauf.grenzeErreicht);
}

TEST(SpeicherLk, RunStateTravelsWithACopy) {
  auto d = std::make_unique<CKombiDaten>();
  d->SpeicherLk("1.35*(1)", "KNSW", 0);
  d->SpeicherLk("1.35*(1)+1.50*(2)", "KNSW", 0);
  auto kopie = std::make_unique<CKombiDaten>(*d);
  kopie->SpeicherLk("1.35*(1)+1.50*(2)", "KNSW", 0);
  kopie->SpeicherLk("1.35*(1)+1.50*(3)", "KNSW", 0);
  EXPECT_EQ(Lauftexte(*kopie),
            (std::vector<std::string>{"1.35*(1)", "1.35*(1)+1.50*(2)", "1.35*(1)+1.50*(3)"}));
  EXPECT_EQ(d->m_KombiZahl, 2);
}

}  // namespace

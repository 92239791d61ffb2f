/*
 * Runs lastmix with the read command and compares exit status, standard output and standard error
 * with fixed expectations. Good input comes from the test data directory, broken input is written
 * into a temporary folder, and paths pass through Shell before they join the argument string.
 */
#include <gtest/gtest.h>

#include "support/prozess.h"
#include "support/temp_datei.h"

namespace {

using testhilfe::Lastmix;
using testhilfe::Shell;

const std::string kDaten = LASTMIX_TEST_DATA;

TEST(BefehlRead, GibtDieUebergabeZeilenweiseAus) {
  auto lauf = Lastmix("read " + Shell(kDaten + "/zwei_systeme.lmx"));
  EXPECT_EQ(lauf.status, 0) << lauf.fehler;
  EXPECT_EQ(lauf.aus,
            "1.35*(1+2)\n"
            "1.35*(1+2)+1.50*(3)\n"
            "1.35*(1+2)+1.50*(5)+1.05*(3+4)\n"
            "1.35*(1+2)\n");
  EXPECT_EQ(lauf.fehler, "");
}

TEST(BefehlRead, FehlerNennenDieDatei) {
  testhilfe::TempOrdner ordner;
  std::string kaputt = ordner.Datei("kaputt.lmx");
  // This file opens but has a letter where a number belongs, so it yields status 3 instead of the
  // 2 of an unreadable path.
  testhilfe::SchreibeDatei(kaputt, " 1\n 3 x 0\n");
  struct Fall {
    std::string argumente;
    int status;
    std::string imFehlertext;
  } faelle[] = {
      {"read " + Shell(ordner.Datei("fehlt.lmx")), 2, "fehlt.lmx"},
      {"read " + Shell(ordner.pfad().string()), 2, "kann nicht gelesen werden"},
      {"read " + Shell(kaputt), 3, "kaputt.lmx"},
      {"read", 64, "Aufruf"},
      {"lesen x", 64, "unbekannter Befehl"},
  };
  // A failed call must leave standard output empty.
  for (const auto& f : faelle) {
    auto lauf = Lastmix(f.argumente);
    EXPECT_EQ(lauf.status, f.status) << f.argumente;
    EXPECT_NE(lauf.fehler.find(f.imFehlertext), std::string::npos) << lauf.fehler;
    EXPECT_EQ(lauf.aus, "");
  }
}

TEST(BefehlRead, HilfeBeschreibtRead) {
  auto lauf = Lastmix("--help");
  EXPECT_EQ(lauf.status, 0);
  EXPECT_NE(lauf.aus.find("read DATEI"), std::string::npos);
}

}  // namespace

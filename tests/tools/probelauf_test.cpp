// lastmix generate --dry-run: the same generation as generate, printed instead of written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "store/datei.h"
#include "store/kombi_daten.h"
#include "store/zeichensatz.h"
#include "support/gespeichert.h"
#include "support/prozess.h"
#include "support/temp_datei.h"

namespace {

using testhilfe::Lastmix;
using testhilfe::LeseDateiText;
using testhilfe::Shell;

const std::string kDaten = LASTMIX_TEST_DATA;
const std::string kBeispiele = std::string(LASTMIX_TEST_DATA) + "/../../examples";

using Liste = std::vector<std::pair<std::string, std::string>>;  // (label, expression), UTF-8

// Reads the collectives of system 0 back from the file, in stored order. Labels and expressions
// pass through Utf8 so that they can be compared directly with the text the program printed.
Liste GespeicherteListe(const std::string& pfad) {
  auto daten = testhilfe::GespeicherteDaten(pfad);
  Liste liste;
  for (int n = 0; n < daten->m_NKombe[0]; ++n) {
    liste.emplace_back(Utf8(daten->m_KolNachw[0][n]), Utf8(daten->m_KolText[0][n]));
  }
  return liste;
}

struct Probelauf {
  // -1 means "not read". No list has that size, so a head line that could not be parsed also fails
  // the comparisons in the tests.
  int anzahl = -1;
  int bisher = -1;
  std::vector<std::pair<std::string, int>> jeNachweis;
  Liste liste;
};

// Reads what the dry run printed: the count line, the count per label, the numbered list.
Probelauf LeseProbelauf(const std::string& aus, const std::string& pfad) {
  Probelauf p;
  std::istringstream zeilen(aus);
  std::string zeile;
  std::getline(zeilen, zeile);
  std::smatch m;
  const std::regex kopf(
      "([0-9]+) Lastkollektive würden in System 0 gespeichert \\(bisher "
      "([0-9]+)\\); Probelauf, \"(.*)\" bleibt unverändert\\.");
  EXPECT_TRUE(std::regex_match(zeile, m, kopf)) << zeile;
  // EXPECT_TRUE records a failure but does not leave the function. Without a match m[1] is an
  // empty string, and std::stoi would throw on it.
  if (m.empty()) return p;
  p.anzahl = std::stoi(m[1]);
  p.bisher = std::stoi(m[2]);
  EXPECT_EQ(m[3], pfad);
  // The two patterns cannot match the same line: a count line has two fields, such as "  EC2 12",
  // and a collective has three, such as " 1  EC2 1.35*(1)". Neither a label nor an expression may
  // contain a space.
  const std::regex jeNachweis("  (\\S+) +([0-9]+)");
  const std::regex kollektiv(" +([0-9]+)  (\\S+) +(\\S+)");
  while (std::getline(zeilen, zeile)) {
    if (std::regex_match(zeile, m, kollektiv)) {
      // The list must be numbered from 1 without gaps: with two collectives already read, the next
      // line has to carry 3.
      EXPECT_EQ(std::stoi(m[1]), static_cast<int>(p.liste.size()) + 1) << zeile;
      p.liste.emplace_back(m[2], m[3]);
    } else if (p.liste.empty() && std::regex_match(zeile, m, jeNachweis)) {
      // Counts are accepted only before the first collective. One that turns up later falls
      // through to the failure below.
      p.jeNachweis.emplace_back(m[1], std::stoi(m[2]));
    } else {
      ADD_FAILURE() << "unerwartete Zeile: " << zeile;
    }
  }
  return p;
}

// Works on a copy of each project, since the real generate that follows overwrites its file. The
// order matters: the dry run must come first, so that its list is a forecast and its "bisher" is
// the count stored before generation.
TEST(Probelauf, ZeigtGenauWasGenerateDannSpeichert) {
  const std::string faelle[] = {
      kBeispiele + "/buero_ec2/buero_ec2.lmx",
      kBeispiele + "/halle_din10451/halle_din10451.lmx",
      kBeispiele + "/rahmen/rahmen_din1045.lmx",
      kBeispiele + "/rahmen/rahmen_sia162.lmx",
      kDaten + "/ec2_beispiel.lmx",            // one stale collective stored before
      kDaten + "/din1045_drei_nachweise.lmx",  // stored factors with more than two decimals
  };
  for (const std::string& quelle : faelle) {
    SCOPED_TRACE(quelle);
    testhilfe::TempOrdner ordner;
    const std::string pfad = ordner.Datei("projekt.lmx");
    std::filesystem::copy_file(quelle, pfad);
    const std::string vorherInhalt = LeseDateiText(pfad);
    // The time is kept besides the content because rewriting the file with identical bytes would
    // not show in a comparison of the text.
    const auto vorherZeit = std::filesystem::last_write_time(pfad);
    const size_t vorherAnzahl = GespeicherteListe(pfad).size();

    auto lauf = Lastmix("generate " + Shell(pfad) + " --dry-run");
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.fehler, "");
    EXPECT_EQ(LeseDateiText(pfad), vorherInhalt);
    EXPECT_EQ(std::filesystem::last_write_time(pfad), vorherZeit);
    // The dry run must not leave a second file with this suffix beside the project either.
    EXPECT_FALSE(std::filesystem::exists(pfad + ".neu"));
    const Probelauf probe = LeseProbelauf(lauf.aus, pfad);
    EXPECT_EQ(probe.bisher, static_cast<int>(vorherAnzahl));

    auto erzeugt = Lastmix("generate " + Shell(pfad));
    ASSERT_EQ(erzeugt.status, 0) << erzeugt.fehler;
    const Liste gespeichert = GespeicherteListe(pfad);
    EXPECT_EQ(probe.anzahl, static_cast<int>(gespeichert.size()));
    // Compares labels, expressions and order, so the same collectives in another sequence would
    // fail.
    EXPECT_EQ(probe.liste, gespeichert);
    int summe = 0;
    for (const auto& [kennung, anzahl] : probe.jeNachweis) {
      summe += anzahl;
      EXPECT_EQ(anzahl, std::count_if(gespeichert.begin(), gespeichert.end(),
                                      [&](const auto& k) { return k.first == kennung; }))
          << kennung;
    }
    // The loop checks only the labels that were printed. A stored label missing from the counts
    // shows up here, as the sum then falls short of the total.
    EXPECT_EQ(summe, probe.anzahl);

    // Once generated, a dry run finds the same list stored.
    lauf = Lastmix("generate --dry-run " + Shell(pfad));
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    const Probelauf wieder = LeseProbelauf(lauf.aus, pfad);
    EXPECT_EQ(wieder.bisher, probe.anzahl);
    EXPECT_EQ(wieder.liste, gespeichert);
  }
}

// Reaching the limit is not an error: the status stays 0, the warning naming the incomplete
// verification goes to standard error, and the list stops at 1500.
TEST(Probelauf, ZeigtDieGrenzeVon1500) {
  // Four additive actions of five load cases each: far more than 1500 collectives of one kind.
  testhilfe::TempOrdner ordner;
  const std::string pfad = ordner.Datei("gross.lmx");
  // Builds the line that assigns load cases to actions: one entry for action 1 and five each for
  // actions 2 to 5. That makes 1 + 4 * 5 = 21 entries, which must agree with the 21 in the head of
  // the file below.
  std::string lf = " 1";
  for (int a = 2; a <= 5; ++a) {
    for (int j = 0; j < 5; ++j) lf += " " + std::to_string(a);
  }
  std::string inhalt =
      " 2\n 21 5 0\n" + lf + "\n 0 1 2 3 4\n 0 1 1 1 1\n 0 1 1 1 1\n 1 0 0 0 0 0 0\n";
  // One row of seven zeros for each of the 5 actions, after the row of switches that ends the text
  // above.
  for (int a = 1; a <= 5; ++a) inhalt += " 0 0 0 0 0 0 0\n";
  inhalt += " 0\n 0 0 0\n 0 0 0\n 0 0 0\n";
  testhilfe::SchreibeDatei(pfad, inhalt);

  auto lauf = Lastmix("generate " + Shell(pfad) + " --dry-run");
  ASSERT_EQ(lauf.status, 0) << lauf.fehler;
  EXPECT_EQ(lauf.fehler,
            "mehr als 1500 Kombinationen ! Nicht vollständig erzeugt: Tragfähigkeitsnachweis "
            "(GK'n)\n");
  EXPECT_EQ(lauf.aus.rfind("1500 Lastkollektive würden", 0), 0u) << lauf.aus.substr(0, 200);
  EXPECT_EQ(LeseDateiText(pfad), inhalt);
}

}  // namespace

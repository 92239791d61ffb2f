// Saving never destroys the engineer's data: a save that fails at any step, or after any number
// of bytes, leaves the old file byte for byte as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>

#include "host/lastmix.h"
#include "host/projekt_datei.h"
#include "host/speicher.h"
#include "platform/datei_schreiber.h"
#include "platform/script/skript_dialog.h"
#include "store/datei.h"
#include "support/ohne_rechte.h"
#include "support/temp_datei.h"

namespace {

namespace fs = std::filesystem;
using plattform::CSchreibFehler;
using plattform::CSchreibSchritt;
using testhilfe::LeseDateiText;
using testhilfe::SchreibeDatei;

const std::string kDaten = LASTMIX_TEST_DATA;

class SicheresSpeichern : public testing::Test {
 protected:
  void SetUp() override {
    LeereSpeicher();
    m_alt = LeseDateiText(kDaten + "/ec2_beispiel.lmx");
    m_projekt = std::make_unique<CKombiDaten>();
    std::FILE* f = std::fopen((kDaten + "/ec2_beispiel_erzeugt.lmx").c_str(), "r");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(LeseDatei(*m_projekt, f).summe, 12);
    std::fclose(f);
    int summe = 0;
    m_neu = DateiText(*m_projekt, summe);
    ASSERT_NE(m_neu, m_alt);
  }
  bool NeuDa() const { return fs::exists(fs::symlink_status(m_pfad + ".neu")); }

  testhilfe::TempOrdner m_ordner;
  std::string m_pfad = m_ordner.Datei("projekt.lmx");
  std::string m_alt;  // the file on disk before the save
  std::string m_neu;  // what the save writes
  std::unique_ptr<CKombiDaten> m_projekt;
};

TEST_F(SicheresSpeichern, FehlerNachJedemByteLaesstDieAlteDatei) {
  for (size_t n = 0; n < m_neu.size(); ++n) {
    SchreibeDatei(m_pfad, m_alt);
    CSchreibFehler fehler(CSchreibSchritt::Schreiben, static_cast<long long>(n));
    ASSERT_EQ(SpeichereProjektDatei(*m_projekt, m_pfad.c_str()), -1) << n;
    EXPECT_EQ(fehler.ausgeloest(), 1) << n;
    ASSERT_EQ(LeseDateiText(m_pfad), m_alt) << n;
    ASSERT_FALSE(NeuDa()) << n;
  }
  // The fault lies beyond the last byte: the save goes through.
  CSchreibFehler fehler(CSchreibSchritt::Schreiben, static_cast<long long>(m_neu.size()));
  EXPECT_EQ(SpeichereProjektDatei(*m_projekt, m_pfad.c_str()), 12);
  EXPECT_EQ(fehler.ausgeloest(), 0);
  EXPECT_EQ(LeseDateiText(m_pfad), m_neu);
  EXPECT_FALSE(NeuDa());
}

TEST_F(SicheresSpeichern, FehlerInJedemSchrittLaesstDieAlteDatei) {
  for (auto schritt :
       {CSchreibSchritt::Anlegen, CSchreibSchritt::Schreiben, CSchreibSchritt::Sichern,
        CSchreibSchritt::Schliessen, CSchreibSchritt::Ersetzen}) {
    SCOPED_TRACE(static_cast<int>(schritt));
    SchreibeDatei(m_pfad, m_alt);
    {
      CSchreibFehler fehler(schritt, 100);
      EXPECT_EQ(SpeichereProjektDatei(*m_projekt, m_pfad.c_str()), -1);
      EXPECT_EQ(fehler.ausgeloest(), 1);
    }
    EXPECT_EQ(LeseDateiText(m_pfad), m_alt);
    EXPECT_FALSE(NeuDa());

    // Without an old file, a failed save leaves none.
    fs::remove(m_pfad);
    {
      CSchreibFehler fehler(schritt, 100);
      EXPECT_EQ(SpeichereProjektDatei(*m_projekt, m_pfad.c_str()), -1);
    }
    EXPECT_FALSE(fs::exists(m_pfad));
    EXPECT_FALSE(NeuDa());
  }
  EXPECT_EQ(SpeichereProjektDatei(*m_projekt, m_pfad.c_str()), 12);
  EXPECT_EQ(LeseDateiText(m_pfad), m_neu);
}

TEST_F(SicheresSpeichern, DieExportsMeldenDenFehlerUeberIhrErgebnis) {
  using plattform::CSkript;
  using plattform::kIdOk;
  SchreibeDatei(m_pfad, m_alt);
  {
    CSchreibFehler fehler(CSchreibSchritt::Ersetzen);
    plattform::CSkriptSystem system(CSkript().Klicke(kIdOk));
    plattform::CSkriptWahl wahl(system);
    int norm = 2;
    EXPECT_EQ(Lastmix(0, 5, &norm, m_pfad.c_str()), -1);
    EXPECT_EQ(fehler.ausgeloest(), 1);
    EXPECT_TRUE(system.Texte().empty());
  }
  EXPECT_EQ(LeseDateiText(m_pfad), m_alt);
  SchreibeDatei(m_pfad, LeseDateiText(kDaten + "/zwei_systeme.lmx"));
  {
    // The code dialog export, which the command line's generate runs too: the count read.
    CSchreibFehler fehler(CSchreibSchritt::Schreiben, 10);
    plattform::CSkriptSystem system(CSkript().Klicke(kIdOk));
    plattform::CSkriptWahl wahl(system);
    EXPECT_EQ(OnLastmix1(m_pfad.c_str()), 4);
    EXPECT_EQ(fehler.ausgeloest(), 1);
  }
  EXPECT_EQ(LeseDateiText(m_pfad), LeseDateiText(kDaten + "/zwei_systeme.lmx"));
}

TEST_F(SicheresSpeichern, ResteUndHindernisseNebenDerDatei) {
  SchreibeDatei(m_pfad, m_alt);
  // A temporary file that an interrupted save left behind does not stand in the way.
  SchreibeDatei(m_pfad + ".neu", "halb geschrieben");
  EXPECT_EQ(SpeichereProjektDatei(*m_projekt, m_pfad.c_str()), 12);
  EXPECT_EQ(LeseDateiText(m_pfad), m_neu);
  EXPECT_FALSE(NeuDa());

  // Nor a link of that name, which is never written through.
  const std::string fremd = m_ordner.Datei("fremd.txt");
  SchreibeDatei(fremd, "fremd");
  fs::create_symlink(fremd, m_pfad + ".neu");
  EXPECT_EQ(SpeichereProjektDatei(*m_projekt, m_pfad.c_str()), 12);
  EXPECT_EQ(LeseDateiText(fremd), "fremd");
  EXPECT_FALSE(NeuDa());

  // A folder of that name is not ours to remove: the save fails.
  SchreibeDatei(m_pfad, m_alt);
  fs::create_directory(m_pfad + ".neu");
  EXPECT_EQ(SpeichereProjektDatei(*m_projekt, m_pfad.c_str()), -1);
  EXPECT_EQ(LeseDateiText(m_pfad), m_alt);
  EXPECT_TRUE(fs::is_directory(m_pfad + ".neu"));
}

TEST_F(SicheresSpeichern, LinkBleibtLinkUndRechteBleiben) {
  const std::string echt = m_ordner.Datei("echt.lmx");
  SchreibeDatei(echt, m_alt);
  fs::permissions(echt, fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink("echt.lmx", m_pfad);
  EXPECT_EQ(SpeichereProjektDatei(*m_projekt, m_pfad.c_str()), 12);
  EXPECT_TRUE(fs::is_symlink(m_pfad));
  EXPECT_EQ(LeseDateiText(echt), m_neu);
  EXPECT_EQ(fs::status(echt).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_FALSE(fs::exists(echt + ".neu"));
}

TEST_F(SicheresSpeichern, NurEineGewoehnlicheDateiWirdErsetzt) {
  const std::string rohr = m_ordner.Datei("rohr");
  ASSERT_EQ(mkfifo(rohr.c_str(), 0600), 0);
  EXPECT_EQ(SpeichereProjektDatei(*m_projekt, rohr.c_str()), -1);
  EXPECT_TRUE(fs::is_fifo(rohr));
  EXPECT_EQ(SpeichereProjektDatei(*m_projekt, m_ordner.pfad().c_str()), -1);
  EXPECT_EQ(SpeichereProjektDatei(*m_projekt, ""), -1);
  EXPECT_EQ(SpeichereProjektDatei(*m_projekt, nullptr), -1);
  EXPECT_EQ(SpeichereProjektDatei(*m_projekt, m_ordner.Datei("fehlt/projekt.lmx").c_str()), -1);
  EXPECT_FALSE(fs::exists(m_ordner.Datei("fehlt")));
  int dateien = 0;
  for (const auto& eintrag : fs::directory_iterator(m_ordner.pfad())) {
    EXPECT_EQ(eintrag.path().filename(), "rohr") << "left behind";
    ++dateien;
  }
  EXPECT_EQ(dateien, 1);
}

// Replacing a file needs only the folder's permission; a write-protected file must stay
// protected all the same, as it would if it were opened for writing.
TEST_F(SicheresSpeichern, SchreibgeschuetzteDateiBleibtGeschuetzt) {
  SchreibeDatei(m_pfad, m_alt);
  fs::permissions(m_ordner.pfad(), fs::perms::all);
  fs::permissions(m_pfad, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  auto ergebnis = testhilfe::OhneRootRechte(
      [&] { return std::to_string(SpeichereProjektDatei(*m_projekt, m_pfad.c_str())); });
  if (!ergebnis) GTEST_SKIP() << "root could not give up its rights for this case";
  EXPECT_EQ(*ergebnis, "-1");
  EXPECT_EQ(LeseDateiText(m_pfad), m_alt);
  EXPECT_FALSE(NeuDa());
}

}  // namespace

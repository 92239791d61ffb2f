// Whole sessions of an engineer, through the exports of liblastmix.so and its real Qt windows,
// headless. The test program is a host that is no Qt program of its own: the module creates the
// application object inside the first call that shows something, and the user's steps start
// with it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QTest>
#include <clocale>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "gui/gui_hilfe.h"
#include "host/lastmix.h"
#include "platform/dialog.h"
#include "store/zeichensatz.h"
#include "resource.h"
#include "store/datei.h"
#include "store/kombi_daten.h"
#include "support/gespeichert.h"
#include "support/ec2_beispiel.h"
#include "support/temp_datei.h"

namespace {

using guihilfe::CFahrer;
using guihilfe::Element;
using guihilfe::Modal;
using guihilfe::Tabelle;

CFahrer& Fahrer() {
  static CFahrer* fahrer = new CFahrer;
  return *fahrer;
}

void StarteFahrer() { Fahrer().Starte(); }

}  // namespace

// Runs when the module creates the application object (or at once, were there one already).
Q_COREAPP_STARTUP_FUNCTION(StarteFahrer)

namespace {

// The EC2 system of the worked example: load cases 1 and 2 permanent, 3 and 4 an additive
// imposed load, 5 an alternative wind load; no combinations yet.
const std::string kEc2Datei =
    " 2\n 5 3 0\n 1 1 2 2 3\n 0 1 6\n 0 1 1\n 0 1 4\n 1 0 0 0 0 0 0\n"
    " 0 0 0 0 0 0 0\n 0 0 0 0 0 0 0\n 0 0 0 0 0 0 0\n 0\n 0 0 0\n 0 0 0\n 0 0 0\n";

const std::vector<std::string>& kEc2Kollektive = testhilfe::kEc2Grundkombinationen;

const QString kHaupt = QString::number(IDD_LASTKOLLEKTIVE);
const QString kEc2 = QString::number(IDD_EC2);

QByteArray Bytes(const char* utf8) { return QByteArray::fromStdString(Cp1252(utf8)); }

// Picks an entry of a drop-down list cell with the mouse: the cell's button, then the entry;
// the cell then holds the entry's bytes.
void Waehle(const QString& fenster, int grid, int zeile, int spalte, const char* eintrag) {
  const std::string was = "Auswahl " + std::to_string(zeile) + "," + std::to_string(spalte);
  Fahrer()
      .In(fenster, was,
          [=](QWidget* w) { guihilfe::KlickeZellKnopf(Tabelle(w, grid), zeile, spalte); })
      .Warte(was + ": Liste offen",
             [=] { return guihilfe::OffeneListe(Tabelle(Modal(fenster), grid)) != nullptr; })
      .Tu(was + ": Eintrag",
          [=] {
            QComboBox* liste = guihilfe::OffeneListe(Tabelle(Modal(fenster), grid));
            ASSERT_NE(liste, nullptr);
            EXPECT_TRUE(guihilfe::KlickeEintrag(liste, guihilfe::Text(eintrag))) << eintrag;
          })
      .Warte(was + ": " + eintrag, [=] {
        QTableView* t = Tabelle(Modal(fenster), grid);
        return t != nullptr && guihilfe::OffeneListe(t) == nullptr &&
               guihilfe::Bytes(t, zeile, spalte) == Bytes(eintrag);
      });
}

class Sitzung : public testing::Test {
 protected:
  void SetUp() override {
    Fahrer().Neu();
    guihilfe::GebietsschemaInDerUmgebung();
    // The host's locale; the environment asks for another one, which Qt would take.
    ASSERT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
  }
  void TearDown() override {
    EXPECT_TRUE(Fahrer().Fertig()) << "nicht alle Schritte wurden gespielt";
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
    // The windows of the call are gone, though this host runs no event loop.
    for (QWidget* w : QApplication::allWidgets()) {
      EXPECT_TRUE(w->objectName().isEmpty() || !w->isWindow()) << w->objectName().toStdString();
    }
  }
  void Datei(const std::string& text) { testhilfe::SchreibeDatei(m_pfad, text); }
  std::unique_ptr<CKombiDaten> Gespeichert() const { return testhilfe::GespeicherteDaten(m_pfad); }

  testhilfe::TempOrdner m_ordner;
  std::string m_pfad = m_ordner.Datei("projekt.lmx");
};

TEST_F(Sitzung, VomLeerenProjektBisZurGespeichertenDatei) {
  CFahrer& f = Fahrer();
  // The new project has no actions yet: the main dialog says so while it opens.
  f.Meldung("keine Einwirkungsnummern vergeben", "OK");
  f.In(kHaupt, "Einwirkungsnummern tippen", [](QWidget* w) {
    // The load-case grid has the focus and its first cell is current; Return moves on as Tab.
    ASSERT_EQ(QApplication::focusWidget(), Element(w, IDC_GRID_LASTFAELLE));
    for (const char* nummer : {"1", "1", "2", "2", "3"}) {
      guihilfe::Tippe(nummer);
      guihilfe::Taste(Qt::Key_Return);
    }
    QTableView* t = Tabelle(w, IDC_GRID_LASTFAELLE);
    EXPECT_EQ(guihilfe::Bytes(t, 5, 1), QByteArray("3"));
    EXPECT_EQ(t->currentIndex().row(), 4);
  });
  f.Knopf(kHaupt, IDC_EINSTUFUNG);
  f.Warte("drei Einwirkungen", [] {
    QTableView* t = Tabelle(Modal(kHaupt), IDC_GRID_EINWIRKUNGEN);
    return t != nullptr && t->model()->rowCount() == 3;
  });
  Waehle(kHaupt, IDC_GRID_EINWIRKUNGEN, 1, 4, "ständige Einw. Gk");
  Waehle(kHaupt, IDC_GRID_EINWIRKUNGEN, 2, 3, "Verk.1 add ");
  Waehle(kHaupt, IDC_GRID_EINWIRKUNGEN, 2, 4, "veränd.  Einw. Qk");
  Waehle(kHaupt, IDC_GRID_EINWIRKUNGEN, 2, 5, "Nutzlast Kat. A, B    ");
  Waehle(kHaupt, IDC_GRID_EINWIRKUNGEN, 3, 3, "Verk.1 alt ");
  Waehle(kHaupt, IDC_GRID_EINWIRKUNGEN, 3, 4, "veränd.  Einw. Qk");
  Waehle(kHaupt, IDC_GRID_EINWIRKUNGEN, 3, 5, "Windlasten            ");
  f.Knopf(kHaupt, IDC_KOMBINATIONEN);
  f.In(kEc2, "Nachweis ankreuzen",
       [](QWidget* w) { guihilfe::Klicke(Element(w, IDC_EC2_TRAG_GK)); });
  f.Knopf(kEc2, IDC_EC2_ERZEUGEN);
  f.Warte("elf Kollektive", [] {
    QTableView* t = Tabelle(Modal(kEc2), IDC_EC2_KOLLEKTIVE);
    return t != nullptr && t->model()->rowCount() == 11;
  });
  f.In(kEc2, "eine Kombination löschen", [](QWidget* w) {
    QTableView* t = Tabelle(w, IDC_EC2_KOLLEKTIVE);
    EXPECT_EQ(guihilfe::Bytes(t, 11, 3), QByteArray("1.35*(1+2)+1.50*(5)+1.05*(3+4)"));
    EXPECT_EQ(guihilfe::Bytes(t, 1, 2), QByteArray("Ed,i(1)"));
    guihilfe::KlickeZelle(t, 2, 3);
    guihilfe::Taste(Qt::Key_F2);
    guihilfe::Taste(Qt::Key_Backspace);
    // Enter on a grid moves on like Tab: the row is written back, the dialog stays open.
    guihilfe::Taste(Qt::Key_Enter);
    EXPECT_TRUE(guihilfe::Bytes(t, 2, 3).isEmpty());
    EXPECT_EQ(t->currentIndex().row(), 2);
    EXPECT_EQ(t->currentIndex().column(), 0);
  });
  f.Knopf(kEc2, plattform::kIdOk);
  f.Knopf(kHaupt, plattform::kIdOk);

  int norm = 2;
  EXPECT_EQ(Lastmix(0, 5, &norm, m_pfad.c_str()), 10);
  EXPECT_EQ(norm, 2);
  EXPECT_EQ(f.Meldungen(),
            QStringList{"Sie haben in diesem System keine Einwirkungsnummern vergeben"});

  auto d = Gespeichert();
  EXPECT_EQ(d->m_Norm, 2);
  EXPECT_EQ(d->m_NLf[0], 5);
  EXPECT_EQ(std::vector<int>(d->m_LfEinw[0], d->m_LfEinw[0] + 5),
            (std::vector<int>{1, 1, 2, 2, 3}));
  ASSERT_EQ(d->m_NEinw[0], 3);
  EXPECT_EQ(std::vector<int>(d->m_Gruppe[0], d->m_Gruppe[0] + 3), (std::vector<int>{0, 1, 6}));
  EXPECT_EQ(std::vector<int>(d->m_GammaArt[0], d->m_GammaArt[0] + 3), (std::vector<int>{0, 1, 1}));
  EXPECT_EQ(std::vector<int>(d->m_PsiArt[0], d->m_PsiArt[0] + 3), (std::vector<int>{0, 1, 4}));
  EXPECT_EQ(d->m_Nachweis[0][0], 1);
  std::vector<std::string> erwartet = kEc2Kollektive;
  erwartet.erase(erwartet.begin() + 1);
  std::vector<std::string> gespeichert;
  for (int n = 0; n < d->m_NKombe[0]; ++n) gespeichert.push_back(d->m_KolText[0][n]);
  EXPECT_EQ(gespeichert, erwartet);
}

// Return in the main dialog acts as Tab everywhere, on the default button too: it never closes
// the dialog. Enter in a code dialog moves on in a grid and presses OK anywhere else.
TEST_F(Sitzung, ReturnImHauptdialogUndEnterImCodeDialog) {
  Datei(kEc2Datei);
  CFahrer& f = Fahrer();
  f.In(kHaupt, "Return überall wie Tab", [](QWidget* w) {
    QTableView* einw = Tabelle(w, IDC_GRID_EINWIRKUNGEN);
    ASSERT_EQ(QApplication::focusWidget(), einw);
    guihilfe::Taste(Qt::Key_Return);
    EXPECT_EQ(einw->currentIndex().column(), 1);  // cell (1,2)
    Element(w, plattform::kIdOk)->setFocus();
    guihilfe::Taste(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Element(w, plattform::kIdAbbrechen));
    guihilfe::Taste(Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), einw);
    EXPECT_EQ(Modal(kHaupt), w);
  });
  f.Knopf(kHaupt, IDC_ALTE_DATEN);
  int norm = 2;
  EXPECT_EQ(Lastmix(0, 5, &norm, m_pfad.c_str()), 0);
  EXPECT_EQ(testhilfe::LeseDateiText(m_pfad), kEc2Datei);  // the file is not touched

  f.In(kEc2, "Enter im Grid und auf einem Kontrollkästchen", [](QWidget* w) {
    EXPECT_EQ(QApplication::focusWidget(), Element(w, plattform::kIdOk));  // first tab stop
    QTableView* faktoren = Tabelle(w, IDC_EC2_FAKTOREN);
    guihilfe::KlickeZelle(faktoren, 1, 4);
    guihilfe::Tippe("1.40");
    guihilfe::Taste(Qt::Key_Enter);
    EXPECT_EQ(faktoren->currentIndex().column(), 4);  // moved on to (1,5)
    EXPECT_EQ(guihilfe::Bytes(faktoren, 1, 4), QByteArray("1.40"));
    Element(w, IDC_EC2_QUASI)->setFocus();
    guihilfe::Taste(Qt::Key_Enter);  // OK
  });
  EXPECT_EQ(OnLastmix1(m_pfad.c_str()), 0);  // saved, with no combinations yet
  auto d = Gespeichert();
  EXPECT_EQ(d->m_BeiwertGesetzt[0], 1);
  EXPECT_DOUBLE_EQ(d->m_Beiwert[1][0][0], 1.40);  // gam G sup of action 1
}

TEST_F(Sitzung, JaNeinFrageNachDerBemessungsvorschriftInBeideRichtungen) {
  Datei(kEc2Datei);  // made for EC2
  const QString frage = guihilfe::Text(
      "Sie haben die Bemessungsvorschrift geändert!\nSollen diese geändert werden ?\n"
      "Wenn nein: werden die vorhanden Daten gelöscht ");
  Fahrer().Meldung(frage, "Ja");
  int norm = 1;
  EXPECT_EQ(Lastmix(1, 5, &norm, m_pfad.c_str()), -1);  // check only: no dialog
  EXPECT_EQ(norm, 2);

  Fahrer().Meldung(frage, "Nein");
  norm = 1;
  EXPECT_EQ(Lastmix(1, 5, &norm, m_pfad.c_str()), -1);
  EXPECT_EQ(norm, 1);
  EXPECT_EQ(Fahrer().Meldungen(), (QStringList{frage, frage}));
  EXPECT_EQ(testhilfe::LeseDateiText(m_pfad), kEc2Datei);
}

// A pick with umlauts and inner and trailing blanks goes through the store into the file.
TEST_F(Sitzung, UmlauteUndLeerzeichenUeberstehenDieAuswahl) {
  Datei(kEc2Datei);
  Waehle(kHaupt, IDC_GRID_EINWIRKUNGEN, 3, 3, "außerg.Last");
  Waehle(kHaupt, IDC_GRID_EINWIRKUNGEN, 2, 5, "Schnee über   NN +1000");
  Waehle(kHaupt, IDC_GRID_EINWIRKUNGEN, 1, 3, "ständig    ");
  Fahrer().Knopf(kHaupt, IDC_KOMBINATIONEN);  // takes the grids over
  Fahrer().Knopf(kEc2, plattform::kIdAbbrechen);
  Fahrer().Knopf(kHaupt, plattform::kIdOk);
  int norm = 2;
  EXPECT_EQ(Lastmix(0, 5, &norm, m_pfad.c_str()), 0);
  auto d = Gespeichert();
  EXPECT_EQ(d->m_Gruppe[0][2], 11);
  EXPECT_EQ(d->m_PsiArt[0][1], 6);
  EXPECT_EQ(d->m_Gruppe[0][0], 0);
}

}  // namespace

namespace {

// A host that is a Qt program: the module uses the host's application object and leaves alone
// what the host has asked Qt to delete later, which the host may still use until its event loop
// runs again. Runs alone in its process under ctest.
TEST(QtHost, DasModulNimmtDieAnwendungDesHostsUndLaesstSeineObjekte) {
  if (QCoreApplication::instance() != nullptr) GTEST_SKIP() << "Qt läuft in diesem Prozess schon";
  static int argc = 1;
  static char name[] = "host";
  static char* argv[] = {name, nullptr};
  auto* anwendung = new QApplication(argc, argv);  // kept, as the module keeps its own
  QWidget hauptfenster;
  hauptfenster.setObjectName("Hauptfenster");
  hauptfenster.show();
  hauptfenster.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&hauptfenster));
  testhilfe::TempOrdner ordner;
  const std::string pfad = ordner.Datei("projekt.lmx");
  testhilfe::SchreibeDatei(pfad, kEc2Datei);
  Fahrer().In(kHaupt, "über dem Hauptfenster", [&hauptfenster, anwendung](QWidget* w) {
    EXPECT_EQ(w->parentWidget(), &hauptfenster);
    EXPECT_EQ(QApplication::instance(), anwendung);
  });
  Fahrer().Knopf(kHaupt, IDC_ALTE_DATEN);
  // The host calls the module from its event loop, right after asking for a deletion.
  QPointer<QObject> spaeter = new QObject;
  int ergebnis = -2;
  bool lebtNachDemAufruf = false;
  QTimer::singleShot(0, anwendung, [&] {
    spaeter->deleteLater();
    int norm = 2;
    ergebnis = Lastmix(0, 5, &norm, pfad.c_str());
    lebtNachDemAufruf = spaeter != nullptr;
    QCoreApplication::exit(0);
  });
  anwendung->exec();
  EXPECT_EQ(ergebnis, 0);
  EXPECT_TRUE(Fahrer().Fertig());
  EXPECT_TRUE(lebtNachDemAufruf);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(spaeter, nullptr);
}

}  // namespace

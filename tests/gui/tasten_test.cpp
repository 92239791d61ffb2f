// Keys, buttons, check boxes and the close box of a running window, on a dialog without logic of
// its own: what the backend does with them.
#include <gtest/gtest.h>

#include <QCheckBox>

#include "grid/kombi_grid.h"
#include "gui/qt_probe.h"
#include "resource.h"

namespace {

using guihilfe::CProbeDialog;
using plattform::CQtFenster;
using plattform::CTastenNachricht;

class Tasten : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(guihilfe::Qt(), nullptr); }
};

// A dialog that records what its pre-translation sees and leaves it unchanged.
class CZuhoerer : public CProbeDialog {
 public:
  using CProbeDialog::CProbeDialog;
  std::vector<CTastenNachricht> gesehen;
  bool PreTranslateMessage(CTastenNachricht& nachricht) override {
    gesehen.push_back(nachricht);
    return CProbeDialog::PreTranslateMessage(nachricht);
  }
};

TEST_F(Tasten, DieVorUebersetzungSiehtJedeTasteMitDemFokussiertenSteuerelement) {
  CZuhoerer dialog(IDD_LASTKOLLEKTIVE);
  CKombiGrid lastfaelle;
  dialog.beimStart = [&lastfaelle](CProbeDialog& d) {
    d.Grid(lastfaelle, IDC_GRID_LASTFAELLE);
    lastfaelle.Initialisiere();
    lastfaelle.SetzeZeilenzahl(1);
    lastfaelle.SetzeSpaltenzahl(1);
    lastfaelle.SetzeAktuelleZelle(1, 1);
  };
  int einstufungen = 0;
  dialog.Ordne(IDC_EINSTUFUNG, [&einstufungen] { ++einstufungen; });
  guihilfe::Laufe(dialog, [&](CQtFenster& f) {
    f.SetzeFokus(IDC_EINSTUFUNG);
    guihilfe::Taste(Qt::Key_Return);
    guihilfe::Taste(Qt::Key_Enter);
    ASSERT_EQ(dialog.gesehen.size(), 4u);
    EXPECT_EQ(dialog.gesehen[0].art, CTastenNachricht::Art::Gedrueckt);
    EXPECT_EQ(dialog.gesehen[0].taste, plattform::kTasteReturn);
    EXPECT_EQ(dialog.gesehen[0].fokus, IDC_EINSTUFUNG);
    EXPECT_EQ(dialog.gesehen[1].art, CTastenNachricht::Art::Losgelassen);
    EXPECT_EQ(dialog.gesehen[2].taste, plattform::kTasteReturn);  // Enter is Return
    // Return on a push button presses that button, not the default one.
    EXPECT_EQ(einstufungen, 2);
    EXPECT_FALSE(f.Dialog().Beendet());
    // A key that opens a cell's editor, which Qt then passes on to the editor: seen once.
    dialog.gesehen.clear();
    f.SetzeFokus(IDC_GRID_LASTFAELLE);
    guihilfe::Tippe(guihilfe::Text("7("));
    ASSERT_EQ(dialog.gesehen.size(), 4u);
    EXPECT_EQ(dialog.gesehen[0].taste, '7');
    EXPECT_EQ(dialog.gesehen[0].fokus, IDC_GRID_LASTFAELLE);
    EXPECT_EQ(dialog.gesehen[2].taste, 0);  // a key the dialogs have no code for
    EXPECT_EQ(dialog.gesehen[3].art, CTastenNachricht::Art::Losgelassen);
    guihilfe::Taste(Qt::Key_Escape);  // ends the edit
    EXPECT_EQ(lastfaelle.LeseText(1, 1), "");
    EXPECT_FALSE(f.Dialog().Beendet());
    guihilfe::Taste(Qt::Key_Escape);  // cancels the dialog
    EXPECT_EQ(dialog.gesehen.back().fokus, IDC_GRID_LASTFAELLE);
  });
  EXPECT_EQ(dialog.Ergebnis(), plattform::kIdAbbrechen);
}

TEST_F(Tasten, ReturnAusserhalbEinesKnopfesDruecktDenStandardknopf) {
  CProbeDialog dialog(IDD_EC2);
  const int ergebnis = guihilfe::Laufe(dialog, [](CQtFenster& f) {
    f.SetzeFokus(IDC_EC2_QUASI);
    guihilfe::Taste(Qt::Key_Return);
  });
  EXPECT_EQ(ergebnis, plattform::kIdOk);
}

// A dialog whose Cancel refuses to end keeps its window open against the close box.
TEST_F(Tasten, DasSchliessfeldIstAbbrechenUndKannAbgelehntWerden) {
  CProbeDialog dialog(IDD_DIN1045);
  int abgelehnt = 0;
  dialog.Ordne(plattform::kIdAbbrechen, [&abgelehnt] { ++abgelehnt; });
  guihilfe::Laufe(dialog, [&](CQtFenster& f) {
    f.close();
    EXPECT_EQ(abgelehnt, 1);
    EXPECT_TRUE(f.isVisible());
    f.Dialog().EndDialog(plattform::kIdAbbrechen);
    f.Befehl(IDC_DIN1045_KNICK, plattform::kKlick);  // any command lets the window see the end
  });
  EXPECT_EQ(dialog.Ergebnis(), plattform::kIdAbbrechen);

  CProbeDialog zweiter(IDD_DIN1045);
  guihilfe::Laufe(zweiter, [](CQtFenster& f) { f.close(); });
  EXPECT_EQ(zweiter.Ergebnis(), plattform::kIdAbbrechen);
}

TEST_F(Tasten, KontrollkaestchenUndAktivierungGehenInBeideRichtungen) {
  CProbeDialog dialog(IDD_SIA162);
  dialog.beimStart = [](CProbeDialog& d) { d.Fenster()->SetzeHaken(IDC_SIA162_HAEUFIG, 1); };
  guihilfe::Laufe(dialog, [](CQtFenster& f) {
    EXPECT_EQ(f.Haken(IDC_SIA162_HAEUFIG), 1);
    EXPECT_FALSE(f.Aktiviert(IDC_SIA162_HAEUFIG));  // disabled in the template
    auto* kaestchen = qobject_cast<QCheckBox*>(f.Steuerelement(IDC_SIA162_TRAG_GK));
    ASSERT_NE(kaestchen, nullptr);
    guihilfe::Klicke(kaestchen);
    EXPECT_EQ(f.Haken(IDC_SIA162_TRAG_GK), 1);
    guihilfe::Klicke(f.Steuerelement(IDC_SIA162_HAEUFIG));  // a click on a disabled box
    EXPECT_EQ(f.Haken(IDC_SIA162_HAEUFIG), 1);
    f.Aktiviere(IDC_SIA162_TRAG_GK, false);
    EXPECT_FALSE(f.Aktiviert(IDC_SIA162_TRAG_GK));
    EXPECT_FALSE(kaestchen->isEnabled());
  });
}

TEST_F(Tasten, TastenkodesWieDieDialogeSieKennen) {
  EXPECT_EQ(plattform::TastenKode(Qt::Key_Return), 13);
  EXPECT_EQ(plattform::TastenKode(Qt::Key_Enter), 13);
  EXPECT_EQ(plattform::TastenKode(Qt::Key_Tab), 9);
  EXPECT_EQ(plattform::TastenKode(Qt::Key_Backtab), 9);
  EXPECT_EQ(plattform::TastenKode(Qt::Key_Escape), 27);
  EXPECT_EQ(plattform::TastenKode(Qt::Key_A), 'A');
  EXPECT_EQ(plattform::TastenKode(Qt::Key_7), '7');
  EXPECT_EQ(plattform::TastenKode(Qt::Key_F1), 112);
  EXPECT_EQ(plattform::TastenKode(Qt::Key_Adiaeresis), 0);
}

}  // namespace

// Inserting and deleting rows in the cell model: the keys Ctrl+Plus and Ctrl+Minus, the context
// menu's commands, the running numbers and the grids that refuse it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/grid_tasten.h"
#include "grid/kombi_grid.h"

namespace {

using gridtasten::kStrg;
using gridtasten::kUmschalt;

// A collective grid of n rows: hidden column 0, running numbers, label, expression "a<r>".
void Fuelle(CKombiGrid& g, int n, int hoechstens = 1500) {
  g.Initialisiere();
  g.SetzeZeilenzahl(n);
  g.SetzeSpaltenzahl(3);
  g.SetzeSpaltenbreite(0, 0, 0);
  g.SetzeSpaltenArt(1, 1, CKombiGrid::SpaltenArt::Nummer);
  for (int z = 1; z <= n; ++z) {
    g.SetzeZahl(z, 1, z);
    g.SetzeText(z, 2, "Ed");
    g.SetzeText(z, 3, "a" + std::to_string(z));
  }
  g.ErlaubeZeilen(hoechstens);
}

// Column 3 of every row, comma-separated.
std::string Ausdruecke(const CKombiGrid& g) {
  std::string text;
  for (int z = 1; z <= g.Zeilen(); ++z) text += (z > 1 ? "," : "") + g.Text(z, 3);
  return text;
}

class CAblage : public gridtasten::CAblage {
 public:
  std::string Text() override { return {}; }
  void SetzeText(std::string_view) override {}
};

TEST(Zeilen, EinfuegenUndLoeschenMitDenTasten) {
  struct Fall {
    const char* name;
    int zeilen;               // rows before
    int zeile, spalte;        // the current cell (0: none)
    int bisZeile, bisSpalte;  // Shift+click to here (0: none)
    int kopfVon, kopfBis;     // rows chosen by their headers instead (0: none)
    int taste;
    int zusatz;
    const char* danach;  // column 3 afterwards
    int nachZeile, nachSpalte;
  };
  const Fall faelle[] = {
      {"UeberDerErsten", 4, 1, 3, 0, 0, 0, 0, gridtasten::kPlus, kStrg, ",a1,a2,a3,a4", 1, 3},
      {"UeberDerLetztenMitUmschaltUndZiffernblock", 4, 4, 2, 0, 0, 0, 0, gridtasten::kZifferPlus,
       kStrg | kUmschalt, "a1,a2,a3,,a4", 4, 2},
      {"InsLeereGrid", 0, 0, 0, 0, 0, 0, 0, gridtasten::kPlus, kStrg, "", 1, 1},
      {"DieErsteLoeschen", 4, 1, 3, 0, 0, 0, 0, gridtasten::kMinus, kStrg, "a2,a3,a4", 1, 3},
      {"DieLetzteLoeschen", 4, 4, 3, 0, 0, 0, 0, gridtasten::kZifferMinus, kStrg, "a1,a2,a3", 3, 3},
      {"JedeZeileDerAuswahl", 4, 2, 3, 3, 2, 0, 0, gridtasten::kMinus, kStrg, "a1,a4", 2, 2},
      {"ZeilenkoepfeBisZurLetzten", 4, 0, 0, 0, 0, 2, 4, gridtasten::kMinus, kStrg, "a1", 1, 1},
      {"Alle", 4, 0, 0, 0, 0, 1, 4, gridtasten::kMinus, kStrg | kUmschalt, "", -1, -1},
      // Without Ctrl the keys are no command.
      {"OhneStrg", 4, 2, 3, 0, 0, 0, 0, gridtasten::kPlus, 0, "a1,a2,a3,a4", 2, 3},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    CKombiGrid g;
    Fuelle(g, f.zeilen);
    if (f.zeile > 0) g.SetzeAktuelleZelle(f.zeile, f.spalte);
    if (f.bisZeile > 0) g.ErweitereAuswahl(f.bisZeile, f.bisSpalte);
    if (f.kopfVon > 0) g.WaehleZeilen(f.kopfVon, f.kopfBis);
    CAblage ablage;
    gridtasten::Taste(g, f.taste, f.zusatz, ablage);
    EXPECT_EQ(Ausdruecke(g), f.danach);
    EXPECT_EQ(g.AktuelleZeile(), f.nachZeile);
    EXPECT_EQ(g.AktuelleSpalte(), f.nachSpalte);
    if (f.nachZeile > 0) {
      EXPECT_EQ(g.Auswahl(), (CZellBereich{f.nachZeile, f.nachSpalte, f.nachZeile, f.nachSpalte}));
    } else {
      EXPECT_TRUE(g.Auswahl().Leer());
    }
    // The running numbers count 1..n again, the labels moved with their rows.
    for (int z = 1; z <= g.Zeilen(); ++z) {
      EXPECT_EQ(g.Text(z, 1), std::to_string(z)) << "Zeile " << z;
      EXPECT_EQ(g.Art(z, 1), CKombiGrid::WertArt::Zahl);
      EXPECT_EQ(g.Text(z, 2), g.Text(z, 3).empty() ? "" : "Ed") << "Zeile " << z;
    }
  }
}

TEST(Zeilen, AbgewiesenOhneErlaubnisUndAnDerGrenze) {
  struct CAnsicht : CKombiGridAnsicht {
    void Geaendert(const CKombiGrid&, const CGridOperation&) override {}
    void UebernimmEditor(CKombiGrid&) override {}
    void Abgewiesen(CKombiGrid&) override { ++piepser; }
    int piepser = 0;
  };
  struct Fall {
    const char* name;
    int hoechstens;  // ErlaubeZeilen (0: a factor grid or a grid of the main dialog)
    bool benutzt;    // the key was used
    int piepser;
  };
  const Fall faelle[] = {{"OhneErlaubnis", 0, false, 0}, {"Voll", 3, true, 1}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    CKombiGrid g;
    CAnsicht ansicht;
    g.SetzeAnsicht(&ansicht);
    Fuelle(g, 3, f.hoechstens);
    g.SetzeAktuelleZelle(2, 3);
    CAblage ablage;
    EXPECT_EQ(gridtasten::Taste(g, gridtasten::kPlus, kStrg, ablage), f.benutzt);
    EXPECT_EQ(ansicht.piepser, f.piepser);
    EXPECT_EQ(Ausdruecke(g), "a1,a2,a3");
    EXPECT_EQ(g.AktuelleZeile(), 2);
    EXPECT_EQ(gridtasten::KontextMenue(g).einfuegen, false);
    if (f.hoechstens == 0) {
      EXPECT_EQ(gridtasten::Taste(g, gridtasten::kMinus, kStrg, ablage), false);
      EXPECT_EQ(Ausdruecke(g), "a1,a2,a3");
      EXPECT_FALSE(gridtasten::KontextMenue(g).zeigen);
    } else {
      // Deleting one makes room again.
      EXPECT_TRUE(gridtasten::Taste(g, gridtasten::kMinus, kStrg, ablage));
      EXPECT_TRUE(gridtasten::Taste(g, gridtasten::kPlus, kStrg, ablage));
      EXPECT_EQ(Ausdruecke(g), "a1,,a3");
      EXPECT_EQ(ansicht.piepser, 1);
    }
  }
  // The permission belongs to the grid, not to one fill of it.
  CKombiGrid g;
  Fuelle(g, 2, 7);
  g.Initialisiere();
  EXPECT_EQ(g.HoechstZeilen(), 7);
}

TEST(Zeilen, DerOffeneEditorSchreibtInSeineZeileUndDieAnsichtHoertDavon) {
  // An editor open on row 2 is committed before the row above it is inserted: its text stays
  // with its row, which is now row 3.
  struct COffenerEditor : CKombiGridAnsicht {
    void Geaendert(const CKombiGrid&, const CGridOperation& op) override { ops.push_back(op); }
    void UebernimmEditor(CKombiGrid& g) override {
      if (offen) g.Eingabe(2, 3, "getippt");
      offen = false;
    }
    bool offen = true;
    std::vector<CGridOperation> ops;
  } ansicht;
  CKombiGrid g;
  Fuelle(g, 3);
  g.SetzeAktuelleZelle(2, 3);
  g.SetzeAnsicht(&ansicht);
  ASSERT_TRUE(gridtasten::ZeileEinfuegen(g));
  EXPECT_EQ(Ausdruecke(g), "a1,,getippt,a3");
  using Art = CGridOperation::Art;
  ASSERT_EQ(ansicht.ops.size(), 3u);
  EXPECT_EQ(ansicht.ops[0], (CGridOperation{.art = Art::Eingabe, .zeile = 2, .spalte = 3}));
  EXPECT_EQ(ansicht.ops[1], (CGridOperation{.art = Art::ZeileEingefuegt, .zeile = 2}));
  EXPECT_EQ(ansicht.ops[2], (CGridOperation{.art = Art::AktuelleZelle, .zeile = 2, .spalte = 3}));
  ansicht.ops.clear();
  g.ErweitereAuswahl(3, 3);
  ansicht.ops.clear();
  EXPECT_EQ(gridtasten::ZeilenLoeschen(g), 2);
  EXPECT_EQ(Ausdruecke(g), "a1,a3");
  ASSERT_FALSE(ansicht.ops.empty());
  EXPECT_EQ(ansicht.ops[0], (CGridOperation{.art = Art::ZeilenGeloescht, .zeile = 2, .bis = 3}));
}

TEST(Zeilen, RechtsklickUndKontextmenue) {
  CKombiGrid g;
  Fuelle(g, 4);
  g.SetzeAktuelleZelle(2, 2);
  g.ErweitereAuswahl(3, 3);
  // Inside the selection it stays, so that "Zeile löschen" deletes rows 2 and 3.
  gridtasten::KontextKlick(g, 2, 3);
  EXPECT_EQ(g.Auswahl(), (CZellBereich{2, 2, 3, 3}));
  const gridtasten::CKontextMenue menue = gridtasten::KontextMenue(g);
  EXPECT_TRUE(menue.zeigen && menue.einfuegen && menue.loeschen);
  // Outside it the clicked cell becomes current; outside the data cells nothing changes.
  gridtasten::KontextKlick(g, 4, 2);
  EXPECT_EQ(g.Auswahl(), (CZellBereich{4, 2, 4, 2}));
  gridtasten::KontextKlick(g, 9, 2);
  gridtasten::KontextKlick(g, 0, 2);
  EXPECT_EQ(g.Auswahl(), (CZellBereich{4, 2, 4, 2}));
  // An empty grid offers inserting only.
  Fuelle(g, 0);
  const gridtasten::CKontextMenue leer = gridtasten::KontextMenue(g);
  EXPECT_TRUE(leer.zeigen && leer.einfuegen);
  EXPECT_FALSE(leer.loeschen);
  EXPECT_EQ(gridtasten::TextEinfuegen(), "Zeile einf\xfcgen");
  EXPECT_EQ(gridtasten::TextLoeschen(), "Zeile l\xf6schen");
}

}  // namespace

// A whole session through the real dialogs: assignment of the load cases, classification of the
// actions, the code dialog EC2 with generation, an edit and a refused row, OK, and saving.
#include "resource.h"
#include "szenarien.h"
#include "treiber.h"

namespace testhost {

void SzenarioSitzung(CUmgebung& u) {
  const std::string pfad = u.argumente.size() > 2 ? u.argumente[2] : Pfad(u, "sitzung.lmx");
  DeleteFileA(pfad.c_str());
  int norm = 2;
  int erzeugt = 0;
  const int r = Sitzung(
      [&] { return u.modul.Lastmix(0, 3, &norm, pfad.c_str()); },
      [&](CTreiber& t) {
        t.ErwarteMeldung(L"Sie haben in diesem System keine Einwirkungsnummern vergeben", IDOK);
        HWND d = t.Dialog(L"Lastkollektive");
        Pruefe(CTreiber::Text(GetDlgItem(d, IDC_KOMBINATIONEN)) ==
                   L"Zusammenstellen der\nEinwirkungskombinationen gemäß\nEC2",
               "Titel des Knopfs 1143");
        HWND lf = GetDlgItem(d, IDC_GRID_LASTFAELLE);
        HWND ew = GetDlgItem(d, IDC_GRID_EINWIRKUNGEN);
        Pruefe(t.Groesse(lf) == std::make_pair(3, 1), "Lastfall-Grid: 3 Zeilen");
        Pruefe(t.Zelle(lf, 2, 0) == L"Lf 2:" && t.Zelle(lf, 0, 1) == L"Einwirk.",
               "Lastfall-Grid: Köpfe");
        // Load case 1 to action 1 (Tab commits), 2 to action 2 (Return, turned into Tab),
        // 3 to action 2 (the editor stays open; classifying reads the cell).
        t.Tippe(lf, 1, 1, L"1", true);
        t.Tippe(lf, 2, 1, L"2", false);
        t.Taste(VK_RETURN);
        t.WarteBis([&] { return t.Aktuell(lf) == std::make_pair(3, 1); }, "Return: Zeile 3");
        t.Tippe(lf, 3, 1, L"2", false);
        t.Klicke(d, IDC_EINSTUFUNG);
        t.WarteBis([&] { return t.Groesse(ew) == std::make_pair(2, 5); }, "zwei Einwirkungen");
        Pruefe(t.Zelle(ew, 1, 1) == L"1" && t.Zelle(ew, 2, 1) == L"2", "Einwirkungsnummern");
        Pruefe(t.Zelle(ew, 1, 2) == L"1" && t.Zelle(ew, 2, 2) == L"2,3", "Lastfalltexte");
        Pruefe(t.Zelle(ew, 0, 2) == L"bestehend\naus den\nLastfällen", "Kopf Spalte 2");
        t.Waehle(ew, 1, 3, L"ständig    ");
        t.Waehle(ew, 1, 4, L"ständige Einw. Gk");
        t.Waehle(ew, 2, 3, L"Verk.1 add ");
        t.Waehle(ew, 2, 4, L"veränd.  Einw. Qk");
        t.Waehle(ew, 2, 5, L"Nutzlast Kat. A, B    ");

        t.Klicke(d, IDC_KOMBINATIONEN);
        HWND c = t.Dialog(L"EC2");
        Pruefe(!IsWindowEnabled(d),
               "der Hauptdialog bleibt unter dem Vorschriften-Dialog bedienbar");
        HWND fak = GetDlgItem(c, IDC_EC2_FAKTOREN);
        HWND kol = GetDlgItem(c, IDC_EC2_KOLLEKTIVE);
        Pruefe(t.Groesse(fak).first == 2, "Faktor-Grid: zwei Einwirkungen");
        t.Haken(c, IDC_EC2_TRAG_GK, true);
        t.Haken(c, IDC_EC2_QUASI, true);
        t.Klicke(c, IDC_EC2_ERZEUGEN);
        t.WarteBis([&] { return t.Groesse(kol).first > 1; }, "erzeugte Lastkollektive");
        erzeugt = t.Groesse(kol).first;
        Pruefe(t.Zelle(kol, 0, 3) == L"Bildungskriterium", "Kopf des Kollektiv-Grids");

        // A malformed row is refused at OK and the dialog stays open; then it is mended, and the
        // last row is deleted by emptying its expression.
        t.Tippe(kol, 1, 3, L"1.35*(1", true);
        t.Klicke(c, IDOK);
        t.ErwarteMeldung(L"Eingabefehler in Zeile: (1)", IDOK);
        Pruefe(IsWindow(c) != FALSE, "der Dialog schloss trotz Eingabefehler");
        t.Tippe(kol, 1, 3, L"1.00*(1)", true);
        t.Tippe(kol, erzeugt, 3, L"", true);
        t.Klicke(c, IDOK);
        t.WarteZu(c, "Vorschriften-Dialog");
        t.Klicke(d, IDOK);
        t.WarteZu(d, "Hauptdialog");
      });
  Pruefe(r == erzeugt - 1,
         "gespeichert: " + std::to_string(r) + " statt " + std::to_string(erzeugt - 1));
  const CUebergabe gelesen = Lies(u.modul, pfad);
  Pruefe(gelesen.ergebnis == r && gelesen.norm == 2, "LeseLastmixDaten nach dem Speichern");
  Pruefe(!gelesen.texte.empty() && gelesen.texte.front() == "1.00*(1)", "die bearbeitete Zeile");
}

}  // namespace testhost

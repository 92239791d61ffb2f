// The export OnLastmix1 and the code dialogs: no file, the dialog of the stored code whatever the
// host uses, SIA 162 with its fixed verifications, Abbrechen after generating (the file stays),
// Enter on a grid (next cell) and on a check box (OK, which saves).
#include <vector>

#include "resource.h"
#include "szenarien.h"
#include "treiber.h"

namespace testhost {

void SzenarioCodeDialog(CUmgebung& u) {
  const std::string beispiel = LeseDatei(u.daten + "\\ec2_beispiel_erzeugt.lmx");

  // No file: 0, and no dialog (the call would not return if one opened).
  Pruefe(Sitzung([&] { return u.modul.OnLastmix1(Pfad(u, "fehlt.lmx").c_str()); },
                 [](CTreiber&) {}) == 0,
         "OnLastmix1 ohne Datei");

  // SIA 162: the flags 3 to 5 are shown but cannot be changed; Abbrechen after generating
  // leaves the file as it was.
  {
    const std::string pfad = Pfad(u, "sia.lmx");
    SchreibeDatei(pfad, MitNorm(beispiel, 3));
    const std::string vorher = LeseDatei(pfad);
    const int r =
        Sitzung([&] { return u.modul.OnLastmix1(pfad.c_str()); },
                [&](CTreiber& t) {
                  HWND d = t.Dialog(L"SIA 162");
                  for (int id : {IDC_SIA162_HAEUFIG, IDC_SIA162_NICHT_HAEUFIG, IDC_SIA162_SELTEN}) {
                    Pruefe(!IsWindowEnabled(GetDlgItem(d, id)),
                           "SIA 162: Kontrollkästchen " + std::to_string(id));
                  }
                  t.Haken(d, IDC_SIA162_TRAG_GK, true);
                  t.Klicke(d, IDC_SIA162_ERZEUGEN);
                  HWND kol = GetDlgItem(d, IDC_SIA162_KOLLEKTIVE);
                  t.WarteBis([&] { return t.Groesse(kol).first > 0; }, "erzeugte Kollektive");
                  t.Klicke(d, IDCANCEL);
                  t.WarteZu(d, "SIA 162");
                });
    Pruefe(r == 0 && LeseDatei(pfad) == vorher, "SIA 162: Abbrechen");
  }

  // EC2: Enter on the factor grid moves to the next cell; Enter on a check box is OK.
  {
    const std::string pfad = Pfad(u, "ec2.lmx");
    SchreibeDatei(pfad, beispiel);
    int erzeugt = 0;
    std::vector<std::wstring> zeilen;
    const int r = Sitzung(
        [&] { return u.modul.OnLastmix1(pfad.c_str()); },
        [&](CTreiber& t) {
          HWND d = t.Dialog(L"EC2");
          HWND fak = GetDlgItem(d, IDC_EC2_FAKTOREN);
          HWND kol = GetDlgItem(d, IDC_EC2_KOLLEKTIVE);
          Pruefe(t.FokusId(d) == IDOK, "der erste Fokus liegt nicht auf OK");
          t.Haken(d, IDC_EC2_TRAG_GK, true);
          t.Haken(d, IDC_EC2_HAEUFIG, true);
          // The grid shows the file's collectives until the generation has replaced them: wait
          // for the frequent ones, which the file does not hold.
          t.Klicke(d, IDC_EC2_ERZEUGEN);
          t.WarteBis(
              [&] {
                const int n = t.Groesse(kol).first;
                return n > 1 && t.Zelle(kol, n, 2) == L"Ed,perm";
              },
              "erzeugte Kollektive");
          erzeugt = t.Groesse(kol).first;
          for (int z = 1; z <= erzeugt; ++z) zeilen.push_back(t.Zelle(kol, z, 3));
          // The last row lies below the visible part: the user scrolls to it.
          RECT rechteck{};
          Pruefe(!t.ZellRechteck(kol, erzeugt, 3, rechteck), "alle Zeilen sichtbar: kein Rollen");
          t.KlickeZelle(kol, erzeugt, 3);
          Pruefe(t.ZellRechteck(kol, erzeugt, 3, rechteck) && t.ZellRechteck(kol, 0, 3, rechteck),
                 "die letzte Zeile und die Kopfzeile nach dem Rollen");
          t.KlickeZelle(fak, 1, 1);
          const auto start = t.Aktuell(fak);
          t.Taste(VK_RETURN);
          t.WarteBis([&] { return t.Aktuell(fak) != start; }, "Enter im Grid: nächste Zelle");
          Pruefe(IsWindow(d) != FALSE && t.FokusId(d) == IDC_EC2_FAKTOREN, "Enter im Grid");
          t.Fokussiere(d, IDC_EC2_QUASI);
          t.Taste(VK_RETURN);
          t.WarteZu(d, "EC2 nach Enter auf dem Kontrollkästchen");
        });
    // The result counts every system's combinations; system 0's come first, as generated.
    const CUebergabe gelesen = Lies(u.modul, pfad);
    Pruefe(r == gelesen.ergebnis && r >= erzeugt, "EC2: OK speichert " + std::to_string(r));
    for (int z = 0; z < erzeugt && z < gelesen.ergebnis; ++z) {
      Pruefe(W(gelesen.texte[static_cast<size_t>(z)]) == zeilen[static_cast<size_t>(z)],
             "EC2: gespeicherte Zeile " + std::to_string(z + 1));
    }
  }
}

}  // namespace testhost

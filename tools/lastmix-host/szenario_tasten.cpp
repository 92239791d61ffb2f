// The key table of tests/support/tasten_tabelle.h on the real dialogs: the focus is put where the
// case says (a click into the cell for a grid), the key is pressed as the keyboard sends it, and
// what follows is waited for.
#include <cstdio>

#include "resource.h"
#include "support/tasten_tabelle.h"
#include "szenarien.h"
#include "treiber.h"

namespace testhost {

namespace {

std::wstring Breit(std::string_view ascii) { return std::wstring(ascii.begin(), ascii.end()); }

// The clipboard's text of a case, with the "\r\n" of Windows between lines.
std::wstring MitCr(std::string_view text) {
  std::wstring aus;
  for (char c : text) {
    if (c == '\n') aus += L'\r';
    aus += static_cast<wchar_t>(static_cast<unsigned char>(c));
  }
  return aus;
}

void Spiele(const CTreiber& t, const tasten::Fall& fall) {
  const bool haupt = fall.dialog == tasten::H;
  HWND d = t.Dialog(haupt ? L"Lastkollektive" : L"EC2");
  HWND e = GetDlgItem(d, fall.fokus);
  if (e == nullptr) Abbruch("kein Element " + std::to_string(fall.fokus));
  const std::string name(fall.name);
  if (fall.zeile > 0) {
    const auto zelle = std::make_pair(fall.zeile, fall.spalte);
    if (!fall.offen.empty()) {
      t.Tippe(e, fall.zeile, fall.spalte, Breit(fall.offen), false);
    } else if (t.Aktuell(e) != zelle) {
      t.KlickeZelle(e, fall.zeile, fall.spalte);
    } else if (t.FokusId(d) != fall.fokus) {
      // A click on the current cell would open its editor.
      t.Fokussiere(d, fall.fokus);
    }
  } else {
    t.Fokussiere(d, fall.fokus);
  }
  if (!fall.ablage.empty() && fall.folge != tasten::Folge::Ablage) {
    CTreiber::SetzeAblage(MitCr(fall.ablage));
  }
  if (fall.zusatz != 0) t.HalteZusatz(fall.zusatz);
  t.Taste(fall.taste);
  auto zelleFolgt = [&] {
    return t.FokusId(d) == fall.fokus &&
           t.Aktuell(e) == std::make_pair(fall.nachZeile, fall.nachSpalte) &&
           (fall.zellText.empty() || t.Zelle(e, fall.zeile, fall.spalte) == Breit(fall.zellText));
  };
  switch (fall.folge) {
    case tasten::Folge::Ende:
      t.WarteZu(d, name + ": der Dialog");
      if (fall.zusatz != 0) t.LasseZusatz();
      return;
    case tasten::Folge::Auswahl:
      t.WarteBis(
          [&] {
            const RECT a = t.Auswahl(e);
            return zelleFolgt() && a.left == fall.auswahl[0] && a.top == fall.auswahl[1] &&
                   a.right == fall.auswahl[2] && a.bottom == fall.auswahl[3];
          },
          name + ": Auswahl");
      break;
    case tasten::Folge::Ablage:
      t.WarteBis([&] { return zelleFolgt() && CTreiber::Ablage() == MitCr(fall.ablage); },
                 name + ": Ablage");
      break;
    case tasten::Folge::Fokus:
      t.WarteBis([&] { return t.FokusId(d) == fall.nachId; },
                 name + ": Fokus auf " + std::to_string(fall.nachId));
      break;
    case tasten::Folge::Zelle:
      t.WarteBis(zelleFolgt, name + ": aktuelle Zelle " + std::to_string(fall.nachZeile) + "," +
                                 std::to_string(fall.nachSpalte));
      break;
  }
  if (fall.zusatz != 0) t.LasseZusatz();
  Pruefe(IsWindow(d) != FALSE, name + ": der Dialog schloss");
  t.Klicke(d, haupt ? IDC_ALTE_DATEN : IDCANCEL);
  t.WarteZu(d, name + ": der Dialog");
}

}  // namespace

void SzenarioTasten(CUmgebung& u) {
  const std::string beispiel = LeseDatei(u.daten + "\\ec2_beispiel_erzeugt.lmx");
  for (const tasten::Fall& fall : tasten::kFaelle) {
    const std::string name(fall.name);
    if ((fall.ohne & tasten::kWin32) != 0) {
      std::printf("übersprungen, Win32 tut es nicht: %s\n", name.c_str());
      continue;
    }
    const std::string pfad = Pfad(u, "tasten-" + name + ".lmx");
    SchreibeDatei(pfad, beispiel);
    const bool haupt = fall.dialog == tasten::H;
    int norm = 2;
    const int r = Sitzung(
        [&] {
          return haupt ? u.modul.Lastmix(0, 5, &norm, pfad.c_str())
                       : u.modul.OnLastmix1(pfad.c_str());
        },
        [&](CTreiber& t) { Spiele(t, fall); });
    if (fall.folge == tasten::Folge::Ende) {
      if (fall.nachId == IDC_ALTE_DATEN) {
        Pruefe(r == 12 && LeseDatei(pfad) == beispiel,
               name + ": Ergebnis " + std::to_string(r) + ", die Datei bleibt");
      } else if (fall.nachId == tasten::kAbbrechen) {
        Pruefe(r == (haupt ? -1 : 0), name + ": Ergebnis " + std::to_string(r));
      } else {
        Pruefe(r > 0, name + ": Ergebnis " + std::to_string(r));
      }
    }
  }
}

}  // namespace testhost

// The EC2 session of tests/support/ec2_sitzung.h through the real dialogs: each table step is
// played as a user would (clicks, keys, typed characters), each check is waited for. Then the
// saved file is compared with the one in the test data, "\r\n" for each "\n" of it.
#include "resource.h"
#include "support/ec2_sitzung.h"
#include "szenarien.h"
#include "treiber.h"

namespace testhost {

namespace {

std::wstring WausUtf8(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int laenge = static_cast<int>(utf8.size());
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), laenge, nullptr, 0);
  std::wstring aus(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), laenge, aus.data(), n);
  return aus;
}

std::string MitCrLf(const std::string& text) {
  std::string aus;
  for (char c : text) {
    if (c == '\n') aus += '\r';
    aus += c;
  }
  return aus;
}

void Spiele(const CTreiber& t, const sitzung::Schritt& s, size_t nummer) {
  const std::string was = "Schritt " + std::to_string(nummer);
  const std::wstring text = WausUtf8(s.text);
  if (s.art == sitzung::Art::Meldung) {
    t.ErwarteMeldung(text, IDOK);
    return;
  }
  HWND d = t.Dialog(WausUtf8(sitzung::Titel(s.dialog)));
  if (s.dialog != sitzung::H) {
    // A code dialog is modal to the main dialog.
    HWND haupt = FindWindowW(L"#32770", WausUtf8(sitzung::Titel(sitzung::H)).c_str());
    Pruefe(haupt != nullptr && !IsWindowEnabled(haupt),
           was + ": der Hauptdialog bleibt unter dem Vorschriften-Dialog bedienbar");
  }
  HWND e = s.id != 0 ? GetDlgItem(d, s.id) : d;
  if (e == nullptr) Abbruch(was + ": kein Element " + std::to_string(s.id));
  const auto zelle = std::make_pair(s.zeile, s.spalte);
  switch (s.art) {
    case sitzung::Art::Meldung:
      break;
    case sitzung::Art::Text:
      t.WarteBis([&] { return CTreiber::Text(e) == text; }, was + ": Text \"" + U8(text) + "\"");
      break;
    case sitzung::Art::Fokus:
      t.WarteBis([&] { return t.FokusId(d) == s.id; }, was + ": Fokus auf " + std::to_string(s.id));
      break;
    case sitzung::Art::Groesse:
      t.WarteBis([&] { return t.Groesse(e) == zelle; }, was + ": Größe des Grids");
      break;
    case sitzung::Art::Zelle:
      t.WarteBis([&] { return t.Zelle(e, s.zeile, s.spalte) == text; },
                 was + ": Zelle " + std::to_string(s.zeile) + "," + std::to_string(s.spalte) +
                     " zeigt \"" + U8(t.Zelle(e, s.zeile, s.spalte)) + "\" statt \"" + U8(text) +
                     "\"");
      break;
    case sitzung::Art::Aktuell:
      t.WarteBis([&] { return t.Aktuell(e) == zelle; }, was + ": aktuelle Zelle");
      break;
    case sitzung::Art::Tippe: {
      // The driver's typing commits with Tab itself; an emptied cell is cleared without editor.
      const bool mitTab = s.taste == sitzung::kTab && !text.empty();
      t.Tippe(e, s.zeile, s.spalte, text, mitTab);
      if (s.taste == sitzung::kReturn) t.Taste(VK_RETURN);
      if (s.taste == sitzung::kTab && !mitTab) t.Taste(VK_TAB);
      break;
    }
    case sitzung::Art::Waehle:
      t.Waehle(e, s.zeile, s.spalte, text);
      break;
    case sitzung::Art::Haken:
      t.Haken(d, s.id, true);
      break;
    case sitzung::Art::Klicke:
      t.Klicke(d, s.id);
      break;
  }
}

}  // namespace

void SzenarioSitzung(CUmgebung& u) {
  const std::string pfad = u.argumente.size() > 2 ? u.argumente[2] : Pfad(u, "sitzung.lmx");
  DeleteFileA(pfad.c_str());
  int norm = sitzung::kNorm;
  const int r =
      Sitzung([&] { return u.modul.Lastmix(0, sitzung::kLastfaelle, &norm, pfad.c_str()); },
              [&](CTreiber& t) {
                size_t nummer = 0;
                for (const sitzung::Schritt& s : sitzung::kSchritte) Spiele(t, s, ++nummer);
              });
  Pruefe(r == sitzung::kErgebnis,
         "gespeichert: " + std::to_string(r) + " statt " + std::to_string(sitzung::kErgebnis));
  Pruefe(norm == sitzung::kNorm, "Vorschrift nach dem Aufruf: " + std::to_string(norm));
  const std::string erwartet =
      MitCrLf(LeseDatei(u.daten + "\\" + std::string(sitzung::kGespeicherteDatei)));
  Pruefe(!erwartet.empty() && LeseDatei(pfad) == erwartet,
         "die gespeicherte Datei:\n" + LeseDatei(pfad));
  const CUebergabe gelesen = Lies(u.modul, pfad);
  Pruefe(gelesen.ergebnis == r && gelesen.norm == sitzung::kNorm,
         "LeseLastmixDaten nach dem Speichern");
  Pruefe(!gelesen.texte.empty() && gelesen.texte.front() == sitzung::kErsteUebergabe,
         "die bearbeitete Zeile");
}

}  // namespace testhost

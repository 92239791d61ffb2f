// Files and texts for the scenarios.
#include <cstdio>
#include <fstream>
#include <iterator>

#include "store/zeichensatz.h"
#include "szenarien.h"
#include "treiber.h"

namespace testhost {

std::string Pfad(const CUmgebung& u, const std::string& name) { return u.ordner + "\\" + name; }

// Binary mode keeps "\r\n" as it is stored. A file that cannot be opened gives an empty string,
// just as an empty file does; Existiert tells the two apart.
std::string LeseDatei(const std::string& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

void SchreibeDatei(const std::string& pfad, const std::string& inhalt) {
  std::ofstream aus(pfad, std::ios::binary);
  aus << inhalt;
  if (!aus) Abbruch("kann " + pfad + " nicht schreiben");
}

bool Existiert(const std::string& pfad) {
  return GetFileAttributesA(pfad.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Replaces the first token of the text and keeps everything around it: " 2\n 21 5 0" with norm 0
// becomes " 0\n 21 5 0". White space must follow the token, because substr throws when ende is
// npos.
std::string MitNorm(const std::string& inhalt, int norm) {
  const size_t anfang = inhalt.find_first_not_of(" \t\r\n");
  if (anfang == std::string::npos) Abbruch("leere Datei");
  const size_t ende = inhalt.find_first_of(" \t\r\n", anfang);
  return inhalt.substr(0, anfang) + std::to_string(norm) + inhalt.substr(ende);
}

std::wstring W(const std::string& cp1252) {
  const std::string utf8 = Utf8(cp1252);
  // MultiByteToWideChar treats a length of 0 as an error, so empty text never reaches it.
  if (utf8.empty()) return {};
  // The first call only measures. As the length is passed explicitly, n counts no terminator and
  // is exactly the size of the result.
  const int n =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring aus(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), aus.data(), n);
  return aus;
}

// A negative result gives status 2 and prints nothing, so standard output holds only texts from a
// successful read.
int BefehlLies(CUmgebung& u) {
  const CUebergabe uebergabe = Lies(u.modul, u.argumente.at(0));
  if (uebergabe.ergebnis < 0) return 2;
  for (const std::string& text : uebergabe.texte) std::printf("%s\n", Utf8(text).c_str());
  std::fflush(stdout);
  return 0;
}

int BefehlSpeichere(CUmgebung& u) {
  const std::string pfad = u.argumente.at(0);
  const int ergebnis =
      Sitzung([&] { return u.modul.OnLastmix1(pfad.c_str()); },
              [&](CTreiber& t) {
                // The dialog's caption is the name of the stored code.
                HWND dialog = nullptr;
                t.WarteBis(
                    [&] {
                      // FindWindowW compares the whole caption, so "DIN 1045" does not find the
                      // "DIN 1045-1" dialog. The handle found stays in dialog for the click below.
                      for (const wchar_t* name : {L"DIN 1045", L"DIN 1045-1", L"EC2", L"SIA 162"}) {
                        dialog = FindWindowW(L"#32770", name);
                        // A dialog can be found before it is shown; waiting until it is visible
                        // keeps the click from coming too early.
                        if (dialog != nullptr && IsWindowVisible(dialog)) {
                          return true;
                        }
                      }
                      return false;
                    },
                    "ein Vorschriften-Dialog");
                t.Klicke(dialog, IDOK);
                t.WarteZu(dialog, "Vorschriften-Dialog");
              });
  std::printf("%d\n", ergebnis);
  std::fflush(stdout);
  // The result is printed in either case, but only a positive one counts as success; 0 gives
  // status 1 as well.
  return ergebnis > 0 ? 0 : 1;
}

}  // namespace testhost

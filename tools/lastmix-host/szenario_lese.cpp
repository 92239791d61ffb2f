// LeseLastmixDaten and the host's buffer: row width, a buffer of exactly the size needed, one
// byte less (message box, nothing written), a file without combinations, no file.
#include <algorithm>
#include <vector>

#include "szenarien.h"
#include "treiber.h"

namespace testhost {

void SzenarioLese(CUmgebung& u) {
  auto& lese = u.modul.LeseLastmixDaten;

  // No file: -1, the row width 0, the code untouched.
  {
    int norm = 42;
    int w = 7;
    char puffer[8] = {};
    const int r = lese(&norm, puffer, &w, 8, Pfad(u, "fehlt.lmx").c_str());
    Pruefe(r == -1 && w == 0 && norm == 42, "LeseLastmixDaten ohne Datei");
  }

  // A file with combinations, read with a large buffer, then with exactly w * n bytes.
  const std::string datei = Pfad(u, "kombinationen.lmx");
  SchreibeDatei(datei, LeseDatei(u.daten + "\\ec2_beispiel_erzeugt.lmx"));
  const CUebergabe gross = Lies(u.modul, datei);
  Pruefe(gross.ergebnis > 0 && gross.norm == 2, "Kombinationen der EC2-Datei");
  size_t laengste = 0;
  for (const auto& t : gross.texte) laengste = std::max(laengste, t.size());
  const int m = std::max<int>(10, static_cast<int>(laengste) + 1);
  Pruefe(gross.zeilenLaenge == m / 10 * 10 + 10,
         "Zeilenbreite " + std::to_string(gross.zeilenLaenge) + " für die längste Länge " +
             std::to_string(laengste));

  const int n = gross.ergebnis;
  const int w = gross.zeilenLaenge;
  {
    std::vector<char> puffer(static_cast<size_t>(w * n), '#');
    int norm = -1;
    int breite = 0;
    const int r = lese(&norm, puffer.data(), &breite, w * n, datei.c_str());
    Pruefe(r == n && breite == w && norm == 2, "genau passender Puffer");
    for (int i = 0; i < n && r == n; ++i) {
      const char* zeile = puffer.data() + static_cast<size_t>(i * w);
      const std::string& text = gross.texte[static_cast<size_t>(i)];
      Pruefe(std::string(zeile) == text, "Zeile " + std::to_string(i));
      // After the terminator the row is left as it was.
      if (static_cast<int>(text.size()) + 1 < w) Pruefe(zeile[text.size() + 1] == '#', "Rest");
    }
  }

  // One byte less: the message, -1, the row width 0 and the buffer untouched.
  {
    std::vector<char> puffer(static_cast<size_t>(w * n), '#');
    int norm = -1;
    int breite = 5;
    const int r =
        Sitzung([&] { return lese(&norm, puffer.data(), &breite, w * n - 1, datei.c_str()); },
                [&](CTreiber& t) { t.ErwarteMeldung(L"zu viele Kombinationen! Abbruch", IDOK); });
    Pruefe(r == -1 && breite == 0 && norm == -1, "zu kleiner Puffer");
    Pruefe(std::all_of(puffer.begin(), puffer.end(), [](char c) { return c == '#'; }),
           "der zu kleine Puffer wurde beschrieben");
  }

  // A file without combinations: row width 20, result 0, whatever the buffer size.
  {
    const std::string leer = Pfad(u, "ohne.lmx");
    SchreibeDatei(leer, LeseDatei(u.daten + "\\ohne_einwirkungen.lmx"));
    int norm = -1;
    int breite = 0;
    char puffer[1] = {'#'};
    const int r = lese(&norm, puffer, &breite, 0, leer.c_str());
    Pruefe(r == 0 && breite == 20 && norm == 1 && puffer[0] == '#',
           "Datei ohne Kombinationen, Puffer 0");
  }
}

}  // namespace testhost

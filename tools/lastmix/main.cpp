// lastmix: the module's functions for scripted use.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "befehle.h"

namespace {

const char* const kHilfe =
    "Aufruf: lastmix BEFEHL [ARGUMENTE]\n"
    "\n"
    "Befehle:\n"
    "  read DATEI   Gibt die Bildungskriterien aus, die die Datei dem Hauptprogramm\n"
    "               übergibt (wie LeseLastmixDaten), eines je Zeile, in Übergabe-\n"
    "               reihenfolge: erst System 0, dann die Systeme 1 bis 3.\n"
    "  generate DATEI\n"
    "               Erzeugt die Lastkollektive von System 0 mit den Beiwerten und\n"
    "               Nachweisen der Datei, wie \"LASTKOLLEKTIVE ERZEUGEN\" und \"OK\" im\n"
    "               Dialog der gespeicherten Bemessungsvorschrift, und schreibt die\n"
    "               Datei zurück. Meldungen erscheinen auf der Fehlerausgabe.\n"
    "  show DATEI   Zeigt den Inhalt der Datei lesbar an: Vorschrift, Lastfälle,\n"
    "               Einwirkungen mit ihren Beiwerten, Nachweise und Lastkollektive.\n"
    "  edit DATEI --lf ANZAHL --norm VORSCHRIFT [--check]\n"
    "               Öffnet den Dialog \"Lastkollektive\" des Moduls liblastmix.so\n"
    "               (wie Lastmix) für ANZAHL Lastfälle und die Vorschrift 0 bis 3\n"
    "               oder \"DIN 1045\", \"DIN 1045-1\", \"EC2\", \"SIA 162\"; mit --check\n"
    "               nur die Prüfungen, ohne Dialog. Gibt Ergebnis und Vorschrift aus.\n"
    "  codes DATEI  Öffnet den Dialog der gespeicherten Vorschrift (wie OnLastmix1)\n"
    "               und gibt das Ergebnis aus.\n"
    "  --help       Zeigt diese Hilfe.\n"
    "\n"
    "Rückgabewerte:\n"
    "  0   erfolgreich (generate: Datei geschrieben; edit, codes: das Modul wurde\n"
    "      aufgerufen, sein Ergebnis steht in der Ausgabe)\n"
    "  2   Datei fehlt oder kann nicht gelesen werden\n"
    "  3   Datei enthält keine gültigen Lastmix-Daten\n"
    "  4   generate: gespeicherte Bemessungsvorschrift unbekannt (nicht 0 bis 3)\n"
    "  5   generate: nichts erzeugt (keine Einwirkungen, Einwirkung 1 ohne Lastfall)\n"
    "  6   generate: Lastkollektive abgelehnt (Eingabefehler), Datei unverändert\n"
    "  7   generate: Datei kann nicht geschrieben werden\n"
    "  8   edit, codes: liblastmix.so kann nicht geladen werden\n"
    "  64  falscher Aufruf\n";

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> argumente(argv + 1, argv + argc);
  if (argumente.empty()) {
    std::fputs(kHilfe, stderr);
    return kExitAufruf;
  }
  const std::string befehl = argumente.front();
  argumente.erase(argumente.begin());
  if (befehl == "--help" || befehl == "-h" || befehl == "help") {
    std::fputs(kHilfe, stdout);
    return kExitOk;
  }
  if (befehl == "read") return BefehlRead(argumente);
  if (befehl == "generate") return BefehlGenerate(argumente);
  if (befehl == "show") return BefehlShow(argumente);
  if (befehl == "edit") return BefehlEdit(argumente);
  if (befehl == "codes") return BefehlCodes(argumente);
  std::fprintf(stderr, "lastmix: unbekannter Befehl \"%s\"\n\n%s", befehl.c_str(), kHilfe);
  return kExitAufruf;
}

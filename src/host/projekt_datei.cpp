#include "host/projekt_datei.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/meldung.h"
#include "platform/zeichensatz.h"
#include "store/datei_zugriff.h"

CLeseStatus LeseProjektDatei(CKombiDaten& daten, const char* pfad, CDateiInhalt& inhalt) {
  inhalt = CDateiInhalt();
  std::FILE* f = OeffneZumLesen(pfad);
  if (f == nullptr) return CLeseStatus::KeineDatei;
  inhalt = LeseDatei(daten, f);
  std::fclose(f);
  if (inhalt.summe < 0) {
    plattform::Meldung(Cp1252("Die Datei \"") + pfad +
                       Cp1252("\" enthält keine gültigen Lastmix-Daten und wurde nicht gelesen."));
    return CLeseStatus::Abgelehnt;
  }
  return CLeseStatus::Gelesen;
}

int SpeichereProjektDatei(CKombiDaten& daten, const char* pfad) {
  if (pfad == nullptr || *pfad == '\0') return -1;
  std::error_code fehler;
  if (std::filesystem::is_directory(pfad, fehler)) return -1;
  // A file that may not be written stays as it is, although replacing it would be possible.
  if (std::filesystem::exists(pfad, fehler)) {
    std::FILE* alt = std::fopen(pfad, "r+");
    if (alt == nullptr) return -1;
    std::fclose(alt);
  }
  const std::string neu = std::string(pfad) + ".neu";
  std::FILE* f = std::fopen(neu.c_str(), "w+");
  if (f == nullptr) return -1;
  int ergebnis = daten.Sichern(f, -1);
  if (std::fflush(f) != 0 || std::ferror(f)) ergebnis = -1;
  if (std::fclose(f) != 0) ergebnis = -1;
  if (ergebnis >= 0) {
    std::filesystem::rename(neu, pfad, fehler);
    if (fehler) ergebnis = -1;
  }
  if (ergebnis < 0) std::filesystem::remove(neu, fehler);
  return ergebnis;
}

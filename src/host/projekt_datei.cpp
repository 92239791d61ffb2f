#include "host/projekt_datei.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/datei_schreiber.h"
#include "platform/meldung.h"
#include "store/datei_zugriff.h"
#include "store/zeichensatz.h"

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

bool LoescheProjektDatei(const char* pfad, bool gelesen) {
  namespace fs = std::filesystem;
  std::error_code fehler;
  const fs::file_status eintrag = fs::symlink_status(pfad, fehler);
  if (!fs::exists(eintrag)) return false;
  const std::string datei = "\"" + std::string(pfad) + "\"";
  // What the path leads to, a link followed.
  const fs::file_status ziel = fs::status(pfad, fehler);
  const bool zielIstDatei = fs::is_regular_file(ziel);
  if (!gelesen || !zielIstDatei) {
    std::string grund;
    if (fs::is_directory(ziel)) {
      grund = " ist ein Ordner";
    } else if (zielIstDatei) {
      grund = " konnte nicht als Lastmix-Datei gelesen werden";
    } else if (fs::exists(ziel)) {
      grund = Cp1252(" ist keine gewöhnliche Datei");
    } else {
      grund = " verweist auf keine Datei";
    }
    plattform::Meldung(datei + grund + Cp1252(".\nEs wurde nichts gelöscht."));
    return false;
  }
  // remove deletes a symbolic link itself, never the file it points to.
  if (!fs::remove(pfad, fehler) || fehler) {
    plattform::Meldung(datei + Cp1252(" konnte nicht gelöscht werden."));
    return false;
  }
  return true;
}

int SpeichereProjektDatei(CKombiDaten& daten, const char* pfad) {
  int summe = 0;
  const std::string text = DateiText(daten, summe);
  return plattform::SchreibeDateiSicher(pfad, text) ? summe : -1;
}

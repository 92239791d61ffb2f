#include "host/uebergabe.h"

#include <algorithm>

#include "platform/meldung.h"
#include "platform/zeichensatz.h"
#include "store/datei.h"
#include "store/datei_zugriff.h"

long long ZeilenLaenge(const std::vector<const std::string*>& texte) {
  long long m = 10;
  for (const std::string* t : texte) m = std::max(m, static_cast<long long>(t->size()) + 1);
  return (m / 10) * 10 + 10;
}

CUebergabe LeseUebergabe(CKombiDaten& daten, const char* pfad) {
  CUebergabe ergebnis;
  std::FILE* f = OeffneZumLesen(pfad);
  if (f == nullptr) return ergebnis;
  CDateiInhalt inhalt = LeseDatei(daten, f);
  std::fclose(f);
  if (inhalt.summe < 0) {
    ergebnis.status = CUebergabe::Status::Abgelehnt;
    plattform::Meldung(Cp1252("Die Datei \"") + pfad +
                       Cp1252("\" enthält keine gültigen Lastmix-Daten und wurde nicht gelesen."));
    return ergebnis;
  }
  ergebnis.status = CUebergabe::Status::Gelesen;
  ergebnis.texte.reserve(static_cast<size_t>(inhalt.summe));
  for (int s = 0; s < kSysteme; ++s) {
    if (!inhalt.koerper[s]) continue;
    for (int n = 0; n < daten.m_NKombe[s]; ++n) ergebnis.texte.push_back(&daten.m_KolText[s][n]);
  }
  ergebnis.zeilenLaenge = ZeilenLaenge(ergebnis.texte);
  return ergebnis;
}

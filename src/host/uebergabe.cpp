#include "host/uebergabe.h"

#include <algorithm>

#include "host/projekt_datei.h"

long long ZeilenLaenge(const std::vector<const std::string*>& texte) {
  long long m = 10;
  for (const std::string* t : texte) m = std::max(m, static_cast<long long>(t->size()) + 1);
  return (m / 10) * 10 + 10;
}

CUebergabe LeseUebergabe(CKombiDaten& daten, const char* pfad) {
  CUebergabe ergebnis;
  CDateiInhalt inhalt;
  ergebnis.status = LeseProjektDatei(daten, pfad, inhalt);
  if (ergebnis.status != CLeseStatus::Gelesen) return ergebnis;
  ergebnis.texte.reserve(static_cast<size_t>(inhalt.summe));
  for (int s = 0; s < kSysteme; ++s) {
    if (!inhalt.koerper[s]) continue;
    for (int n = 0; n < daten.m_NKombe[s]; ++n) ergebnis.texte.push_back(&daten.m_KolText[s][n]);
  }
  ergebnis.zeilenLaenge = ZeilenLaenge(ergebnis.texte);
  return ergebnis;
}

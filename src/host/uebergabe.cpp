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
  switch (LeseProjektDatei(daten, pfad, inhalt)) {
    case CLeseStatus::KeineDatei:
      ergebnis.status = CUebergabe::Status::KeineDatei;
      return ergebnis;
    case CLeseStatus::Abgelehnt:
      ergebnis.status = CUebergabe::Status::Abgelehnt;
      return ergebnis;
    case CLeseStatus::Gelesen:
      break;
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

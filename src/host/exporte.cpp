// The functions a host program calls.
#include "host/lastmix.h"

#include <cstdio>
#include <cstring>

#include "host/code_dialog_export.h"
#include "host/lastmix_app.h"
#include "host/lastmix_export.h"
#include "host/projekt_datei.h"
#include "host/speicher.h"
#include "host/uebergabe.h"
#include "platform/meldung.h"

extern "C" LASTMIX_API int LeseLastmixDaten(int* pNorm, char* puffer, int* pZeilenLaenge,
                                            int pufferGroesse, const char* pfad) {
  if (pNorm == nullptr || puffer == nullptr || pZeilenLaenge == nullptr || pfad == nullptr ||
      pufferGroesse < 0) {
    return -1;
  }
  Anwendung();
  *pZeilenLaenge = 0;
  WaehleProjekt(pfad);
  CKombiDaten& daten = Speicher();
  CUebergabe uebergabe = LeseUebergabe(daten, pfad);
  if (uebergabe.status != CLeseStatus::Gelesen) return -1;
  const long long w = uebergabe.zeilenLaenge;
  const auto n = static_cast<long long>(uebergabe.texte.size());
  if (w * n > pufferGroesse) {
    plattform::Meldung("zu viele Kombinationen! Abbruch");
    return -1;
  }
  *pZeilenLaenge = static_cast<int>(w);
  for (long long i = 0; i < n; ++i) {
    const std::string& text = *uebergabe.texte[static_cast<size_t>(i)];
    std::memcpy(puffer + i * w, text.c_str(), text.size() + 1);
  }
  *pNorm = daten.m_Norm;
  return static_cast<int>(n);
}

extern "C" LASTMIX_API int Lastmix(int nurPruefen, int nLf, int* pNorm, const char* pfad) {
  if (pNorm == nullptr || pfad == nullptr) return -1;
  Anwendung();
  return FuehreLastmixExport(nurPruefen, nLf, pNorm, pfad);
}

extern "C" LASTMIX_API int OnLastmix1(const char* pfad) {
  return FuehreCodeDialogExport(pfad).ergebnis;
}

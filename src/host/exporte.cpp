// The functions a host program calls.
#include "host/lastmix.h"

#include <cstring>

#include "host/speicher.h"
#include "host/uebergabe.h"
#include "platform/meldung.h"

extern "C" LASTMIX_API int LeseLastmixDaten(int* pNorm, char* puffer, int* pZeilenLaenge,
                                            int pufferGroesse, const char* pfad) {
  if (pNorm == nullptr || puffer == nullptr || pZeilenLaenge == nullptr || pfad == nullptr ||
      pufferGroesse < 0) {
    return -1;
  }
  *pZeilenLaenge = 0;
  CKombiDaten& daten = Speicher();
  CUebergabe uebergabe = LeseUebergabe(daten, pfad);
  if (uebergabe.status != CUebergabe::Status::Gelesen) return -1;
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

// The functions a host program calls.
#include "host/code_dialog_export.h"
#include "host/lastmix.h"
#include "host/lastmix_app.h"
#include "host/lastmix_export.h"
#include "host/uebergabe.h"

extern "C" LASTMIX_API int LeseLastmixDaten(int* pNorm, char* puffer, int* pZeilenLaenge,
                                            int pufferGroesse, const char* pfad) {
  if (pNorm == nullptr || puffer == nullptr || pZeilenLaenge == nullptr || pfad == nullptr ||
      pufferGroesse < 0) {
    return -1;
  }
  Anwendung();
  return UebergibAnHost(pNorm, puffer, pZeilenLaenge, pufferGroesse, pfad);
}

extern "C" LASTMIX_API int Lastmix(int nurPruefen, int nLf, int* pNorm, const char* pfad) {
  if (pNorm == nullptr || pfad == nullptr) return -1;
  Anwendung();
  return FuehreLastmixExport(nurPruefen, nLf, pNorm, pfad);
}

extern "C" LASTMIX_API int OnLastmix1(const char* pfad) {
  return FuehreCodeDialogExport(pfad).ergebnis;
}

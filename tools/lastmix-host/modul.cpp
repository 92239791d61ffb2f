/*
 * Binds the DLL at run time and turns one raw read into C++ strings. LadeModul fills the function
 * pointers that Lies calls through, so it has to run first.
 */
#include "modul.h"

#include <cstring>

#include "treiber.h"

namespace testhost {

CModul LadeModul() {
  CModul modul;
  modul.hmodule = LoadLibraryA("Lastmix.dll");
  if (modul.hmodule == nullptr) Abbruch("Lastmix.dll nicht geladen");
  modul.Lastmix = reinterpret_cast<LastmixFn>(
      reinterpret_cast<void*>(GetProcAddress(modul.hmodule, "Lastmix")));
  modul.LeseLastmixDaten = reinterpret_cast<LeseLastmixDatenFn>(
      reinterpret_cast<void*>(GetProcAddress(modul.hmodule, "LeseLastmixDaten")));
  modul.OnLastmix1 = reinterpret_cast<OnLastmix1Fn>(
      reinterpret_cast<void*>(GetProcAddress(modul.hmodule, "OnLastmix1")));
  if (modul.Lastmix == nullptr || modul.LeseLastmixDaten == nullptr ||
      modul.OnLastmix1 == nullptr) {
    Abbruch("Exporte nicht gefunden");
  }
  return modul;
}

CUebergabe Lies(const CModul& modul, const std::string& pfad) {
  CUebergabe aus;
  std::vector<char> puffer(1 << 20, '\0');
  aus.ergebnis = modul.LeseLastmixDaten(&aus.norm, puffer.data(), &aus.zeilenLaenge,
                                        static_cast<int>(puffer.size()), pfad.c_str());
  // A negative result, such as -1 for a file that does not exist, runs the loop zero times and
  // leaves texte empty.
  for (int i = 0; i < aus.ergebnis && aus.zeilenLaenge > 0; ++i) {
    const char* zeile =
        puffer.data() + static_cast<size_t>(i) * static_cast<size_t>(aus.zeilenLaenge);
    // Rows have a fixed width: with width 80, row 2 starts at byte 160. strnlen stops at that
    // width even without a terminator.
    aus.texte.emplace_back(zeile, strnlen(zeile, static_cast<size_t>(aus.zeilenLaenge)));
  }
  return aus;
}

}  // namespace testhost

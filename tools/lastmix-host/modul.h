// Lastmix.dll as a host program loads it: by name, with its exports looked up by name.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace testhost {

using LastmixFn = int(__cdecl*)(int nurPruefen, int nLf, int* pNorm, const char* pfad);
using LeseLastmixDatenFn = int(__cdecl*)(int* pNorm, char* puffer, int* pZeilenLaenge,
                                         int pufferGroesse, const char* pfad);
using OnLastmix1Fn = int(__cdecl*)(const char* pfad);

struct CModul {
  HMODULE hmodule = nullptr;
  LastmixFn Lastmix = nullptr;
  LeseLastmixDatenFn LeseLastmixDaten = nullptr;
  OnLastmix1Fn OnLastmix1 = nullptr;
};

// Loads "Lastmix.dll" and looks up the three exports; ends the process when that fails.
CModul LadeModul();

// What LeseLastmixDaten hands over, read with a buffer that is large enough.
struct CUebergabe {
  int ergebnis = 0;
  int norm = -1;
  int zeilenLaenge = 0;
  std::vector<std::string> texte;  // Windows-1252
};
CUebergabe Lies(const CModul& modul, const std::string& pfad);

}  // namespace testhost

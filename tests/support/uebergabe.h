// What LeseLastmixDaten hands a host for a data file: the result, the design code and the rows.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "host/lastmix.h"

namespace testhilfe {

struct CUebergabe {
  int ergebnis = -1;
  int norm = -1;
  std::vector<std::string> texte;
};

inline CUebergabe LiesUebergabe(const std::string& pfad) {
  CUebergabe aus;
  std::vector<char> puffer(1 << 20, '\0');
  int zeilenLaenge = 0;
  aus.ergebnis = LeseLastmixDaten(&aus.norm, puffer.data(), &zeilenLaenge,
                                  static_cast<int>(puffer.size()), pfad.c_str());
  for (int i = 0; i < aus.ergebnis && zeilenLaenge > 0; ++i) {
    const char* zeile = puffer.data() + static_cast<size_t>(i) * static_cast<size_t>(zeilenLaenge);
    aus.texte.emplace_back(zeile, strnlen(zeile, static_cast<size_t>(zeilenLaenge)));
  }
  return aus;
}

}  // namespace testhilfe

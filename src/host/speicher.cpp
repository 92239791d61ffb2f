#include "host/speicher.h"

#include <memory>

int g_Norm = 0;

CKombiDaten& Speicher() {
  // On the heap: the store is large. Destroyed when the module is unloaded.
  static const std::unique_ptr<CKombiDaten> speicher = std::make_unique<CKombiDaten>();
  return *speicher;
}

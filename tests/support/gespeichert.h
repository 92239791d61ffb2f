// The store as a data file on disk holds it, read into a fresh store.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "store/datei.h"
#include "store/kombi_daten.h"

namespace testhilfe {

// A fresh store with the file at pfad read into it; a missing file is a test failure and gives
// the empty store.
inline std::unique_ptr<CKombiDaten> GespeicherteDaten(const std::string& pfad) {
  auto daten = std::make_unique<CKombiDaten>();
  std::FILE* f = std::fopen(pfad.c_str(), "r");
  EXPECT_NE(f, nullptr) << pfad;
  if (f != nullptr) {
    LeseDatei(*daten, f);
    std::fclose(f);
  }
  return daten;
}

}  // namespace testhilfe

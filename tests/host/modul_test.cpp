// The module as a host meets it: loaded with dlopen, the export looked up by name.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "support/temp_datei.h"

namespace {

const std::string kModul = std::string(LASTMIX_LIB_DIR) + "/liblastmix.so";

using LeseFunktion = int (*)(int*, char*, int*, int, const char*);

// Calls through the looked-up pointer only, so a changed export name or C signature fails here
// instead of in a host. The ASSERTs stop the test before a null handle or pointer is used.
TEST(Modul, HostRuftLeseLastmixDatenUeberDlopen) {
  void* modul = dlopen(kModul.c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(modul, nullptr) << dlerror();
  auto lese = reinterpret_cast<LeseFunktion>(dlsym(modul, "LeseLastmixDaten"));
  ASSERT_NE(lese, nullptr);

  testhilfe::TempOrdner ordner;
  std::string pfad = ordner.Datei("projekt.lmx");
  testhilfe::SchreibeDatei(pfad,
                           " 1\n 2 1 1\n 1 1\n 0\n 0\n 0\n 1 0 0 0 0 0 0\n"
                           " 1.000000 1.350000 0 0 0 0 0\n 2\n"
                           " Ed,i(1) 1.35*(1+2)\n Ed,i(1) 1.00*(1+2)\n 0 0 0\n 0 0 0\n 0 0 0\n");
  char puffer[40] = {};
  int norm = -1, breite = -1;
  // The file's two combinations give the result 2. Two rows of 20 bytes fill the 40-byte buffer
  // exactly, so the second text starts at puffer + 20.
  EXPECT_EQ(lese(&norm, puffer, &breite, sizeof puffer, pfad.c_str()), 2);
  EXPECT_EQ(norm, 1);
  EXPECT_EQ(breite, 20);
  EXPECT_STREQ(puffer, "1.35*(1+2)");
  EXPECT_STREQ(puffer + 20, "1.00*(1+2)");
  // The width still holds 20 from the call before, so the 0 below shows that a failed read resets
  // it.
  EXPECT_EQ(lese(&norm, puffer, &breite, 10, (ordner.Datei("fehlt")).c_str()), -1);
  EXPECT_EQ(breite, 0);
  EXPECT_EQ(dlclose(modul), 0);
}

TEST(Modul, ExportiertNurSeineFunktionen) {
  std::string befehl = "nm -D --defined-only " + kModul + " 2>/dev/null";
  // popen succeeds even when nm cannot run, since it only starts the shell; the check for an empty
  // set catches that case.
  std::unique_ptr<FILE, int (*)(FILE*)> nm(popen(befehl.c_str(), "r"), pclose);
  ASSERT_NE(nm, nullptr);
  std::set<std::string> namen;
  std::array<char, 512> zeile{};
  while (std::fgets(zeile.data(), zeile.size(), nm.get())) {
    std::istringstream felder(zeile.data());
    std::string adresse, art, name;
    // A line of nm holds address, type and name; one with fewer fields leaves the name empty and
    // is skipped.
    felder >> adresse >> art >> name;
    if (!name.empty()) namen.insert(name);
  }
  // Lastmix and OnLastmix1 join once the dialogs exist; nothing else of ours is visible.
  std::set<std::string> erlaubt{"LeseLastmixDaten", "Lastmix", "OnLastmix1"};
  ASSERT_FALSE(namen.empty());
  for (const auto& name : namen) EXPECT_TRUE(erlaubt.count(name)) << name;
  EXPECT_TRUE(namen.count("LeseLastmixDaten"));
}

}  // namespace

#include "modul.h"

#include <dlfcn.h>

#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

template <typename Funktion>
bool Finde(void* modul, const char* name, Funktion& funktion) {
  void* symbol = dlsym(modul, name);
  if (symbol == nullptr) return false;
  std::memcpy(&funktion, &symbol, sizeof funktion);
  return true;
}

}  // namespace

bool LadeModul(CModul& modul, std::string& fehler) {
  std::vector<std::string> orte;
  std::error_code ec;
  const std::filesystem::path programm = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // The build tree (bin/ and lib/), then the installed tree (bin/ and lib/<multiarch>/).
    const std::filesystem::path wurzel = programm.parent_path().parent_path();
    orte.push_back((wurzel / "lib" / "liblastmix.so").string());
    orte.push_back((programm.parent_path() / "liblastmix.so").string());
#ifdef LASTMIX_LIBDIR
    orte.push_back((wurzel / LASTMIX_LIBDIR / LASTMIX_SONAME).string());
#endif
  }
#ifdef LASTMIX_SONAME
  orte.push_back(LASTMIX_SONAME);
#endif
  orte.push_back("liblastmix.so");
  void* handle = nullptr;
  for (const std::string& ort : orte) {
    if (ort.find('/') != std::string::npos && !std::filesystem::exists(ort, ec)) continue;
    handle = dlopen(ort.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle != nullptr) break;
    const char* warum = dlerror();
    fehler = warum != nullptr ? warum : ort;
  }
  if (handle == nullptr) {
    if (fehler.empty()) fehler = "liblastmix.so nicht gefunden";
    return false;
  }
  // The module stays loaded for the life of the process, as in a host.
  if (!Finde(handle, "Lastmix", modul.lastmix) || !Finde(handle, "OnLastmix1", modul.onLastmix1)) {
    fehler = "liblastmix.so exportiert Lastmix oder OnLastmix1 nicht";
    return false;
  }
  return true;
}

// The locked, interrupted save: any contents, with the save failing at any step (or after any
// number of bytes) while the file's lock is held, as a dialog's save holds it. Checked for every
// input:
//  - a save that reports success has put exactly its contents in place; one that reports failure
//    has left the old file byte for byte as it was;
//  - no temporary file is left in the folder, and nothing else there is touched;
//  - the lock still belongs to whoever holds it: another lock on the path waits when the save
//    failed (the old file is still the locked one) and is free when the save replaced the file.
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz_hilfe.h"
#include "platform/datei_schreiber.h"
#include "platform/datei_sperre.h"

namespace {

namespace fs = std::filesystem;
using fuzz::Pruefe;

// A folder of the run's own, removed when the run ends.
struct COrdner {
  COrdner() : pfad(fs::temp_directory_path() / ("lastmix-fuzz-" + std::to_string(getpid()))) {
    fs::create_directories(pfad);
  }
  ~COrdner() {
    std::error_code fehler;
    fs::remove_all(pfad, fehler);
  }
  fs::path pfad;
};

const fs::path& Ordner() {
  static const COrdner ordner;
  return ordner.pfad;
}

std::string Lies(const fs::path& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

void Schreibe(const fs::path& pfad, const std::string& text) {
  std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
  aus << text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  if (groesse < 3) return 0;
  static const auto warten = plattform::SetzeSperrWartezeit(std::chrono::milliseconds(0));
  (void)warten;
  const int schritt = daten[0] % 6;  // 0..4: a step of the save fails; 5: none
  const long long nachBytes = daten[1] | (daten[2] << 8);
  const std::string inhalt(fuzz::AlsText(daten + 3, groesse - 3));

  const fs::path pfad = Ordner() / "projekt.lmx";
  const fs::path fremd = Ordner() / "projekt.lmx.neu";
  const std::string alt = " 2\n 0 0 0\n 0 0 0\n 0 0 0\n 0 0 0\n";
  Schreibe(pfad, alt);
  Schreibe(fremd, "fremd");

  plattform::CDateiSperre sperre;
  Pruefe(sperre.Sperre(pfad.c_str()) == plattform::CDateiSperre::Ergebnis::Gesperrt,
         "the file could not be locked");
  bool gut = false;
  if (schritt < 5) {
    plattform::CSchreibFehler fehler(static_cast<plattform::CSchreibSchritt>(schritt), nachBytes);
    gut = plattform::SchreibeDateiSicher(pfad.c_str(), inhalt);
  } else {
    gut = plattform::SchreibeDateiSicher(pfad.c_str(), inhalt);
  }
  Pruefe(Lies(pfad) == (gut ? inhalt : alt), "the file is neither the old one nor the new one");
  Pruefe(Lies(fremd) == "fremd", "another file beside the project was touched");
  int eintraege = 0;
  for (const auto& e : fs::directory_iterator(Ordner())) {
    (void)e;
    ++eintraege;
  }
  Pruefe(eintraege == 2, "a temporary file was left behind");

  plattform::CDateiSperre zweite;
  const auto ergebnis = zweite.Sperre(pfad.c_str());
  Pruefe(ergebnis == (gut ? plattform::CDateiSperre::Ergebnis::Gesperrt
                          : plattform::CDateiSperre::Ergebnis::Belegt),
         "the lock does not belong to the file the path names");
  return 0;
}

#include "platform/datei_schreiber.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace plattform {

namespace fs = std::filesystem;

namespace {

CSchreibFehler*& AktiverFehler() {
  static CSchreibFehler* fehler = nullptr;
  return fehler;
}

// Whether a test has made this step fail; counts the failure.
bool Scheitert(CSchreibSchritt schritt) {
  CSchreibFehler* fehler = AktiverFehler();
  if (fehler == nullptr || fehler->schritt() != schritt) return false;
  fehler->Ausloesen();
  return true;
}

bool SchreibeInhalt(std::FILE* f, std::string_view inhalt) {
  CSchreibFehler* fehler = AktiverFehler();
  if (fehler != nullptr && fehler->schritt() == CSchreibSchritt::Schreiben &&
      fehler->nachBytes() < static_cast<long long>(inhalt.size())) {
    // The disk is full after these bytes.
    const auto teil = static_cast<size_t>(fehler->nachBytes() < 0 ? 0 : fehler->nachBytes());
    std::fwrite(inhalt.data(), 1, teil, f);
    fehler->Ausloesen();
    return false;
  }
  return std::fwrite(inhalt.data(), 1, inhalt.size(), f) == inhalt.size();
}

// Flushes the file's data to the disk, so that the rename never publishes a file whose contents
// are still only in memory.
bool AufDieDisk(std::FILE* f) {
  if (std::fflush(f) != 0 || std::ferror(f)) return false;
  if (Scheitert(CSchreibSchritt::Sichern)) return false;
#if defined(_WIN32)
  return _commit(_fileno(f)) == 0;
#else
  return fsync(fileno(f)) == 0;
#endif
}

// Makes the rename itself durable. A folder that cannot be synced is no failure of the save: the
// new file is in place either way.
void OrdnerAufDieDisk(const fs::path& ordner) {
#if !defined(_WIN32)
  const std::string name = ordner.empty() ? std::string(".") : ordner.string();
  const int fd = open(name.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
#else
  (void)ordner;
#endif
}

bool Ersetze(const fs::path& neu, const fs::path& ziel) {
  if (Scheitert(CSchreibSchritt::Ersetzen)) return false;
#if defined(_WIN32)
  return MoveFileExA(neu.string().c_str(), ziel.string().c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
  std::error_code fehler;
  fs::rename(neu, ziel, fehler);
  return !fehler;
#endif
}

// The file that a save replaces: a symbolic link is followed, so that it stays a link.
fs::path Ziel(const char* pfad) {
  fs::path ziel(pfad);
  std::error_code fehler;
  if (fs::is_symlink(ziel, fehler)) {
    fs::path echt = fs::weakly_canonical(ziel, fehler);
    if (!fehler) return echt;
  }
  return ziel;
}

}  // namespace

CSchreibFehler::CSchreibFehler(CSchreibSchritt schritt, long long nachBytes)
    : m_schritt(schritt), m_nachBytes(nachBytes), m_vorher(AktiverFehler()) {
  AktiverFehler() = this;
}

CSchreibFehler::~CSchreibFehler() { AktiverFehler() = m_vorher; }

bool SchreibeDateiSicher(const char* pfad, std::string_view inhalt) {
  if (pfad == nullptr || *pfad == '\0') return false;
  const fs::path ziel = Ziel(pfad);
  std::error_code fehler;
  const fs::file_status status = fs::status(ziel, fehler);
  const bool vorhanden = fs::exists(status);
  // Only a data file is replaced: never a folder, a device or a pipe.
  if (vorhanden && !fs::is_regular_file(status)) return false;
  if (vorhanden) {
    // Replacing needs only the folder's permission; the file's own protection is kept by
    // asking whether the file could be opened for writing, without changing it.
    std::FILE* probe = std::fopen(ziel.string().c_str(), "r+");
    if (probe == nullptr) return false;
    std::fclose(probe);
  }

  fs::path neu = ziel;
  neu += ".neu";
  // A temporary file that an interrupted save left behind is replaced; anything else of that
  // name (a folder) is not touched, and the save fails.
  if (fs::is_symlink(neu, fehler) || fs::is_regular_file(neu, fehler)) fs::remove(neu, fehler);
#if defined(_WIN32)
  const char* modus = "w";
#else
  const char* modus = "wx";  // never through a link or into a file that appeared meanwhile
#endif
  std::FILE* f =
      Scheitert(CSchreibSchritt::Anlegen) ? nullptr : std::fopen(neu.string().c_str(), modus);
  if (f == nullptr) return false;

  bool gut = SchreibeInhalt(f, inhalt) && AufDieDisk(f);
  if (std::fclose(f) != 0 || Scheitert(CSchreibSchritt::Schliessen)) gut = false;
  if (gut && vorhanden) {
    // The new file keeps the old one's permissions.
    fs::permissions(neu, status.permissions(), fehler);
  }
  if (!gut || !Ersetze(neu, ziel)) {
    fs::remove(neu, fehler);
    return false;
  }
  OrdnerAufDieDisk(ziel.parent_path());
  return true;
}

}  // namespace plattform

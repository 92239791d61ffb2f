#include "platform/datei_schreiber.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

#include "platform/datei_sperre.h"

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

// Mixes the bits of x (the finaliser of splitmix64): a one-to-one map, so that different inputs
// never give the same value, and every input bit reaches every output bit.
std::uint64_t Mische(std::uint64_t x) {
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9u;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebu;
  return x ^ (x >> 31);
}

// 64 bits of the system's randomness, drawn once per process.
std::uint64_t Geheimnis() {
  static const std::uint64_t geheimnis = [] {
    std::random_device zufall;
    return (static_cast<std::uint64_t>(zufall()) << 32) ^ zufall();
  }();
  return geheimnis;
}

// A name for the temporary file that no other save picks: "<path>.neu-" and eight letters or
// digits drawn at random. The file is created exclusively, so a name that exists (another
// save's, or any other file) is never used; another is drawn instead. A name is the process's
// random bits mixed with its id (a forked process draws other names than its parent), a count
// (no two names of one process alike) and the time (other names after a restart, also where
// the system's randomness is weak): a few multiplications per name instead of seeding a
// generator of 2.5 KB for each.
std::string ZufallsName(const fs::path& ziel) {
  static std::atomic<std::uint64_t> zaehler{0};
  static constexpr char kZeichen[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  constexpr std::uint64_t kAnzahl = sizeof kZeichen - 1;
#if defined(_WIN32)
  const std::uint64_t prozess = GetCurrentProcessId();
#else
  const std::uint64_t prozess = static_cast<std::uint64_t>(getpid());
#endif
  const auto zeit =
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  std::uint64_t x = Mische(Geheimnis() ^ prozess);
  x = Mische(x ^ ++zaehler);
  x = Mische(x ^ zeit);
  std::string name = ziel.string() + ".neu-";
  for (int i = 0; i < 8; ++i) {  // 8 digits in base 36 take 41 of the 64 bits
    name += kZeichen[x % kAnzahl];
    x /= kAnzahl;
  }
  return name;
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

// How many bytes of inhalt reach the file before the disk is full (a test's fault), or all.
size_t Schreibbar(std::string_view inhalt, bool& voll) {
  CSchreibFehler* fehler = AktiverFehler();
  voll = fehler != nullptr && fehler->schritt() == CSchreibSchritt::Schreiben &&
         fehler->nachBytes() < static_cast<long long>(inhalt.size());
  if (!voll) return inhalt.size();
  fehler->Ausloesen();
  return static_cast<size_t>(fehler->nachBytes() < 0 ? 0 : fehler->nachBytes());
}

#if defined(_WIN32)

// The temporary file, created exclusively; removed unless the save has renamed it.
class CTempDatei {
 public:
  explicit CTempDatei(const fs::path& ziel) {
    if (Scheitert(CSchreibSchritt::Anlegen)) return;
    for (int versuch = 0; versuch < 100; ++versuch) {
      std::string name = ZufallsName(ziel);
      m_datei = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
      if (m_datei != INVALID_HANDLE_VALUE) {
        m_name = std::move(name);
        return;
      }
      if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) return;
    }
  }
  ~CTempDatei() {
    Schliesse();
    if (!m_name.empty() && !m_umbenannt) DeleteFileA(m_name.c_str());
  }
  CTempDatei(const CTempDatei&) = delete;
  CTempDatei& operator=(const CTempDatei&) = delete;

  bool offen() const { return m_datei != INVALID_HANDLE_VALUE; }

  // Text mode: each "\n" becomes "\r\n", as the data file is written on Windows.
  bool Schreibe(std::string_view inhalt) {
    std::string text;
    text.reserve(inhalt.size() + inhalt.size() / 16);
    for (char c : inhalt) {
      if (c == '\n') text += '\r';
      text += c;
    }
    bool voll = false;
    const size_t n = Schreibbar(text, voll);
    for (size_t geschrieben = 0; geschrieben < n;) {
      const DWORD stueck = static_cast<DWORD>(std::min<size_t>(n - geschrieben, 1 << 30));
      DWORD getan = 0;
      if (!WriteFile(m_datei, text.data() + geschrieben, stueck, &getan, nullptr) || getan == 0) {
        return false;
      }
      geschrieben += getan;
    }
    return !voll;
  }
  bool AufDieDisk() {
    if (Scheitert(CSchreibSchritt::Sichern)) return false;
    return FlushFileBuffers(m_datei) != 0;
  }
  // Windows keeps the permissions of the folder; there is no owner or mode to carry over.
  void UebernimmRechte(const fs::path&) {}
  bool Schliesse() {
    if (!offen()) return true;
    const bool gut = CloseHandle(m_datei) != 0;
    m_datei = INVALID_HANDLE_VALUE;
    return gut;
  }
  bool Ersetze(const fs::path& ziel) {
    if (Scheitert(CSchreibSchritt::Ersetzen)) return false;
    GibSperreVorDemErsetzenFrei(ziel.string().c_str());
    m_umbenannt = MoveFileExA(m_name.c_str(), ziel.string().c_str(),
                              MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    return m_umbenannt;
  }

 private:
  HANDLE m_datei = INVALID_HANDLE_VALUE;
  std::string m_name;
  bool m_umbenannt = false;
};

void OrdnerAufDieDisk(const fs::path&) {}

#else

class CTempDatei {
 public:
  explicit CTempDatei(const fs::path& ziel) {
    if (Scheitert(CSchreibSchritt::Anlegen)) return;
    for (int versuch = 0; versuch < 100; ++versuch) {
      std::string name = ZufallsName(ziel);
      // Exclusive: never through a link, never into a file that exists. The mode of a new
      // file is what the user's umask leaves of rw-rw-rw-, as for any file the user creates.
      m_fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      if (m_fd >= 0) {
        m_name = std::move(name);
        return;
      }
      if (errno != EEXIST) return;
    }
  }
  ~CTempDatei() {
    Schliesse();
    if (!m_name.empty() && !m_umbenannt) unlink(m_name.c_str());
  }
  CTempDatei(const CTempDatei&) = delete;
  CTempDatei& operator=(const CTempDatei&) = delete;

  bool offen() const { return m_fd >= 0; }

  bool Schreibe(std::string_view inhalt) {
    bool voll = false;
    const size_t n = Schreibbar(inhalt, voll);
    for (size_t geschrieben = 0; geschrieben < n;) {
      const ssize_t getan = write(m_fd, inhalt.data() + geschrieben, n - geschrieben);
      if (getan < 0 && errno == EINTR) continue;
      if (getan <= 0) return false;
      geschrieben += static_cast<size_t>(getan);
    }
    return !voll;
  }
  bool AufDieDisk() {
    if (Scheitert(CSchreibSchritt::Sichern)) return false;
    return fsync(m_fd) == 0;
  }
  // The old file's mode, and its owner and group as far as the process may give them (root may;
  // a user may keep the group when a member of it): a shared project stays shared.
  void UebernimmRechte(const fs::path& ziel) {
    struct stat alt {};
    if (stat(ziel.c_str(), &alt) != 0) return;
    if (fchown(m_fd, alt.st_uid, alt.st_gid) != 0) {
      [[maybe_unused]] const int nurGruppe = fchown(m_fd, static_cast<uid_t>(-1), alt.st_gid);
    }
    fchmod(m_fd, alt.st_mode & 07777);
  }
  bool Schliesse() {
    if (!offen()) return true;
    const bool gut = close(m_fd) == 0;
    m_fd = -1;
    return gut;
  }
  bool Ersetze(const fs::path& ziel) {
    if (Scheitert(CSchreibSchritt::Ersetzen)) return false;
    m_umbenannt = rename(m_name.c_str(), ziel.c_str()) == 0;
    return m_umbenannt;
  }

 private:
  int m_fd = -1;
  std::string m_name;
  bool m_umbenannt = false;
};

// Makes the rename itself durable. A folder that cannot be synced is no failure of the save: the
// new file is in place either way.
void OrdnerAufDieDisk(const fs::path& ordner) {
  const std::string name = ordner.empty() ? std::string(".") : ordner.string();
  const int fd = open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

#endif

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
  // Only a data file is replaced: never a folder, a device or a pipe (which is never opened, so
  // it cannot block).
  if (vorhanden && !fs::is_regular_file(status)) return false;
  if (vorhanden) {
    // Replacing needs only the folder's permission; the file's own protection is kept by
    // asking whether the file could be opened for writing, without changing it.
    std::FILE* probe = std::fopen(ziel.string().c_str(), "r+");
    if (probe == nullptr) return false;
    std::fclose(probe);
  }

  CTempDatei neu(ziel);
  if (!neu.offen()) return false;
  if (vorhanden) neu.UebernimmRechte(ziel);
  bool gut = neu.Schreibe(inhalt) && neu.AufDieDisk();
  if (!neu.Schliesse() || Scheitert(CSchreibSchritt::Schliessen)) gut = false;
  if (!gut || !neu.Ersetze(ziel)) return false;  // the temporary file goes with neu
  OrdnerAufDieDisk(ziel.parent_path());
  return true;
}

}  // namespace plattform

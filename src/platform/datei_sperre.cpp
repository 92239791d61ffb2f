#include "platform/datei_sperre.h"

#include <algorithm>
#include <thread>
#include <vector>

#if defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace plattform {

namespace {

std::chrono::milliseconds& Wartezeit() {
  static std::chrono::milliseconds warten = kSperrWartezeit;
  return warten;
}

constexpr std::chrono::milliseconds kSchritt{10};

}  // namespace

std::chrono::milliseconds SetzeSperrWartezeit(std::chrono::milliseconds warten) {
  const std::chrono::milliseconds vorher = Wartezeit();
  Wartezeit() = warten;
  return vorher;
}

#if defined(_WIN32)

namespace {

// The locks this process holds (calls do not overlap, so there are few).
std::vector<CDateiSperre*>& Gehalten() {
  static std::vector<CDateiSperre*> gehalten;
  return gehalten;
}

// The locked byte lies far beyond the end of any data file: a Windows lock keeps other handles
// from reading the bytes it covers, and readers must never be kept out.
OVERLAPPED SperrBereich() {
  OVERLAPPED bereich{};
  bereich.Offset = 0xFFFFFFFEu;
  bereich.OffsetHigh = 0x7FFFFFFFu;
  return bereich;
}

bool GleicheDatei(HANDLE a, HANDLE b) {
  BY_HANDLE_FILE_INFORMATION x{}, y{};
  if (!GetFileInformationByHandle(a, &x) || !GetFileInformationByHandle(b, &y)) return false;
  return x.dwVolumeSerialNumber == y.dwVolumeSerialNumber && x.nFileIndexHigh == y.nFileIndexHigh &&
         x.nFileIndexLow == y.nFileIndexLow;
}

HANDLE Oeffne(const char* pfad) {
  // Shared in every way, delete included, so that the save may rename over the file.
  return CreateFileA(pfad, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

CDateiSperre::Ergebnis CDateiSperre::Sperre(const char* pfad) {
  Freigeben();
  if (pfad == nullptr || *pfad == '\0') return Ergebnis::KeineDatei;
  const auto ende = std::chrono::steady_clock::now() + Wartezeit();
  for (;;) {
    HANDLE h = Oeffne(pfad);
    if (h == INVALID_HANDLE_VALUE) return Ergebnis::KeineDatei;
    if (GetFileType(h) != FILE_TYPE_DISK) {
      CloseHandle(h);
      return Ergebnis::KeineDatei;
    }
    for (;;) {
      OVERLAPPED bereich = SperrBereich();
      if (LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &bereich)) {
        break;
      }
      const DWORD fehler = GetLastError();
      if ((fehler != ERROR_LOCK_VIOLATION && fehler != ERROR_IO_PENDING) ||
          std::chrono::steady_clock::now() >= ende) {
        CloseHandle(h);
        return fehler == ERROR_LOCK_VIOLATION || fehler == ERROR_IO_PENDING ? Ergebnis::Belegt
                                                                            : Ergebnis::KeineDatei;
      }
      std::this_thread::sleep_for(kSchritt);
    }
    HANDLE jetzt = Oeffne(pfad);
    const bool gleich = jetzt != INVALID_HANDLE_VALUE && GleicheDatei(h, jetzt);
    if (jetzt != INVALID_HANDLE_VALUE) CloseHandle(jetzt);
    if (gleich) {
      m_datei = h;
      Gehalten().push_back(this);
      return Ergebnis::Gesperrt;
    }
    // Replaced while this one waited: lock the file that the path names now.
    OVERLAPPED bereich = SperrBereich();
    UnlockFileEx(h, 0, 1, 0, &bereich);
    CloseHandle(h);
  }
}

void CDateiSperre::Freigeben() {
  if (m_datei == nullptr) return;
  OVERLAPPED bereich = SperrBereich();
  UnlockFileEx(static_cast<HANDLE>(m_datei), 0, 1, 0, &bereich);
  CloseHandle(static_cast<HANDLE>(m_datei));
  m_datei = nullptr;
  auto& gehalten = Gehalten();
  gehalten.erase(std::remove(gehalten.begin(), gehalten.end(), this), gehalten.end());
}

void GibSperreVorDemErsetzenFrei(const char* ziel) {
  HANDLE h = Oeffne(ziel);
  if (h == INVALID_HANDLE_VALUE) return;
  const std::vector<CDateiSperre*> gehalten = Gehalten();
  for (CDateiSperre* sperre : gehalten) {
    if (sperre->gesperrt() && GleicheDatei(static_cast<HANDLE>(sperre->Handle()), h)) {
      sperre->Freigeben();
    }
  }
  CloseHandle(h);
}

bool CDateiSperre::gesperrt() const { return m_datei != nullptr; }

CDateiStand DateiStand(const char* pfad) {
  CDateiStand stand;
  if (pfad == nullptr || *pfad == '\0') return stand;
  HANDLE h = Oeffne(pfad);
  if (h == INVALID_HANDLE_VALUE) return stand;
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileInformationByHandle(h, &info)) {
    stand.vorhanden = true;
    stand.geraet = info.dwVolumeSerialNumber;
    stand.datei = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
    stand.groesse = (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
    stand.zeit =
        static_cast<std::int64_t>((std::uint64_t{info.ftLastWriteTime.dwHighDateTime} << 32) |
                                  info.ftLastWriteTime.dwLowDateTime);
  }
  CloseHandle(h);
  return stand;
}

#else

CDateiSperre::Ergebnis CDateiSperre::Sperre(const char* pfad) {
  Freigeben();
  if (pfad == nullptr || *pfad == '\0') return Ergebnis::KeineDatei;
  const auto ende = std::chrono::steady_clock::now() + Wartezeit();
  for (;;) {
    // Non-blocking, so that a pipe never blocks the open; only a plain file is locked.
    const int fd = open(pfad, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Ergebnis::KeineDatei;
    struct stat gesperrt {};
    if (fstat(fd, &gesperrt) != 0 || !S_ISREG(gesperrt.st_mode)) {
      close(fd);
      return Ergebnis::KeineDatei;
    }
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const bool belegt = errno == EWOULDBLOCK || errno == EINTR;
      if (!belegt || std::chrono::steady_clock::now() >= ende) {
        close(fd);
        return belegt ? Ergebnis::Belegt : Ergebnis::KeineDatei;
      }
      std::this_thread::sleep_for(kSchritt);
    }
    struct stat jetzt {};
    if (stat(pfad, &jetzt) == 0 && jetzt.st_dev == gesperrt.st_dev &&
        jetzt.st_ino == gesperrt.st_ino) {
      m_fd = fd;
      return Ergebnis::Gesperrt;
    }
    // Replaced while this one waited: lock the file that the path names now.
    close(fd);
  }
}

void GibSperreVorDemErsetzenFrei(const char*) {}

void CDateiSperre::Freigeben() {
  if (m_fd < 0) return;
  close(m_fd);  // ends the lock
  m_fd = -1;
}

bool CDateiSperre::gesperrt() const { return m_fd >= 0; }

CDateiStand DateiStand(const char* pfad) {
  CDateiStand stand;
  struct stat info {};
  if (pfad == nullptr || *pfad == '\0' || stat(pfad, &info) != 0) return stand;
  stand.vorhanden = true;
  stand.geraet = static_cast<std::uint64_t>(info.st_dev);
  stand.datei = static_cast<std::uint64_t>(info.st_ino);
  stand.groesse = static_cast<std::uint64_t>(info.st_size);
  stand.zeit = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  return stand;
}

#endif

}  // namespace plattform

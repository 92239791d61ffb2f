// A folder of the run's own, in memory on /dev/shm where there is one (a file's flushes to the
// disk then cost nothing), else in the system's temporary folder. Its name is new (mkdtemp): a
// folder that an earlier run left when it stopped on a finding is never taken over with its
// files. It is removed, with all it holds, when the run ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "fuzz_hilfe.h"

namespace fuzz {

class CLaufOrdner {
 public:
  CLaufOrdner() {
    std::string name = "/dev/shm/lastmix-fuzz-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) {
      name = (std::filesystem::temp_directory_path() / "lastmix-fuzz-XXXXXX").string();
      Pruefe(mkdtemp(name.data()) != nullptr, "the run's folder could not be created");
    }
    m_pfad = name;
  }
  ~CLaufOrdner() {
    std::error_code fehler;
    std::filesystem::remove_all(m_pfad, fehler);
  }
  CLaufOrdner(const CLaufOrdner&) = delete;
  CLaufOrdner& operator=(const CLaufOrdner&) = delete;

  const std::filesystem::path& pfad() const { return m_pfad; }

 private:
  std::filesystem::path m_pfad;
};

}  // namespace fuzz

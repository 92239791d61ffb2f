#include "store/datei_zugriff.h"

#include <filesystem>
#include <system_error>

std::FILE* OeffneZumLesen(const char* pfad) {
  if (pfad == nullptr || *pfad == '\0') return nullptr;
  std::error_code fehler;
  if (!std::filesystem::is_regular_file(pfad, fehler)) return nullptr;
  return std::fopen(pfad, "r");
}

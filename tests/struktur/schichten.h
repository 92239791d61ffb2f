// The layers of src/ and the rules for the include lines between them.
//
// Every folder of src/ belongs to one layer; a file may include files of its own layer and of
// lower layers only. The backends (layer 7) share one level but may not include each other.
// Paths are relative to src/ and use '/' ("engine/lesung.h").
#pragma once

#include <istream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace struktur {

struct Schicht {
  std::string_view name;  // "engine"; for a backend the backend itself ("qt")
  int stufe = 0;          // 0 (store) to 7 (backends)
  bool backend = false;
};

// The layer of a file, from the folder it lies in; none when the folder is not in the table.
std::optional<Schicht> SchichtVon(std::string_view pfad);

// "engine (1)", "qt backend (7)".
std::string Bezeichnung(const Schicht& schicht);

enum class Klammer { Spitz, Gerade, Unlesbar };  // <...>, "...", anything else (a macro)

struct Einbindung {
  int zeile = 0;     // 1-based
  std::string kopf;  // as written, without the brackets or quotes
  Klammer klammer = Klammer::Gerade;
};

// The include lines of a source text, in order. Line comments are skipped.
std::vector<Einbindung> LiesEinbindungen(std::istream& text);

// The result of checking one include line of a file.
struct Pruefung {
  std::string ziel;    // the file under src/ it resolves to; empty for a system or resource header
  std::string fehler;  // empty when the include is allowed
};

// Checks one include of the file `datei` against the layers. `bekannt` holds every file under
// src/; a quoted include is resolved against the including file's folder first, then src/.
Pruefung PruefeEinbindung(std::string_view datei, const Einbindung& einbindung,
                          const std::set<std::string>& bekannt);

struct Kante {
  std::string ziel;
  int zeile = 0;
};
using Graph = std::map<std::string, std::vector<Kante>>;

// One message per include that closes a cycle, naming the whole cycle.
std::vector<std::string> FindeZyklen(const Graph& graph);

}  // namespace struktur

// What the repeat test of a generation run knows about the collectives stored so far, so that it
// never reads a stored expression twice and finds an exact repeat without walking the list.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/lesung.h"

class CLkLauf {
 public:
  // Forgets everything: the run begins with an empty list.
  void Beginne();

  // Index of a stored collective with this label whose load effects equal those of the reading
  // (every load case within 0.01), or -1.
  int SucheGleiche(CFaktorListe lesung, const std::string& label) const;

  // Records the next entry of the list.
  void Merke(CFaktorListe lesung, const std::string& label);

  int Anzahl() const { return static_cast<int>(m_eintraege.size()); }
  // How many stored entries SucheGleiche has compared a reading with since Beginne.
  std::uint64_t Vergleiche() const { return m_vergleiche; }

  // Set when the run would have stored a collective beyond the list's limit; the run ends there.
  bool grenzeErreicht = false;

 private:
  struct CEintrag {
    size_t anfang = 0;  // the reading: m_faktoren[anfang, anfang + laenge)
    size_t laenge = 0;
    std::uint64_t exakt = 0;       // HashExakt
    std::uint64_t lastfaelle = 0;  // HashLastfaelle
    int label = 0;                 // index into m_labels
    int naechsterExakt = -1;       // next entry in the same bucket
    int naechsterLf = -1;
  };

  CFaktorListe Lesung(const CEintrag& e) const {
    return CFaktorListe(m_faktoren.data() + e.anfang, e.laenge);
  }
  void Verkette(int i);
  void Wachse();
  // The index of the label in m_labels, or -1.
  int LabelNummer(const std::string& label, std::uint64_t hash) const;

  // The labels of the entries, each once, with their hashes: a run has a handful, and an entry
  // holds the index of its own, so that the entries are plain values and a comparison of labels
  // is one of numbers.
  std::vector<std::string> m_labels;
  std::vector<std::uint64_t> m_labelHashes;
  std::vector<CEintrag> m_eintraege;
  std::vector<std::pair<int, double>> m_faktoren;  // the readings of all entries, one after another
  // Buckets of entries by their exact form, and by the set of load cases they name (the latter
  // only for entries whose factors all exceed 0.01; the others are in m_undeutlich and always
  // compared). Each holds the first entry of a chain, or -1; the size is a power of two.
  std::vector<int> m_kopfExakt;
  std::vector<int> m_kopfLf;
  std::vector<int> m_undeutlich;
  mutable std::uint64_t m_vergleiche = 0;
};

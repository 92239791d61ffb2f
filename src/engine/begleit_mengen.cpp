/*
 * Counts a bit mask upward and turns each value into the candidates whose bits are set.
 */
#include "engine/begleit_mengen.h"

#include <algorithm>
#include <utility>

namespace {

// With 63 candidates the shift in Naechste still fits 64 bits.
constexpr size_t kMaxKandidaten = 63;

}  // namespace

CBegleitMengen::CBegleitMengen(std::vector<int> kandidaten) : m_kandidaten(std::move(kandidaten)) {
  if (m_kandidaten.size() > kMaxKandidaten) m_kandidaten.resize(kMaxKandidaten);
}

bool CBegleitMengen::Naechste() {
  const std::uint64_t ende = std::uint64_t{1} << m_kandidaten.size();
  if (m_maske + 1 >= ende) {
    m_maske = ende - 1;
    m_mitglieder.clear();
    return false;
  }
  ++m_maske;
  m_mitglieder.clear();
  // With candidates 2, 4 and 5, mask 5 gives 2 and 5.
  for (size_t i = 0; i < m_kandidaten.size(); ++i) {
    if ((m_maske >> i) & 1U) m_mitglieder.push_back(m_kandidaten[i]);
  }
  return true;
}

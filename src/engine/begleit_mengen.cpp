#include "engine/begleit_mengen.h"

#include <algorithm>
#include <utility>

#include "store/kombi_daten.h"

namespace {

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
  for (size_t i = 0; i < m_kandidaten.size(); ++i) {
    if ((m_maske >> i) & 1U) m_mitglieder.push_back(m_kandidaten[i]);
  }
  return true;
}

CBegleitMengen CKombiDaten::BegleitMengen(int s, int fuehrend) const {
  std::vector<int> kandidaten;
  if (GueltigesSystem(s)) {
    const int nEinw = std::min(m_NEinw[s], kMaxEinw);
    for (int b = 2; b <= nEinw; ++b) {
      if (b != fuehrend && VariantenDerEinwirkung(b, s).NimmtTeil()) kandidaten.push_back(b);
    }
  }
  return CBegleitMengen(std::move(kandidaten));
}

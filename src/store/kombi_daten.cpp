#include "store/kombi_daten.h"

#include <algorithm>

#include "store/zahlen.h"

CKombiDaten::CKombiDaten() : m_Norm(0) {
  auto null = [](auto& feld) { std::fill_n(&feld[0], std::size(feld), 0); };
  null(m_NLf);
  null(m_NKombe);
  null(m_BeiwertGesetzt);
  null(m_NEinw);
  for (int s = 0; s < kSysteme; ++s) {
    null(m_LfEinw[s]);
    null(m_Gruppe[s]);
    null(m_GammaArt[s]);
    null(m_PsiArt[s]);
    null(m_Nachweis[s]);
    for (auto& slot : m_Beiwert) null(slot[s]);
  }
}

void CKombiDaten::BildeLfListen(int s) {
  if (!GueltigesSystem(s)) return;
  int nLf = std::min(m_NLf[s], kMaxLf);
  int nEinw = std::min(m_NEinw[s], kMaxEinw);
  for (int a = 1; a <= nEinw; ++a) {
    std::string text;
    for (int j = 1; j <= nLf; ++j) {
      if (m_LfEinw[s][j - 1] != a) continue;
      if (!text.empty()) text += ',';
      text += FormatiereGanzzahl(j);
    }
    m_EinwLfText[s][a - 1] = std::move(text);
  }
}

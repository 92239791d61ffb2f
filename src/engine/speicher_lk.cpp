// Appending a collective to the list of a system unless an equal one is already stored.
#include <algorithm>

#include "engine/lesung.h"
#include "platform/meldung.h"
#include "store/kombi_daten.h"

void CKombiDaten::AbgleichLkLauf(int s) {
  m_KombiZahl = std::clamp(m_KombiZahl, 0, kMaxKombi);
  const int n = m_KombiZahl;
  if (n == 0) {
    m_LkLauf.Beginne(s);
    return;
  }
  if (m_LkLauf.Beschreibt(s, n, m_KolText[s][n - 1], m_KolNachw[s][n - 1])) return;
  // The list was not built by this run (or was changed behind it): read its entries once.
  m_LkLauf.Beginne(s);
  for (int i = 0; i < n; ++i) {
    CLesung lesung;
    ZerlegeKriterium(m_KolText[s][i], lesung);
    m_LkLauf.Merke(std::move(lesung), m_KolText[s][i], m_KolNachw[s][i]);
  }
}

void CKombiDaten::SpeicherLk(const std::string& text, const std::string& label, int s) {
  if (!GueltigesSystem(s)) return;
  AbgleichLkLauf(s);
  if (m_LkLauf.grenzeErreicht) return;
  CLesung lesung;
  ZerlegeKriterium(text, lesung);
  if (m_LkLauf.SucheGleiche(lesung, label) >= 0) return;
  if (m_KombiZahl >= kMaxKombi) {
    // The list is full: the run ends here, and says so once.
    m_LkLauf.grenzeErreicht = true;
    plattform::Meldung("mehr als 1500 Kombinationen !");
    return;
  }
  const int n = m_KombiZahl;
  m_KolText[s][n] = text;
  m_KolNachw[s][n] = label;
  m_KombiZahl = n + 1;
  m_LkLauf.Merke(std::move(lesung), text, label);
}

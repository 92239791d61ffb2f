// Appending a collective to the list of a system unless an equal one is already stored.
#include <algorithm>
#include <utility>

#include "engine/lesung.h"
#include "engine/lk_ablage.h"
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
  CLesung lesung;
  for (int i = 0; i < n; ++i) {
    ZerlegeKriterium(m_KolText[s][i], lesung);
    m_LkLauf.Merke(lesung.faktoren, m_KolText[s][i], m_KolNachw[s][i]);
  }
}

bool IstNeuesLk(CKombiDaten& d, CFaktorListe lesung, const std::string& label) {
  if (d.m_LkLauf.grenzeErreicht) return false;
  if (d.m_LkLauf.SucheGleiche(lesung, label) >= 0) return false;
  if (d.m_KombiZahl >= kMaxKombi) {
    // The list is full: the run ends here, and says so once.
    d.m_LkLauf.grenzeErreicht = true;
    plattform::Meldung("mehr als 1500 Kombinationen !");
    return false;
  }
  return true;
}

void HaengeLkAn(CKombiDaten& d, std::string text, const std::string& label, CFaktorListe lesung,
                int s) {
  const int n = d.m_KombiZahl;
  d.m_LkLauf.Merke(lesung, text, label);
  d.m_KolText[s][n] = std::move(text);
  d.m_KolNachw[s][n] = label;
  d.m_KombiZahl = n + 1;
}

void CKombiDaten::SpeicherLk(const std::string& text, const std::string& label, int s) {
  if (!GueltigesSystem(s)) return;
  AbgleichLkLauf(s);
  if (m_LkLauf.grenzeErreicht) return;
  CLesung lesung;
  ZerlegeKriterium(text, lesung);
  if (IstNeuesLk(*this, lesung.faktoren, label)) HaengeLkAn(*this, text, label, lesung.faktoren, s);
}

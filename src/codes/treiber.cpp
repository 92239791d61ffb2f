// The per-code drivers: they turn a system's factors and verification flags into requests to
// ErzeugeLk, filling the five factor vectors before each request.
#include <algorithm>
#include <vector>

#include "codes/tabellen.h"
#include "store/kombi_daten.h"

namespace {

constexpr int kOptionGamGInf = 6;  // slot of "Soll gam G-inf berücksicktigt werden?"

// Whether system s can be generated: it has actions, and its permanent action has a load case.
bool Erzeugbar(const CKombiDaten& d, int s, int& n) {
  if (!GueltigesSystem(s)) return false;
  n = std::min(d.m_NEinw[s], kMaxEinw);
  if (n < 1) return false;
  int lf[kMaxLf];
  return d.LastfaelleDerEinwirkung(0, lf, s) > 0;
}

// The load cases of the accidental action, the last action of group "außerg.Last". Without such
// an action there is no accidental load case.
std::vector<int> AussergLastfaelle(const CKombiDaten& d, int n, int s) {
  int akz = -1;
  for (int j = 0; j < n; ++j) {
    if (d.m_Gruppe[s][j] == kGruppeAussergewoehnlich) akz = j;
  }
  if (akz < 0) return {};
  int lf[kMaxLf];
  const int anzahl = d.LastfaelleDerEinwirkung(akz, lf, s);
  return std::vector<int>(lf, lf + anzahl);
}

}  // namespace

void CKombiDaten::ErzeugeLkDin1045(int s) {
  int n = 0;
  if (!Erzeugbar(*this, s, n)) return;
  m_KombiZahl = 0;
  m_NKombe[s] = 0;
  m_LkLauf.Beginne(s);
  // Factor slot of each kind: gamma KNSW, gamma Regel, gamma Riß.
  static constexpr int kSlot[3] = {2, 0, 1};
  for (int k = 0; k < 3 && !m_LkLauf.grenzeErreicht; ++k) {
    if (m_Nachweis[s][k] <= 0) continue;
    const int f = kSlot[k];
    for (int j = 0; j < n; ++j) {
      m_FaktPsi0[j] = m_FaktPsi1[j] = m_FaktPsi2[j] = 1.0;
      m_FaktStaendig[j] = m_Beiwert[f][s][0];
      m_FaktGamma[j] = m_Beiwert[f][s][j];
    }
    ErzeugeLk(0, k, 0, n, s);
  }
  m_NKombe[s] = m_KombiZahl;
}

namespace {

// The drivers of the codes with partial safety factors; SIA 162 uses psi 1 and psi 2 of 1.0.
void ErzeugeMitTeilsicherheiten(CKombiDaten& d, int s, bool psi12Eins) {
  int n = 0;
  if (!Erzeugbar(d, s, n)) return;
  d.m_KombiZahl = 0;
  d.m_NKombe[s] = 0;
  d.m_LkLauf.Beginne(s);
  const std::vector<int> ausserg = AussergLastfaelle(d, n, s);
  auto beendet = [&]() { return d.m_LkLauf.grenzeErreicht; };

  // staendigSlot: gam G sup (1) in the first pass, gam G inf (0) in the second.
  auto fuelle = [&](int k, int staendigSlot) {
    for (int j = 0; j < n; ++j) {
      d.m_FaktStaendig[j] = d.m_Beiwert[staendigSlot][s][0];
      d.m_FaktGamma[j] = d.m_Beiwert[3][s][j];
      d.m_FaktPsi0[j] = d.m_Beiwert[4][s][j];
      d.m_FaktPsi1[j] = psi12Eins ? 1.0 : d.m_Beiwert[5][s][j];
      d.m_FaktPsi2[j] = psi12Eins ? 1.0 : d.m_Beiwert[6][s][j];
      if (k >= 1) d.m_FaktGamma[j] = 1.0;
      if (k >= 2) d.m_FaktStaendig[j] = 1.0;
    }
  };
  auto aussergAnfragen = [&]() {
    for (int l : ausserg) {
      if (beendet()) return;
      d.ErzeugeLk(d.m_Norm, 1, l, n, s);
    }
  };

  for (int k = 0; k <= 5 && !beendet(); ++k) {
    if (d.m_Nachweis[s][k] <= 0) continue;
    fuelle(k, 1);
    if (k == 1) {
      aussergAnfragen();
    } else {
      d.ErzeugeLk(d.m_Norm, k, 0, n, s);
    }
  }
  d.m_NKombe[s] = d.m_KombiZahl;

  if (d.m_Nachweis[s][kOptionGamGInf] == 0) return;
  for (int k = 0; k <= 1 && !beendet(); ++k) {
    if (d.m_Nachweis[s][k] <= 0) continue;
    fuelle(k, 0);
    if (k == 1) {
      aussergAnfragen();
      if (!beendet()) d.ErzeugeLk(d.m_Norm, 1, 0, n, s);
    } else {
      // A second identical request could only repeat what this one stores.
      d.ErzeugeLk(d.m_Norm, 0, 0, n, s);
    }
  }
  d.m_NKombe[s] = d.m_KombiZahl;
}

}  // namespace

void CKombiDaten::ErzeugeLkDin10451(int s) { ErzeugeMitTeilsicherheiten(*this, s, false); }

void CKombiDaten::ErzeugeLkEc2(int s) { ErzeugeMitTeilsicherheiten(*this, s, false); }

void CKombiDaten::ErzeugeLkSia162(int s) { ErzeugeMitTeilsicherheiten(*this, s, true); }

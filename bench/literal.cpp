#include "literal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace literal {

namespace {

constexpr int kTextPuffer = 1024;  // room for every expression of the benchmark's systems
constexpr int kKopie = 199;
constexpr int kZahl = 11;
constexpr int kTerme = 40;

int Lastfaelle(const CKombiDaten& d, int a, int (&lf)[kMaxLf], int s) {
  int n = 0;
  for (int j = 1; j <= std::min(d.m_NLf[s], kMaxLf); ++j) {
    if (d.m_LfEinw[s][j - 1] == a) lf[n++] = j;
  }
  return n;
}

// "(l0+l1+...)" with snprintf.
std::string ListenText(const int* lf, int n) {
  char puffer[kTextPuffer];
  int len = 0;
  for (int i = 0; i < n; ++i) {
    len += std::snprintf(puffer + len, sizeof puffer - static_cast<size_t>(len),
                         i == 0 ? "(%d" : "+%d", lf[i]);
  }
  std::snprintf(puffer + len, sizeof puffer - static_cast<size_t>(len), ")");
  return puffer;
}

int Art(int gruppe) {
  if (gruppe >= 1 && gruppe <= 5) return 1;
  if (gruppe >= 6 && gruppe <= 10) return 2;
  return 0;
}

void Beiwerte(const CKombiDaten& d, int norm, int a, int art, double& x, double& y) {
  x = 1.0;
  y = 1.0;
  if (norm < 1 || norm > 3) return;
  const int i = a - 1;
  if (art == 0 || art == 5) {
    y = d.m_FaktPsi0[i];
  } else if (art == 1 || art == 3) {
    x = d.m_FaktPsi1[i];
    y = d.m_FaktPsi2[i];
  } else if (art == 2) {
    x = d.m_FaktPsi2[i];
    y = d.m_FaktPsi2[i];
  } else if (art == 4) {
    x = d.m_FaktPsi1[i];
    y = d.m_FaktPsi1[i];
  }
}

}  // namespace

int Zerlege(const char* text, double (&f)[kMaxLf], int (&m)[kMaxLf]) {
  for (int l = 0; l < kMaxLf; ++l) {
    f[l] = 0.0;
    m[l] = 0;
  }
  char kopie[kKopie + 1];
  std::strncpy(kopie, text, kKopie);
  kopie[kKopie] = '\0';
  char zahl[kZahl + 1];
  int nz = 0;
  double faktor[kTerme] = {};
  int mitglied[kTerme][kMaxLf] = {};
  int g = 0;
  int j = 0;
  for (const char* p = kopie; *p != '\0'; ++p) {
    const char c = *p;
    if ((c >= '0' && c <= '9') || c == '.' || c == ',') {
      if (nz < kZahl) zahl[nz++] = c == ',' ? '.' : c;
    } else if (c == '*') {
      zahl[nz] = '\0';
      if (g < kTerme) faktor[g] = std::atof(zahl);
      nz = 0;
    } else if (c == '+') {
      if (nz == 0) continue;
      zahl[nz] = '\0';
      if (g < kTerme && j < kMaxLf) mitglied[g][j] = std::atoi(zahl);
      ++j;
      nz = 0;
    } else if (c == ')') {
      zahl[nz] = '\0';
      if (g < kTerme && j < kMaxLf) mitglied[g][j] = nz == 0 ? 0 : std::atoi(zahl);
      nz = 0;
      ++g;
      j = 0;
    }
  }
  int anzahl = 0;
  for (g = 0; g < kTerme && faktor[g] != 0.0; ++g) {
    for (j = 0; j < kMaxLf && mitglied[g][j] != 0; ++j) {
      const int l = mitglied[g][j];
      if (l < 1 || l > kMaxLf) continue;
      f[l - 1] = faktor[g];
      m[l - 1] = l;
      ++anzahl;
    }
  }
  return anzahl;
}

void SpeicherLk(CKombiDaten& d, CLauf& lauf, const char* text, const std::string& label, int s) {
  if (lauf.Beendet()) return;
  if (lauf.arbeitsGrenze > 0 && lauf.arbeit >= lauf.arbeitsGrenze) {
    lauf.abgebrochen = true;
    return;
  }
  ++lauf.arbeit;
  double f[kMaxLf];
  int m[kMaxLf];
  Zerlege(text, f, m);
  for (int i = 0; i < d.m_KombiZahl; ++i) {
    double g[kMaxLf];
    int mg[kMaxLf];
    Zerlege(d.m_KolText[s][i].c_str(), g, mg);
    bool gleich = true;
    for (int l = 0; l < kMaxLf && gleich; ++l) gleich = std::fabs(f[l] - g[l]) <= 0.01;
    if (gleich && d.m_KolNachw[s][i] == label) return;
  }
  if (d.m_KombiZahl >= kMaxKombi) {
    lauf.listeVoll = true;
    return;
  }
  d.m_KolText[s][d.m_KombiZahl] = text;
  d.m_KolNachw[s][d.m_KombiZahl] = label;
  ++d.m_KombiZahl;
}

void ErzeugeLk(CKombiDaten& d, CLauf& lauf, int norm, int art, int ausserg, int n, int s) {
  int lf[kMaxLf];
  const int nP = Lastfaelle(d, 1, lf, s);
  if (nP == 0) return;
  const std::string p = ListenText(lf, nP);

  // The list texts of all variants of all actions, in one table.
  std::vector<std::string> varianten;
  std::vector<int> anfang(static_cast<size_t>(n) + 1, 0);
  std::vector<int> anzahl(static_cast<size_t>(n) + 1, 0);
  for (int a = 2; a <= n; ++a) {
    const int nl = Lastfaelle(d, a, lf, s);
    const int ga = Art(d.m_Gruppe[s][a - 1]);
    anfang[a] = static_cast<int>(varianten.size());
    if (ga == 1) {
      for (int k = 1; k < (1 << nl); ++k) {
        int v[kMaxLf];
        int nv = 0;
        for (int i = 0; i < nl; ++i) {
          if ((k >> i) & 1) v[nv++] = lf[i];
        }
        varianten.push_back(ListenText(v, nv));
      }
    } else if (ga == 2) {
      for (int i = 0; i < nl; ++i) varianten.push_back(ListenText(&lf[i], 1));
    }
    anzahl[a] = static_cast<int>(varianten.size()) - anfang[a];
  }

  if (lauf.nurZaehlen) {
    // 1 + the variants of each leading action, each with every set, whose highest member runs
    // through its variants: a member of index i (among the others, ascending) is the highest in
    // 2^i sets.
    std::uint64_t summe = 1;
    for (int a = 2; a <= n; ++a) {
      std::uint64_t mengen = 0;
      int i = 0;
      for (int b = 2; b <= n; ++b) {
        if (b == a || anzahl[b] == 0) continue;
        mengen += static_cast<std::uint64_t>(anzahl[b]) << i;
        ++i;
      }
      summe += static_cast<std::uint64_t>(anzahl[a]) * (1 + mengen);
    }
    lauf.arbeit += summe;
    return;
  }

  std::string label;
  d.SetzeKTxt(d.m_Norm, art, label, 0);

  char basis[kTextPuffer];
  int nb = std::snprintf(basis, sizeof basis, "%.2f*%s", d.m_FaktStaendig[0], p.c_str());
  if (art == 1 && ausserg > 0) {
    std::snprintf(basis + nb, sizeof basis - static_cast<size_t>(nb), "+1.00*(%d)", ausserg);
  }
  SpeicherLk(d, lauf, basis, label, s);

  auto fuehrFaktor = [&](int a) {
    double x, y;
    Beiwerte(d, norm, a, art, x, y);
    return x * d.m_FaktGamma[a - 1];
  };
  auto begleitFaktor = [&](int b) {
    double x, y;
    Beiwerte(d, norm, b, art, x, y);
    return norm == 3 ? y * 1.0 : y * d.m_FaktGamma[b - 1];
  };
  auto begleitVariante = [&](int b, int u) -> const std::string& {
    return varianten[static_cast<size_t>(anfang[b] + (begleitFaktor(b) == 0.0 ? 0 : u))];
  };

  char text[kTextPuffer];
  for (int a = 2; a <= n; ++a) {
    for (int w = 0; w < anzahl[a]; ++w) {
      std::snprintf(text, sizeof text, "%s+%.2f*%s", basis, fuehrFaktor(a),
                    varianten[static_cast<size_t>(anfang[a] + w)].c_str());
      SpeicherLk(d, lauf, text, label, s);
      if (lauf.Beendet()) return;
    }
  }

  for (int a = 2; a <= n; ++a) {
    int mengeAus[kMaxEinw];
    int nm = 0;
    for (int b = 2; b <= n; ++b) {
      if (b != a && anzahl[b] > 0) mengeAus[nm++] = b;
    }
    for (int w = 0; w < anzahl[a]; ++w) {
      for (std::uint64_t maske = 1; maske < (std::uint64_t{1} << nm); ++maske) {
        int menge[kMaxEinw];
        int l = 0;
        for (int i = 0; i < nm; ++i) {
          if ((maske >> i) & 1U) menge[l++] = mengeAus[i];
        }
        const int hoechstes = menge[l - 1];
        for (int u = 0; u < anzahl[hoechstes]; ++u) {
          int len = std::snprintf(text, sizeof text, "%s+%.2f*%s", basis, fuehrFaktor(a),
                                  varianten[static_cast<size_t>(anfang[a] + w)].c_str());
          for (int i = 0; i + 1 < l; ++i) {
            len += std::snprintf(text + len, sizeof text - static_cast<size_t>(len), "+%.2f*%s",
                                 begleitFaktor(menge[i]),
                                 begleitVariante(menge[i], anzahl[menge[i]] - 1).c_str());
          }
          std::snprintf(text + len, sizeof text - static_cast<size_t>(len), "+%.2f*%s",
                        begleitFaktor(hoechstes), begleitVariante(hoechstes, u).c_str());
          SpeicherLk(d, lauf, text, label, s);
          if (lauf.Beendet()) return;
        }
      }
    }
  }
}

void ErzeugeSystem(CKombiDaten& d, CLauf& lauf, int s) {
  const int n = std::min(d.m_NEinw[s], kMaxEinw);
  int lf[kMaxLf];
  if (n < 1 || Lastfaelle(d, 1, lf, s) == 0) return;
  d.m_KombiZahl = 0;
  d.m_NKombe[s] = 0;

  if (d.m_Norm == 0) {
    static constexpr int kSlot[3] = {2, 0, 1};
    for (int k = 0; k < 3 && !lauf.Beendet(); ++k) {
      if (d.m_Nachweis[s][k] <= 0) continue;
      for (int j = 0; j < n; ++j) {
        d.m_FaktPsi0[j] = d.m_FaktPsi1[j] = d.m_FaktPsi2[j] = 1.0;
        d.m_FaktStaendig[j] = d.m_Beiwert[kSlot[k]][s][0];
        d.m_FaktGamma[j] = d.m_Beiwert[kSlot[k]][s][j];
      }
      ErzeugeLk(d, lauf, 0, k, 0, n, s);
    }
    d.m_NKombe[s] = d.m_KombiZahl;
    return;
  }

  // The accidental load cases: those of the last action of group "außerg.Last".
  int akz = -1;
  for (int j = 0; j < n; ++j) {
    if (d.m_Gruppe[s][j] == 11) akz = j;
  }
  int ausserg[kMaxLf];
  const int nAusserg = akz < 0 ? 0 : Lastfaelle(d, akz + 1, ausserg, s);
  const bool psi12Eins = d.m_Norm == 3;
  auto fuelle = [&](int k, int staendigSlot) {
    for (int j = 0; j < n; ++j) {
      d.m_FaktStaendig[j] = d.m_Beiwert[staendigSlot][s][0];
      d.m_FaktGamma[j] = k >= 1 ? 1.0 : d.m_Beiwert[3][s][j];
      d.m_FaktPsi0[j] = d.m_Beiwert[4][s][j];
      d.m_FaktPsi1[j] = psi12Eins ? 1.0 : d.m_Beiwert[5][s][j];
      d.m_FaktPsi2[j] = psi12Eins ? 1.0 : d.m_Beiwert[6][s][j];
      if (k >= 2) d.m_FaktStaendig[j] = 1.0;
    }
  };
  auto aussergAnfragen = [&]() {
    for (int i = 0; i < nAusserg && !lauf.Beendet(); ++i) {
      ErzeugeLk(d, lauf, d.m_Norm, 1, ausserg[i], n, s);
    }
  };
  for (int k = 0; k <= 5 && !lauf.Beendet(); ++k) {
    if (d.m_Nachweis[s][k] <= 0) continue;
    fuelle(k, 1);
    if (k == 1) {
      aussergAnfragen();
    } else {
      ErzeugeLk(d, lauf, d.m_Norm, k, 0, n, s);
    }
  }
  d.m_NKombe[s] = d.m_KombiZahl;
  if (d.m_Nachweis[s][6] == 0) return;
  for (int k = 0; k <= 1 && !lauf.Beendet(); ++k) {
    if (d.m_Nachweis[s][k] <= 0) continue;
    fuelle(k, 0);
    if (k == 1) {
      aussergAnfragen();
      if (!lauf.Beendet()) ErzeugeLk(d, lauf, d.m_Norm, 1, 0, n, s);
    } else {
      ErzeugeLk(d, lauf, d.m_Norm, 0, 0, n, s);
    }
  }
  d.m_NKombe[s] = d.m_KombiZahl;
}

void Schreibe(const CKombiDaten& d, std::FILE* f) {
  std::fprintf(f, " %d\n", d.m_Norm);
  for (int s = 0; s < kSysteme; ++s) {
    std::fprintf(f, " %d %d %d\n", d.m_NLf[s], d.m_NEinw[s], d.m_BeiwertGesetzt[s]);
    if (d.m_NEinw[s] <= 0) continue;
    for (int j = 0; j < d.m_NLf[s]; ++j) std::fprintf(f, " %d", d.m_LfEinw[s][j]);
    std::fprintf(f, "\n");
    for (const auto* tabelle : {&d.m_Gruppe, &d.m_GammaArt, &d.m_PsiArt}) {
      for (int a = 0; a < d.m_NEinw[s]; ++a) std::fprintf(f, " %d", (*tabelle)[s][a]);
      std::fprintf(f, "\n");
    }
    for (int k = 0; k < 7; ++k) std::fprintf(f, " %d", d.m_Nachweis[s][k]);
    std::fprintf(f, "\n");
    for (int a = 0; a < d.m_NEinw[s]; ++a) {
      std::fprintf(f, " %f %f %f %f %f %f %f\n", d.m_Beiwert[0][s][a], d.m_Beiwert[1][s][a],
                   d.m_Beiwert[2][s][a], d.m_Beiwert[3][s][a], d.m_Beiwert[4][s][a],
                   d.m_Beiwert[5][s][a], d.m_Beiwert[6][s][a]);
    }
    std::fprintf(f, " %d\n", d.m_NKombe[s]);
    for (int i = 0; i < d.m_NKombe[s]; ++i) {
      std::fprintf(f, " %s %s\n", d.m_KolNachw[s][i].c_str(), d.m_KolText[s][i].c_str());
    }
  }
}

int Lese(CKombiDaten& d, std::FILE* f) {
  int summe = 0;
  if (std::fscanf(f, "%d", &d.m_Norm) != 1) return 0;
  for (int s = 0; s < kSysteme; ++s) {
    if (std::fscanf(f, "%d %d %d", &d.m_NLf[s], &d.m_NEinw[s], &d.m_BeiwertGesetzt[s]) != 3) break;
    if (d.m_NEinw[s] <= 0) continue;
    d.m_NLf[s] = std::min(d.m_NLf[s], kMaxLf);
    d.m_NEinw[s] = std::min(d.m_NEinw[s], kMaxEinw);
    for (int j = 0; j < d.m_NLf[s]; ++j) (void)std::fscanf(f, "%d", &d.m_LfEinw[s][j]);
    for (auto* tabelle : {&d.m_Gruppe, &d.m_GammaArt, &d.m_PsiArt}) {
      for (int a = 0; a < d.m_NEinw[s]; ++a) (void)std::fscanf(f, "%d", &(*tabelle)[s][a]);
    }
    for (int k = 0; k < 7; ++k) (void)std::fscanf(f, "%d", &d.m_Nachweis[s][k]);
    for (int a = 0; a < d.m_NEinw[s]; ++a) {
      for (int k = 0; k < 7; ++k) (void)std::fscanf(f, "%lf", &d.m_Beiwert[k][s][a]);
    }
    (void)std::fscanf(f, "%d", &d.m_NKombe[s]);
    d.m_NKombe[s] = std::clamp(d.m_NKombe[s], 0, kMaxKombi);
    d.BildeLfListen(s);
    char nachw[200];
    char text[200];
    for (int i = 0; i < d.m_NKombe[s]; ++i) {
      if (std::fscanf(f, "%199s %199s", nachw, text) != 2) break;
      d.m_KolNachw[s][i] = nachw;
      d.m_KolText[s][i] = text;
    }
    summe += d.m_NKombe[s];
  }
  return summe;
}

int Uebergabe(CKombiDaten& d, std::FILE* f, std::vector<char>& puffer, int& zeilenLaenge) {
  zeilenLaenge = 0;
  const int n = Lese(d, f);
  size_t m = 10;
  for (int s = 0; s < kSysteme; ++s) {
    if (d.m_NEinw[s] <= 0) continue;
    for (int k = 0; k < d.m_NKombe[s]; ++k) m = std::max(m, d.m_KolText[s][k].size() + 1);
  }
  const int w = static_cast<int>((m / 10) * 10 + 10);
  if (static_cast<size_t>(w) * static_cast<size_t>(n) > puffer.size()) return -1;
  zeilenLaenge = w;
  int i = 0;
  for (int s = 0; s < kSysteme; ++s) {
    if (d.m_NEinw[s] <= 0) continue;
    for (int k = 0; k < d.m_NKombe[s]; ++k, ++i) {
      std::strcpy(puffer.data() + static_cast<size_t>(i) * static_cast<size_t>(w),
                  d.m_KolText[s][k].c_str());
    }
  }
  return n;
}

}  // namespace literal

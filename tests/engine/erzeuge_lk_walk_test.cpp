// ErzeugeLk leaves out collectives that can only be repeats. Checked here against the plain walk,
// which hands every collective of every set and variant to SpeicherLk, on many small systems with
// factors of 0, of at most 0.01 and near each other.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "store/kombi_daten.h"
#include "store/zahlen.h"
#include "test_system.h"

namespace {

std::string Liste(const std::vector<int>& lf) {
  std::string t = "(";
  for (size_t i = 0; i < lf.size(); ++i) {
    if (i > 0) t += '+';
    t += std::to_string(lf[i]);
  }
  return t + ")";
}

// "+f*(list)", built piece by piece.
std::string Term(double faktor, const std::string& liste) {
  std::string t = "+";
  t += FormatiereFaktor(faktor);
  t += '*';
  t += liste;
  return t;
}

// The plain walk: permanent collective, each leading action alone, each leading action with each
// accompanying set, the highest member running through its variants.
void PlainWalk(CKombiDaten& d, int norm, int art, int ausserg, int n, int s) {
  auto lastfaelle = [&](int a) {
    std::vector<int> lf;
    for (int j = 1; j <= d.m_NLf[s]; ++j) {
      if (d.m_LfEinw[s][j - 1] == a) lf.push_back(j);
    }
    return lf;
  };
  const std::vector<int> p = lastfaelle(1);
  if (p.empty()) return;
  std::vector<std::vector<std::string>> varianten(n + 1);
  for (int a = 2; a <= n; ++a) {
    const std::vector<int> lf = lastfaelle(a);
    const int g = d.m_Gruppe[s][a - 1];
    if (g >= 1 && g <= 5) {
      for (std::uint64_t k = 1; k < (std::uint64_t{1} << lf.size()); ++k) {
        std::vector<int> v;
        for (size_t i = 0; i < lf.size(); ++i) {
          if ((k >> i) & 1U) v.push_back(lf[i]);
        }
        varianten[a].push_back(Liste(v));
      }
    } else if (g >= 6 && g <= 10) {
      for (int l : lf) varianten[a].push_back(Liste({l}));
    }
  }
  std::string label;
  d.SetzeKTxt(d.m_Norm, art, label, 0);
  std::string basis = FormatiereFaktor(d.m_FaktStaendig[0]) + "*" + Liste(p);
  if (art == 1 && ausserg > 0) basis += "+1.00*(" + std::to_string(ausserg) + ")";
  auto fuehr = [&](int a) {
    double x, y;
    d.WaehleBeiwerte(norm, a, art, x, y);
    return x * d.m_FaktGamma[a - 1];
  };
  auto begleit = [&](int b) {
    double x, y;
    d.WaehleBeiwerte(norm, b, art, x, y);
    return norm == 3 ? y * 1.0 : y * d.m_FaktGamma[b - 1];
  };
  auto begleitTerm = [&](int b, size_t variante) {
    const double f = begleit(b);
    if (f == 0.0) variante = 0;  // a factor of 0 always names the first variant
    return Term(f, varianten[b][variante]);
  };
  d.SpeicherLk(basis, label, s);
  for (int a = 2; a <= n; ++a) {
    for (const std::string& w : varianten[a]) {
      d.SpeicherLk(basis + Term(fuehr(a), w), label, s);
    }
  }
  for (int a = 2; a <= n; ++a) {
    std::vector<int> m;
    for (int b = 2; b <= n; ++b) {
      if (b != a && !varianten[b].empty()) m.push_back(b);
    }
    for (const std::string& w : varianten[a]) {
      const std::string kopf = basis + Term(fuehr(a), w);
      for (std::uint64_t maske = 1; maske < (std::uint64_t{1} << m.size()); ++maske) {
        std::vector<int> menge;
        for (size_t i = 0; i < m.size(); ++i) {
          if ((maske >> i) & 1U) menge.push_back(m[i]);
        }
        std::string text = kopf;
        for (size_t i = 0; i + 1 < menge.size(); ++i) {
          text += begleitTerm(menge[i], varianten[menge[i]].size() - 1);
        }
        for (size_t u = 0; u < varianten[menge.back()].size(); ++u) {
          d.SpeicherLk(text + begleitTerm(menge.back(), u), label, s);
        }
      }
    }
  }
}

TEST(ErzeugeLk, StoresWhatThePlainWalkStores) {
  const double faktoren[] = {0.0, 0.004, 0.01, 0.012, 0.02, 0.07, 0.08,
                             0.5, 0.6,   0.7,  1.0,   1.35, 1.5,  -0.5};
  const int gruppen[] = {0, 1, 2, 6, 7, 11, 12, 1, 6};
  std::mt19937 zufall(20240611);
  auto wahl = [&](int n) { return static_cast<int>(zufall() % static_cast<unsigned>(n)); };
  int verglichen = 0;
  for (int lauf = 0; lauf < 400; ++lauf) {
    const int nEinw = 1 + wahl(6);
    const int nLf = 1 + wahl(9);
    std::vector<int> lfEinw(nLf);
    for (int& e : lfEinw) e = wahl(nEinw + 1);
    lfEinw[0] = 1;
    std::vector<int> gr(nEinw);
    for (int& g : gr) g = gruppen[wahl(9)];
    const int s = wahl(4);
    auto a = testsystem::Neu(wahl(4), lfEinw, gr, s);
    for (int j = 0; j < nEinw; ++j) {
      a->m_FaktStaendig[j] = faktoren[wahl(14)];
      a->m_FaktGamma[j] = faktoren[wahl(14)];
      a->m_FaktPsi0[j] = faktoren[wahl(14)];
      a->m_FaktPsi1[j] = faktoren[wahl(14)];
      a->m_FaktPsi2[j] = faktoren[wahl(14)];
    }
    if (wahl(3) == 0) a->m_FaktStaendig[0] = 1.35;
    auto b = std::make_unique<CKombiDaten>(*a);
    // A few requests in a row, so that later ones meet the collectives of earlier ones.
    for (int anfrage = 0; anfrage < 3; ++anfrage) {
      const int norm = wahl(4);
      const int art = wahl(6);
      const int ausserg = wahl(3) == 0 ? 0 : 1 + wahl(nLf + 1);
      if (anfrage > 0) a->m_FaktStaendig[0] = b->m_FaktStaendig[0] = faktoren[wahl(14)];
      a->ErzeugeLk(norm, art, ausserg, nEinw, s);
      PlainWalk(*b, norm, art, ausserg, nEinw, s);
      ASSERT_EQ(a->m_KombiZahl, b->m_KombiZahl) << "run " << lauf << " request " << anfrage;
      for (int i = 0; i < a->m_KombiZahl; ++i) {
        ASSERT_EQ(a->m_KolText[s][i], b->m_KolText[s][i]) << "run " << lauf << " entry " << i;
        ASSERT_EQ(a->m_KolNachw[s][i], b->m_KolNachw[s][i]) << "run " << lauf << " entry " << i;
      }
      verglichen += a->m_KombiZahl;
    }
  }
  EXPECT_GT(verglichen, 2000);  // the systems were not all trivial
}

}  // namespace

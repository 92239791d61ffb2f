// The engine against the literal form of generation: every collective of the walk written out,
// read by the reading rule, and compared with every collective stored before it. The engine
// leaves out collectives, forms readings without texts and finds repeats through buckets; what
// it stores must be the same list, byte for byte, on many small systems of every code with
// factors of 0, of at most 0.01, near each other, negative and half-way between two hundredths.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "codes/normen.h"
#include "codes/treiber.h"
#include "engine/erzeuge_lk.h"
#include "engine/erzeugungslauf.h"
#include "engine/lesung.h"
#include "store/kombi_daten.h"
#include "store/zahlen.h"
#include "test_system.h"

namespace {

using CLesart = std::map<int, double>;  // load case -> factor

// The reading rule, step by step: collect the terms with their factor and members, then take
// the terms in order while their factor is not 0 and their members while they are not 0.
CLesart LiesNachRegel(const std::string& text, int* anzahl = nullptr) {
  std::vector<double> f(1, 0.0);
  std::vector<std::vector<int>> m(1);
  std::string zahl;
  for (char c : text) {
    if ((c >= '0' && c <= '9') || c == '.') {
      zahl += c;
    } else if (c == ',') {
      zahl += '.';
    } else if (c == '*') {
      f.back() = LeseZahlAnfang(zahl);
      zahl.clear();
    } else if (c == '+') {
      if (zahl.empty()) continue;
      m.back().push_back(LeseGanzzahlAnfang(zahl));
      zahl.clear();
    } else if (c == ')') {
      m.back().push_back(LeseGanzzahlAnfang(zahl));
      zahl.clear();
      f.push_back(0.0);
      m.emplace_back();
    }
  }
  CLesart l;
  int n = 0;
  for (size_t g = 0; g < f.size() && f[g] != 0.0; ++g) {
    for (size_t j = 0; j < m[g].size() && m[g][j] != 0; ++j) {
      l[m[g][j]] = f[g];
      ++n;
    }
  }
  if (anzahl != nullptr) *anzahl = n;
  return l;
}

bool GleichNachRegel(const CLesart& a, const CLesart& b) {
  auto nahe = [](const CLesart& x, const CLesart& y) {
    for (const auto& [lf, faktor] : x) {
      auto it = y.find(lf);
      if (std::fabs(faktor - (it == y.end() ? 0.0 : it->second)) > 0.01) return false;
    }
    return true;
  };
  return nahe(a, b) && nahe(b, a);
}

// The factors of one request, by action (index a - 1).
struct CFaktoren {
  double staendig = 0.0;
  std::vector<double> gamma, psi0, psi1, psi2;
  explicit CFaktoren(int n = kMaxEinw)
      : gamma(static_cast<size_t>(n)),
        psi0(static_cast<size_t>(n)),
        psi1(static_cast<size_t>(n)),
        psi2(static_cast<size_t>(n)) {}
};

// The literal repeat test on the list of system s, with the engine's end at the list's limit.
// Stored entries are read once each (their texts do not change during a run).
struct CLiteralerLauf {
  CKombiDaten& d;
  int s;
  CFaktoren f;
  int anzahl = 0;
  std::vector<CLesart> gelesen;
  bool voll = false;

  CLiteralerLauf(CKombiDaten& daten, int system) : d(daten), s(system) {}

  void SpeicherLk(const std::string& text, const std::string& label) {
    if (voll) return;
    const CLesart l = LiesNachRegel(text);
    for (int i = 0; i < anzahl; ++i) {
      if (GleichNachRegel(l, gelesen[i]) && d.m_KolNachw[s][i] == label) return;
    }
    if (anzahl >= kMaxKombi) {
      voll = true;
      return;
    }
    d.m_KolText[s][anzahl] = text;
    d.m_KolNachw[s][anzahl] = label;
    ++anzahl;
    gelesen.push_back(l);
  }
};

// Leading x and accompanying y of action a for verification kind art: the codes with partial
// safety factors by kind, DIN 1045 (and any other number) 1 and 1.
void WaehleBeiwerte(const CFaktoren& f, int norm, int a, int art, double& x, double& y) {
  x = 1.0;
  y = 1.0;
  if (norm < 1 || norm > 3) return;
  const auto i = static_cast<size_t>(a - 1);
  switch (art) {
    case 0:
    case 5:
      y = f.psi0[i];
      break;
    case 1:
    case 3:
      x = f.psi1[i];
      y = f.psi2[i];
      break;
    case 2:
      x = f.psi2[i];
      y = f.psi2[i];
      break;
    case 4:
      x = f.psi1[i];
      y = f.psi1[i];
      break;
    default:
      break;
  }
}

const std::string& LabelNachRegel(int norm, int art) {
  static const std::string din1045[] = {"KNSW", "Regelb.", "Ri\xDFn.", "", "", ""};
  static const std::string andere[] = {"Ed,i(1)", "Ed,i(2)",  "Ed,a",
                                       "Ed,perm", "Ed,frequ", "Ed,infr"};
  return norm == 0 ? din1045[art] : andere[art];
}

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

std::vector<int> LastfaelleVon(const CKombiDaten& d, int a, int s) {
  std::vector<int> lf;
  for (int j = 1; j <= d.m_NLf[s]; ++j) {
    if (d.m_LfEinw[s][j - 1] == a) lf.push_back(j);
  }
  return lf;
}

// The plain walk: permanent collective, each leading action alone, each leading action with each
// accompanying set, the highest member running through its variants; every collective written
// out and handed to the literal repeat test.
void PlainWalk(CLiteralerLauf& lauf, int norm, int art, int ausserg, int n) {
  CKombiDaten& d = lauf.d;
  const CFaktoren& f = lauf.f;
  const int s = lauf.s;
  const std::vector<int> p = LastfaelleVon(d, 1, s);
  if (p.empty()) return;
  std::vector<std::vector<std::string>> varianten(n + 1);
  for (int a = 2; a <= n; ++a) {
    const std::vector<int> lf = LastfaelleVon(d, a, s);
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
  const std::string& label = LabelNachRegel(norm, art);
  std::string basis = FormatiereFaktor(f.staendig) + "*" + Liste(p);
  if (art == 1 && ausserg > 0) basis += "+1.00*(" + std::to_string(ausserg) + ")";
  auto fuehr = [&](int a) {
    double x, y;
    WaehleBeiwerte(f, norm, a, art, x, y);
    return x * f.gamma[static_cast<size_t>(a - 1)];
  };
  auto begleit = [&](int b) {
    double x, y;
    WaehleBeiwerte(f, norm, b, art, x, y);
    return norm == 3 ? y * 1.0 : y * f.gamma[static_cast<size_t>(b - 1)];
  };
  auto begleitTerm = [&](int b, size_t variante) {
    const double faktor = begleit(b);
    if (faktor == 0.0) variante = 0;  // a factor of 0 always names the first variant
    return Term(faktor, varianten[b][variante]);
  };
  lauf.SpeicherLk(basis, label);
  for (int a = 2; a <= n; ++a) {
    for (const std::string& w : varianten[a]) lauf.SpeicherLk(basis + Term(fuehr(a), w), label);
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
          lauf.SpeicherLk(text + begleitTerm(menge.back(), u), label);
          if (lauf.voll) return;
        }
      }
    }
  }
}

// What the per-code drivers request, written out: DIN 1045 kinds 0 to 2 from their gamma slots;
// the other codes kinds 0 to 5 from the partial and combination factors (kind 1 once per load
// case of the accidental action), then kinds 0 and 1 again with gam G inf when slot 6 is ticked.
void LiteralerTreiber(CKombiDaten& d, int s) {
  const int n = std::min(d.m_NEinw[s], kMaxEinw);
  if (n < 1 || LastfaelleVon(d, 1, s).empty()) return;
  CLiteralerLauf lauf(d, s);
  CFaktoren& f = lauf.f;
  if (d.m_Norm == 0) {
    const int slot[3] = {2, 0, 1};
    for (int k = 0; k < 3; ++k) {
      if (d.m_Nachweis[s][k] <= 0) continue;
      f.staendig = d.m_Beiwert[slot[k]][s][0];
      for (int j = 0; j < n; ++j) {
        f.psi0[j] = f.psi1[j] = f.psi2[j] = 1.0;
        f.gamma[j] = d.m_Beiwert[slot[k]][s][j];
      }
      PlainWalk(lauf, 0, k, 0, n);
    }
    d.m_NKombe[s] = lauf.anzahl;
    return;
  }
  std::vector<int> ausserg;
  for (int j = 0; j < n; ++j) {
    if (d.m_Gruppe[s][j] == 11) ausserg = LastfaelleVon(d, j + 1, s);
  }
  const bool sia = d.m_Norm == 3;
  auto fuelle = [&](int k, int staendigSlot) {
    f.staendig = k >= 2 ? 1.0 : d.m_Beiwert[staendigSlot][s][0];
    for (int j = 0; j < n; ++j) {
      f.gamma[j] = k >= 1 ? 1.0 : d.m_Beiwert[3][s][j];
      f.psi0[j] = d.m_Beiwert[4][s][j];
      f.psi1[j] = sia ? 1.0 : d.m_Beiwert[5][s][j];
      f.psi2[j] = sia ? 1.0 : d.m_Beiwert[6][s][j];
    }
  };
  for (int k = 0; k <= 5; ++k) {
    if (d.m_Nachweis[s][k] <= 0) continue;
    fuelle(k, 1);
    if (k == 1) {
      for (int l : ausserg) PlainWalk(lauf, d.m_Norm, 1, l, n);
    } else {
      PlainWalk(lauf, d.m_Norm, k, 0, n);
    }
  }
  if (d.m_Nachweis[s][6] != 0) {
    for (int k = 0; k <= 1; ++k) {
      if (d.m_Nachweis[s][k] <= 0) continue;
      fuelle(k, 0);
      if (k == 1) {
        for (int l : ausserg) PlainWalk(lauf, d.m_Norm, 1, l, n);
        PlainWalk(lauf, d.m_Norm, 1, 0, n);
      } else {
        PlainWalk(lauf, d.m_Norm, 0, 0, n);
      }
    }
  }
  d.m_NKombe[s] = lauf.anzahl;
}

// Factors: 0, at most 0.01 (also after rounding), near each other, negative, and products that
// land half-way between two hundredths (1.5 * 0.75 = 1.125, 0.5 * 0.75 = 0.375).
const double kFaktoren[] = {0.0, 0.004, 0.005, 0.01,  0.012, 0.015, 0.02, 0.07,   0.08, 0.5,  0.6,
                            0.7, 0.75,  1.0,   1.125, 1.35,  1.5,   -0.5, -1.125, 0.3,  0.375};
const int kGruppen[] = {0, 1, 2, 6, 7, 11, 12, 1, 6, 3, 8};

class CZufall {
 public:
  explicit CZufall(unsigned saat) : m_gen(saat) {}
  int Wahl(int n) { return static_cast<int>(m_gen() % static_cast<unsigned>(n)); }
  double Faktor() { return kFaktoren[Wahl(static_cast<int>(std::size(kFaktoren)))]; }

 private:
  std::mt19937 m_gen;
};

// A random small system s: load cases spread over the actions (load case 1 to action 1), random
// groups from every kind. Written into both stores of a comparison, which are reused from run to
// run: nothing of an earlier run is read, since every run starts its list afresh.
void SetzeZufallsSystem(CZufall& z, int norm, int s, int maxEinw, int maxLf, CKombiDaten& a,
                        CKombiDaten& b) {
  const int nEinw = 1 + z.Wahl(maxEinw);
  const int nLf = 1 + z.Wahl(maxLf);
  std::vector<int> lfEinw(nLf);
  for (int& e : lfEinw) e = z.Wahl(nEinw + 1);
  lfEinw[0] = 1;
  std::vector<int> gr(nEinw);
  for (int& g : gr) g = kGruppen[z.Wahl(static_cast<int>(std::size(kGruppen)))];
  for (CKombiDaten* d : {&a, &b}) {
    d->m_Norm = norm;
    d->m_NLf[s] = nLf;
    for (int j = 0; j < nLf; ++j) d->m_LfEinw[s][j] = lfEinw[j];
    d->m_NEinw[s] = nEinw;
    for (int j = 0; j < nEinw; ++j) d->m_Gruppe[s][j] = gr[j];
  }
}

void ErwarteGleicheListen(const CKombiDaten& a, const CKombiDaten& b, int s, int n,
                          const std::string& wo) {
  for (int i = 0; i < n; ++i) {
    ASSERT_EQ(a.m_KolText[s][i], b.m_KolText[s][i]) << wo << " entry " << i;
    ASSERT_EQ(a.m_KolNachw[s][i], b.m_KolNachw[s][i]) << wo << " entry " << i;
  }
}

// Single requests in a row on one run, so that later requests meet the collectives of earlier
// ones, with random codes, kinds and accidental load cases.
TEST(ErzeugeLk, StoresWhatThePlainWalkStores) {
  CZufall z(20240611);
  auto a = std::make_unique<CKombiDaten>();
  auto b = std::make_unique<CKombiDaten>();
  int verglichen = 0;
  for (int runde = 0; runde < 400; ++runde) {
    const int s = z.Wahl(4);
    SetzeZufallsSystem(z, z.Wahl(4), s, 6, 9, *a, *b);
    const int nEinw = a->m_NEinw[s];
    const int nLf = a->m_NLf[s];
    CErzeugungsLauf lauf(*a, s);
    CLiteralerLauf literal(*b, s);
    literal.f = CFaktoren(nEinw);
    literal.f.staendig = z.Wahl(3) == 0 ? 1.35 : z.Faktor();
    for (int j = 0; j < nEinw; ++j) {
      for (auto* v : {&literal.f.gamma, &literal.f.psi0, &literal.f.psi1, &literal.f.psi2}) {
        (*v)[static_cast<size_t>(j)] = z.Faktor();
      }
    }
    for (int anfrage = 0; anfrage < 3; ++anfrage) {
      const int norm = z.Wahl(4);
      const int art = z.Wahl(6);
      // Sometimes a load case beyond the system's, even beyond 64.
      const int ausserg = z.Wahl(3) == 0 ? 0 : (z.Wahl(10) == 0 ? 70 : 1 + z.Wahl(nLf + 1));
      if (anfrage > 0) literal.f.staendig = z.Faktor();
      lauf.staendig = literal.f.staendig;
      lauf.gamma = literal.f.gamma;
      lauf.psi0 = literal.f.psi0;
      lauf.psi1 = literal.f.psi1;
      lauf.psi2 = literal.f.psi2;
      ErzeugeLk(lauf, Anfrage(Regeln(static_cast<CNorm>(norm)), art, ausserg, nEinw));
      PlainWalk(literal, norm, art, art == 1 ? ausserg : 0, nEinw);
      const std::string wo = "run " + std::to_string(runde) + " request " + std::to_string(anfrage);
      ASSERT_EQ(lauf.Anzahl(), literal.anzahl) << wo;
      ErwarteGleicheListen(*a, *b, s, lauf.Anzahl(), wo);
      verglichen += lauf.Anzahl();
    }
  }
  EXPECT_GT(verglichen, 2000);  // the systems were not all trivial
}

// Whole driver runs of every code, with random verification flags (gam G inf included).
TEST(ErzeugeLk, EveryCodeStoresWhatTheLiteralDriverStores) {
  CZufall z(77);
  auto a = std::make_unique<CKombiDaten>();
  auto b = std::make_unique<CKombiDaten>();
  for (int norm = 0; norm < 4; ++norm) {
    int verglichen = 0;
    for (int lauf = 0; lauf < 250; ++lauf) {
      const int s = z.Wahl(4);
      SetzeZufallsSystem(z, norm, s, 7, 10, *a, *b);
      for (int j = 0; j < a->m_NEinw[s]; ++j) {
        for (int k = 0; k < kBeiwertSlots; ++k) {
          a->m_Beiwert[k][s][j] = b->m_Beiwert[k][s][j] = z.Faktor();
        }
      }
      if (z.Wahl(2) == 0) a->m_Beiwert[1][s][0] = b->m_Beiwert[1][s][0] = 1.35;
      for (int k = 0; k < 7; ++k) a->m_Nachweis[s][k] = b->m_Nachweis[s][k] = z.Wahl(2);
      a->m_NKombe[s] = b->m_NKombe[s] = 0;
      const CErzeugung erzeugung = ErzeugeSystem(*a, Regeln(static_cast<CNorm>(norm)), s);
      LiteralerTreiber(*b, s);
      const std::string wo = "code " + std::to_string(norm) + " run " + std::to_string(lauf);
      ASSERT_EQ(a->m_NKombe[s], b->m_NKombe[s]) << wo;
      ErwarteGleicheListen(*a, *b, s, a->m_NKombe[s], wo);
      EXPECT_FALSE(erzeugung.grenzeErreicht) << wo;
      verglichen += a->m_NKombe[s];
    }
    EXPECT_GT(verglichen, 1500) << "code " << norm;
  }
}

// A run that reaches the limit: the same 1500 entries, and both report the limit.
TEST(ErzeugeLk, RunToTheLimitStoresWhatTheLiteralFormStores) {
  // Action 1: load case 1; actions 2 to 5 additive with 4, 4, 3 and 3 load cases.
  auto a = testsystem::Neu(2, {1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 5, 5, 5}, {0, 1, 2, 3, 4});
  auto b = std::make_unique<CKombiDaten>(*a);
  CErzeugungsLauf lauf(*a, 0);
  CLiteralerLauf literal(*b, 0);
  literal.f = CFaktoren(5);
  literal.f.staendig = lauf.staendig = 1.35;
  for (size_t j = 0; j < 5; ++j) {
    literal.f.gamma[j] = lauf.gamma[j] = 1.5;
    literal.f.psi0[j] = lauf.psi0[j] = j == 3 ? 0.75 : 0.7;  // 1.5 * 0.75 = 1.125 prints "1.13"
  }
  ErzeugeLk(lauf, Anfrage(Regeln(CNorm::Ec2), 0, 0, 5));
  PlainWalk(literal, 2, 0, 0, 5);
  ASSERT_EQ(lauf.Anzahl(), kMaxKombi);
  ASSERT_EQ(literal.anzahl, kMaxKombi);
  ErwarteGleicheListen(*a, *b, 0, kMaxKombi, "limit");
  EXPECT_TRUE(lauf.GrenzeErreicht());
  EXPECT_TRUE(literal.voll);
}

// The engine's reader against the rule, on texts well-formed and not: readings, counts, and the
// short test for a reading that names a load case.
TEST(ZerlegeKriterium, ReadsByTheRule) {
  const char* stuecke[] = {"1.35", "0", "0.00", "1,5", "41", "7", "100", "2.5.1", "*",     "*",
                           "+",    "+", "(",    ")",   ")",  "-", " ",   "x",     "0.004", "3"};
  CZufall z(5);
  CLesung l;
  int mitLastfall = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    const int n = z.Wahl(30);
    for (int k = 0; k < n; ++k) text += stuecke[z.Wahl(static_cast<int>(std::size(stuecke)))];
    int anzahl = 0;
    const CLesart erwartet = LiesNachRegel(text, &anzahl);
    ASSERT_EQ(ZerlegeKriterium(text, l), anzahl) << text;
    ASSERT_EQ(l.faktoren.size(), erwartet.size()) << text;
    size_t j = 0;
    for (const auto& [lf, faktor] : erwartet) {
      ASSERT_EQ(l.faktoren[j].first, lf) << text;
      ASSERT_EQ(l.faktoren[j].second, faktor) << text;
      ++j;
    }
    ASSERT_EQ(LiestLastfall(text), anzahl > 0) << text;
    mitLastfall += anzahl > 0;
  }
  EXPECT_GT(mitLastfall, 1000);
}

}  // namespace

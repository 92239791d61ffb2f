/*
 * Enumerates the load case combinations of one system as texts such as "1.35*(1)+1.50*(2+3)" and
 * stores those whose factors are new under their label. ErzeugeSystem runs through the requested
 * verifications, fills the factors in lauf.f for each and then calls ErzeugeLk, which builds the
 * texts and hands them to CLauf::SpeicherLk. That reads each text back with Lies and compares it
 * by Gleich with the ones stored so far. The CLauf object carries the factors, the counters and
 * the stop flags through all calls, so the loops ask Beendet() before going on.
 */
#include "literal.h"

#include <algorithm>
#include <cmath>

#include "store/zahlen.h"

namespace literal {

namespace {

// Load case numbers count from 1 and come out ascending, which fixes the order of the variants
// built from them. A count of 0 or less gives an empty list.
std::vector<int> Lastfaelle(const CKombiDaten& d, int a, int s) {
  std::vector<int> lf;
  for (int j = 1; j <= std::min(d.m_NLf[s], kMaxLf); ++j) {
    if (d.m_LfEinw[s][j - 1] == a) lf.push_back(j);
  }
  return lf;
}

// "(l0+l1+...)".
std::string ListenText(const std::vector<int>& lf) {
  std::string t = "(";
  for (size_t i = 0; i < lf.size(); ++i) {
    if (i > 0) t += '+';
    t += FormatiereGanzzahl(lf[i]);
  }
  return t + ")";
}

// "+f*(list)".
std::string Term(double faktor, const std::string& liste) {
  return "+" + FormatiereFaktor(faktor) + "*" + liste;
}

// Group kind: 1 additive, 2 alternative, 0 no variants.
int Art(int gruppe) {
  // Group 11 falls through to 0: its action gets no variants, and its load cases enter only
  // through the ausserg argument of ErzeugeLk.
  if (gruppe >= 1 && gruppe <= 5) return 1;
  if (gruppe >= 6 && gruppe <= 10) return 2;
  return 0;
}

// Leading x and accompanying y of action a for kind art: the codes with partial safety factors by
// kind, DIN 1045 (and any other number) 1 and 1.
void Beiwerte(const CFaktoren& f, int norm, int a, int art, double& x, double& y) {
  x = 1.0;
  y = 1.0;
  if (norm < 1 || norm > 3) return;
  const auto i = static_cast<size_t>(a - 1);
  if (art == 0 || art == 5) {
    y = f.psi0[i];
  } else if (art == 1 || art == 3) {
    x = f.psi1[i];
    y = f.psi2[i];
  } else if (art == 2) {
    x = f.psi2[i];
    y = f.psi2[i];
  } else if (art == 4) {
    x = f.psi1[i];
    y = f.psi1[i];
  }
}

std::string Label(int norm, int art) {
  static const char* const din1045[] = {"KNSW", "Regelb.", "Ri\xDFn.", "", "", ""};
  static const char* const andere[] = {"Ed,i(1)", "Ed,i(2)",  "Ed,a",
                                       "Ed,perm", "Ed,frequ", "Ed,infr"};
  if (art < 0 || art > 5) return "";
  return norm == 0 ? din1045[art] : andere[art];
}

// A load case that the text does not name counts as factor 0.
double Faktor(const CLesart& l, int lf) {
  if (lf >= 1 && lf <= kMaxLf) return l.tabelle[lf - 1];
  for (const auto& [w, f] : l.weitere) {
    if (w == lf) return f;
  }
  return 0.0;
}

}  // namespace

// "1.35*(1+2)+1.50*(3)" gives the factors 1.35, 1.50 and 0 with the members {1, 2}, {3} and {}:
// each closing bracket opens a new group, so an empty one is left at the end.
CLesart Lies(std::string_view text) {
  std::vector<double> faktor(1, 0.0);
  std::vector<std::vector<int>> mitglieder(1);
  std::string zahl;
  for (char c : text) {
    if ((c >= '0' && c <= '9') || c == '.') {
      zahl += c;
    } else if (c == ',') {
      zahl += '.';
    } else if (c == '*') {
      faktor.back() = LeseZahlAnfang(zahl);
      zahl.clear();
    } else if (c == '+') {
      // The plus between two groups follows a bracket, with no digits gathered; only a plus inside
      // a list ends a number.
      if (zahl.empty()) continue;
      mitglieder.back().push_back(LeseGanzzahlAnfang(zahl));
      zahl.clear();
    } else if (c == ')') {
      mitglieder.back().push_back(LeseGanzzahlAnfang(zahl));
      zahl.clear();
      faktor.push_back(0.0);
      mitglieder.emplace_back();
    }
  }
  CLesart l;
  // The first factor of 0 ends the reading, be it the empty last group or a written 0.00 term;
  // groups behind it are not taken over.
  for (size_t g = 0; g < faktor.size() && faktor[g] != 0.0; ++g) {
    for (size_t j = 0; j < mitglieder[g].size() && mitglieder[g][j] != 0; ++j) {
      const int lf = mitglieder[g][j];
      ++l.anzahl;
      if (lf <= kMaxLf) {
        // A load case named twice keeps the later factor, while anzahl counts both mentions.
        l.tabelle[lf - 1] = faktor[g];
        l.benannt[lf - 1] = true;
        continue;
      }
      auto it = std::find_if(l.weitere.begin(), l.weitere.end(),
                             [lf](const auto& e) { return e.first == lf; });
      if (it != l.weitere.end()) {
        it->second = faktor[g];
      } else {
        l.weitere.emplace_back(lf, faktor[g]);
      }
    }
  }
  std::sort(l.weitere.begin(), l.weitere.end());
  return l;
}

bool Gleich(const CLesart& a, const CLesart& b) {
  for (int i = 0; i < kMaxLf; ++i) {
    if (std::fabs(a.tabelle[i] - b.tabelle[i]) > 0.01) return false;
  }
  // Both lists are walked because a load case above kMaxLf may be named in one reading only; it is
  // then compared with 0.
  for (const auto* l : {&a, &b}) {
    for (const auto& [lf, f] : l->weitere) {
      if (std::fabs(Faktor(a, lf) - Faktor(b, lf)) > 0.01) return false;
    }
  }
  return true;
}

CFaktoren::CFaktoren(int n)
    : gamma(static_cast<size_t>(n)),
      psi0(static_cast<size_t>(n)),
      psi1(static_cast<size_t>(n)),
      psi2(static_cast<size_t>(n)) {}

void CLauf::SpeicherLk(const std::string& text, const std::string& label) {
  if (Beendet()) return;
  // Work is counted before the search for duplicates, so rejected texts use up the limit too. A
  // limit of 0 means none.
  if (arbeitsGrenze > 0 && arbeit >= arbeitsGrenze) {
    abgebrochen = true;
    return;
  }
  ++arbeit;
  const CLesart neu = Lies(text);
  for (int i = 0; i < anzahl; ++i) {
    if (d.m_KolNachw[s][i] == label && Gleich(neu, Lies(d.m_KolText[s][i]))) return;
  }
  // Checked after the duplicates: a full list is reported only when a new combination finds no
  // room.
  if (anzahl >= kMaxKombi) {
    voll = true;
    return;
  }
  d.m_KolText[s][anzahl] = text;
  d.m_KolNachw[s][anzahl] = label;
  ++anzahl;
}

void ErzeugeLk(CLauf& lauf, int norm, int art, int ausserg, int n) {
  const CKombiDaten& d = lauf.d;
  const int s = lauf.s;
  const CFaktoren& f = lauf.f;
  // Keeps every index a - 1 within the factor vectors, which ErzeugeSystem has sized.
  n = std::clamp(n, 0, static_cast<int>(f.gamma.size()));
  const std::vector<int> p = Lastfaelle(d, 1, s);
  if (p.empty()) return;

  // The list texts of all variants of every action.
  std::vector<std::vector<std::string>> varianten(static_cast<size_t>(n) + 1);
  for (int a = 2; a <= n; ++a) {
    const std::vector<int> lf = Lastfaelle(d, a, s);
    const int ga = Art(d.m_Gruppe[s][a - 1]);
    if (ga == 1) {
      // Each k is a bit mask of one non-empty subset: for load cases 4, 5, 6 it runs from 1 to 7,
      // where 5 gives "(4+6)" and 7 the full list. The full list thus comes last, which the
      // accompanying terms rely on.
      for (std::uint64_t k = 1; k < (std::uint64_t{1} << lf.size()); ++k) {
        std::vector<int> v;
        for (size_t i = 0; i < lf.size(); ++i) {
          if ((k >> i) & 1U) v.push_back(lf[i]);
        }
        varianten[static_cast<size_t>(a)].push_back(ListenText(v));
      }
    } else if (ga == 2) {
      for (int l : lf) varianten[static_cast<size_t>(a)].push_back(ListenText({l}));
    }
  }
  auto anzahl = [&](int a) { return varianten[static_cast<size_t>(a)].size(); };

  // With 3 variants for action 2 and 2 for action 3 the sum is 1 + 3*(1+2) + 2*(1+3) = 18, the
  // calls of SpeicherLk a full run would make, duplicates included.
  if (lauf.nurZaehlen) {
    // 1 + the variants of each leading action, each with every set, whose highest member runs
    // through its variants: a member of index i (among the others, ascending) is the highest in
    // 2^i sets.
    std::uint64_t summe = 1;
    for (int a = 2; a <= n; ++a) {
      std::uint64_t mengen = 0;
      int i = 0;
      for (int b = 2; b <= n; ++b) {
        if (b == a || anzahl(b) == 0) continue;
        mengen += static_cast<std::uint64_t>(anzahl(b)) << i;
        ++i;
      }
      summe += static_cast<std::uint64_t>(anzahl(a)) * (1 + mengen);
    }
    lauf.arbeit += summe;
    return;
  }

  const std::string label = Label(norm, art);
  std::string basis = FormatiereFaktor(f.staendig) + "*" + ListenText(p);
  if (art == 1 && ausserg > 0) basis += "+1.00*(" + FormatiereGanzzahl(ausserg) + ")";
  lauf.SpeicherLk(basis, label);

  auto fuehr = [&](int a) {
    double x, y;
    Beiwerte(f, norm, a, art, x, y);
    return x * f.gamma[static_cast<size_t>(a - 1)];
  };
  // With gamma 1.50 and y 0.70 the factor is 1.05; under code 3 gamma is left out and it stays
  // 0.70.
  auto begleit = [&](int b) {
    double x, y;
    Beiwerte(f, norm, b, art, x, y);
    return norm == 3 ? y * 1.0 : y * f.gamma[static_cast<size_t>(b - 1)];
  };
  auto begleitTerm = [&](int b, size_t variante) {
    const double faktor = begleit(b);
    if (faktor == 0.0) variante = 0;  // a factor of 0 always names the first variant
    return Term(faktor, varianten[static_cast<size_t>(b)][variante]);
  };

  // Every leading action alone comes before any set, so these texts take their places first if the
  // list fills up.
  for (int a = 2; a <= n; ++a) {
    for (const std::string& w : varianten[static_cast<size_t>(a)]) {
      lauf.SpeicherLk(basis + Term(fuehr(a), w), label);
      if (lauf.Beendet()) return;
    }
  }
  for (int a = 2; a <= n; ++a) {
    std::vector<int> andere;
    for (int b = 2; b <= n; ++b) {
      // Actions without variants must stay out: anzahl - 1 below would wrap around, and the count
      // above skips them too.
      if (b != a && anzahl(b) > 0) andere.push_back(b);
    }
    for (const std::string& w : varianten[static_cast<size_t>(a)]) {
      const std::string kopf = basis + Term(fuehr(a), w);
      for (std::uint64_t maske = 1; maske < (std::uint64_t{1} << andere.size()); ++maske) {
        std::vector<int> menge;
        for (size_t i = 0; i < andere.size(); ++i) {
          if ((maske >> i) & 1U) menge.push_back(andere[i]);
        }
        std::string text = kopf;
        // All members but the highest stand with their last variant: the full list if additive,
        // the last load case if alternative. The mask starts at 1, so menge.back() exists.
        for (size_t i = 0; i + 1 < menge.size(); ++i) {
          text += begleitTerm(menge[i], anzahl(menge[i]) - 1);
        }
        for (size_t u = 0; u < anzahl(menge.back()); ++u) {
          lauf.SpeicherLk(text + begleitTerm(menge.back(), u), label);
          if (lauf.Beendet()) return;
        }
      }
    }
  }
}

void ErzeugeSystem(CLauf& lauf) {
  CKombiDaten& d = lauf.d;
  const int s = lauf.s;
  const int n = std::min(d.m_NEinw[s], kMaxEinw);
  // Leaves m_NKombe as it was.
  if (n < 1 || Lastfaelle(d, 1, s).empty()) return;
  lauf.f = CFaktoren(n);
  CFaktoren& f = lauf.f;

  if (d.m_Norm == 0) {
    // Verifications 0, 1 and 2 take their factors from slots 2, 0 and 1, for the permanent action
    // and the others alike.
    static constexpr int kSlot[3] = {2, 0, 1};
    for (int k = 0; k < 3 && !lauf.Beendet(); ++k) {
      if (d.m_Nachweis[s][k] <= 0) continue;
      f.staendig = d.m_Beiwert[kSlot[k]][s][0];
      for (int j = 0; j < n; ++j) {
        f.psi0[j] = f.psi1[j] = f.psi2[j] = 1.0;
        f.gamma[j] = d.m_Beiwert[kSlot[k]][s][j];
      }
      ErzeugeLk(lauf, 0, k, 0, n);
    }
    d.m_NKombe[s] = lauf.anzahl;
    return;
  }

  // The accidental load cases: those of the last action of group "außerg.Last".
  std::vector<int> ausserg;
  for (int j = 0; j < n; ++j) {
    if (d.m_Gruppe[s][j] == 11) ausserg = Lastfaelle(d, j + 1, s);
  }
  const bool psi12Eins = d.m_Norm == 3;
  auto fuelle = [&](int k, int staendigSlot) {
    // Only k = 0 uses the stored gamma of slot 3; k = 1 keeps just the permanent factor, and from
    // k = 2 on both are 1.
    f.staendig = k >= 2 ? 1.0 : d.m_Beiwert[staendigSlot][s][0];
    for (int j = 0; j < n; ++j) {
      f.gamma[j] = k >= 1 ? 1.0 : d.m_Beiwert[3][s][j];
      f.psi0[j] = d.m_Beiwert[4][s][j];
      f.psi1[j] = psi12Eins ? 1.0 : d.m_Beiwert[5][s][j];
      f.psi2[j] = psi12Eins ? 1.0 : d.m_Beiwert[6][s][j];
    }
  };
  auto aussergAnfragen = [&]() {
    for (size_t i = 0; i < ausserg.size() && !lauf.Beendet(); ++i) {
      ErzeugeLk(lauf, d.m_Norm, 1, ausserg[i], n);
    }
  };
  for (int k = 0; k <= 5 && !lauf.Beendet(); ++k) {
    if (d.m_Nachweis[s][k] <= 0) continue;
    fuelle(k, 1);
    // One run per accidental load case, hence none at all here if there is no such load case.
    if (k == 1) {
      aussergAnfragen();
    } else {
      ErzeugeLk(lauf, d.m_Norm, k, 0, n);
    }
  }
  // The second pass repeats k = 0 and 1 with the permanent factor of slot 0. Higher k would only
  // give the same texts again, as their permanent factor is 1 in either pass.
  if (d.m_Nachweis[s][6] != 0) {
    for (int k = 0; k <= 1 && !lauf.Beendet(); ++k) {
      if (d.m_Nachweis[s][k] <= 0) continue;
      fuelle(k, 0);
      if (k == 1) {
        aussergAnfragen();
        if (!lauf.Beendet()) ErzeugeLk(lauf, d.m_Norm, 1, 0, n);
      } else {
        ErzeugeLk(lauf, d.m_Norm, 0, 0, n);
      }
    }
  }
  // Also reached after an early stop, so the count covers what was stored until then.
  d.m_NKombe[s] = lauf.anzahl;
}

}  // namespace literal

// Generating the load collectives of one verification kind: the walk over the permanent group,
// the leading actions and their accompanying sets, with the expression text of each collective.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/begleit_mengen.h"
#include "engine/varianten.h"
#include "store/kombi_daten.h"
#include "store/zahlen.h"

namespace {

// What a factor, as written into a term, does to the reading of the expression.
enum class Wirkung {
  kEndet,     // reads as 0: the reading ends at this term
  kUnscharf,  // reads as at most 0.01: the term's load cases equal absent ones
  kDeutlich,
};

// The reader takes only the digits and points of a factor (the sign and letters are skipped).
Wirkung WirkungDesFaktors(const std::string& faktorText) {
  std::string zahl;
  for (char c : faktorText) {
    if ((c >= '0' && c <= '9') || c == '.') zahl += c;
  }
  const double wert = LeseZahlAnfang(zahl);
  if (wert == 0.0) return Wirkung::kEndet;
  if (wert <= 0.01) return Wirkung::kUnscharf;
  return Wirkung::kDeutlich;
}

struct CAktion {
  CVarianten varianten;
  std::string fuehrKopf;    // "+1.50*"
  std::string begleitKopf;  // "+1.05*"
  Wirkung fuehrWirkung = Wirkung::kDeutlich;
  Wirkung begleitWirkung = Wirkung::kDeutlich;
  std::string letzteVariante;  // list text of the last variant
};

}  // namespace

void CKombiDaten::WaehleBeiwerte(int norm, int a, int art, double& x, double& y) const {
  x = 1.0;
  y = 1.0;
  if (norm < 1 || norm > 3 || a < 1 || a > kMaxKombi) return;
  const int i = a - 1;
  switch (art) {
    case 0:
    case 5:
      y = m_FaktPsi0[i];
      break;
    case 1:
    case 3:
      x = m_FaktPsi1[i];
      y = m_FaktPsi2[i];
      break;
    case 2:
      x = m_FaktPsi2[i];
      y = m_FaktPsi2[i];
      break;
    case 4:
      x = m_FaktPsi1[i];
      y = m_FaktPsi1[i];
      break;
    default:
      break;
  }
}

// Every collective is handed to SpeicherLk in the order of the walk. Collectives that are certain
// to read like one handed before in this call are not formed at all, since the store would drop
// them as repeats: those behind a term whose factor reads as 0 (the reading ends there), and those
// whose only difference from an earlier one is a term whose factor reads as at most 0.01. This
// keeps the walk short where many factors are 0, without changing what is stored.
int CKombiDaten::ErzeugeLk(int norm, int art, int ausserg, int n, int s) {
  if (!GueltigesSystem(s)) return 0;
  AbgleichLkLauf(s);
  if (m_LkLauf.grenzeErreicht) return 0;
  n = std::clamp(n, 0, kMaxEinw);

  int lf[kMaxLf];
  const int nStaendig = LastfaelleDerEinwirkung(0, lf, s);
  // Without a load case of the permanent action there is no expression to write.
  if (nStaendig == 0) return 0;

  std::string label;
  SetzeKTxt(m_Norm, art, label, 0);

  const std::string staendigFaktor = FormatiereFaktor(m_FaktStaendig[0]);
  std::string basis = staendigFaktor + "*";
  HaengeListenTextAn(std::vector<int>(lf, lf + nStaendig), basis);
  const bool mitAusserg = art == 1 && ausserg > 0;
  if (mitAusserg) basis += "+1.00*(" + FormatiereGanzzahl(ausserg) + ")";

  auto speichere = [&](const std::string& text) {
    SpeicherLk(text, label, s);
    return !m_LkLauf.grenzeErreicht;
  };

  if (!speichere(basis)) return 0;
  // A permanent factor that reads as 0 makes every further collective read like this one.
  if (WirkungDesFaktors(staendigFaktor) == Wirkung::kEndet) return 0;

  // A term whose factor reads as at most 0.01 can be left out only when its load cases appear in
  // no other term; an accidental load case that belongs to a variable action breaks that.
  bool getrennt = true;
  if (mitAusserg && ausserg <= std::min(m_NLf[s], kMaxLf)) {
    const int e = m_LfEinw[s][ausserg - 1];
    getrennt = e < 2 || e > n;
  }
  auto weglassbar = [&](Wirkung w) {
    return w == Wirkung::kEndet || (w == Wirkung::kUnscharf && getrennt);
  };

  std::vector<CAktion> aktionen(static_cast<size_t>(n) + 1);
  for (int a = 2; a <= n; ++a) {
    CAktion& akt = aktionen[a];
    akt.varianten = VariantenDerEinwirkung(a, s);
    if (!akt.varianten.NimmtTeil()) continue;
    double x = 1.0;
    double y = 1.0;
    WaehleBeiwerte(norm, a, art, x, y);
    const double gamma = m_FaktGamma[a - 1];
    const std::string fuehr = FormatiereFaktor(x * gamma);
    const std::string begleit = FormatiereFaktor(norm == 3 ? y * 1.0 : y * gamma);
    akt.fuehrKopf = "+" + fuehr + "*";
    akt.begleitKopf = "+" + begleit + "*";
    akt.fuehrWirkung = WirkungDesFaktors(fuehr);
    akt.begleitWirkung = WirkungDesFaktors(begleit);
    akt.letzteVariante = akt.varianten.Text(akt.varianten.Anzahl());
  }
  auto fuehrt = [&](int a) {
    return aktionen[a].varianten.NimmtTeil() && aktionen[a].fuehrWirkung != Wirkung::kEndet;
  };

  // Leading action alone.
  for (int a = 2; a <= n; ++a) {
    if (!fuehrt(a) || weglassbar(aktionen[a].fuehrWirkung)) continue;
    const CAktion& akt = aktionen[a];
    for (std::uint64_t w = 1; w <= akt.varianten.Anzahl(); ++w) {
      std::string text = basis + akt.fuehrKopf;
      akt.varianten.HaengeTextAn(w, text);
      if (!speichere(text)) return 0;
    }
  }

  // Leading action with accompanying actions. A member whose term reads as 0 or as at most 0.01
  // makes every collective of a set read like one of a smaller set, formed before: such members
  // are left out of the sets.
  for (int a = 2; a <= n; ++a) {
    if (!fuehrt(a)) continue;
    std::vector<int> kandidaten;
    for (int b = 2; b <= n; ++b) {
      if (b != a && aktionen[b].varianten.NimmtTeil() && !weglassbar(aktionen[b].begleitWirkung)) {
        kandidaten.push_back(b);
      }
    }
    if (kandidaten.empty()) continue;
    const CAktion& akt = aktionen[a];
    for (std::uint64_t w = 1; w <= akt.varianten.Anzahl(); ++w) {
      std::string fuehrText = basis + akt.fuehrKopf;
      akt.varianten.HaengeTextAn(w, fuehrText);
      CBegleitMengen mengen(kandidaten);
      while (mengen.Naechste()) {
        const std::vector<int>& m = mengen.Mitglieder();
        // The lower members enter with their last variant, the highest with each of its own.
        std::string kopf = fuehrText;
        for (size_t i = 0; i + 1 < m.size(); ++i) {
          kopf += aktionen[m[i]].begleitKopf;
          kopf += aktionen[m[i]].letzteVariante;
        }
        const CAktion& hoechstes = aktionen[m.back()];
        kopf += hoechstes.begleitKopf;
        for (std::uint64_t u = 1; u <= hoechstes.varianten.Anzahl(); ++u) {
          std::string text = kopf;
          hoechstes.varianten.HaengeTextAn(u, text);
          if (!speichere(text)) return 0;
        }
      }
    }
  }
  return 0;
}

// Reading an expression such as "1.35*(1+2)+1.50*(3)" into a factor per load case.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/lesung.h"
#include "store/zahlen.h"

namespace {

// Members of the term being read; the first few are kept without touching the heap.
class CMitglieder {
 public:
  void Hinzu(int lf) {
    if (m_n < kFest) {
      m_fest[m_n] = lf;
    } else {
      m_mehr.push_back(lf);
    }
    ++m_n;
  }
  size_t Anzahl() const { return m_n; }
  int operator[](size_t i) const { return i < kFest ? m_fest[i] : m_mehr[i - kFest]; }
  void Leeren() {
    m_n = 0;
    m_mehr.clear();
  }

 private:
  static constexpr size_t kFest = 64;
  int m_fest[kFest];
  size_t m_n = 0;
  std::vector<int> m_mehr;
};

// The pending number: digits and points, kept in place while short.
class CZahl {
 public:
  void Hinzu(char c) {
    if (m_n < kFest) {
      m_fest[m_n++] = c;
      return;
    }
    if (m_n == kFest) m_lang.assign(m_fest, kFest);
    m_lang += c;
    ++m_n;
  }
  bool Leer() const { return m_n == 0; }
  std::string_view Text() const {
    return m_n <= kFest ? std::string_view(m_fest, m_n) : std::string_view(m_lang);
  }
  void Leeren() {
    m_n = 0;
    m_lang.clear();
  }

 private:
  static constexpr size_t kFest = 32;
  char m_fest[kFest];
  size_t m_n = 0;
  std::string m_lang;
};

// The text is read from the left: digits and "." make up a pending number ("," is read as "."),
// "*" makes it the factor of the current term, "+" adds it as a member of the term, ")" adds it as
// the term's last member and closes the term; every other character is skipped. A term left
// open at the end closes with the members it has taken so far. schliesse(faktor, mitglieder) is
// called for each term as it closes and returns whether the reading goes on.
template <class Schliesse>
void LiesTerme(std::string_view text, Schliesse schliesse) {
  CZahl zahl;
  CMitglieder mitglieder;
  double faktor = 0.0;
  for (char c : text) {
    if ((c >= '0' && c <= '9') || c == '.') {
      zahl.Hinzu(c);
    } else if (c == ',') {
      zahl.Hinzu('.');
    } else if (c == '*') {
      faktor = LeseZahlAnfang(zahl.Text());
      zahl.Leeren();
    } else if (c == '+') {
      if (zahl.Leer()) continue;
      mitglieder.Hinzu(LeseGanzzahlAnfang(zahl.Text()));
      zahl.Leeren();
    } else if (c == ')') {
      mitglieder.Hinzu(LeseGanzzahlAnfang(zahl.Text()));
      zahl.Leeren();
      if (!schliesse(faktor, mitglieder)) return;
      faktor = 0.0;
      mitglieder.Leeren();
    }
  }
  schliesse(faktor, mitglieder);
}

}  // namespace

// The terms count in order until the first one whose factor is 0, and within a term the members
// count until the first 0. A load case named in several terms keeps the factor of the last of
// them. There is no limit on the length of the text, the number of terms or members, or the
// size of a load-case number; load cases 1 to 64 are kept in a table, any others in a list.
int ZerlegeKriterium(std::string_view text, CLesung& lesung) {
  lesung.Leeren();
  constexpr int kTabelle = 64;
  double tabelle[kTabelle];
  std::uint64_t benannt = 0;                    // bit lf - 1 for load case lf of the table
  std::vector<std::pair<int, double>> weitere;  // larger load cases, in the order of the text
  int anzahl = 0;

  LiesTerme(text, [&](double faktor, const CMitglieder& mitglieder) {
    if (faktor == 0.0) return false;
    for (size_t i = 0; i < mitglieder.Anzahl(); ++i) {
      // Members are never negative: the pending number holds no sign.
      const int lf = mitglieder[i];
      if (lf == 0) break;
      ++anzahl;
      if (lf <= kTabelle) {
        tabelle[lf - 1] = faktor;
        benannt |= std::uint64_t{1} << (lf - 1);
      } else {
        weitere.emplace_back(lf, faktor);
      }
    }
    return true;
  });

  lesung.anzahl = anzahl;
  // The table's load cases come first; the others are larger.
  lesung.faktoren.reserve(static_cast<size_t>(std::popcount(benannt)) + weitere.size());
  for (std::uint64_t rest = benannt; rest != 0; rest &= rest - 1) {
    const int i = std::countr_zero(rest);
    lesung.faktoren.emplace_back(i + 1, tabelle[i]);
  }
  if (!weitere.empty()) {
    std::stable_sort(weitere.begin(), weitere.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& e : weitere) {
      if (!lesung.faktoren.empty() && lesung.faktoren.back().first == e.first) {
        lesung.faktoren.back().second = e.second;
      } else {
        lesung.faktoren.push_back(e);
      }
    }
  }
  return anzahl;
}

bool LiestLastfall(std::string_view text) {
  // The first entry that the reading would count decides; the reading never gets there once a
  // term with the factor 0 closes.
  bool gefunden = false;
  LiesTerme(text, [&](double faktor, const CMitglieder& mitglieder) {
    if (faktor == 0.0) return false;
    gefunden = mitglieder.Anzahl() > 0 && mitglieder[0] != 0;
    return !gefunden;
  });
  return gefunden;
}

namespace {

// White space inside an expression would split it into two tokens of the data file.
bool IstLeerraum(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

int PruefeKriterium(std::string_view text) {
  int auf = 0;
  int zu = 0;
  int mal = 0;
  for (char c : text) {
    if (IstLeerraum(c)) return -1;
    if (c == '(') ++auf;
    if (c == ')') ++zu;
    if (c == '*') ++mal;
  }
  return mal + zu == 2 * auf ? 0 : -1;
}

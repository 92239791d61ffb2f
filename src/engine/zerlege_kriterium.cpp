// Reading an expression such as "1.35*(1+2)+1.50*(3)" into a factor per load case.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/lesung.h"
#include "store/kombi_daten.h"
#include "store/zahlen.h"

// The text is read from the left: digits and "." make up a pending number ("," is read as "."),
// "*" makes it the factor of the current term, "+" adds it as a member of the term, ")" adds it as
// the term's last member and closes the term; every other character is skipped. The terms count
// in order until the first one whose factor is 0, and within a term the members count until the
// first 0. There is no limit on the length of the text, the number of terms or members, or the
// size of a load-case number.
int CKombiDaten::ZerlegeKriterium(std::string_view text, CLesung& lesung) const {
  lesung.Leeren();
  std::vector<std::pair<int, double>> gelesen;  // in the order of the text
  std::string zahl;
  double faktor = 0.0;
  std::vector<int> mitglieder;

  // Adds the members of the term up to its first 0. Returns false when the factor is 0, which
  // ends the reading.
  auto schliesseTerm = [&]() {
    if (faktor == 0.0) return false;
    for (int lf : mitglieder) {
      if (lf == 0) break;
      gelesen.emplace_back(lf, faktor);
    }
    return true;
  };

  bool weiter = true;
  for (char c : text) {
    if ((c >= '0' && c <= '9') || c == '.') {
      zahl += c;
    } else if (c == ',') {
      zahl += '.';
    } else if (c == '*') {
      faktor = LeseZahlAnfang(zahl);
      zahl.clear();
    } else if (c == '+') {
      if (zahl.empty()) continue;
      mitglieder.push_back(LeseGanzzahlAnfang(zahl));
      zahl.clear();
    } else if (c == ')') {
      mitglieder.push_back(LeseGanzzahlAnfang(zahl));
      zahl.clear();
      weiter = schliesseTerm();
      if (!weiter) break;
      faktor = 0.0;
      mitglieder.clear();
    }
  }
  // A term left open at the end counts with the members it has taken so far.
  if (weiter) schliesseTerm();

  lesung.anzahl = static_cast<int>(gelesen.size());
  // The last term that names a load case gives its factor.
  std::stable_sort(gelesen.begin(), gelesen.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& e : gelesen) {
    if (!lesung.faktoren.empty() && lesung.faktoren.back().first == e.first) {
      lesung.faktoren.back().second = e.second;
    } else {
      lesung.faktoren.push_back(e);
    }
  }
  return lesung.anzahl;
}

// Cell texts as the collective grid may hold them, through ZerlegeKriterium, PruefeKriterium and
// the repeat test of a generation run. The input is lines: the first "s n" (system, and how many
// collectives the list already holds), then one collective per line, "label<TAB>expression" (no
// TAB: the whole line is the expression, with the label "KNSW").
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/erzeugungslauf.h"
#include "engine/lesung.h"
#include "fuzz_hilfe.h"
#include "store/kombi_daten.h"
#include "store/zahlen.h"

namespace {

using fuzz::Pruefe;

void PruefeLesung(const CLesung& lesung) {
  const auto& f = lesung.faktoren;
  Pruefe(lesung.anzahl >= static_cast<int>(f.size()), "fewer entries than load cases");
  Pruefe((lesung.anzahl == 0) == f.empty(), "entries without load cases");
  for (std::size_t i = 0; i < f.size(); ++i) {
    Pruefe(f[i].first >= 1, "load case below 1");
    Pruefe(i == 0 || f[i - 1].first < f[i].first, "load cases not ascending or twice");
    Pruefe(f[i].second != 0.0 && !std::isnan(f[i].second), "a zero factor is kept");
    Pruefe(lesung.Benannt(f[i].first) && lesung.Faktor(f[i].first) == f[i].second,
           "lookup disagrees with the list");
  }
}

bool GleicheFaktoren(const CLesung& a, const CLesung& b) { return a.faktoren == b.faktoren; }

// Equal load effects as the rule says it: every load case that either names within 0.01 (equal
// factors are, also two infinite ones).
bool GleicheWirkungNachRegel(const CLesung& a, const CLesung& b) {
  std::vector<int> lf;
  for (const auto& e : a.faktoren) lf.push_back(e.first);
  for (const auto& e : b.faktoren) lf.push_back(e.first);
  for (int l : lf) {
    const double x = a.Faktor(l), y = b.Faktor(l);
    if (!(x == y || std::fabs(x - y) <= 0.01)) return false;
  }
  return true;
}

int PruefeNachRegel(const std::string& text) {
  int auf = 0, zu = 0, mal = 0;
  for (char c : text) {
    if (fuzz::IstLeerraum(c)) return -1;
    auf += c == '(';
    zu += c == ')';
    mal += c == '*';
  }
  return mal + zu == 2 * auf ? 0 : -1;
}

// The reading of prefilled entry n (0-based): "1.00*(n + 1)", factor 1 on load case n + 1.
CLesung Vorab(int n) {
  CLesung l;
  l.faktoren.emplace_back(n + 1, 1.0);
  l.anzahl = 1;
  return l;
}

// A run of system s with the first vorab entries stored, as a driver's run would have them. Runs
// are kept for every multiple of kSchritt and copied; the rest is stored one by one, each
// Speichere checked. Every run writes the same texts to entries 0 to vorab - 1 of the store.
constexpr int kSchritt = 16;

CErzeugungsLauf VorabLauf(CKombiDaten& d, int s, int vorab) {
  static std::map<std::pair<int, int>, CErzeugungsLauf> laeufe;
  const int basis = GueltigesSystem(s) ? vorab / kSchritt * kSchritt : 0;
  auto it = laeufe.find({s, basis});
  if (it == laeufe.end()) {
    CErzeugungsLauf lauf(d, s);
    for (int n = 0; n < basis; ++n) {
      Pruefe(lauf.Speichere("1.00*(" + std::to_string(n + 1) + ")", "KNSW"), "a first entry refused");
    }
    it = laeufe.emplace(std::make_pair(s, basis), lauf).first;
  }
  CErzeugungsLauf lauf = it->second;
  for (int n = basis; n < vorab && GueltigesSystem(s); ++n) {
    Pruefe(lauf.Speichere("1.00*(" + std::to_string(n + 1) + ")", "KNSW"), "a first entry refused");
  }
  return lauf;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  fuzz::Meldungen().Leeren();
  std::vector<std::string> zeilen = fuzz::Teile(fuzz::AlsText(daten, groesse), '\n');
  const std::string& kopf = zeilen[0];
  const int s = LeseGanzzahlAnfang(kopf);
  const auto leer = kopf.find(' ');
  const int vorab = std::clamp(
      leer == std::string::npos ? 0 : LeseGanzzahlAnfang(kopf.substr(leer)), 0, kMaxKombi);

  // One store for the whole run: every input starts a generation run afresh, as a driver does,
  // with vorab distinct collectives stored first.
  static const auto d = std::make_unique<CKombiDaten>();
  CErzeugungsLauf lauf = VorabLauf(*d, s, vorab);
  const int ersteEigene = lauf.Anzahl();
  // The readings of the entries that this input's lines stored.
  std::vector<CLesung> eigene;

  for (std::size_t z = 1; z < zeilen.size(); ++z) {
    const std::string& zeile = zeilen[z];
    const auto tab = zeile.find('\t');
    const std::string label = tab == std::string::npos ? "KNSW" : zeile.substr(0, tab);
    const std::string text = tab == std::string::npos ? zeile : zeile.substr(tab + 1);

    CLesung lesung;
    const int anzahl = ZerlegeKriterium(text, lesung);
    Pruefe(anzahl == lesung.anzahl, "count and reading disagree");
    PruefeLesung(lesung);
    // Characters the reader does not know are skipped; a comma reads as a point.
    std::string bekannt;
    for (char c : text) {
      if ((c >= '0' && c <= '9') || c == '.' || c == '*' || c == '+' || c == ')') bekannt += c;
      if (c == ',') bekannt += '.';
    }
    CLesung ohneFremde;
    ZerlegeKriterium(bekannt, ohneFremde);
    Pruefe(GleicheFaktoren(lesung, ohneFremde) && anzahl == ohneFremde.anzahl,
           "an unknown character changed the reading");

    Pruefe(PruefeKriterium(text) == PruefeNachRegel(text), "PruefeKriterium");

    const int vorher = lauf.Anzahl();
    bool wiederholung = false;
    if (GueltigesSystem(s)) {
      // A prefilled entry puts 1 on its load case alone: only one that the reading names can
      // have equal load effects, so the rule is decided on those. GleicheWirkung is compared
      // with the rule on them and on the first and last prefilled entry.
      std::vector<int> kandidaten;
      for (const auto& e : lesung.faktoren) {
        if (e.first <= ersteEigene) kandidaten.push_back(e.first - 1);
      }
      if (ersteEigene > 0) kandidaten.insert(kandidaten.end(), {0, ersteEigene - 1});
      for (int n : kandidaten) {
        const CLesung gespeichert = Vorab(n);
        const bool gleich = GleicheWirkungNachRegel(gespeichert, lesung);
        Pruefe(GleicheWirkung(gespeichert.faktoren, lesung.faktoren) == gleich,
               "GleicheWirkung disagrees with the rule");
        if (label == "KNSW" && gleich) wiederholung = true;
      }
      for (int i = ersteEigene; i < vorher; ++i) {
        const CLesung& gespeichert = eigene[static_cast<std::size_t>(i - ersteEigene)];
        const bool gleich = GleicheWirkungNachRegel(gespeichert, lesung);
        Pruefe(GleicheWirkung(gespeichert.faktoren, lesung.faktoren) == gleich,
               "GleicheWirkung disagrees with the rule");
        if (d->m_KolNachw[s][i] == label && gleich) wiederholung = true;
      }
    }
    const bool grenzeVorher = lauf.GrenzeErreicht();
    const bool gespeichert = lauf.Speichere(text, label);
    Pruefe(gespeichert == (lauf.Anzahl() == vorher + 1), "result and count disagree");
    if (gespeichert) eigene.push_back(lesung);
    if (!GueltigesSystem(s) || wiederholung) {
      Pruefe(lauf.Anzahl() == vorher, "a repeat or a bad system was stored");
    } else if (vorher < kMaxKombi && !grenzeVorher) {
      Pruefe(lauf.Anzahl() == vorher + 1, "a new collective was not stored");
      Pruefe(d->m_KolText[s][vorher] == text && d->m_KolNachw[s][vorher] == label,
             "stored texts differ");
    } else {
      Pruefe(lauf.Anzahl() == vorher && lauf.GrenzeErreicht(), "stored beyond the table");
    }
  }
  Pruefe(fuzz::Meldungen().meldungen().empty(), "the engine showed a message");
  // The texts that the lines stored are freed again: each input then frees what it allocated.
  for (int i = ersteEigene; i < lauf.Anzahl(); ++i) {
    std::string().swap(d->m_KolText[s][i]);
    std::string().swap(d->m_KolNachw[s][i]);
  }
  return 0;
}

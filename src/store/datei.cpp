#include "store/datei.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "store/zahlen.h"

namespace {

bool IstLeerraum(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Reads the file token by token. A missing token (the file ended) leaves the target unchanged;
// a token of the wrong kind marks the whole file as refused.
class CTokenLeser {
 public:
  explicit CTokenLeser(std::FILE* f) : m_f(f) {}

  bool abgelehnt() const { return m_abgelehnt; }
  void Ablehnen() { m_abgelehnt = true; }

  void Ganzzahl(int& ziel) {
    auto token = Naechstes();
    if (!token) return;
    if (!LeseGanzzahlToken(*token, ziel)) m_abgelehnt = true;
  }

  void Real(double& ziel) {
    auto token = Naechstes();
    if (!token) return;
    if (!LeseRealToken(*token, ziel)) m_abgelehnt = true;
  }

  void Text(std::string& ziel) {
    auto token = Naechstes();
    if (token) ziel = std::move(*token);
  }

 private:
  std::optional<std::string> Naechstes() {
    if (m_abgelehnt) return std::nullopt;
    int c = std::getc(m_f);
    while (c != EOF && IstLeerraum(c)) c = std::getc(m_f);
    if (c == EOF) return std::nullopt;
    std::string token;
    while (c != EOF && !IstLeerraum(c)) {
      token += static_cast<char>(c);
      c = std::getc(m_f);
    }
    return token;
  }

  std::FILE* m_f;
  bool m_abgelehnt = false;
};

// Whether the reader reads the text back as exactly one token.
bool IstToken(const std::string& text) {
  return !text.empty() && std::none_of(text.begin(), text.end(), [](char c) {
    return IstLeerraum(static_cast<unsigned char>(c));
  });
}

bool ZaehlerPassen(const CKombiDaten& d, int s) {
  if (d.m_NEinw[s] < 0 || d.m_NLf[s] < 0) return false;
  if (d.m_NEinw[s] == 0) return true;
  return d.m_NEinw[s] <= kMaxEinw && d.m_NLf[s] <= kMaxLf;
}

void Zeile(std::string& aus, std::initializer_list<int> werte) {
  for (int w : werte) {
    aus += ' ';
    aus += FormatiereGanzzahl(w);
  }
  aus += '\n';
}

void Zeile(std::string& aus, const int* werte, int n) {
  for (int i = 0; i < n; ++i) {
    aus += ' ';
    aus += FormatiereGanzzahl(werte[i]);
  }
  aus += '\n';
}

}  // namespace

CDateiInhalt LeseDatei(CKombiDaten& daten, std::FILE* f) {
  CDateiInhalt inhalt;
  if (f == nullptr) {
    inhalt.summe = -1;
    return inhalt;
  }
  // Read into a scratch copy, so that a refused file changes nothing.
  auto d = std::make_unique<CKombiDaten>(daten);
  CTokenLeser leser(f);
  leser.Ganzzahl(d->m_Norm);
  for (int s = 0; s < kSysteme && !leser.abgelehnt(); ++s) {
    leser.Ganzzahl(d->m_NLf[s]);
    leser.Ganzzahl(d->m_NEinw[s]);
    leser.Ganzzahl(d->m_BeiwertGesetzt[s]);
    if (!ZaehlerPassen(*d, s)) leser.Ablehnen();
    if (leser.abgelehnt() || d->m_NEinw[s] <= 0) continue;
    const int nLf = d->m_NLf[s];
    const int nEinw = d->m_NEinw[s];
    for (int j = 0; j < nLf; ++j) leser.Ganzzahl(d->m_LfEinw[s][j]);
    for (int a = 0; a < nEinw; ++a) leser.Ganzzahl(d->m_Gruppe[s][a]);
    for (int a = 0; a < nEinw; ++a) leser.Ganzzahl(d->m_GammaArt[s][a]);
    for (int a = 0; a < nEinw; ++a) leser.Ganzzahl(d->m_PsiArt[s][a]);
    for (int k = 0; k < 7; ++k) leser.Ganzzahl(d->m_Nachweis[s][k]);
    for (int a = 0; a < nEinw; ++a) {
      for (int k = 0; k < kBeiwertSlots; ++k) leser.Real(d->m_Beiwert[k][s][a]);
    }
    leser.Ganzzahl(d->m_NKombe[s]);
    if (d->m_NKombe[s] < 0 || d->m_NKombe[s] > kMaxKombi) leser.Ablehnen();
    if (leser.abgelehnt()) continue;
    d->BildeLfListen(s);
    for (int n = 0; n < d->m_NKombe[s]; ++n) {
      leser.Text(d->m_KolNachw[s][n]);
      leser.Text(d->m_KolText[s][n]);
    }
    inhalt.koerper[s] = true;
    inhalt.summe += d->m_NKombe[s];
  }
  if (leser.abgelehnt()) {
    CDateiInhalt abgelehnt;
    abgelehnt.summe = -1;
    return abgelehnt;
  }
  daten = std::move(*d);
  return inhalt;
}

std::string DateiText(const CKombiDaten& d, int& summe) {
  std::string aus;
  summe = 0;
  Zeile(aus, {d.m_Norm});
  for (int s = 0; s < kSysteme; ++s) {
    if (d.m_NEinw[s] <= 0) {
      Zeile(aus, {d.m_NLf[s], d.m_NEinw[s], d.m_BeiwertGesetzt[s]});
      continue;
    }
    // A block body is written only as far as the tables go, with counts that say so, so that the
    // file always reads back in step.
    const int nLf = std::clamp(d.m_NLf[s], 0, kMaxLf);
    const int nEinw = std::min(d.m_NEinw[s], kMaxEinw);
    const int nKombe = std::clamp(d.m_NKombe[s], 0, kMaxKombi);
    Zeile(aus, {nLf, nEinw, d.m_BeiwertGesetzt[s]});
    Zeile(aus, d.m_LfEinw[s], nLf);
    Zeile(aus, d.m_Gruppe[s], nEinw);
    Zeile(aus, d.m_GammaArt[s], nEinw);
    Zeile(aus, d.m_PsiArt[s], nEinw);
    Zeile(aus, d.m_Nachweis[s], 7);
    for (int a = 0; a < nEinw; ++a) {
      for (int k = 0; k < kBeiwertSlots; ++k) {
        aus += ' ';
        aus += FormatiereSechsStellen(d.m_Beiwert[k][s][a]);
      }
      aus += '\n';
    }
    // A collective whose label or expression is no single token (an empty text, left by a file
    // that ended early, or one with white space inside) would shift every token after it: it
    // is left out, and the count says so. Such an entry is never a collective of the design code.
    std::vector<int> schreibbar;
    for (int n = 0; n < nKombe; ++n) {
      if (IstToken(d.m_KolNachw[s][n]) && IstToken(d.m_KolText[s][n])) schreibbar.push_back(n);
    }
    Zeile(aus, {static_cast<int>(schreibbar.size())});
    for (int n : schreibbar) {
      aus += ' ';
      aus += d.m_KolNachw[s][n];
      aus += ' ';
      aus += d.m_KolText[s][n];
      aus += '\n';
    }
    summe += static_cast<int>(schreibbar.size());
  }
  return aus;
}

int CKombiDaten::Lese(std::FILE* f) { return LeseDatei(*this, f).summe; }

int CKombiDaten::Schreibe(std::FILE* f) const {
  if (f == nullptr) return -1;
  int summe = 0;
  const std::string text = DateiText(*this, summe);
  if (std::fwrite(text.data(), 1, text.size(), f) != text.size() || std::ferror(f)) return -1;
  return summe;
}

// The exports of `lastmix export` (CSV with ',' and with ';', and JSON) of every system of any
// data file that the reader accepts. Each output is parsed back, by the rules of RFC 4180 and of
// JSON, and must give the stored labels and expressions (UTF-8) and, for every load case of the
// system, the factor with its sign that the host reads from the expression
// (LeseWieDasHauptprogramm), 0 where it names none.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/lesung.h"
#include "export_text.h"
#include "fuzz_hilfe.h"
#include "fuzz_speicher.h"
#include "kollektiv_liste.h"
#include "store/datei.h"
#include "store/kombi_daten.h"
#include "store/zeichensatz.h"

namespace {

using fuzz::Pruefe;

// ---- the expected factors ------------------------------------------------------------------

bool Ziffer(char c) { return c >= '0' && c <= '9'; }

// What the export must give for one load case (with nothing: any number).
struct CErwartung {
  std::optional<double> faktor;
};

// The factors the host reads from the expression (the module's host reading, which its own
// tests check against the rule): what every export must show, with its sign; 0 for a load case
// the expression does not name or a text that is no sum of terms.
std::vector<CErwartung> Erwartet(const std::string& text, int lastfaelle) {
  std::vector<CErwartung> e(static_cast<std::size_t>(lastfaelle));
  for (auto& x : e) x.faktor = 0.0;
  std::vector<std::pair<int, double>> faktoren;
  if (!LeseWieDasHauptprogramm(text, faktoren)) return e;
  for (const auto& [lf, faktor] : faktoren) {
    if (lf >= 1 && lf <= lastfaelle) e[static_cast<std::size_t>(lf - 1)].faktor = faktor;
  }
  return e;
}

// A number as written with up to 13 significant digits.
void PruefeFaktor(const std::optional<double>& gelesen, const CErwartung& e) {
  if (!e.faktor) return;
  double soll = *e.faktor;
  if (!std::isfinite(soll)) {
    Pruefe(!gelesen, "a factor beyond the range is not left empty");
    return;
  }
  Pruefe(gelesen.has_value(), "a factor is not a number");
  double ist = *gelesen;
  Pruefe(ist == soll || std::fabs(ist - soll) <= std::fabs(soll) * 1e-12,
         "a factor differs");
}

std::optional<double> Zahl(std::string text, bool dezimalKomma) {
  if (text.empty()) return std::nullopt;
  for (char& c : text) {
    if (dezimalKomma && c == ',') c = '.';
    if (!(Ziffer(c) || c == '.' || c == '-' || c == '+' || c == 'e')) return std::nullopt;
  }
  char* ende = nullptr;
  const double wert = std::strtod(text.c_str(), &ende);
  if (ende != text.c_str() + text.size()) return std::nullopt;
  return wert;
}

// ---- CSV -------------------------------------------------------------------------------------

// The records of a CSV text by RFC 4180, one after another: a field in double quotes may hold
// the separator, line ends and doubled quotes; records end with "\n". The fields of a record are
// read into the texts of the previous one, so that a long list costs no allocation per field.
class CCsvLeser {
 public:
  CCsvLeser(std::string_view t, char trenner) : m_t(t), m_trenner(trenner) {
    m_fehler = t.empty() || t.back() != '\n';
  }
  bool fehler() const { return m_fehler; }

  // The next record; false at the end of the text or when it breaks the rules.
  bool Naechster(std::vector<std::string>& satz) {
    if (m_fehler || m_i >= m_t.size()) return false;
    std::size_t k = 0;
    while (true) {
      if (k == satz.size()) satz.emplace_back();
      std::string& feld = satz[k++];
      feld.clear();
      if (!Feld(feld)) {
        m_fehler = true;
        return false;
      }
      if (m_t[m_i++] == '\n') break;
    }
    satz.resize(k);
    return true;
  }

 private:
  // One field, up to the separator or line end that follows it (m_i then points to it).
  bool Feld(std::string& feld) {
    const std::string_view t = m_t;
    if (m_i < t.size() && t[m_i] == '"') {
      ++m_i;
      while (true) {
        if (m_i >= t.size()) return false;
        if (t[m_i] == '"') {
          if (m_i + 1 < t.size() && t[m_i + 1] == '"') {
            feld += '"';
            m_i += 2;
            continue;
          }
          ++m_i;
          break;
        }
        feld += t[m_i++];
      }
      return m_i < t.size() && (t[m_i] == m_trenner || t[m_i] == '\n');
    }
    while (m_i < t.size() && t[m_i] != m_trenner && t[m_i] != '\n') {
      if (t[m_i] == '"' || t[m_i] == '\r') return false;
      feld += t[m_i++];
    }
    return m_i < t.size();
  }

  std::string_view m_t;
  char m_trenner;
  std::size_t m_i = 0;
  bool m_fehler = false;
};

// What one row of a system's list must give: label and expression in UTF-8, and the factors.
struct CZeileSoll {
  std::string nachweis;
  std::string text;
  std::vector<CErwartung> faktoren;
};

// A stored text in a CSV cell: as UTF-8, or (a cell that a spreadsheet would take for a formula)
// with a leading apostrophe.
bool GleicheZelle(const std::string& zelle, const std::string& soll) {
  if (zelle == soll) return true;
  return !soll.empty() && std::string_view("=+-@\t\r").find(soll[0]) != std::string_view::npos &&
         zelle.size() == soll.size() + 1 && zelle[0] == '\'' &&
         std::string_view(zelle).substr(1) == soll;
}

void PruefeCsv(const CKollektivListe& liste, const std::vector<CZeileSoll>& soll, char trenner) {
  const std::string text = ExportCsv(liste, trenner);
  CCsvLeser leser(text, trenner);
  std::vector<std::string> satz;
  const int n = liste.lastfaelle;
  Pruefe(leser.Naechster(satz), "the CSV has no header");
  Pruefe(static_cast<int>(satz.size()) == 3 + n && satz[0] == "Nr" && satz[1] == "Nachweis" &&
             satz[2] == "Bildungskriterium",
         "the CSV header");
  for (int lf = 1; lf <= n; ++lf) Pruefe(satz[2 + lf] == "LF " + std::to_string(lf), "CSV LF");
  std::size_t z = 0;
  for (; leser.Naechster(satz); ++z) {
    Pruefe(z < soll.size(), "the CSV has more rows than the list");
    Pruefe(static_cast<int>(satz.size()) == 3 + n, "a CSV row of the wrong width");
    Pruefe(satz[0] == std::to_string(z + 1), "CSV Nr");
    Pruefe(GleicheZelle(satz[1], soll[z].nachweis), "CSV label");
    Pruefe(GleicheZelle(satz[2], soll[z].text), "CSV expression");
    for (int lf = 1; lf <= n; ++lf) {
      PruefeFaktor(Zahl(satz[2 + lf], trenner == ';'), soll[z].faktoren[lf - 1]);
    }
  }
  Pruefe(!leser.fehler(), "the CSV does not parse");
  Pruefe(z == soll.size(), "the CSV has fewer rows than the list");
}

// ---- JSON ------------------------------------------------------------------------------------

struct CJson {
  enum class Art { Null, Bool, Zahl, Text, Liste, Objekt } art = Art::Null;
  double zahl = 0;
  std::string text;
  std::vector<CJson> liste;
  // The numbers of an array that holds only numbers and nulls (NaN for null): the rows' factors,
  // kept without a value object each.
  std::vector<double> zahlen;
  // The names of an object's members, in the order of werte; each points into the JSON text, or
  // for a name with escapes into the reader's decoded names.
  std::vector<std::string_view> namen;
  std::vector<CJson> werte;

  const CJson* Feld(std::string_view name) const {
    for (std::size_t i = 0; i < namen.size(); ++i) {
      if (namen[i] == name) return &werte[i];
    }
    return nullptr;
  }
};

// A JSON text by RFC 8259 (strings as UTF-8, escapes decoded). Nothing for a text that breaks it.
class CJsonLeser {
 public:
  explicit CJsonLeser(std::string_view t) : m_t(t) {}

  std::optional<CJson> Dokument() {
    CJson wert;
    if (!Wert(wert, 0)) return std::nullopt;
    Leer();
    if (m_i != m_t.size()) return std::nullopt;
    return wert;
  }

 private:
  void Leer() {
    while (m_i < m_t.size() && (m_t[m_i] == ' ' || m_t[m_i] == '\n' || m_t[m_i] == '\t' ||
                                m_t[m_i] == '\r')) {
      ++m_i;
    }
  }
  bool Wort(std::string_view w) {
    if (m_t.substr(m_i, w.size()) != w) return false;
    m_i += w.size();
    return true;
  }
  bool Wert(CJson& w, int tiefe) {
    if (tiefe > 16) return false;
    Leer();
    if (m_i >= m_t.size()) return false;
    const char c = m_t[m_i];
    if (c == '{') {
      w.art = CJson::Art::Objekt;
      w.namen.reserve(4);
      w.werte.reserve(4);
      ++m_i;
      Leer();
      if (Wort("}")) return true;
      while (true) {
        Leer();
        std::string_view name;
        if (!Name(name)) return false;
        Leer();
        if (!Wort(":")) return false;
        CJson feld;
        if (!Wert(feld, tiefe + 1)) return false;
        w.namen.push_back(name);
        w.werte.push_back(std::move(feld));
        Leer();
        if (Wort("}")) return true;
        if (!Wort(",")) return false;
      }
    }
    if (c == '[') {
      w.art = CJson::Art::Liste;
      w.zahlen.reserve(16);
      ++m_i;
      Leer();
      if (Wort("]")) return true;
      while (true) {
        Leer();
        const char e = m_i < m_t.size() ? m_t[m_i] : '\0';
        if (e == '-' || Ziffer(e) || e == 'n') {
          CJson skalar;
          if (!Wert(skalar, tiefe + 1)) return false;
          w.zahlen.push_back(skalar.art == CJson::Art::Zahl ? skalar.zahl : std::nan(""));
        } else {
          w.liste.emplace_back();
          if (!Wert(w.liste.back(), tiefe + 1)) return false;
        }
        if (!w.zahlen.empty() && !w.liste.empty()) return false;  // no such array in the schema
        Leer();
        if (Wort("]")) return true;
        if (!Wort(",")) return false;
      }
    }
    if (c == '"') {
      w.art = CJson::Art::Text;
      return Text(w.text);
    }
    if (Wort("null")) return true;
    if (Wort("true") || Wort("false")) {
      w.art = CJson::Art::Bool;
      return true;
    }
    return Zahl(w);
  }
  bool Zahl(CJson& w) {
    const std::size_t anfang = m_i;
    if (m_i < m_t.size() && m_t[m_i] == '-') ++m_i;
    if (m_i >= m_t.size() || !Ziffer(m_t[m_i])) return false;
    if (m_t[m_i] == '0') {
      ++m_i;
    } else {
      while (m_i < m_t.size() && Ziffer(m_t[m_i])) ++m_i;
    }
    if (m_i < m_t.size() && m_t[m_i] == '.') {
      ++m_i;
      if (m_i >= m_t.size() || !Ziffer(m_t[m_i])) return false;
      while (m_i < m_t.size() && Ziffer(m_t[m_i])) ++m_i;
    }
    if (m_i < m_t.size() && (m_t[m_i] == 'e' || m_t[m_i] == 'E')) {
      ++m_i;
      if (m_i < m_t.size() && (m_t[m_i] == '+' || m_t[m_i] == '-')) ++m_i;
      if (m_i >= m_t.size() || !Ziffer(m_t[m_i])) return false;
      while (m_i < m_t.size() && Ziffer(m_t[m_i])) ++m_i;
    }
    // The text goes on after the number (at least a NUL), so strtod stops at the number's end.
    w.art = CJson::Art::Zahl;
    w.zahl = std::strtod(m_t.data() + anfang, nullptr);
    return true;
  }
  bool Hex4(unsigned& wert) {
    if (m_t.size() - m_i < 4) return false;
    wert = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = m_t[m_i++];
      const int h = Ziffer(c) ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                         : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
      if (h < 0) return false;
      wert = wert * 16 + static_cast<unsigned>(h);
    }
    return true;
  }
  static void AlsUtf8(unsigned cp, std::string& aus) {
    if (cp < 0x80) {
      aus += static_cast<char>(cp);
    } else if (cp < 0x800) {
      aus += static_cast<char>(0xC0 | (cp >> 6));
      aus += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      aus += static_cast<char>(0xE0 | (cp >> 12));
      aus += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      aus += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      aus += static_cast<char>(0xF0 | (cp >> 18));
      aus += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      aus += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      aus += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  // A member's name: the text between the quotes when it holds no escape, else decoded.
  bool Name(std::string_view& name) {
    const std::size_t anfang = m_i + 1;
    const std::size_t ende = m_t.find_first_of("\"\\", anfang);
    if (m_i < m_t.size() && m_t[m_i] == '"' && ende != std::string_view::npos && m_t[ende] == '"') {
      name = m_t.substr(anfang, ende - anfang);
      for (char c : name) {
        if (static_cast<unsigned char>(c) < 0x20) return false;
      }
      m_i = ende + 1;
      return true;
    }
    m_namen.emplace_back();
    if (!Text(m_namen.back())) return false;
    name = m_namen.back();
    return true;
  }

  bool Text(std::string& aus) {
    if (!Wort("\"")) return false;
    while (true) {
      if (m_i >= m_t.size()) return false;
      const auto c = static_cast<unsigned char>(m_t[m_i++]);
      if (c == '"') return true;
      if (c < 0x20) return false;  // a control character must be escaped
      if (c != '\\') {
        aus += static_cast<char>(c);
        continue;
      }
      if (m_i >= m_t.size()) return false;
      const char e = m_t[m_i++];
      const std::string_view einfach = "\"\\/bfnrt";
      const std::string_view bedeutet = "\"\\/\b\f\n\r\t";
      if (const auto k = einfach.find(e); k != std::string_view::npos) {
        aus += bedeutet[k];
      } else if (e == 'u') {
        unsigned cp = 0;
        if (!Hex4(cp)) return false;
        if (cp >= 0xD800 && cp < 0xDC00) {
          unsigned tief = 0;
          if (!Wort("\\u") || !Hex4(tief) || tief < 0xDC00 || tief >= 0xE000) return false;
          cp = 0x10000 + ((cp - 0xD800) << 10) + (tief - 0xDC00);
        } else if (cp >= 0xDC00 && cp < 0xE000) {
          return false;
        }
        AlsUtf8(cp, aus);
      } else {
        return false;
      }
    }
  }

  std::string_view m_t;
  std::size_t m_i = 0;
  std::deque<std::string> m_namen;  // names with escapes, decoded; they stay where they are
};

bool IstGanzzahl(const CJson* w, double wert) {
  return w != nullptr && w->art == CJson::Art::Zahl && w->zahl == wert;
}

void PruefeJson(const CKombiDaten& d, int s, const CKollektivListe& liste,
                const std::vector<CZeileSoll>& soll) {
  const std::string text = ExportJson(d, liste);
  CJsonLeser leser(text);  // holds the decoded names that the document points to
  const auto json = leser.Dokument();
  Pruefe(json.has_value() && json->art == CJson::Art::Objekt, "the JSON does not parse");
  const CJson* schema = json->Feld("schema");
  Pruefe(schema != nullptr && schema->text == "lastmix-export/1", "JSON schema");
  const CJson* norm = json->Feld("bemessungsvorschrift");
  Pruefe(norm != nullptr && IstGanzzahl(norm->Feld("nummer"), d.m_Norm), "JSON code number");
  Pruefe(IstGanzzahl(json->Feld("system"), s), "JSON system");
  const int n = liste.lastfaelle;
  Pruefe(n == std::clamp(d.m_NLf[s], 0, kMaxLf) && IstGanzzahl(json->Feld("lastfaelle"), n),
         "JSON load-case count");
  const CJson* einw = json->Feld("einwirkung_je_lastfall");
  Pruefe(einw != nullptr && einw->liste.empty() && static_cast<int>(einw->zahlen.size()) == n,
         "JSON actions");
  for (int j = 0; j < n; ++j) {
    Pruefe(einw->zahlen[static_cast<std::size_t>(j)] == d.m_LfEinw[s][j],
           "JSON action of a load case");
  }
  const CJson* kollektive = json->Feld("kollektive");
  const int zeilen = static_cast<int>(soll.size());
  Pruefe(kollektive != nullptr && kollektive->art == CJson::Art::Liste &&
             static_cast<int>(kollektive->liste.size()) == zeilen,
         "the JSON list is not the stored list");
  for (int z = 0; z < zeilen; ++z) {
    const CJson& k = kollektive->liste[static_cast<std::size_t>(z)];
    Pruefe(IstGanzzahl(k.Feld("nr"), z + 1), "JSON nr");
    const CJson* nachweis = k.Feld("nachweis");
    const CJson* kriterium = k.Feld("bildungskriterium");
    Pruefe(nachweis != nullptr && nachweis->art == CJson::Art::Text &&
               nachweis->text == soll[static_cast<std::size_t>(z)].nachweis,
           "JSON label");
    Pruefe(kriterium != nullptr && kriterium->art == CJson::Art::Text &&
               kriterium->text == soll[static_cast<std::size_t>(z)].text,
           "JSON expression");
    const CJson* faktoren = k.Feld("faktoren");
    Pruefe(faktoren != nullptr && faktoren->liste.empty() &&
               static_cast<int>(faktoren->zahlen.size()) == n,
           "JSON factors");
    const std::vector<CErwartung>& erwartet = soll[static_cast<std::size_t>(z)].faktoren;
    for (int lf = 1; lf <= n; ++lf) {
      const double f = faktoren->zahlen[static_cast<std::size_t>(lf - 1)];
      PruefeFaktor(std::isnan(f) ? std::nullopt : std::optional<double>(f), erwartet[lf - 1]);
    }
  }
}

std::FILE* AlsDatei(const std::string& text) {
  if (text.empty()) return std::fopen("/dev/null", "r");
  return fmemopen(const_cast<char*>(text.data()), text.size(), "r");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  const std::string datei(fuzz::AlsText(daten, groesse));
  // A fresh store, as the command line starts; what the read wrote is set back afterwards.
  static const auto leer = std::make_unique<CKombiDaten>();
  static const auto d = std::make_unique<CKombiDaten>();
  std::FILE* f = AlsDatei(datei);
  Pruefe(f != nullptr, "no memory file");
  const CDateiInhalt inhalt = LeseDatei(*d, f);
  std::fclose(f);
  if (inhalt.summe < 0) return 0;
  for (int s = 0; s < kSysteme; ++s) {
    const CKollektivListe liste = LeseKollektivListe(*d, s);
    // The stored list, read from the store (not from the export's list): a system without
    // actions has none.
    std::vector<CZeileSoll> soll;
    const int zeilen = d->m_NEinw[s] > 0 ? std::clamp(d->m_NKombe[s], 0, kMaxKombi) : 0;
    for (int z = 0; z < zeilen; ++z) {
      soll.push_back({Utf8(d->m_KolNachw[s][z]), Utf8(d->m_KolText[s][z]),
                      Erwartet(d->m_KolText[s][z], liste.lastfaelle)});
    }
    PruefeCsv(liste, soll, ',');
    PruefeCsv(liste, soll, ';');
    PruefeJson(*d, s, liste, soll);
  }
  fuzz::StelleGelesenesWiederHer(*d, *leer, inhalt);
  return 0;
}

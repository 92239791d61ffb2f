// A small strict JSON reader for tests: what a program that takes over an export would accept.
// Throws std::runtime_error on anything that is not JSON (trailing commas, bad escapes, numbers
// outside the grammar, text after the value).
#pragma once

#include <charconv>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace testhilfe {

struct JsonWert {
  enum class Art { Null, Wahr, Falsch, Zahl, Text, Liste, Objekt };
  Art art = Art::Null;
  double zahl = 0.0;
  std::string zahlText;  // the number as written
  std::string text;      // UTF-8
  std::vector<JsonWert> liste;
  std::map<std::string, JsonWert> objekt;

  const JsonWert& operator[](const std::string& schluessel) const {
    auto it = objekt.find(schluessel);
    if (art != Art::Objekt || it == objekt.end()) {
      throw std::runtime_error("kein Schlüssel " + schluessel);
    }
    return it->second;
  }
  const JsonWert& operator[](size_t i) const {
    if (art != Art::Liste || i >= liste.size()) throw std::runtime_error("kein Element");
    return liste[i];
  }
};

class JsonLeser {
 public:
  static JsonWert Lies(std::string_view text) {
    JsonLeser leser(text);
    JsonWert wert = leser.Wert();
    leser.Leerraum();
    if (leser.m_pos != text.size()) leser.Fehler("Text nach dem Wert");
    return wert;
  }

 private:
  explicit JsonLeser(std::string_view text) : m_text(text) {}

  [[noreturn]] void Fehler(const std::string& was) const {
    throw std::runtime_error("JSON: " + was + " an Stelle " + std::to_string(m_pos));
  }
  void Leerraum() {
    while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t' ||
                                     m_text[m_pos] == '\n' || m_text[m_pos] == '\r')) {
      ++m_pos;
    }
  }
  char Zeichen() const { return m_pos < m_text.size() ? m_text[m_pos] : '\0'; }
  void Erwarte(char c) {
    if (Zeichen() != c) Fehler(std::string("erwartet ") + c);
    ++m_pos;
  }
  void Wort(std::string_view wort) {
    if (m_text.substr(m_pos, wort.size()) != wort) Fehler("unbekanntes Wort");
    m_pos += wort.size();
  }

  JsonWert Wert() {
    Leerraum();
    JsonWert w;
    switch (Zeichen()) {
      case '{': {
        w.art = JsonWert::Art::Objekt;
        ++m_pos;
        Leerraum();
        if (Zeichen() == '}') {
          ++m_pos;
          return w;
        }
        while (true) {
          Leerraum();
          std::string schluessel = Text();
          Leerraum();
          Erwarte(':');
          if (!w.objekt.emplace(schluessel, Wert()).second) Fehler("doppelter Schlüssel");
          Leerraum();
          if (Zeichen() == ',') {
            ++m_pos;
            continue;
          }
          Erwarte('}');
          return w;
        }
      }
      case '[': {
        w.art = JsonWert::Art::Liste;
        ++m_pos;
        Leerraum();
        if (Zeichen() == ']') {
          ++m_pos;
          return w;
        }
        while (true) {
          w.liste.push_back(Wert());
          Leerraum();
          if (Zeichen() == ',') {
            ++m_pos;
            continue;
          }
          Erwarte(']');
          return w;
        }
      }
      case '"':
        w.art = JsonWert::Art::Text;
        w.text = Text();
        return w;
      case 't':
        Wort("true");
        w.art = JsonWert::Art::Wahr;
        return w;
      case 'f':
        Wort("false");
        w.art = JsonWert::Art::Falsch;
        return w;
      case 'n':
        Wort("null");
        return w;
      default:
        w.art = JsonWert::Art::Zahl;
        Zahl(w);
        return w;
    }
  }

  // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
  void Zahl(JsonWert& w) {
    const size_t anfang = m_pos;
    auto ziffern = [this]() {
      size_t n = 0;
      while (Zeichen() >= '0' && Zeichen() <= '9') {
        ++m_pos;
        ++n;
      }
      return n;
    };
    if (Zeichen() == '-') ++m_pos;
    if (Zeichen() == '0') {
      ++m_pos;
    } else if (ziffern() == 0) {
      Fehler("keine Zahl");
    }
    if (Zeichen() == '.') {
      ++m_pos;
      if (ziffern() == 0) Fehler("keine Ziffer nach dem Punkt");
    }
    if (Zeichen() == 'e' || Zeichen() == 'E') {
      ++m_pos;
      if (Zeichen() == '+' || Zeichen() == '-') ++m_pos;
      if (ziffern() == 0) Fehler("kein Exponent");
    }
    w.zahlText = std::string(m_text.substr(anfang, m_pos - anfang));
    const auto ergebnis =
        std::from_chars(w.zahlText.data(), w.zahlText.data() + w.zahlText.size(), w.zahl);
    if (ergebnis.ec != std::errc()) Fehler("Zahl nicht lesbar");
  }

  static void AlsUtf8(std::uint32_t z, std::string& aus) {
    if (z < 0x80) {
      aus += static_cast<char>(z);
    } else if (z < 0x800) {
      aus += static_cast<char>(0xC0 | (z >> 6));
      aus += static_cast<char>(0x80 | (z & 0x3F));
    } else {
      aus += static_cast<char>(0xE0 | (z >> 12));
      aus += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
      aus += static_cast<char>(0x80 | (z & 0x3F));
    }
  }

  std::string Text() {
    Erwarte('"');
    std::string aus;
    while (true) {
      if (m_pos >= m_text.size()) Fehler("Text ohne Ende");
      const char c = m_text[m_pos++];
      if (c == '"') return aus;
      if (static_cast<unsigned char>(c) < 0x20) Fehler("Steuerzeichen im Text");
      if (c != '\\') {
        aus += c;
        continue;
      }
      const char e = Zeichen();
      ++m_pos;
      switch (e) {
        case '"':
          aus += '"';
          break;
        case '\\':
          aus += '\\';
          break;
        case '/':
          aus += '/';
          break;
        case 'b':
          aus += '\b';
          break;
        case 'f':
          aus += '\f';
          break;
        case 'n':
          aus += '\n';
          break;
        case 'r':
          aus += '\r';
          break;
        case 't':
          aus += '\t';
          break;
        case 'u': {
          if (m_pos + 4 > m_text.size()) Fehler("kurzes \\u");
          std::uint32_t z = 0;
          const auto ergebnis =
              std::from_chars(m_text.data() + m_pos, m_text.data() + m_pos + 4, z, 16);
          if (ergebnis.ec != std::errc() || ergebnis.ptr != m_text.data() + m_pos + 4) {
            Fehler("falsches \\u");
          }
          m_pos += 4;
          AlsUtf8(z, aus);
          break;
        }
        default:
          Fehler("unbekannte Folge \\");
      }
    }
  }

  std::string_view m_text;
  size_t m_pos = 0;
};

}  // namespace testhilfe

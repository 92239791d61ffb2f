#include "xlsx_leser.h"

#include <expat.h>
#include <zip.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "fuzz_hilfe.h"

namespace fuzz {
namespace {

// One part of the archive, whole.
bool LiesTeil(zip_t* archiv, const char* name, std::string& aus) {
  zip_stat_t info;
  zip_stat_init(&info);
  if (zip_stat(archiv, name, 0, &info) != 0 || (info.valid & ZIP_STAT_SIZE) == 0) return false;
  zip_file_t* teil = zip_fopen(archiv, name, 0);
  if (teil == nullptr) return false;
  aus.resize(info.size);
  const zip_int64_t gelesen = zip_fread(teil, aus.data(), info.size);
  zip_fclose(teil);
  return gelesen == static_cast<zip_int64_t>(info.size);
}

// A text as a reader shows it: every _xHHHH_ stands for the character HHHH (so that a text
// that holds such a sequence itself must write its underscore as _x005F_).
std::string OhneEscapes(const std::string& text) {
  std::string aus;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '_' && i + 6 < text.size() && text[i + 1] == 'x' && text[i + 6] == '_') {
      unsigned cp = 0;
      bool hex = true;
      for (std::size_t k = i + 2; k < i + 6; ++k) {
        const int h = HexZiffer(text[k]);
        hex = hex && h >= 0;
        cp = cp * 16 + static_cast<unsigned>(h < 0 ? 0 : h);
      }
      if (hex) {
        HaengeUtf8An(cp, aus);
        i += 6;
        continue;
      }
    }
    aus += text[i];
  }
  return aus;
}

// Names compared without a call, so that the fuzzer does not take them up as input words.
FUZZ_PRUEFCODE bool Ist(const char* a, const char* b) {
  for (; *a != '\0' && *a == *b; ++a, ++b) {
  }
  return *a == *b;
}

const char* Attribut(const XML_Char** attribute, const char* name) {
  for (int i = 0; attribute[i] != nullptr; i += 2) {
    if (Ist(attribute[i], name)) return attribute[i + 1];
  }
  return nullptr;
}

// What the handlers of both parts gather: the shared strings (text of <t> in <si>, phonetic
// runs left out), and the cells of the sheet.
struct CSammler {
  std::vector<std::string> strings;
  CXlsxBlatt* blatt = nullptr;
  bool fehler = false;

  std::string text;  // the character data of the <t> or <v> being read
  bool sammeln = false;
  int phonetisch = 0;  // depth inside <rPh>
  // The cell being read.
  bool inZelle = false;
  int zeile = 0, spalte = 0;
  std::string art;
  std::string wert;
  bool hatWert = false;
};

// "D12" as (11, 3).
bool LiesBezug(const char* bezug, int& zeile, int& spalte) {
  if (bezug == nullptr) return false;
  long s = 0, z = 0;
  const char* p = bezug;
  for (; *p >= 'A' && *p <= 'Z'; ++p) s = s * 26 + (*p - 'A' + 1);
  const char* ziffern = p;
  for (; *p >= '0' && *p <= '9'; ++p) z = z * 10 + (*p - '0');
  if (*p != '\0' || p == ziffern || s == 0 || z == 0 || s > 16384 || z > 1048576) return false;
  zeile = static_cast<int>(z - 1);
  spalte = static_cast<int>(s - 1);
  return true;
}

void XMLCALL Anfang(void* daten, const XML_Char* name, const XML_Char** attribute) {
  auto& s = *static_cast<CSammler*>(daten);
  if (Ist(name, "rPh")) ++s.phonetisch;
  if (Ist(name, "si") || Ist(name, "is")) s.text.clear();
  if (Ist(name, "t") && s.phonetisch == 0) s.sammeln = true;
  if (Ist(name, "c")) {
    s.inZelle = true;
    s.hatWert = false;
    s.wert.clear();
    const char* art = Attribut(attribute, "t");
    s.art = art == nullptr ? "n" : art;
    if (!LiesBezug(Attribut(attribute, "r"), s.zeile, s.spalte)) s.fehler = true;
  }
  if (Ist(name, "v") && s.inZelle) {
    s.text.clear();
    s.sammeln = true;
  }
}

void XMLCALL Ende(void* daten, const XML_Char* name) {
  auto& s = *static_cast<CSammler*>(daten);
  if (Ist(name, "rPh")) --s.phonetisch;
  if (Ist(name, "t") || Ist(name, "v")) s.sammeln = false;
  if (Ist(name, "si")) s.strings.push_back(OhneEscapes(s.text));
  if (Ist(name, "v") && s.inZelle) {
    s.wert = s.text;
    s.hatWert = true;
  }
  if (Ist(name, "is") && s.inZelle) {
    s.wert = OhneEscapes(s.text);
    s.hatWert = true;
  }
  if (!Ist(name, "c") || !s.inZelle) return;
  s.inZelle = false;
  if (s.blatt == nullptr || !s.hatWert) return;  // a cell with a format alone holds nothing
  CXlsxZelle zelle;
  if (Ist(s.art.c_str(), "n")) {
    zelle.zahl = true;
    zelle.text = s.wert;
  } else if (Ist(s.art.c_str(), "s")) {
    char* ende = nullptr;
    const unsigned long i = std::strtoul(s.wert.c_str(), &ende, 10);
    if (s.wert.empty() || *ende != '\0' || i >= s.strings.size()) {
      s.fehler = true;
      return;
    }
    zelle.text = s.strings[i];
  } else if (Ist(s.art.c_str(), "inlineStr") || Ist(s.art.c_str(), "str")) {
    zelle.text = s.wert;
  } else {
    s.fehler = true;
    return;
  }
  if (!s.blatt->emplace(std::make_pair(s.zeile, s.spalte), zelle).second) s.fehler = true;
}

void XMLCALL Zeichen(void* daten, const XML_Char* text, int laenge) {
  auto& s = *static_cast<CSammler*>(daten);
  if (s.sammeln) s.text.append(text, static_cast<std::size_t>(laenge));
}

bool Parse(const std::string& xml, CSammler& sammler) {
  XML_Parser parser = XML_ParserCreate("UTF-8");
  if (parser == nullptr) return false;
  XML_SetUserData(parser, &sammler);
  XML_SetElementHandler(parser, Anfang, Ende);
  XML_SetCharacterDataHandler(parser, Zeichen);
  const bool gut = XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), 1) == XML_STATUS_OK;
  XML_ParserFree(parser);
  return gut && !sammler.fehler;
}

}  // namespace

bool LiesErstesBlatt(std::string_view mappe, CXlsxBlatt& blatt, std::string& fehler) {
  blatt.clear();
  zip_error_t zfehler;
  zip_error_init(&zfehler);
  zip_source_t* quelle = zip_source_buffer_create(mappe.data(), mappe.size(), 0, &zfehler);
  if (quelle == nullptr) {
    fehler = "no zip source";
    return false;
  }
  zip_t* archiv = zip_open_from_source(quelle, ZIP_RDONLY | ZIP_CHECKCONS, &zfehler);
  if (archiv == nullptr) {
    zip_source_free(quelle);
    fehler = "no zip archive";
    return false;
  }
  std::string strings, blattXml;
  const bool teile = LiesTeil(archiv, "xl/worksheets/sheet1.xml", blattXml);
  // A workbook without texts has no shared strings.
  const bool mitStrings = LiesTeil(archiv, "xl/sharedStrings.xml", strings);
  zip_discard(archiv);
  if (!teile) {
    fehler = "no first sheet";
    return false;
  }
  CSammler sammler;
  if (mitStrings && !Parse(strings, sammler)) {
    fehler = "the shared strings do not parse";
    return false;
  }
  sammler.blatt = &blatt;
  if (!Parse(blattXml, sammler)) {
    fehler = "the first sheet does not parse";
    return false;
  }
  return true;
}

}  // namespace fuzz

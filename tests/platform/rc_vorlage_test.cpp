#include "platform/rc_vorlage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>
#include <map>

#include "../../res/resource.h"
#include "store/zeichensatz.h"

namespace plattform {
namespace {

// --- The module's own script ---------------------------------------------------------------

std::filesystem::path RcPfad() {
  return std::filesystem::path(LASTMIX_TEST_DATA).parent_path().parent_path() / "res" /
         "lastmix.rc";
}

const CRcVorlagen& LastmixRc() {
  static const CRcVorlagen vorlagen = [] {
    CRcVorlagen v;
    std::string fehler;
    EXPECT_TRUE(LeseRcDatei(RcPfad(), v, fehler)) << fehler;
    return v;
  }();
  return vorlagen;
}

std::string Bytes(const std::filesystem::path& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// The styles whose presence and absence the templates are checked for.
const char* const kGepruefteStile[] = {"WS_DISABLED",  "WS_TABSTOP", "WS_GROUP",
                                       "WS_BORDER",    "WS_VSCROLL", "WS_HSCROLL",
                                       "BS_MULTILINE", "BS_CENTER",  "SS_CENTER"};

struct CElement {
  int id;
  RcArt art;
  const char* klasse;
  std::string text;  // Windows-1252
  int x, y, breite, hoehe;
  std::vector<std::string> stile;  // of kGepruefteStile, those the control has
};

const std::vector<std::string> kGrid = {"WS_BORDER", "WS_VSCROLL", "WS_HSCROLL", "WS_TABSTOP"};
const std::vector<std::string> kKnopf = {"WS_TABSTOP"};
const std::vector<std::string> kMehrzeilig = {"WS_TABSTOP", "BS_MULTILINE"};
const std::vector<std::string> kStatisch = {"WS_GROUP"};
const std::vector<std::string> kGesperrt = {"WS_TABSTOP", "WS_DISABLED"};

constexpr RcArt kPush = RcArt::PushButton;
constexpr RcArt kDef = RcArt::DefPushButton;
constexpr RcArt kBox = RcArt::AutoCheckBox;
constexpr RcArt kLinks = RcArt::LText;

struct CVorlage {
  int id;
  std::string titel;
  int breite, hoehe;
  bool kontexthilfe;
  std::vector<CElement> elemente;  // in tab order
};

CVorlage Hauptdialog() {
  return {
      2001,
      "Lastkollektive",
      366,
      252,
      false,
      {
          {1, kDef, "Button", "OK\nNeue Daten Sichern", 7, 215, 77, 30, kMehrzeilig},
          {2, kPush, "Button", Cp1252("Abbrechen\n(alle Daten werden gelöscht)"), 282, 215, 77, 30,
           kMehrzeilig},
          {1085, RcArt::Control, "GXWnd", "Custom1", 27, 98, 308, 66, kGrid},
          {-1,
           RcArt::CText,
           "Static",
           Cp1252("ZUORDNUNG der LASTFÄLLE\nden EINWIRKUNGEN"),
           67,
           24,
           106,
           19,
           {"WS_GROUP", "SS_CENTER"}},
          {1061, RcArt::Control, "GXWnd", "Custom2", 175, 7, 91, 66, kGrid},
          {1062, kPush, "Button", "ERZEUGE EINSTUFUNG der EINWIRKUNGEN", 93, 78, 178, 14, kKnopf},
          {1143,
           kPush,
           "Button",
           Cp1252("Ermittlung der Kombinationen für"),
           119,
           171,
           158,
           34,
           {"WS_TABSTOP", "BS_MULTILINE", "BS_CENTER"}},
          {2000, kPush, "Button", "Abbrechen\n(alte Daten bleiben erhalten)", 144, 215, 77, 30,
           kMehrzeilig},
      }};
}

// The parts every code dialog shares.
const std::string kHinweis = Cp1252(
    "Nicht gewünschte Kollektive können gelöscht werden !\nDie Eingabezeilen unter "
    "\"Bildungskriterium\"\nkönnen editiert werden! (näheres --> F1)");
const std::string kGrundwerte = "mit den Grundwerten vorbelegen";
const std::string kErzeugen = "LASTKOLLEKTIVE ERZEUGEN";

CElement Ok() { return {1, kDef, "Button", "OK", 7, 273, 50, 14, kKnopf}; }
CElement Abbrechen() { return {2, kPush, "Button", "Abbrechen", 363, 273, 50, 14, kKnopf}; }
CElement Kollektive(int id) {
  return {id, RcArt::Control, "GXWnd", "Custom2", 188, 106, 212, 160, kGrid};
}
CElement Erzeugen(int id) {
  return {
      id, kPush, "Button", kErzeugen, 21, 214, 156, 13, {"WS_TABSTOP", "WS_GROUP", "BS_MULTILINE"}};
}
CElement Hinweis() { return {1099, kLinks, "Static", kHinweis, 21, 234, 154, 31, kStatisch}; }

CVorlage Din1045() {
  return {154,
          "DIN 1045",
          420,
          294,
          true,
          {
              Ok(),
              Abbrechen(),
              {1105, RcArt::Control, "GXWnd", "Custom1", 104, 29, 210, 72, kGrid},
              Kollektive(1106),
              Erzeugen(1101),
              {1102, kBox, "Button", "Knicksicherheitsnachweis", 21, 108, 160, 10, kKnopf},
              {1103, kBox, "Button", "Regelbemessung", 21, 120, 160, 10, kKnopf},
              {1104, kBox, "Button", Cp1252("Rißnachweis"), 21, 132, 160, 10, kKnopf},
              Hinweis(),
              {-1, kLinks, "Static", "SICHERHEITSBEIWERTE auf der EINWIRKUNGSSEITE", 52, 13, 186, 8,
               kStatisch},
              {1128, kPush, "Button", kGrundwerte, 256, 10, 128, 14, kKnopf},
          }};
}

// Ids of one code dialog of the family of DIN 1045-1: grids, buttons and the check boxes of the
// flags 0 to 6.
struct CFamilienIds {
  int dialog;
  const char* titel;
  int faktoren, kollektive, erzeugen, grundwerte;
  int flag[7];
  int kopfX, kopfY;
  bool sia;
};

CVorlage Familie(const CFamilienIds& ids) {
  const std::string texte[7] = {Cp1252("Tragfähigkeitsnachweis (GK'n)"),
                                Cp1252("Tragfähigkeitsnachweis (außerg. Situation)"),
                                Cp1252(ids.sia ? "Gebrauchstauglichkeit (ser,lang)"
                                               : "Gebrauchstauglichkeit (quasi-ständig)"),
                                Cp1252("Gebrauchstauglichkeit (häufig)"),
                                Cp1252("Gebrauchstauglichkeit (nicht häufig)"),
                                "Gebrauchstauglichkeit (selten)",
                                Cp1252("Soll gam G-inf berücksicktigt werden?")};
  const int y[7] = {126, 140, 154, 168, 182, 196, 112};
  auto box = [&](int f) {
    bool gesperrt = ids.sia && f >= 3 && f <= 5;
    return CElement{
        ids.flag[f], kBox, "Button", texte[f], 22, y[f], 160, 10, gesperrt ? kGesperrt : kKnopf};
  };
  return {ids.dialog,
          ids.titel,
          420,
          294,
          true,
          {
              Ok(),
              Abbrechen(),
              {ids.faktoren, RcArt::Control, "GXWnd", "Custom1", 21, 30, 378, 72, kGrid},
              Kollektive(ids.kollektive),
              Erzeugen(ids.erzeugen),
              box(0),
              box(2),
              box(3),
              box(4),
              box(1),
              Hinweis(),
              {-1, kLinks, "Static", "TEILSICHERHEITSBEIWERTE und KOMBINATIONSBEIWERTE", ids.kopfX,
               ids.kopfY, 211, 8, kStatisch},
              box(6),
              box(5),
              {ids.grundwerte, kPush, "Button", kGrundwerte, 270, 12, 128, 14, kKnopf},
          }};
}

std::vector<CVorlage> AlleVorlagen() {
  return {Hauptdialog(), Din1045(),
          Familie({155,
                   "DIN 1045-1",
                   1050,
                   1052,
                   1051,
                   1127,
                   {1094, 1098, 1095, 1096, 1097, 1101, 1100},
                   40,
                   14,
                   false}),
          Familie({158,
                   "EC2",
                   1114,
                   1115,
                   1116,
                   1129,
                   {1108, 1109, 1110, 1111, 1112, 1113, 1107},
                   24,
                   15,
                   false}),
          Familie({159,
                   "SIA 162",
                   1117,
                   1118,
                   1126,
                   1130,
                   {1120, 1121, 1122, 1123, 1124, 1125, 1119},
                   24,
                   16,
                   true})};
}

TEST(LastmixRc, HoldsTheFiveTemplatesInThisOrder) {
  std::vector<int> ids;
  for (const CRcDialogVorlage& d : LastmixRc().dialoge) ids.push_back(d.id);
  EXPECT_EQ(ids, (std::vector<int>{2001, 154, 155, 158, 159}));
}

TEST(LastmixRc, TemplatesMatchTheirLayoutControlByControl) {
  for (const CVorlage& soll : AlleVorlagen()) {
    SCOPED_TRACE("Vorlage " + std::to_string(soll.id));
    const CRcDialogVorlage* d = LastmixRc().Dialog(soll.id);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->titel, soll.titel);
    EXPECT_EQ(d->breite, soll.breite);
    EXPECT_EQ(d->hoehe, soll.hoehe);
    EXPECT_EQ(d->schrift, "MS Sans Serif");
    EXPECT_EQ(d->schriftGroesse, 8);
    for (const char* stil : {"WS_POPUP", "DS_MODALFRAME", "WS_CAPTION", "WS_SYSMENU"}) {
      EXPECT_TRUE(d->HatStil(stil)) << stil;
    }
    EXPECT_EQ(d->HatStil("DS_CONTEXTHELP") || d->HatStil("WS_EX_CONTEXTHELP"), soll.kontexthilfe);

    // The order of the template is the tab order: compare it as a whole first.
    std::vector<int> istIds, sollIds;
    for (const CRcSteuerelement& e : d->elemente) istIds.push_back(e.id);
    for (const CElement& e : soll.elemente) sollIds.push_back(e.id);
    ASSERT_EQ(istIds, sollIds);

    for (size_t i = 0; i < soll.elemente.size(); ++i) {
      const CElement& s = soll.elemente[i];
      const CRcSteuerelement& e = d->elemente[i];
      SCOPED_TRACE("Element " + std::to_string(i) + ", Id " + std::to_string(s.id));
      EXPECT_EQ(RcArtWort(e.art), std::string(RcArtWort(s.art)));
      EXPECT_EQ(e.klasse, s.klasse);
      EXPECT_EQ(e.text, s.text);
      EXPECT_EQ((std::vector<int>{e.x, e.y, e.breite, e.hoehe}),
                (std::vector<int>{s.x, s.y, s.breite, s.hoehe}));
      EXPECT_TRUE(e.HatStil("WS_CHILD") && e.HatStil("WS_VISIBLE"));
      for (const char* stil : kGepruefteStile) {
        bool soll_ = std::find(s.stile.begin(), s.stile.end(), stil) != s.stile.end();
        EXPECT_EQ(e.HatStil(stil), soll_) << stil;
      }
    }
  }
}

TEST(LastmixRc, TextsAreWindows1252Bytes) {
  const CRcDialogVorlage* haupt = LastmixRc().Dialog(2001);
  ASSERT_NE(haupt, nullptr);
  ASSERT_EQ(haupt->elemente.size(), 8u);
  EXPECT_EQ(haupt->elemente[3].text, "ZUORDNUNG der LASTF\xC4LLE\nden EINWIRKUNGEN");
  const CRcSteuerelement* hinweis = LastmixRc().Dialog(155)->Element(1099);
  ASSERT_NE(hinweis, nullptr);
  EXPECT_TRUE(hinweis->text.starts_with("Nicht gew\xFCnschte Kollektive"));
  EXPECT_NE(hinweis->text.find("\"Bildungskriterium\"\nk\xF6nnen"), std::string::npos);
  EXPECT_TRUE(hinweis->text.ends_with("werden! (n\xE4heres --> F1)"));

  // The file itself: Windows-1252, so no UTF-8 sequence of an umlaut anywhere.
  std::string datei = Bytes(RcPfad());
  ASSERT_FALSE(datei.empty());
  EXPECT_NE(datei.find("LASTF\xC4LLE"), std::string::npos);
  for (const char* utf8 : {"\xC3\x84", "\xC3\xA4", "\xC3\xB6", "\xC3\xBC", "\xC3\x9F"}) {
    EXPECT_EQ(datei.find(utf8), std::string::npos);
  }
  EXPECT_NE(datei.find("#pragma code_page(1252)"), std::string::npos);
}

TEST(LastmixRc, EveryMultiLineButtonTextHasAMultiLineButton) {
  for (const CRcDialogVorlage& d : LastmixRc().dialoge) {
    for (const CRcSteuerelement& e : d.elemente) {
      if (e.klasse == "Button" && e.text.find('\n') != std::string::npos) {
        EXPECT_TRUE(e.HatStil("BS_MULTILINE")) << d.id << "/" << e.id;
      }
    }
  }
}

TEST(LastmixRc, IdsHeaderServesCppAndTheScriptAlike) {
  // The same names, once through the C++ preprocessor and once through the reader.
  const std::map<std::string, int> namen = {{"IDD_LASTKOLLEKTIVE", IDD_LASTKOLLEKTIVE},
                                            {"IDD_DIN1045", IDD_DIN1045},
                                            {"IDD_DIN10451", IDD_DIN10451},
                                            {"IDD_EC2", IDD_EC2},
                                            {"IDD_SIA162", IDD_SIA162},
                                            {"IDC_STATIC", IDC_STATIC},
                                            {"IDC_HINWEIS", IDC_HINWEIS},
                                            {"IDC_DIN10451_SELTEN", IDC_DIN10451_SELTEN},
                                            {"IDC_DIN1045_ERZEUGEN", IDC_DIN1045_ERZEUGEN}};
  for (const auto& [name, wert] : namen) {
    auto it = LastmixRc().namen.find(name);
    ASSERT_NE(it, LastmixRc().namen.end()) << name;
    EXPECT_EQ(it->second, wert) << name;
  }
  EXPECT_EQ(IDD_LASTKOLLEKTIVE, 2001);
  EXPECT_EQ(IDC_STATIC, -1);
  const CRcDialogVorlage* sia = LastmixRc().Dialog(IDD_SIA162);
  ASSERT_NE(sia, nullptr);
  ASSERT_NE(sia->Element(IDC_SIA162_HAEUFIG), nullptr);
  EXPECT_EQ(sia->Element(IDC_SIA162_HAEUFIG)->idName, "IDC_SIA162_HAEUFIG");
}

// A damaged script never crashes the reader: a cut of the real file is read or refused with a
// message that names the file. The file is cut after every byte up to the end of the second
// template, which holds every statement form the file uses, and after every line from there on.
TEST(LastmixRc, EveryTruncationIsReadOrRefusedCleanly) {
  std::string text = Bytes(RcPfad());
  std::string header = Bytes(RcPfad().parent_path() / "resource.h");
  ASSERT_FALSE(text.empty());
  ASSERT_FALSE(header.empty());
  size_t zweite = text.find("IDD_DIN1045 DIALOGEX");
  ASSERT_NE(zweite, std::string::npos);
  size_t jedesByteBis = text.find("\nEND", zweite);
  ASSERT_NE(jedesByteBis, std::string::npos);
  RcLader lader = [&header](std::string_view) { return std::optional<std::string>(header); };
  size_t gelesen = 0;
  for (size_t n = 0; n <= text.size(); ++n) {
    if (n > jedesByteBis && n < text.size() && text[n] != '\n') continue;
    CRcVorlagen v;
    std::string fehler;
    if (LeseRcText(std::string_view(text).substr(0, n), "lastmix.rc", lader, v, fehler)) {
      ++gelesen;
    } else {
      ASSERT_EQ(fehler.rfind("lastmix.rc:", 0), 0u) << n << ": " << fehler;
      ASSERT_TRUE(v.dialoge.empty());
    }
  }
  EXPECT_GT(gelesen, 5u);
}

// --- The reader on small scripts ---------------------------------------------------------

bool Lies(const std::string& text, CRcVorlagen& v, std::string& fehler,
          const std::map<std::string, std::string>& dateien = {}) {
  RcLader lader = [&dateien](std::string_view name) -> std::optional<std::string> {
    auto it = dateien.find(std::string(name));
    if (it == dateien.end()) return std::nullopt;
    return it->second;
  };
  return LeseRcText(text, "t.rc", lader, v, fehler);
}

std::string EinElement(const std::string& zeile) {
  return "1 DIALOGEX 0, 0, 100, 50\nBEGIN\n    " + zeile + "\nEND\n";
}

TEST(RcLeser, ResolvesTheEscapesOfTexts) {
  struct Fall {
    const char* name;
    std::string geschrieben;  // as in the script, quotes included
    std::string text;
  };
  const Fall faelle[] = {
      {"line break", R"("OK\nNeue Daten")", "OK\nNeue Daten"},
      {"doubled quote", R"("unter ""Bildungskriterium"" hier")",
       "unter \"Bildungskriterium\" hier"},
      {"backslash quote", R"("unter \"B\"")", "unter \"B\""},
      {"backslash", R"("C:\\Daten")", "C:\\Daten"},
      {"tab and return", R"("a\tb\r")", "a\tb\r"},
      {"Windows-1252 bytes stay", "\"gr\xFC\xDF \xC4\"", "gr\xFC\xDF \xC4"},
      {"comment marks inside", R"("// /* --> F1")", "// /* --> F1"},
      {"empty", R"("")", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    CRcVorlagen v;
    std::string fehler;
    ASSERT_TRUE(Lies(EinElement("LTEXT " + f.geschrieben + ",-1,0,0,10,10"), v, fehler)) << fehler;
    ASSERT_EQ(v.dialoge.size(), 1u);
    ASSERT_EQ(v.dialoge[0].elemente.size(), 1u);
    EXPECT_EQ(v.dialoge[0].elemente[0].text, f.text);
  }
}

TEST(RcLeser, AppliesImpliedStylesAndNot) {
  struct Fall {
    const char* zeile;
    const char* klasse;
    std::vector<std::string> mit, ohne;
  };
  const Fall faelle[] = {
      {"PUSHBUTTON \"a\",5,0,0,1,1",
       "Button",
       {"WS_CHILD", "WS_VISIBLE", "WS_TABSTOP"},
       {"WS_GROUP"}},
      {"PUSHBUTTON \"a\",5,0,0,1,1,NOT WS_TABSTOP", "Button", {"BS_PUSHBUTTON"}, {"WS_TABSTOP"}},
      {"DEFPUSHBUTTON \"a\",5,0,0,1,1", "Button", {"BS_DEFPUSHBUTTON", "WS_TABSTOP"}, {}},
      {"AUTOCHECKBOX \"a\",5,0,0,1,1,WS_DISABLED",
       "Button",
       {"BS_AUTOCHECKBOX", "WS_TABSTOP", "WS_DISABLED"},
       {}},
      {"LTEXT \"a\",5,0,0,1,1", "Static", {"SS_LEFT", "WS_GROUP"}, {"WS_TABSTOP"}},
      {"CTEXT \"a\",5,0,0,1,1,NOT WS_GROUP | WS_TABSTOP",
       "Static",
       {"SS_CENTER", "WS_TABSTOP"},
       {"WS_GROUP"}},
      {"LTEXT \"a\",5,0,0,1,1,WS_TABSTOP | NOT WS_TABSTOP", "Static", {}, {"WS_TABSTOP"}},
      {"CONTROL \"a\",5,BUTTON,BS_AUTOCHECKBOX | WS_TABSTOP,0,0,1,1",
       "Button",
       {"BS_AUTOCHECKBOX", "WS_VISIBLE"},
       {"WS_BORDER"}},
      {"CONTROL \"Custom1\",5,\"GXWnd\",WS_BORDER,0,0,1,1,WS_EX_CLIENTEDGE, 77",
       "GXWnd",
       {"WS_BORDER", "WS_EX_CLIENTEDGE"},
       {"WS_TABSTOP"}},
      {"control \"a\",5,static,SS_CENTER,0,0,1,1", "Static", {"SS_CENTER"}, {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.zeile);
    CRcVorlagen v;
    std::string fehler;
    ASSERT_TRUE(Lies(EinElement(f.zeile), v, fehler)) << fehler;
    const CRcSteuerelement& e = v.dialoge.at(0).elemente.at(0);
    EXPECT_EQ(e.klasse, f.klasse);
    for (const std::string& s : f.mit) EXPECT_TRUE(e.HatStil(s)) << s;
    for (const std::string& s : f.ohne) EXPECT_FALSE(e.HatStil(s)) << s;
  }
}

TEST(RcLeser, ReadsDefinesOfIncludedHeaders) {
  const std::map<std::string, std::string> dateien = {
      {"r.h",
       "#ifndef R_H\r\n#define R_H\r\n#pragma once\r\n"
       "#ifndef IDC_STATIC\r\n#define IDC_STATIC (-1)\r\n#endif\r\n"
       "#define IDD_A 0x9A  // hex\r\n"
       "#define IDC_B 1101L\r\n"
       "#define IDC_ALIAS IDC_B\r\n"
       "#define MAKRO(x) ((x) + 1)\r\n"
       "/* a comment\r\n   over two lines */\r\n"
       "#ifdef NIE\r\n#define IDC_C 1\r\n#else\r\n#define IDC_C 2\r\n#endif\r\n"
       "#endif\r\n"}};
  const std::string rc =
      "#pragma code_page(1252)\r\n#include <windows.h>\r\n#include \"r.h\"\r\n"
      "#include \"r.h\"\r\n"
      "IDD_A DIALOGEX 0, 0, 10, 20\r\nSTYLE WS_POPUP | WS_CAPTION\r\nEXSTYLE WS_EX_CONTEXTHELP\r\n"
      "CAPTION \"T\"\r\nFONT 8, \"MS Sans Serif\", 0, 0, 0x1\r\nbegin\r\n"
      "  DEFPUSHBUTTON \"OK\",IDOK,1,2,3,4\r\n"
      "  PUSHBUTTON \"Nein\",IDC_ALIAS,-5,(6),7,8 // trailing comment\r\n"
      "  LTEXT \"x\",IDC_STATIC,0,0,1,1\r\n  LTEXT \"y\",IDC_STATIC,0,0,1,1\r\n"
      "  LTEXT \"z\",IDC_C,0,0,1,1\r\nend\r\n";
  CRcVorlagen v;
  std::string fehler;
  ASSERT_TRUE(Lies(rc, v, fehler, dateien)) << fehler;
  ASSERT_EQ(v.dialoge.size(), 1u);
  const CRcDialogVorlage& d = v.dialoge[0];
  EXPECT_EQ(d.id, 0x9A);
  EXPECT_EQ(d.idName, "IDD_A");
  EXPECT_EQ(d.titel, "T");
  EXPECT_EQ(d.schriftGroesse, 8);
  EXPECT_EQ(d.stile, (std::vector<std::string>{"WS_POPUP", "WS_CAPTION"}));
  EXPECT_TRUE(d.HatStil("WS_EX_CONTEXTHELP"));
  std::vector<int> ids;
  for (const CRcSteuerelement& e : d.elemente) ids.push_back(e.id);
  EXPECT_EQ(ids, (std::vector<int>{1, 1101, -1, -1, 2}));
  const CRcSteuerelement& nein = d.elemente[1];
  EXPECT_EQ(nein.idName, "IDC_ALIAS");
  EXPECT_EQ((std::vector<int>{nein.x, nein.y, nein.breite, nein.hoehe}),
            (std::vector<int>{-5, 6, 7, 8}));
  EXPECT_EQ(v.namen.at("IDC_STATIC"), -1);
  EXPECT_EQ(v.namen.count("MAKRO"), 0u);
  EXPECT_EQ(v.namen.count("R_H"), 0u);
}

TEST(RcLeser, RefusesMalformedScriptsWithAClearMessage) {
  struct Fall {
    const char* name;
    std::string text;
    std::string meldung;  // part of the message
  };
  const std::string kopf = "1 DIALOGEX 0, 0, 100, 50\nBEGIN\n";
  const Fall faelle[] = {
      {"unterminated text", kopf + "LTEXT \"abc,-1,0,0,1,1\nEND\n",
       "t.rc:3: Zeichenkette ohne schliessendes \""},
      {"unknown escape", EinElement(R"(LTEXT "a\qb",-1,0,0,1,1)"),
       "t.rc:3: unbekannte Escape-Sequenz \\q"},
      {"missing END", kopf + "LTEXT \"a\",-1,0,0,1,1\n", "t.rc:3: END der Dialogvorlage 1 fehlt"},
      {"missing BEGIN", "1 DIALOGEX 0, 0, 100, 50\n", "BEGIN erwartet, gefunden das Dateiende"},
      {"undefined control id", EinElement("LTEXT \"a\",IDC_FEHLT,0,0,1,1"),
       "t.rc:3: Id des Steuerelements: \"IDC_FEHLT\" ist nicht definiert"},
      {"undefined dialog id", "IDD_X DIALOGEX 0,0,1,1\nBEGIN\nEND\n",
       "t.rc:1: Id der Dialogvorlage: \"IDD_X\" ist nicht definiert"},
      {"define that is no number", "#define IDD_X foo\nIDD_X DIALOGEX 0,0,1,1\nBEGIN\nEND\n",
       "\"IDD_X\" ist keine Zahl"},
      {"unknown style", EinElement("PUSHBUTTON \"a\",5,0,0,1,1,BS_MULTILNE"),
       "t.rc:3: unbekannter Stil \"BS_MULTILNE\""},
      {"extended style as style", "1 DIALOGEX 0,0,1,1\nSTYLE WS_EX_CONTEXTHELP\nBEGIN\nEND\n",
       "t.rc:2: unbekannter Stil \"WS_EX_CONTEXTHELP\""},
      {"number as style", EinElement("PUSHBUTTON \"a\",5,0,0,1,1,0x10"), "Stil erwartet"},
      {"too few numbers", EinElement("LTEXT \"a\",-1,0,0,1"), "',' vor der Hoehe erwartet"},
      {"missing comma", EinElement("LTEXT \"a\" -1,0,0,1,1"), "',' vor der Id erwartet"},
      {"duplicate control id",
       kopf + "PUSHBUTTON \"a\",5,0,0,1,1\nPUSHBUTTON \"b\",5,0,0,1,1\nEND\n",
       "t.rc:4: Id 5 doppelt in Dialogvorlage 1"},
      {"duplicate template",
       EinElement("LTEXT \"a\",-1,0,0,1,1") + EinElement("LTEXT \"b\",-1,0,0,1,1"),
       "t.rc:5: Dialogvorlage 1 doppelt"},
      {"other resource", "1 MENU\nBEGIN\nEND\n", "Ressource MENU wird nicht unterstuetzt"},
      {"old DIALOG", "1 DIALOG 0,0,1,1\nBEGIN\nEND\n", "Ressource DIALOG wird nicht unterstuetzt"},
      {"other control", EinElement("GROUPBOX \"a\",-1,0,0,1,1"),
       "Steuerelement GROUPBOX wird nicht unterstuetzt"},
      {"other dialog statement", "1 DIALOGEX 0,0,1,1\nMENU 5\nBEGIN\nEND\n",
       "Angabe MENU wird nicht unterstuetzt"},
      {"other code page", "#pragma code_page(65001)\n", "t.rc:1: nur #pragma code_page(1252)"},
      {"missing include", "\n#include \"fehlt.h\"\n",
       "t.rc:2: #include \"fehlt.h\": Datei nicht gefunden"},
      {"#if", "#if 1\n#endif\n", "#if wird nicht unterstuetzt"},
      {"missing #endif", "#ifdef X\n", "#endif fehlt"},
      {"#endif alone", "#endif\n", "t.rc:1: #endif ohne #ifdef"},
      {"second #else", "#ifdef X\n#else\n#else\n#endif\n", "t.rc:3: zweites #else"},
      {"unknown directive", "#error nein\n", "unbekannte Praeprozessorzeile #error"},
      {"unterminated comment", "1 DIALOGEX 0,0,1,1 /* offen\n\n", "t.rc:1: Kommentar /* ohne */"},
      {"number too large", EinElement("LTEXT \"a\",-1,99999999999,0,1,1"), "Zahl zu gross"},
      {"coordinate out of range", EinElement("LTEXT \"a\",-1,40000,0,1,1"),
       "x 40000 ausserhalb von -32768 bis 32767"},
      {"negative width", EinElement("LTEXT \"a\",-1,0,0,-1,1"), "Breite -1 ausserhalb"},
      {"template id 0", "0 DIALOGEX 0,0,1,1\nBEGIN\nEND\n", "Id der Dialogvorlage 0 ausserhalb"},
      {"byte outside a text", "1 DIALOGEX 0,0,1,1\n\xE4\n",
       "t.rc:2: unerwartetes Zeichen Byte 0xE4"},
      {"open parenthesis", EinElement("LTEXT \"a\",-1,(0,0,1,1"), "')' fehlt"},
      {"redefined name", "#define A 1\n#define A 2\n", "t.rc:2: #define A: schon mit anderem Wert"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    CRcVorlagen v;
    v.dialoge.emplace_back();
    std::string fehler;
    EXPECT_FALSE(Lies(f.text, v, fehler));
    EXPECT_NE(fehler.find(f.meldung), std::string::npos) << fehler;
    EXPECT_TRUE(v.dialoge.empty());
  }
}

TEST(RcLeser, ErrorsInAHeaderNameTheHeader) {
  struct Fall {
    const char* name;
    std::map<std::string, std::string> dateien;
    std::string meldung;
  };
  const Fall faelle[] = {
      {"code in a header", {{"r.h", "#define A 1\nint a;\n"}}, "r.h:2: in einer eingebundenen"},
      {"header includes itself", {{"r.h", "#include \"r.h\"\n"}}, "zu tief verschachtelt"},
      {"open #ifndef in a header", {{"r.h", "#ifndef R_H\n#define R_H\n"}}, "r.h:3: #endif fehlt"},
      {"header closing the script's #ifdef", {{"r.h", "#endif\n"}}, "r.h:1: #endif ohne #ifdef"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    CRcVorlagen v;
    std::string fehler;
    EXPECT_FALSE(Lies("#ifndef NIE\n#include \"r.h\"\n#endif\n", v, fehler, f.dateien));
    EXPECT_NE(fehler.find(f.meldung), std::string::npos) << fehler;
  }
}

TEST(RcLeser, AnEmptyScriptHoldsNoTemplates) {
  CRcVorlagen v;
  std::string fehler;
  EXPECT_TRUE(Lies("// nothing\n\n#pragma code_page(1252)\n", v, fehler)) << fehler;
  EXPECT_TRUE(v.dialoge.empty());
}

TEST(RcLeser, AMissingFileIsReported) {
  CRcVorlagen v;
  std::string fehler;
  EXPECT_FALSE(LeseRcDatei(RcPfad().parent_path() / "fehlt.rc", v, fehler));
  EXPECT_NE(fehler.find("fehlt.rc: Datei kann nicht gelesen werden"), std::string::npos);
}

// --- Dialog units ------------------------------------------------------------------------

TEST(DialogEinheiten, ConvertWithTheBaseUnitsOfTheTemplateFont) {
  struct Fall {
    int einheiten, pixelX, pixelY;
  };
  const Fall faelle[] = {
      {0, 0, 0},    {1, 2, 2},      {2, 3, 3},       {4, 6, 7},       {7, 11, 11},
      {14, 21, 23}, {50, 75, 81},   {215, 323, 349}, {294, 441, 478}, {420, 630, 683},
      {-1, -2, -2}, {-7, -11, -11}, {-4, -6, -7},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(DialogEinheitenZuPixelX(f.einheiten), f.pixelX) << f.einheiten;
    EXPECT_EQ(DialogEinheitenZuPixelY(f.einheiten), f.pixelY) << f.einheiten;
  }
}

TEST(DialogEinheiten, MulDivRoundsHalfAwayFromZeroAndFailsWithMinusOne) {
  struct Fall {
    int zahl, mal, durch, ergebnis;
  };
  const Fall faelle[] = {
      {5, 1, 2, 3},         {-5, 1, 2, -3},      {5, 1, -2, -3},           {-5, -1, 2, 3},
      {1, 1, 3, 0},         {2, 1, 3, 1},        {-2, 1, 3, -1},           {7, 6, 4, 11},
      {1, 1, 0, -1},        {INT_MAX, 2, 1, -1}, {INT_MAX, 2, 2, INT_MAX}, {INT_MIN, 1, 1, INT_MIN},
      {INT_MIN, -1, 1, -1},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(MulDiv(f.zahl, f.mal, f.durch), f.ergebnis)
        << f.zahl << " * " << f.mal << " / " << f.durch;
  }
}

}  // namespace
}  // namespace plattform

/*
 * Runs lastmix report on generated examples and small hand-written files and checks the HTML it
 * writes, then prints that HTML to PDF and checks the paper result. Bericht prepares a page by
 * copying the data file into a temporary folder, running generate on the copy and then report. The
 * print tests pass its html through DruckeAlsPdf, read the PDF back with pdfinfo and pdftotext,
 * and hand the word boxes from WoerterMitLage to PruefeSatzspiegel. They begin with
 * BRAUCHT_PROGRAMME, before any file is made.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "lastmix_version.h"
#include "support/prozess.h"
#include "support/temp_datei.h"

namespace {

using testhilfe::Lastmix;
using testhilfe::LeseDateiText;
using testhilfe::Shell;

const std::string kDaten = LASTMIX_TEST_DATA;
const std::string kBeispiele = std::string(LASTMIX_TEST_DATA) + "/../../examples";

size_t Anzahl(const std::string& text, const std::string& teil) {
  size_t n = 0;
  // The search resumes one character after the last hit, so overlapping matches count too: "aa"
  // occurs twice in "aaa".
  for (size_t pos = text.find(teil); pos != std::string::npos; pos = text.find(teil, pos + 1)) ++n;
  return n;
}

// A generated copy of an example, with its report next to it.
struct Bericht {
  // Has to stay the first member: members are initialised in declaration order, and datei and html
  // are built from it.
  testhilfe::TempOrdner ordner;
  std::string datei;
  std::string html;
  testhilfe::Lauf lauf;

  explicit Bericht(const std::string& quelle, bool erzeugen = true)
      : datei(ordner.Datei(std::filesystem::path(quelle).filename().string())),
        html(ordner.Datei("bericht.html")) {
    // generate changes the file it is given, so it works on a copy and the example itself stays
    // without combinations.
    std::filesystem::copy_file(quelle, datei);
    if (erzeugen) {
      auto erzeugt = Lastmix("generate " + Shell(datei));
      // EXPECT, because the fatal gtest macros return from the enclosing function and cannot be
      // used in a constructor. After a failure the report still runs.
      EXPECT_EQ(erzeugt.status, 0) << erzeugt.fehler;
    }
    // The result is only stored here; a test asserts lauf.status before it reads the page through
    // Text().
    lauf = Lastmix("report " + Shell(datei) + " -o " + Shell(html));
  }
  std::string Text() const { return LeseDateiText(html); }
};

TEST(BefehlReport, InhaltDesBerichts) {
  Bericht bericht(kBeispiele + "/buero_ec2/buero_ec2.lmx");
  ASSERT_EQ(bericht.lauf.status, 0) << bericht.lauf.fehler;
  EXPECT_EQ(bericht.lauf.aus, "");
  // The summary goes to the error stream even on success. The 445 is the sum over the
  // verifications of this example: 230 + 72 + 4 + 24 + 115.
  EXPECT_EQ(bericht.lauf.fehler, "lastmix report: \"" + bericht.datei + "\" -> \"" + bericht.html +
                                     "\": 1 System, 445 Lastkollektive.\n");
  const std::string html = bericht.Text();

  // UTF-8, German, with the four tables of system 0 and the empty systems named.
  EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(html.find("<html lang=\"de\">"), std::string::npos);
  for (const char* teil :
       {"<h3>Lastfälle und Einwirkungen</h3>", "<h3>Teilsicherheits- und Kombinationsbeiwerte</h3>",
        "<h3>Nachweise</h3>", "<h3>Lastkollektive</h3>", "Bemessungsvorschrift</th><td>EC2",
        "<th>Teilsicherheitsbeiwerte für</th>", "<th class=\"zahl\">gam G<br>inf</th>",
        "Systeme ohne Einwirkungen", "System 1: 0 Lastfälle"}) {
    EXPECT_NE(html.find(teil), std::string::npos) << teil;
  }
  // The example has 10 load cases, which fit into one collective table. An eleventh would open a
  // further table and raise this count.
  EXPECT_EQ(Anzahl(html, "<table"), 5u);  // head, actions, factors, verifications, collectives
  // The classification and factors of action 3 (snow) as the factor grid shows them.
  EXPECT_NE(html.find("<tr><td class=\"zahl\">3</td><td>5</td><td>Verk.2 add</td><td>veränd.  "
                      "Einw. Qk</td><td>Schnee bis zu NN +1000</td></tr>"),
            std::string::npos);
  // These factors reappear in the generated expressions: as accompanying action the snow (load
  // case 5) enters the fundamental combinations with 1.50 * 0.50 = 0.75, and as leading action the
  // quasi-permanent ones with 0.20.
  EXPECT_NE(html.find("<tr><td class=\"zahl\">3</td><td>5</td><td class=\"zahl\">---</td><td "
                      "class=\"zahl\">---</td><td class=\"zahl\">---</td><td "
                      "class=\"zahl\">1.50</td><td class=\"zahl\">0.50</td><td "
                      "class=\"zahl\">0.20</td><td class=\"zahl\">---</td></tr>"),
            std::string::npos);
  // Each verification with its label and count.
  EXPECT_NE(html.find("<tr><td>Tragfähigkeitsnachweis (außerg. Situation)</td><td>Ed,i(2)</td>"
                      "<td class=\"zahl\">72</td></tr>"),
            std::string::npos);
  // Every collective is a row; the last one with its factors.
  EXPECT_EQ(Anzahl(html, "<tr><td class=\"zahl\">"), 6u + 6u + 445u);
  // A wbr element after each plus sign lets a long expression wrap there. The cells after the
  // expression are load cases 1 to 5: 1.00, 1.00, 0.30, 0.30 and an empty one, as load case 5 is
  // not in the expression.
  EXPECT_NE(html.find("<tr><td class=\"zahl\">445</td><td>Ed,i(2)</td><td class=\"ausdruck\">"
                      "<span>1.00*(1+</span><wbr><span>2)+</span><wbr><span>0.50*(9)+</span><wbr>"
                      "<span>0.30*(3+</span><wbr><span>4)</span></td><td class=\"zahl\">1.00</td>"
                      "<td class=\"zahl\">1.00</td><td class=\"zahl\">0.30</td><td "
                      "class=\"zahl\">0.30</td><td class=\"zahl\"></td>"),
            std::string::npos);

  // Self-contained: nothing is fetched, nothing runs.
  for (const char* verboten :
       {"http:", "https:", "//", "<script", "<link", "<img", "@import", "url(", "src="}) {
    // The whole page is searched, visible text included, so even a harmless double slash in a
    // label or style rule would fail here.
    EXPECT_EQ(html.find(verboten), std::string::npos) << verboten;
  }
}

TEST(BefehlReport, JederTextWirdMaskiert) {
  testhilfe::TempOrdner ordner;
  const std::string datei = ordner.Datei("p<&>.lmx");
  // Markup sits in the file name, in a label and in both expressions, so that each of these ways
  // into the page is covered.
  testhilfe::SchreibeDatei(datei,
                           " 2\n 2 2 0\n 1 2\n 0 1\n 0 1\n 0 1\n 1 0 0 0 0 0 0\n"
                           " 0 0 0 0 0 0 0\n 0 0 0 0 0 0 0\n 2\n"
                           " <b>\"Ed'&amp; 1.00*(1)+<i>2.00*(2)\n Ed,a 1.00*(1)</td>\n"
                           " 0 0 0\n 0 0 0\n 0 0 0\n");
  const std::string html = ordner.Datei("bericht.html");
  auto lauf = Lastmix("report " + Shell(datei) + " -o " + Shell(html));
  ASSERT_EQ(lauf.status, 0) << lauf.fehler;
  const std::string text = LeseDateiText(html);
  // The report itself uses no b or i elements, so a hit could only be text that was copied
  // unescaped.
  EXPECT_EQ(text.find("<b>"), std::string::npos);
  EXPECT_EQ(text.find("<i>"), std::string::npos);
  EXPECT_EQ(text.find("</td>\n"), std::string::npos);
  // The label already contains an entity. Its ampersand has to be escaped once more, or the
  // browser would show a bare ampersand instead of the characters in the file.
  EXPECT_NE(text.find("&lt;b&gt;&quot;Ed&#39;&amp;amp;"), std::string::npos);
  EXPECT_NE(text.find("&lt;i&gt;2.00*(2)"), std::string::npos);
  EXPECT_NE(text.find("1.00*(1)&lt;/td&gt;"), std::string::npos);
  EXPECT_NE(text.find("p&lt;&amp;&gt;.lmx"), std::string::npos);
  // A label that no verification produces is listed by itself.
  EXPECT_NE(text.find("(nicht angewählt)</td><td>&lt;b&gt;"), std::string::npos);
}

// The factor matrix shows the factors as the host reads them: with their sign, and every term
// counting, also after one whose factor is 0.
TEST(BefehlReport, FaktorenMitVorzeichen) {
  testhilfe::TempOrdner ordner;
  const std::string html = ordner.Datei("bericht.html");
  auto lauf =
      Lastmix("report " + Shell(kDaten + "/export_sonderfaelle.lmx") + " -o " + Shell(html));
  ASSERT_EQ(lauf.status, 0) << lauf.fehler;
  const std::string text = LeseDateiText(html);
  const std::string z = "<td class=\"zahl\">";
  EXPECT_NE(text.find(z + "6</td><td>Ed,a</td><td class=\"ausdruck\">"), std::string::npos);
  // The row ends right after the third cell, which ties the matrix to three load-case columns and
  // the -0.50 to load case 3.
  EXPECT_NE(text.find("</span></td>" + z + "1.35</td>" + z + "1.35</td>" + z + "-0.50</td></tr>"),
            std::string::npos);
  // A load case without a factor leaves its cell empty, and the columns after it keep their
  // places.
  EXPECT_NE(text.find("</span></td>" + z + "1.35</td>" + z + "</td>" + z + "1.50</td></tr>"),
            std::string::npos);
}

TEST(BefehlReport, FalscherAufrufUndNichtSchreibbar) {
  testhilfe::TempOrdner ordner;
  const std::string datei = ordner.Datei("p.lmx");
  std::filesystem::copy_file(kDaten + "/zwei_systeme.lmx", datei);
  // Kept for the comparison after the loop: two of the calls name the data file as their own
  // output, once as ./p.lmx.
  const std::string inhalt = LeseDateiText(datei);
  // The statuses separate the causes: 64 for a wrong call, 2 for input that cannot be read, 7 for
  // output that cannot be written.
  struct Fall {
    std::string argumente;
    int status;
    std::string imFehlertext;
  } faelle[] = {
      {"report " + Shell(datei), 64, "-o BERICHT.html fehlt"},
      {"report " + Shell(datei) + " -o", 64, "-o braucht einen Dateinamen"},
      {"report -o x.html", 64, "keine Datei"},
      {"report " + Shell(datei) + " -o " + Shell(datei), 64, "würde die Datendatei"},
      {"report " + Shell(datei) + " -o " + Shell(ordner.Datei("./p.lmx")), 64,
       "würde die Datendatei"},
      {"report " + Shell(ordner.Datei("fehlt.lmx")) + " -o " + Shell(ordner.Datei("b.html")), 2,
       "fehlt.lmx"},
      {"report " + Shell(datei) + " -o " + Shell(ordner.Datei("kein/ordner/b.html")), 7,
       "kann nicht geschrieben werden"},
  };
  for (const auto& f : faelle) {
    auto lauf = Lastmix(f.argumente);
    EXPECT_EQ(lauf.status, f.status) << f.argumente;
    EXPECT_NE(lauf.fehler.find(f.imFehlertext), std::string::npos) << lauf.fehler;
  }
  EXPECT_EQ(LeseDateiText(datei), inhalt);
  // b.html was the output of the call with the missing input, so a failed read must not leave even
  // an empty report behind.
  EXPECT_FALSE(std::filesystem::exists(ordner.Datei("b.html")));
}

// ---- the printed page, rendered by headless Chromium -------------------------------------------

bool Vorhanden(const std::string& programm) {
  // command -v is a shell builtin, which works here because std::system hands its string to the
  // shell. The name is inserted unquoted and has to be a plain word.
  return std::system(("command -v " + programm + " >/dev/null 2>&1").c_str()) == 0;
}

// Chromium and poppler-utils come with ./dev test; outside CI a missing one skips the test.
#define BRAUCHT_PROGRAMME()                                      \
  do {                                                           \
    for (const char* p : {"chromium", "pdftotext", "pdfinfo"}) { \
      if (Vorhanden(p)) continue;                                \
      if (std::getenv("CI") != nullptr) FAIL() << p << " fehlt"; \
      GTEST_SKIP() << p << " fehlt (./dev test installiert es)"; \
    }                                                            \
  } while (false)

// Prints the page to PDF as a browser does, without a display and without any network.
testhilfe::Lauf DruckeAlsPdf(const testhilfe::TempOrdner& ordner, const std::string& html,
                             const std::string& pdf) {
  // The leading 120 belongs to timeout: a browser that hangs is ended after two minutes and gives
  // a nonzero status. The profile lies in the test's folder, apart from a user's own. The
  // browser's header and footer are off, so page numbers found in the PDF come from the report's
  // own styles.
  std::string argumente =
      "120 chromium --headless --disable-gpu --no-first-run "
      "--disable-background-networking --disable-component-update "
      "--disable-sync --no-pdf-header-footer --user-data-dir=" +
      Shell(ordner.Datei("profil"));
  // Chromium refuses to start its sandbox as root, which is the usual user in a container.
  if (geteuid() == 0) argumente += " --no-sandbox";
  argumente += " --print-to-pdf=" + Shell(pdf) + " " + Shell("file://" + html);
  return testhilfe::Starte("timeout", argumente);
}

// One word box as pdftotext reports it. y grows downwards, so yMax - yMin is the height.
// WoerterMitLage fills the fields by position, so their order matters.
struct Wort {
  double xMin, yMin, xMax, yMax;
  std::string text;
};

// The words of each page with their boxes, in points from the page's top left corner.
std::vector<std::vector<Wort>> WoerterMitLage(const std::string& pdf,
                                              const testhilfe::TempOrdner& ordner) {
  const std::string aus = ordner.Datei("lage.html");
  testhilfe::Starte("pdftotext", "-bbox " + Shell(pdf) + " " + Shell(aus));
  const std::string text = LeseDateiText(aus);
  // Groups 1 to 4 are the box, group 5 the text. Static, so the expression is compiled once for
  // all calls.
  static const std::regex kWort(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)"
      "</word>");
  std::vector<std::vector<Wort>> seiten;
  size_t anfang = text.find("<page");
  while (anfang != std::string::npos) {
    // Without a closing tag ende is npos: substr then takes the rest of the text, and the next
    // find returns npos and ends the loop.
    const size_t ende = text.find("</page>", anfang);
    const std::string seite = text.substr(anfang, ende - anfang);
    // Added before its words are read, so a blank page keeps its place as an empty entry and
    // PruefeSatzspiegel can report it by number.
    seiten.emplace_back();
    // The iterator points into seite, which therefore has to be a named string that outlives the
    // loop.
    for (auto it = std::sregex_iterator(seite.begin(), seite.end(), kWort);
         it != std::sregex_iterator(); ++it) {
      seiten.back().push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]),
                               std::stod((*it)[4]), (*it)[5]});
    }
    anfang = text.find("<page", ende);
  }
  return seiten;
}

// Every word lies inside the page's margins, so nothing is cut off at an edge; no two words lie
// on each other, so no column is too narrow for its text; and the page was not shrunk to make
// something fit (the main heading keeps its size).
void PruefeSatzspiegel(const std::vector<std::vector<Wort>>& seiten) {
  // A4 in points, rounded: 210 mm * 72 / 25.4 = 595.3 and 297 mm * 72 / 25.4 = 841.9.
  constexpr double kBreite = 595.0, kHoehe = 842.0;
  constexpr double kRand = 12.0 * 72.0 / 25.4;  // left and right margin, 12 mm
  // A failed ASSERT leaves only this function, not the calling test, so the tests call it as their
  // last step.
  ASSERT_FALSE(seiten.empty());
  int ausserhalb = 0, uebereinander = 0;
  std::string beispiel;
  for (size_t s = 0; s < seiten.size(); ++s) {
    const std::vector<Wort>& woerter = seiten[s];
    ASSERT_FALSE(woerter.empty()) << "Seite " << s + 1;
    const std::string seite = "Seite " + std::to_string(s + 1) + ": ";
    for (size_t i = 0; i < woerter.size(); ++i) {
      const Wort& w = woerter[i];
      // kRand is 34.0 points, so with one point of tolerance a word has to lie between x = 33.0
      // and x = 562.0. Vertically only the edge of the sheet counts.
      if (w.xMin < kRand - 1.0 || w.xMax > kBreite - kRand + 1.0 || w.yMin < 0.0 ||
          w.yMax > kHoehe) {
        // All offenders are counted, but only the first is described, which keeps the failure
        // message short.
        if (ausserhalb++ == 0) beispiel += seite + "\"" + w.text + "\" am Rand. ";
      }
      for (size_t j = i + 1; j < woerter.size(); ++j) {
        const Wort& v = woerter[j];
        // Width and height of the boxes' intersection, negative when they are apart. Words
        // spanning 10 to 30 and 28 to 50 share 2 points; if the second began at 30.5, the result
        // would be -0.5. Both values must exceed one point, so boxes that merely touch do not
        // count.
        const double breite = std::min(w.xMax, v.xMax) - std::max(w.xMin, v.xMin);
        const double hoehe = std::min(w.yMax, v.yMax) - std::max(w.yMin, v.yMin);
        // The increment stands last in the condition, so short-circuit evaluation reaches it only
        // for a real overlap.
        if (breite > 1.0 && hoehe > 1.0 && uebereinander++ == 0) {
          beispiel += seite + "\"" + w.text + "\" auf \"" + v.text + "\". ";
        }
      }
    }
  }
  EXPECT_EQ(ausserhalb, 0) << beispiel;
  EXPECT_EQ(uebereinander, 0) << beispiel;
  const std::vector<Wort>& erste = seiten.front();
  auto kopf = std::find_if(erste.begin(), erste.end(),
                           [](const Wort& w) { return w.text == "Einwirkungskombinationen"; });
  ASSERT_NE(kopf, erste.end());
  // Browsers scale a page down when its content is wider than the paper. That would also pull the
  // words inside the margins and pass the checks above, so the size is tested separately.
  EXPECT_GT(kopf->yMax - kopf->yMin, 13.0);  // 14 pt
}

TEST(BefehlReport, GedrucktAufA4MitAllenTabellen) {
  // A macro, because FAIL and GTEST_SKIP return from the function they stand in; inside a helper
  // function they would not end the test.
  BRAUCHT_PROGRAMME();
  Bericht bericht(kBeispiele + "/buero_ec2/buero_ec2.lmx");
  ASSERT_EQ(bericht.lauf.status, 0) << bericht.lauf.fehler;
  const std::string pdf = bericht.ordner.Datei("bericht.pdf");
  auto druck = DruckeAlsPdf(bericht.ordner, bericht.html, pdf);
  ASSERT_EQ(druck.status, 0) << druck.fehler;
  // Checked besides the status, since the steps below need the file itself.
  ASSERT_TRUE(std::filesystem::exists(pdf)) << druck.fehler;

  auto info = testhilfe::Starte("pdfinfo", Shell(pdf));
  EXPECT_NE(info.aus.find("(A4)"), std::string::npos) << info.aus;
  std::smatch seiten;
  ASSERT_TRUE(std::regex_search(info.aus, seiten, std::regex("Pages: +([0-9]+)")));
  // At 8 pages the 445 rows would already stand about 56 to a page, which leaves each some 15
  // points of height.
  EXPECT_GE(std::stoi(seiten[1]), 8);  // 445 rows do not fit on few pages

  // -layout keeps table columns side by side on one text line, which the row check below relies
  // on: the empty columns of load cases 5 to 8 become plain spaces between 0.30 and 0.50. The
  // final dash sends the text to standard output.
  auto text = testhilfe::Starte("pdftotext", "-layout " + Shell(pdf) + " -");
  ASSERT_EQ(text.status, 0);
  for (const char* teil :
       {"Einwirkungskombinationen", "Bemessungsvorschrift", "Lastfälle und Einwirkungen",
        "Teilsicherheitsbeiwerte", "Kombinationsbeiwerte für", "Schnee bis zu NN +1000",
        "außerg.Last", "psi 0", "Nachweise", "Gebrauchstauglichkeit (quasi-ständig)", "Kennung",
        "Lastkollektive", "Bildungskriterium", "Faktor je Lastfall", "Seite 1 von",
        "Lastmix " LASTMIX_VERSION}) {
    EXPECT_NE(text.aus.find(teil), std::string::npos) << teil;
  }
  // The collective table runs to its last row, whose factors stand in their columns.
  EXPECT_TRUE(std::regex_search(
      text.aus,
      std::regex("445 +Ed,i\\(2\\) +1\\.00\\*\\(1\\+2\\)\\+0\\.50\\*\\(9\\)\\+0\\.30\\*\\(3\\+4\\) "
                 "+1\\.00 +1\\.00 +0\\.30 +0\\.30 +0\\.50\\n")))
      << text.aus.substr(text.aus.size() > 3000 ? text.aus.size() - 3000 : 0);
  PruefeSatzspiegel(WoerterMitLage(pdf, bericht.ordner));
}

// A system of 23 load cases: the factor matrix continues in further tables, each within the page.
TEST(BefehlReport, BreiteSystemeFolgenInWeiterenTabellen) {
  BRAUCHT_PROGRAMME();
  testhilfe::TempOrdner quelle;
  // Three load cases with 1 and, from the loop, twenty with 2 make the 23 that the file announces.
  std::string lf = " 1 1 1";
  for (int j = 4; j <= 23; ++j) lf += " 2";
  testhilfe::SchreibeDatei(quelle.Datei("breit.lmx"),
                           " 2\n 23 2 0\n" + lf +
                               "\n 0 6\n 0 1\n 0 9\n 1 0 0 0 0 0 0\n"
                               " 0 0 0 0 0 0 0\n 0 0 0 0 0 0 0\n 0\n 0 0 0\n 0 0 0\n 0 0 0\n");
  Bericht bericht(quelle.Datei("breit.lmx"));
  ASSERT_EQ(bericht.lauf.status, 0) << bericht.lauf.fehler;
  const std::string html = bericht.Text();
  // The matrix is cut into blocks of ten load cases, so 23 of them give 1 to 10, 11 to 20 and 21
  // to 23.
  EXPECT_NE(html.find("Lastkollektive, Faktoren der Lastfälle 11 bis 20"), std::string::npos);
  EXPECT_NE(html.find("Lastkollektive, Faktoren der Lastfälle 21 bis 23"), std::string::npos);

  const std::string pdf = bericht.ordner.Datei("bericht.pdf");
  auto druck = DruckeAlsPdf(bericht.ordner, bericht.html, pdf);
  ASSERT_EQ(druck.status, 0) << druck.fehler;
  auto text = testhilfe::Starte("pdftotext", "-layout " + Shell(pdf) + " -");
  // The heading has to survive printing too, since it tells the reader which load cases the
  // columns belong to.
  EXPECT_NE(text.aus.find("Faktoren der Lastfälle 21 bis 23"), std::string::npos);
  // Collective 21: load case 23 leads; its factor appears in the last table's last column.
  EXPECT_TRUE(std::regex_search(text.aus, std::regex("21 +Ed,i\\(1\\) +1\\.50\\n")));
  PruefeSatzspiegel(WoerterMitLage(pdf, bericht.ordner));
}

}  // namespace

// The slot tables of group, class and category, and the verification labels, looked up with any
// texts. The input is lines: the first "norm modus", every further line a text to look up (and,
// read as a number, a slot index).
#include <memory>
#include <string>
#include <vector>

#include "codes/tabellen.h"
#include "fuzz_hilfe.h"
#include "store/kombi_daten.h"
#include "store/zahlen.h"

namespace {

using fuzz::Pruefe;

enum class Tabelle { Gruppe, Art, Kat };

struct CForm {
  int breite;
  int slots;
  int puffer;
};

CForm Form(Tabelle t) {
  switch (t) {
    case Tabelle::Gruppe:
      return {kGruppenBreite, kGruppenSlots, kGruppenPuffer};
    case Tabelle::Art:
      return {kArtBreite, kArtSlots, kArtPuffer};
    case Tabelle::Kat:
      return {kKatBreite, kKatSlots, kKatPuffer};
  }
  return {0, 0, 0};
}

int Baue(const CKombiDaten& d, Tabelle t, int norm, char* puffer, const std::string& text,
         int modus) {
  switch (t) {
    case Tabelle::Gruppe:
      return d.SetzeGruppenListe(puffer, text, modus);
    case Tabelle::Art:
      return d.SetzeArtListe(norm, puffer, text, modus);
    case Tabelle::Kat:
      return d.SetzeKatListe(norm, puffer, text, modus);
  }
  return 0;
}

void PruefeTabelle(const CKombiDaten& d, Tabelle t, int norm, int modus, const std::string& text) {
  const CForm form = Form(t);
  // Exactly the documented size, on the heap, so that one byte too many is a finding.
  auto puffer = std::make_unique<char[]>(static_cast<std::size_t>(form.puffer));
  const int ergebnis = Baue(d, t, norm, puffer.get(), text, modus);
  Pruefe(puffer[static_cast<std::size_t>(form.puffer - 1)] == '\0', "table not terminated");
  if (modus != 1) {
    Pruefe(ergebnis == 0, "a build without lookup returned an index");
    return;
  }
  Pruefe(ergebnis >= -1 && ergebnis < form.slots, "index outside the table");
  int erster = -1;
  for (int i = 0; i < form.slots; ++i) {
    const std::string zelle = SlotZellText(puffer.get(), form.breite, form.slots, i);
    Pruefe(static_cast<int>(zelle.size()) == form.breite, "cell text of the wrong width");
    if (erster < 0 && zelle == text) erster = i;
  }
  Pruefe(ergebnis == erster, "lookup is not the first slot equal to the text");
  const int index = LeseGanzzahlAnfang(text);
  const std::string zelle = SlotZellText(puffer.get(), form.breite, form.slots, index);
  Pruefe(index >= 0 && index < form.slots ? static_cast<int>(zelle.size()) == form.breite
                                          : zelle.empty(),
         "cell text for an index");
}

void PruefeLabel(const CKombiDaten& d, int norm, int modus, const std::string& text) {
  std::vector<std::string> labels;
  for (int art = 0; art < 6; ++art) {
    std::string label = "\x01";
    d.SetzeKTxt(norm, art, label, 0);
    if (label != "\x01") labels.push_back(label);
  }
  std::string label = text;
  const int ergebnis = d.SetzeKTxt(norm, LeseGanzzahlAnfang(text), label, modus);
  bool bekannt = false;
  for (const auto& l : labels) bekannt = bekannt || l == text;
  if (modus == 1) {
    Pruefe((ergebnis >= 0) == bekannt, "label test");
    Pruefe(label == text, "the label test changed the label");
  } else {
    Pruefe(ergebnis == -1, "SetzeKTxt result");
    if (modus != 0) Pruefe(label == text, "another mode changed the label");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  static const auto d = std::make_unique<CKombiDaten>();
  std::vector<std::string> zeilen = fuzz::Teile(fuzz::AlsText(daten, groesse), '\n');
  std::vector<std::string> kopf = fuzz::Teile(zeilen[0], ' ');
  kopf.resize(2);
  const int kopfNorm = LeseGanzzahlAnfang(kopf[0]);
  const int modus = LeseGanzzahlAnfang(kopf[1]);
  Pruefe(NormName(kopfNorm).empty() == (kopfNorm < 0 || kopfNorm > 3), "NormName");
  for (std::size_t z = 1; z < zeilen.size(); ++z) {
    // The code of the first line, and one of -1 to 4 that changes from line to line.
    const int normen[] = {kopfNorm, static_cast<int>(z % 6) - 1};
    for (int norm : normen) {
      for (Tabelle t : {Tabelle::Gruppe, Tabelle::Art, Tabelle::Kat}) {
        PruefeTabelle(*d, t, norm, 1, zeilen[z]);
        PruefeTabelle(*d, t, norm, modus, zeilen[z]);
      }
      PruefeLabel(*d, norm, 1, zeilen[z]);
      PruefeLabel(*d, norm, modus, zeilen[z]);
    }
  }
  return 0;
}

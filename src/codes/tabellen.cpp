#include "codes/tabellen.h"

#include <array>
#include <cstring>

#include "store/kombi_daten.h"
#include "platform/zeichensatz.h"

namespace {

// An empty text marks an empty slot: only the terminator is written at its first position.
struct CTabelle {
  int breite;
  std::array<std::string, 13> slots;
  int anzahl;
};

const CTabelle& GruppenTabelle() {
  static const CTabelle t{kGruppenBreite,
                          {Cp1252("ständig    "), "Verk.1 add ", "Verk.2 add ", "Verk.3 add ",
                           "Verk.4 add ", "Verk.5 add ", "Verk.1 alt ", "Verk.2 alt ",
                           "Verk.3 alt ", "Verk.4 alt ", "Verk.5 alt ", Cp1252("außerg.Last"),
                           "G eigenst. "},
                          kGruppenSlots};
  return t;
}

const CTabelle& ArtTabelle(int norm) {
  static const CTabelle din1045{kArtBreite, {"", std::string(17, ' '), std::string(17, ' ')},
                                kArtSlots};
  static const CTabelle andere{kArtBreite,
                               {Cp1252("ständige Einw. Gk"), Cp1252("veränd.  Einw. Qk"),
                                "Vorspannung    Pk"},
                               kArtSlots};
  return norm == 0 ? din1045 : andere;
}

const CTabelle& KatTabelle(int norm) {
  const std::string leer(22, ' ');
  static const CTabelle din1045{
      kKatBreite,
      {"--------------------- ", Cp1252("sonst.veränderl.Einw. "), "Temperatureinwirkungen",
       "Baugrundsetzungen     ", "Sonderlasten(Anprall) ", "", leer, leer, leer, leer},
      kKatSlots};
  static const CTabelle din10451{
      kKatBreite,
      {"--------------------- ", "Nutzlast Kat. A, B    ", "Nutzlast Kat. C, D    ",
       "Nutzlast Kat. E       ", "Windlasten            ", "Schnee bis zu NN +1000",
       Cp1252("Schnee über   NN +1000"), "Temperatureinwirkungen", "Baugrundsetzungen     ",
       Cp1252("sonst.veränderl.Einw. ")},
      kKatSlots};
  static const CTabelle sia162{
      kKatBreite,
      {"--------------------- ", "Nutzlast Kat. A, B, F ", "Nutzlast Kat. C, E    ",
       "Nutzlast Kat. D, Lager", "Windlasten            ", "Schnee bis zu NN +1000",
       Cp1252("Schnee über   NN +1000"), "Temperatureinwirkungen", "Baugrundsetzungen     ",
       Cp1252("sonst.veränderl.Einw. ")},
      kKatSlots};
  if (norm == 0) return din1045;
  if (norm == 3) return sia162;
  return din10451;
}

// Builds the table into the buffer and, with modus 1, looks the text up.
int BaueUndSuche(const CTabelle& t, char* puffer, const std::string& text, int modus) {
  if (puffer == nullptr) return modus == 1 ? -1 : 0;
  const auto w = static_cast<size_t>(t.breite);
  for (int i = 0; i < t.anzahl; ++i) {
    char* slot = puffer + static_cast<size_t>(i) * (w + 1);
    const std::string& s = t.slots[static_cast<size_t>(i)];
    if (s.empty()) {
      slot[0] = '\0';
    } else {
      std::memcpy(slot, s.data(), w);
      slot[w] = '\n';
    }
  }
  puffer[static_cast<size_t>(t.anzahl) * (w + 1)] = '\0';
  if (modus != 1) return 0;
  for (int i = 0; i < t.anzahl; ++i) {
    if (SlotZellText(puffer, t.breite, t.anzahl, i) == text) return i;
  }
  return -1;
}

}  // namespace

std::string NormName(int norm) {
  switch (norm) {
    case 0: return "DIN 1045";
    case 1: return "DIN 1045-1";
    case 2: return "EC2";
    case 3: return "SIA 162";
    default: return "";
  }
}

std::string SlotZellText(const char* puffer, int breite, int slots, int index) {
  if (puffer == nullptr || index < 0 || index >= slots) return "";
  const char* slot = puffer + static_cast<size_t>(index) * static_cast<size_t>(breite + 1);
  std::string text;
  for (int i = 0; i < breite && slot[i] != '\0'; ++i) text += slot[i];
  text.resize(static_cast<size_t>(breite), ' ');
  return text;
}

int CKombiDaten::SetzeGruppenListe(char* puffer, std::string text, int modus) const {
  return BaueUndSuche(GruppenTabelle(), puffer, text, modus);
}

int CKombiDaten::SetzeArtListe(int norm, char* puffer, std::string text, int modus) const {
  return BaueUndSuche(ArtTabelle(norm), puffer, text, modus);
}

int CKombiDaten::SetzeKatListe(int norm, char* puffer, std::string text, int modus) const {
  return BaueUndSuche(KatTabelle(norm), puffer, text, modus);
}

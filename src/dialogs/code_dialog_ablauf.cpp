#include "dialogs/code_dialog_ablauf.h"

#include "codes/meldungen.h"
#include "codes/treiber.h"
#include "grid/code_grids.h"
#include "platform/meldung.h"

namespace {

// Takes the collective grid over; false after the message of rows that failed the form check.
bool UebernehmeZeilen(CKombiDaten& d, const CNormRegeln& regeln, CKombiGrid& kollektive, int sys) {
  const CKollektivUebernahme ergebnis = UebernehmeKollektive(d, regeln, kollektive, sys);
  if (!ergebnis.Uebernommen()) {
    plattform::Meldung(MeldungEingabefehler(ergebnis));
    return false;
  }
  if (ergebnis.grenzeErreicht) plattform::Meldung(MeldungGrenze());
  return true;
}

}  // namespace

void InitFaktorDialog(const CKombiDaten& d, const CNormRegeln& regeln, CKombiGrid& faktoren,
                      CKombiGrid& kollektive, int sys) {
  faktoren.Initialisiere();
  kollektive.Initialisiere();
  if (!GueltigesSystem(sys)) return;
  ZeigeFaktoren(d, regeln, faktoren, sys);
  ZeigeKollektive(d, kollektive, d.m_NKombe[sys], sys);
}

int ErzeugeKollektive(CKombiDaten& d, const CNormRegeln& regeln, CKombiGrid& faktoren,
                      CKombiGrid& kollektive, int sys) {
  const CErzeugungsHindernis hindernis = PruefeErzeugung(d, sys);
  if (hindernis != CErzeugungsHindernis::Keines) {
    plattform::Meldung(MeldungHindernis(hindernis));
    return 0;
  }
  UebernehmeBeiwerte(d, regeln, faktoren, d.m_NEinw[sys], sys);
  const CErzeugung erzeugung = ErzeugeSystem(d, regeln, sys);
  if (erzeugung.abgebrochen) {
    // The grid keeps the rows it showed, as the store keeps its list.
    plattform::Meldung(MeldungAbgebrochen());
    return 0;
  }
  if (erzeugung.grenzeErreicht) plattform::Meldung(MeldungGrenze());
  ZeigeKollektive(d, kollektive, d.m_NKombe[sys], sys);
  if (!UebernehmeZeilen(d, regeln, kollektive, sys)) return 0;
  ZeigeKollektive(d, kollektive, d.m_NKombe[sys], sys);
  return 1;
}

int UebernehmeFaktorDialog(CKombiDaten& d, const CNormRegeln& regeln, CKombiGrid& faktoren,
                           CKombiGrid& kollektive, int sys) {
  if (!GueltigesSystem(sys)) return 1;
  UebernehmeBeiwerte(d, regeln, faktoren, d.m_NEinw[sys], sys);
  return UebernehmeZeilen(d, regeln, kollektive, sys) ? 0 : 1;
}

/*
 * Runs the work behind the code dialog's buttons: it fills the two grids from the store, generates
 * collectives and takes both grids back on OK. Generation first checks that the system can be
 * generated, then stores the factor cells, lets the routine of the design code build the list and
 * passes that list through the grid back into the store.
 */
#include "dialogs/grid/faktor_dialog.h"

#include "dialogs/grid/kombi_grid.h"
#include "platform/meldung.h"
#include "platform/zeichensatz.h"
#include "store/kombi_daten.h"

int CKombiDaten::PruefeErzeugung(int sys) const {
  // The system number is tested first, since it indexes m_NEinw.
  if (!GueltigesSystem(sys) || m_NEinw[sys] <= 0) return kKeineEinwirkungen;
  // Every collective starts with the load cases of action 1; without any, no expression can be
  // written.
  int lf[kMaxLf];
  if (LastfaelleDerEinwirkung(0, lf, sys) <= 0) return kEinwirkung1OhneLastfall;
  if (m_Norm < 0 || m_Norm > 3) return kNormOhneRegeln;
  return kErzeugungMoeglich;
}

void CKombiDaten::InitFaktorDialog(CKombiGrid& faktoren, CKombiGrid& kollektive, int sys) {
  faktoren.Initialisiere();
  kollektive.Initialisiere();
  if (!GueltigesSystem(sys)) return;
  ZeigeFaktoren(faktoren, sys);
  ZeigeKollektive(kollektive, m_NKombe[sys], sys);
}

int CKombiDaten::ErzeugeKollektive(CKombiGrid& faktoren, CKombiGrid& kollektive, int sys) {
  switch (PruefeErzeugung(sys)) {
    case kErzeugungMoeglich:
      break;
    case kKeineEinwirkungen:
      plattform::Meldung("Sie haben keine Einwirkungsnummern vergeben");
      return 0;
    case kEinwirkung1OhneLastfall:
      plattform::Meldung(Cp1252("Sie haben der ständigen Einwirkung 1 keinen Lastfall zugeordnet"));
      return 0;
    default:
      return 0;
  }
  // The generating routines get only sys, so edited factor cells must be in the store before they
  // run.
  UebernehmeBeiwerte(faktoren, m_NEinw[sys], m_Norm, sys);
  switch (m_Norm) {
    case 0:
      ErzeugeLkDin1045(sys);
      break;
    case 1:
      ErzeugeLkDin10451(sys);
      break;
    case 2:
      ErzeugeLkEc2(sys);
      break;
    case 3:
      ErzeugeLkSia162(sys);
      break;
    default:
      break;
  }
  ZeigeKollektive(kollektive, m_NKombe[sys], sys);
  if (UebernehmeKollektive(kollektive, sys) < 0) return 0;
  // Filled again from the store after the take-over, so that the grid shows what was stored.
  ZeigeKollektive(kollektive, m_NKombe[sys], sys);
  return 1;
}

int CKombiDaten::UebernehmeFaktorDialog(CKombiGrid& faktoren, CKombiGrid& kollektive, int sys) {
  if (!GueltigesSystem(sys)) return 1;
  UebernehmeBeiwerte(faktoren, m_NEinw[sys], m_Norm, sys);
  return UebernehmeKollektive(kollektive, sys) < 0 ? 1 : 0;
}

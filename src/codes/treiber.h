// Generating the collectives of a system by the rules of its design code: the drivers turn the
// system's factors and verification flags into requests of the walk, filling the run's factor
// vectors before each request.
#pragma once

#include "codes/normen.h"
#include "store/kombi_daten.h"

// What stands in the way of generating a system.
enum class CErzeugungsHindernis {
  Keines,
  KeineEinwirkungen,        // the system has no actions
  Einwirkung1OhneLastfall,  // no load case belongs to action 1, the permanent action
  GruppeZuGross,            // a variable action has more variants than a group may have (512)
};

CErzeugungsHindernis PruefeErzeugung(const CKombiDaten& d, int s);

struct CErzeugung {
  CErzeugungsHindernis hindernis = CErzeugungsHindernis::Keines;
  int anzahl = 0;               // collectives in the system's list afterwards
  bool grenzeErreicht = false;  // the run stopped at the list's limit
  // The run reached its bound (CErzeugungsLauf::Abgebrochen) before the list's limit: the list
  // is left as it was before the call.
  bool abgebrochen = false;
};

// Replaces the list of system s by the collectives the code's rules give for its factors and
// flags. Nothing changes when something stands in the way, or when the run is aborted at its
// bound. schranke: the run's bound (tests may lower it).
CErzeugung ErzeugeSystem(CKombiDaten& d, const CNormRegeln& regeln, int s,
                         const CErzeugungsLauf::CSchranke& schranke = {});

// The request of verification kind art (0..5) for actions 1..n: the code's label and factor choice
// for the kind; the accidental load case ausserg counts only for the accidental kind (1).
CLkAnfrage Anfrage(const CNormRegeln& regeln, int art, int ausserg, int n);

// The drivers of the rows of codes/normen.cpp.
void ErzeugeDin1045(CErzeugungsLauf& lauf, const CNormRegeln& regeln);
// The codes with partial safety factors: every ticked kind with gam G sup, then the fundamental
// and accidental kinds again with gam G inf when that flag is set.
void ErzeugeMitTeilsicherheiten(CErzeugungsLauf& lauf, const CNormRegeln& regeln);

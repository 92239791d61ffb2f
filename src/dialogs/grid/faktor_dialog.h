// The store operations behind the code dialogs: filling both grids, generating the collectives,
// and taking both grids over on OK. They are members of CKombiDaten (store/kombi_daten.h).
#pragma once

// What CKombiDaten::PruefeErzeugung finds in the way of generation.
enum CErzeugungsHindernis : int {
  kErzeugungMoeglich = 0,
  kKeineEinwirkungen = 1,        // the system has no actions
  kEinwirkung1OhneLastfall = 2,  // no load case belongs to action 1, the permanent action
  kNormOhneRegeln = 3,           // the store's code is none of 0..3
};

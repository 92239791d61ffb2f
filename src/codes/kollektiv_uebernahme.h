// Taking edited rows of collectives (verification label and expression) into the list of a
// system: every row must pass the form check first; then rows with a label the code does not know
// and rows whose expression names no load case are dropped.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "codes/normen.h"
#include "store/kombi_daten.h"

struct CKollektivUebernahme {
  // Rows (1-based) whose expression failed the form check; the list is then left as it was.
  std::vector<int> fehlerZeilen;
  // More rows were to be kept than the list holds; those beyond were dropped.
  bool grenzeErreicht = false;
  bool Uebernommen() const { return fehlerZeilen.empty(); }
};

// "Eingabefehler in Zeile: (1) (3)" for the rows that failed the form check.
std::string MeldungEingabefehler(const CKollektivUebernahme& ergebnis);

// Takes rows 1..zeilen over: zelle(r, 2) is the label of row r, zelle(r, 3) its expression.
CKollektivUebernahme UebernehmeKollektivZeilen(
    CKombiDaten& d, const CNormRegeln& regeln, int s, int zeilen,
    const std::function<std::string(int zeile, int spalte)>& zelle);

// The same take-over of the system's own list as it stands: what OK in the code dialog takes over
// when nobody edited a row.
CKollektivUebernahme UebernehmeGespeicherteKollektive(CKombiDaten& d, const CNormRegeln& regeln,
                                                      int s);

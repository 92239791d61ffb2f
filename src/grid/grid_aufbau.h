// The set-up with which every fill of a grid begins: it rebuilds the grid from nothing, so that a
// fill never depends on what the grid showed before.
#pragma once

#include "grid/kombi_grid.h"

// Initialise; both scroll bars automatic; zeilen data rows, then spalten data columns; the two
// kit options; all borders of the row headers and then of the column headers the null pen.
void BaueGridAuf(CKombiGrid& grid, int zeilen, int spalten);

// The same set-up without the initialisation, for fills that initialise the grid first and then
// decide whether there is anything to show.
void RichteGridEin(CKombiGrid& grid, int zeilen, int spalten);

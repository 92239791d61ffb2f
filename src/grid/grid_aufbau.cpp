/*
 * Gives a grid its size, scroll bar mode and invisible header borders; BaueGridAuf resets the grid
 * first, RichteGridEin leaves that to its caller.
 */
#include "grid/grid_aufbau.h"

void BaueGridAuf(CKombiGrid& grid, int zeilen, int spalten) {
  grid.Initialisiere();
  RichteGridEin(grid, zeilen, spalten);
}

void RichteGridEin(CKombiGrid& grid, int zeilen, int spalten) {
  grid.SetzeRollbalken(CKombiGrid::kRollbalkenAutomatisch);
  grid.SetzeZeilenzahl(zeilen);
  grid.SetzeSpaltenzahl(spalten);
  grid.SetzeOptionen();
  grid.SetzeZeilenkopfStil(CRahmen::Unsichtbar());
  grid.SetzeSpaltenkopfStil(CRahmen::Unsichtbar());
}

// What a key does in a grid whose cell editor is closed, the same on every backend: moving the
// current cell, extending the selection, selecting everything, copying, pasting and emptying
// cells. A backend passes the key here before its own handling and supplies the clipboard.
#pragma once

#include <string>
#include <string_view>

#include "grid/kombi_grid.h"

namespace gridtasten {

// Key codes (the Windows virtual-key codes, which the dialogs use).
inline constexpr int kBildAuf = 0x21;
inline constexpr int kBildAb = 0x22;
inline constexpr int kEnde = 0x23;
inline constexpr int kPos1 = 0x24;
inline constexpr int kLinks = 0x25;
inline constexpr int kAuf = 0x26;
inline constexpr int kRechts = 0x27;
inline constexpr int kAb = 0x28;
inline constexpr int kEntf = 0x2E;

// Modifier keys held, as bits.
inline constexpr int kUmschalt = 1;
inline constexpr int kStrg = 2;

// The clipboard of a backend, as text in Windows-1252 with "\n" at the end of each line.
class CAblage {
 public:
  virtual ~CAblage() = default;
  virtual std::string Text() = 0;
  virtual void SetzeText(std::string_view text) = 0;
};

// Handles the key (with the modifiers held) in the grid; true when it was used. seite is the
// number of rows that Page Up and Page Down move by (the rows the view shows at once).
//   arrows, Home, End, Page Up, Page Down   move the current cell over the shown cells (Ctrl+Home
//                                           and Ctrl+End: to the first and last row); with Shift
//                                           they extend the selection
//   Ctrl+A                                  selects every cell
//   Ctrl+C                                  copies the selection (CKombiGrid::KopierText)
//   Ctrl+V                                  pastes from the current cell on (FuegeEin)
//   Delete                                  empties the editable cells of the selection
bool Taste(CKombiGrid& grid, int taste, int zusatz, CAblage& ablage, int seite = 10);

}  // namespace gridtasten

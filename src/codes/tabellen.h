// The design codes and the slot tables of the action classifications: group, class for partial
// safety factors, category for combination factors. A table is a buffer of fixed-width slots,
// each slot's text followed by "\n", so that the buffer read as one string is the choice list of a
// grid cell. The same table maps a picked text back to its index.
#pragma once

#include <string>

inline constexpr int kGruppenBreite = 11;
inline constexpr int kGruppenSlots = 13;
inline constexpr int kArtBreite = 17;
inline constexpr int kArtSlots = 3;
inline constexpr int kKatBreite = 22;
inline constexpr int kKatSlots = 10;

// Buffer sizes: all slots plus one terminator.
inline constexpr int kGruppenPuffer = kGruppenSlots * (kGruppenBreite + 1) + 1;  // 157
inline constexpr int kArtPuffer = kArtSlots * (kArtBreite + 1) + 1;              // 55
inline constexpr int kKatPuffer = kKatSlots * (kKatBreite + 1) + 1;              // 231

// The group index that marks the accidental action.
inline constexpr int kGruppeAussergewoehnlich = 11;

// "DIN 1045", "DIN 1045-1", "EC2", "SIA 162" for 0..3, the empty text for any other value.
std::string NormName(int norm);

// The text a cell shows for slot index of a built table: the slot's first breite characters,
// padded with blanks to breite ("%-*.*s"). An index outside 0..slots-1 gives the empty text.
std::string SlotZellText(const char* puffer, int breite, int slots, int index);

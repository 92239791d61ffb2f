// Generating the collectives of one verification request: the walk over the permanent group, the
// leading actions and their accompanying sets.
#pragma once

#include <string>

#include "engine/erzeugungslauf.h"

// Which factor vector a term takes besides its partial factor gamma.
enum class CPsiWahl { Eins, Psi0, Psi1, Psi2 };

// One request of a driver: the verification label written with every collective, which factors
// the leading and the accompanying actions carry, and the actions that take part.
struct CLkAnfrage {
  std::string label;
  CPsiWahl fuehrend = CPsiWahl::Eins;
  CPsiWahl begleitend = CPsiWahl::Eins;
  // Whether an accompanying term carries gamma besides its psi factor.
  bool begleitMitGamma = true;
  // The accidental load case written after the permanent term ("+1.00*(l)"); 0 for none.
  int ausserg = 0;
  // Actions 1 to n take part (clamped to the run's actions).
  int n = 0;
};

// Appends the collectives of the request to the run, through the run's repeat test. Stops when
// the run reaches the list's limit.
void ErzeugeLk(CErzeugungsLauf& lauf, const CLkAnfrage& anfrage);

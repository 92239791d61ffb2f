// The texts of the verification check boxes of the code dialogs, by flag slot.
#pragma once

#include <string>
#include <vector>

// Windows-1252 texts: three slots for DIN 1045 (norm 0), seven for the other codes.
std::vector<std::string> NachweisTexte(int norm);

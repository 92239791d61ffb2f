// The two halves of SpeicherLk, for a caller that knows a collective's reading without reading
// its text: the repeat test, and the append. Both expect m_LkLauf to describe the list of the
// run (AbgleichLkLauf).
#pragma once

#include <string>

#include "engine/lesung.h"
#include "store/kombi_daten.h"

// Whether a collective of this reading and label is to be stored: it repeats no stored one and
// the run has not ended. A new collective that finds the list full ends the run, with the
// message.
bool IstNeuesLk(CKombiDaten& d, CFaktorListe lesung, const std::string& label);

// Appends (text, label) as the next entry of the list of system s; lesung is its reading.
void HaengeLkAn(CKombiDaten& d, std::string text, const std::string& label, CFaktorListe lesung,
                int s);

// The data file: whitespace-separated tokens in a fixed order (doc/file-format.md).
#pragma once

#include <cstdio>
#include <string>

#include "store/kombi_daten.h"

// What reading a file found: the sum of m_NKombe over the systems whose block body was read, and
// which systems had a body; summe is -1 when the file was refused as a whole.
struct CDateiInhalt {
  int summe = 0;
  bool koerper[kSysteme] = {false, false, false, false};
};

// Reads the file into the store. A refused file (counts beyond the tables, negative counts, a
// number token that is not a number, a control character such as NUL inside a label or an
// expression) leaves the store exactly as it was.
CDateiInhalt LeseDatei(CKombiDaten& daten, std::FILE* f);

// The file's text for the store's current contents; summe receives the number of collectives
// written. A collective whose label or expression is not a single token (empty, or with white
// space inside) is left out, so that the file always reads back in step.
std::string DateiText(const CKombiDaten& daten, int& summe);

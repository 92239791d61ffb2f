// Reading and saving the data file of a project, as every export does it.
#pragma once

#include "store/datei.h"
#include "store/kombi_daten.h"

enum class CLeseStatus { Gelesen, KeineDatei, Abgelehnt };

// Reads the file at pfad into the store. A file that holds no valid data leaves the store as it
// was and is reported to the user in a message box naming the file.
CLeseStatus LeseProjektDatei(CKombiDaten& daten, const char* pfad, CDateiInhalt& inhalt);

// Writes the store to pfad through plattform::SchreibeDateiSicher, which never destroys the
// previous file. Returns the number of combinations written (what Sichern returns for writing),
// or -1 when the file could not be written (the old file is then byte for byte as it was).
int SpeichereProjektDatei(CKombiDaten& daten, const char* pfad);

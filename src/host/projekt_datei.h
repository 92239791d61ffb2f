// Reading and saving the data file of a project, as every export does it.
#pragma once

#include <string>

#include "store/datei.h"
#include "store/kombi_daten.h"

enum class CLeseStatus {
  Gelesen,     // read (perhaps only in part: CDateiInhalt::vollstaendig)
  KeineDatei,  // no plain file at the path, or it cannot be opened
  Abgelehnt,   // the file holds no valid data
  Lesefehler,  // reading the file failed
};

// Reads the file at pfad into the store. A file that holds no valid data, and one that cannot be
// read, leave the store as they found it and are reported to the user in a message box naming
// the file. A file that ends early is read (into an empty store) without a message: the caller
// decides whether to warn (MeldungUnvollstaendig).
CLeseStatus LeseProjektDatei(CKombiDaten& daten, const char* pfad, CDateiInhalt& inhalt);

// The warning about a file that ends early, naming it (Windows-1252); the dialogs' version adds
// what saving would do.
std::string MeldungUnvollstaendig(const char* pfad);
std::string MeldungUnvollstaendigVorDemDialog(const char* pfad);

// Writes the store to pfad through plattform::SchreibeDateiSicher, which never destroys the
// previous file. Returns the number of combinations written (what Sichern returns for writing),
// or -1 when the file could not be written (the old file is then byte for byte as it was).
int SpeichereProjektDatei(CKombiDaten& daten, const char* pfad);

// Reading and saving the data file of a project, as every export does it.
#pragma once

#include "store/datei.h"
#include "store/kombi_daten.h"

enum class CLeseStatus { Gelesen, KeineDatei, Abgelehnt };

// Reads the file at pfad into the store. A file that holds no valid data leaves the store as it
// was and is reported to the user in a message box naming the file.
CLeseStatus LeseProjektDatei(CKombiDaten& daten, const char* pfad, CDateiInhalt& inhalt);

// Deletes the project file at pfad when the user asked so. gelesen: this call read the file as
// a valid project. Only such a file is deleted, and a symbolic link is removed itself, never its
// target; a folder, a pipe, a device, or a file this call could not read is left as it is, with a
// message that says why nothing was deleted. No file at the path: nothing to delete, no message.
// Returns whether a file was deleted.
bool LoescheProjektDatei(const char* pfad, bool gelesen);

// Writes the store to pfad through plattform::SchreibeDateiSicher, which never destroys the
// previous file. Returns the number of combinations written (what Sichern returns for writing),
// or -1 when the file could not be written (the old file is then byte for byte as it was).
int SpeichereProjektDatei(CKombiDaten& daten, const char* pfad);

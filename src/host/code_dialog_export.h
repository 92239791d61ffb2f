// The code dialog export as one function with a detailed outcome, so that the command line runs
// exactly what OnLastmix1 runs.
#pragma once

struct CCodeDialogAusgang {
  enum class Status {
    KeineDatei,      // no readable file at the path
    Abgelehnt,       // the file holds no valid data
    NormUnbekannt,   // the stored code is none of 0..3: no dialog
    NichtBestaetigt, // the dialog ended otherwise than with OK, or could not be shown
    Gespeichert,     // OK, and the file was written (without saving: OK, and the store holds
                     // exactly what would have been written)
    NichtGeschrieben // OK, but the file could not be written (the old file is as it was)
  };
  Status status = Status::KeineDatei;
  int gelesen = 0;  // combinations read from the file
  int vorher = 0;   // combinations of system 0 in the file
  int ergebnis = 0; // what OnLastmix1 returns
};

// Reads the file at pfad, runs the code dialog of the stored code for system 0 and saves on OK
// (unless speichern is false: then the file is never written).
CCodeDialogAusgang FuehreCodeDialogExport(const char* pfad, bool speichern = true);

// The main dialog export as one function, so that the export itself is only its argument check.
#pragma once

// Reads the file at pfad, asks about a changed design code or number of load cases, runs the
// main dialog for system 0 and acts on its outcome (save, keep, delete). Returns what Lastmix
// returns (see host/lastmix.h). pNorm and pfad are not null.
int FuehreLastmixExport(int nurPruefen, int nLf, int* pNorm, const char* pfad);

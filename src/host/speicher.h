// The module's one combination store and the dialogs' current design code. Both live from the
// first use until the module is unloaded and are never reset between export calls.
#pragma once

#include "store/kombi_daten.h"

CKombiDaten& Speicher();

// The design code the dialogs work with; set by the dialog exports.
extern int g_Norm;

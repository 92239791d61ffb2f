// The texts with which the dialogs and the command line report what generation and take-over
// returned. Windows-1252.
#pragma once

#include <string>

#include "codes/treiber.h"
#include "store/zeichensatz.h"

inline std::string MeldungGrenze() { return "mehr als 1500 Kombinationen !"; }

inline std::string MeldungGruppeZuGross() {
  return "Mehr als 512 Kominationen in einer Gruppe, ABBRUCH !";
}

inline std::string MeldungAbgebrochen() {
  return Cp1252(
      "Zu viele Kombinationen zu prüfen, fast alle wiederholen andere, ABBRUCH !\n"
      "Die Lastkollektive bleiben unverändert.");
}

// The message for what stands in the way of generation; empty for none.
inline std::string MeldungHindernis(CErzeugungsHindernis hindernis) {
  switch (hindernis) {
    case CErzeugungsHindernis::KeineEinwirkungen:
      return "Sie haben keine Einwirkungsnummern vergeben";
    case CErzeugungsHindernis::Einwirkung1OhneLastfall:
      return Cp1252("Sie haben der ständigen Einwirkung 1 keinen Lastfall zugeordnet");
    case CErzeugungsHindernis::GruppeZuGross:
      return MeldungGruppeZuGross();
    case CErzeugungsHindernis::Keines:
      break;
  }
  return "";
}

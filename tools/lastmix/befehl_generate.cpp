// lastmix generate DATEI: what a user does who opens the code dialog of the stored code for
// system 0, changes nothing and presses "LASTKOLLEKTIVE ERZEUGEN", then OK if that generated.
#include <cstdio>

#include "befehle.h"
#include "dialogs/grid/faktor_dialog.h"
#include "dialogs/grid/kombi_grid.h"
#include "host/speicher.h"
#include "host/uebergabe.h"
#include "store/kombi_daten.h"

int LeseDateiInSpeicher(const std::string& pfad) {
  CUebergabe uebergabe = LeseUebergabe(Speicher(), pfad.c_str());
  switch (uebergabe.status) {
    case CUebergabe::Status::KeineDatei:
      std::fprintf(stderr, "lastmix: Die Datei \"%s\" kann nicht gelesen werden.\n", pfad.c_str());
      return kExitKeineDatei;
    case CUebergabe::Status::Abgelehnt:
      return kExitAbgelehnt;  // the reading has said why
    case CUebergabe::Status::Gelesen:
      break;
  }
  return kExitOk;
}

int BefehlGenerate(const std::vector<std::string>& argumente) {
  if (argumente.size() != 1) {
    std::fprintf(stderr, "Aufruf: lastmix generate DATEI\n");
    return kExitAufruf;
  }
  const std::string& pfad = argumente[0];
  if (int status = LeseDateiInSpeicher(pfad); status != kExitOk) return status;

  CKombiDaten& daten = Speicher();
  constexpr int kSystem = 0;
  g_Norm = daten.m_Norm;
  if (g_Norm < 0 || g_Norm > 3) {
    std::fprintf(stderr, "lastmix: Die Datei enthält die unbekannte Bemessungsvorschrift %d.\n",
                 g_Norm);
    return kExitNormUnbekannt;
  }

  CKombiGrid faktoren;
  CKombiGrid kollektive;
  daten.InitFaktorDialog(faktoren, kollektive, kSystem);
  if (daten.ErzeugeKollektive(faktoren, kollektive, kSystem) != 1) {
    // The user leaves with "Abbrechen": the file stays as it is.
    return daten.PruefeErzeugung(kSystem) != kErzeugungMoeglich ? kExitNichtsErzeugt
                                                                : kExitZeilenAbgelehnt;
  }
  if (daten.UebernehmeFaktorDialog(faktoren, kollektive, kSystem) != 0) {
    return kExitZeilenAbgelehnt;
  }

  std::FILE* f = std::fopen(pfad.c_str(), "w+");
  if (f == nullptr) {
    std::fprintf(stderr, "lastmix: Die Datei \"%s\" kann nicht geschrieben werden.\n",
                 pfad.c_str());
    return kExitNichtGeschrieben;
  }
  const int geschrieben = daten.Sichern(f, -1);
  const bool geschlossen = std::fclose(f) == 0;
  if (geschrieben < 0 || !geschlossen) {
    std::fprintf(stderr, "lastmix: Die Datei \"%s\" konnte nicht vollständig geschrieben werden.\n",
                 pfad.c_str());
    return kExitNichtGeschrieben;
  }
  return kExitOk;
}

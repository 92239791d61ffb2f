// lastmix generate DATEI: what a user does who opens the code dialog of the stored code for
// system 0 (as OnLastmix1 does), changes nothing and presses "LASTKOLLEKTIVE ERZEUGEN", then OK
// if that generated and "Abbrechen" if not. The user is the scripted one; every message box is
// printed on stderr.
#include <cstdio>

#include "befehle.h"
#include "dialogs/grid/faktor_dialog.h"
#include "dialogs/norm_dlg.h"
#include "host/code_dialog_export.h"
#include "host/speicher.h"
#include "host/uebergabe.h"
#include "platform/meldung.h"
#include "platform/script/skript_dialog.h"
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

namespace {

// The user's part: generate, then confirm only what was generated.
plattform::CSkript ErzeugenUndBestaetigen(plattform::CSkriptSystem& system, bool& erzeugt) {
  plattform::CSkript skript;
  skript.Pruefe([&system, &erzeugt](plattform::CSkriptFenster& fenster) {
    auto* dialog = dynamic_cast<CNormDlg*>(&fenster.dialog());
    if (dialog == nullptr) return;
    system.skript().Klicke(dialog->ErzeugenId()).Pruefe([&erzeugt](plattform::CSkriptFenster& f) {
      auto* d = dynamic_cast<CNormDlg*>(&f.dialog());
      erzeugt = d != nullptr && d->LetzteErzeugung() == 1;
      if (d != nullptr) d->Befehl(erzeugt ? plattform::kIdOk : plattform::kIdAbbrechen);
    });
  });
  return skript;
}

}  // namespace

int BefehlGenerate(const std::vector<std::string>& argumente) {
  if (argumente.size() != 1) {
    std::fprintf(stderr, "Aufruf: lastmix generate DATEI\n");
    return kExitAufruf;
  }
  const std::string& pfad = argumente[0];

  plattform::CSkriptSystem system;
  bool erzeugt = false;
  system.skript() = ErzeugenUndBestaetigen(system, erzeugt);
  CCodeDialogAusgang ausgang;
  {
    plattform::CSkriptWahl wahl(system);
    ausgang = FuehreCodeDialogExport(pfad.c_str());
  }
  plattform::CKonsolenMeldung konsole;
  for (const auto& meldung : system.meldungen()) konsole.Zeige(meldung.text, meldung.knoepfe);

  using Status = CCodeDialogAusgang::Status;
  switch (ausgang.status) {
    case Status::KeineDatei:
      std::fprintf(stderr, "lastmix: Die Datei \"%s\" kann nicht gelesen werden.\n", pfad.c_str());
      return kExitKeineDatei;
    case Status::Abgelehnt:
      return kExitAbgelehnt;
    case Status::NormUnbekannt:
      std::fprintf(stderr, "lastmix: Die Datei enthält die unbekannte Bemessungsvorschrift %d.\n",
                   Speicher().m_Norm);
      return kExitNormUnbekannt;
    case Status::NichtBestaetigt:
      // The user left with "Abbrechen": the file stays as it is.
      if (!erzeugt && Speicher().PruefeErzeugung(0) != kErzeugungMoeglich) {
        return kExitNichtsErzeugt;
      }
      return kExitZeilenAbgelehnt;
    case Status::NichtGeschrieben:
      std::fprintf(stderr, "lastmix: Die Datei \"%s\" kann nicht geschrieben werden.\n",
                   pfad.c_str());
      return kExitNichtGeschrieben;
    case Status::Gespeichert:
      break;
  }
  return kExitOk;
}

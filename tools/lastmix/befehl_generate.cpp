// lastmix generate DATEI: what a user does who opens the code dialog of the stored code for
// system 0 (as OnLastmix1 does), changes nothing and presses "LASTKOLLEKTIVE ERZEUGEN", then OK
// if that generated and "Abbrechen" if not. The user is the scripted one; every message box is
// printed on stderr. With --dry-run the same dialog runs on the store and what OK would save is
// printed instead of written.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "befehle.h"
#include "dialogs/grid/faktor_dialog.h"
#include "dialogs/norm_dlg.h"
#include "host/code_dialog_export.h"
#include "host/speicher.h"
#include "host/uebergabe.h"
#include "kollektiv_liste.h"
#include "platform/meldung.h"
#include "platform/script/skript_dialog.h"
#include "platform/zeichensatz.h"
#include "store/kombi_daten.h"
#include "store/zahlen.h"

int LeseDateiInSpeicher(const std::string& pfad) {
  CUebergabe uebergabe = LeseUebergabe(Speicher(), pfad.c_str());
  switch (uebergabe.status) {
    case CLeseStatus::KeineDatei:
      std::fprintf(stderr, "lastmix: Die Datei \"%s\" kann nicht gelesen werden.\n", pfad.c_str());
      return kExitKeineDatei;
    case CLeseStatus::Abgelehnt:
      return kExitAbgelehnt;  // the reading has said why
    case CLeseStatus::Gelesen:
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

void Zeile(const std::string& text) { std::fputs((text + "\n").c_str(), stderr); }

std::string Rechts(std::string text, size_t breite) {
  if (text.size() < breite) text.insert(0, breite - text.size(), ' ');
  return text;
}

std::string Links(std::string text, size_t breite) {
  if (text.size() < breite) text.append(breite - text.size(), ' ');
  return text;
}

// The outcome of the code dialog export as the command reports it: the status, with the reason on
// stderr.
int Status(const CCodeDialogAusgang& ausgang, bool erzeugt, const std::string& pfad) {
  using Status = CCodeDialogAusgang::Status;
  const std::string datei = "\"" + pfad + "\"";
  switch (ausgang.status) {
    case Status::KeineDatei:
      Zeile("lastmix: Die Datei " + datei + " kann nicht gelesen werden.");
      return kExitKeineDatei;
    case Status::Abgelehnt:
      return kExitAbgelehnt;  // the reading has said why, naming the file
    case Status::NormUnbekannt:
      Zeile("lastmix: Die Datei " + datei + " enthält die unbekannte Bemessungsvorschrift " +
            FormatiereGanzzahl(Speicher().m_Norm) + ".");
      return kExitNormUnbekannt;
    case Status::NichtBestaetigt:
      // The user left with "Abbrechen": the file stays as it is.
      if (!erzeugt && Speicher().PruefeErzeugung(0) != kErzeugungMoeglich) {
        Zeile("lastmix generate: " + datei + ": nichts erzeugt, die Datei bleibt unverändert.");
        return kExitNichtsErzeugt;
      }
      Zeile("lastmix generate: " + datei +
            ": Lastkollektive abgelehnt, die Datei bleibt unverändert.");
      return kExitZeilenAbgelehnt;
    case Status::NichtGeschrieben:
      Zeile("lastmix: Die Datei " + datei + " kann nicht geschrieben werden.");
      return kExitNichtGeschrieben;
    case Status::Gespeichert:
      break;
  }
  return kExitOk;
}

// What the dry run prints: the count first, then the count per verification label, then the list.
void ZeigeProbelauf(const CKombiDaten& d, int vorher, const std::string& pfad) {
  const int n = std::clamp(d.m_NKombe[0], 0, kMaxKombi);
  std::string aus = (n == 1 ? std::string("1 Lastkollektiv würde")
                            : FormatiereGanzzahl(n) + " Lastkollektive würden") +
                    " in System 0 gespeichert (bisher " + FormatiereGanzzahl(vorher) +
                    "); Probelauf, \"" + pfad + "\" bleibt unverändert.\n";
  std::vector<std::pair<std::string, int>> jeKennung;  // in the order of first appearance
  for (int i = 0; i < n; ++i) {
    auto it = std::find_if(jeKennung.begin(), jeKennung.end(),
                           [&](const auto& e) { return e.first == d.m_KolNachw[0][i]; });
    if (it == jeKennung.end()) {
      jeKennung.emplace_back(d.m_KolNachw[0][i], 1);
    } else {
      ++it->second;
    }
  }
  for (const auto& [kennung, anzahl] : jeKennung) {
    aus += "  " + Links(Utf8(kennung), 9) + " " + Rechts(FormatiereGanzzahl(anzahl), 5) + "\n";
  }
  for (int i = 0; i < n; ++i) {
    aus += "  " + Rechts(FormatiereGanzzahl(i + 1), 5) + "  " + Links(Utf8(d.m_KolNachw[0][i]), 9) +
           " " + Utf8(d.m_KolText[0][i]) + "\n";
  }
  std::fputs(aus.c_str(), stdout);
}

}  // namespace

int BefehlGenerate(const std::vector<std::string>& argumente) {
  std::string pfad;
  bool probelauf = false;
  for (const std::string& arg : argumente) {
    if (arg == "--dry-run") {
      probelauf = true;
    } else if (!pfad.empty() || (arg.size() > 1 && arg[0] == '-')) {
      pfad.clear();
      break;
    } else {
      pfad = arg;
    }
  }
  if (pfad.empty()) {
    std::fprintf(stderr, "Aufruf: lastmix generate DATEI [--dry-run]\n");
    return kExitAufruf;
  }

  plattform::CSkriptSystem system;
  bool erzeugt = false;
  system.skript() = ErzeugenUndBestaetigen(system, erzeugt);
  CCodeDialogAusgang ausgang;
  {
    plattform::CSkriptWahl wahl(system);
    ausgang = FuehreCodeDialogExport(pfad.c_str(), !probelauf);
  }
  plattform::CKonsolenMeldung konsole;
  for (const auto& meldung : system.meldungen()) konsole.Zeige(meldung.text, meldung.knoepfe);

  const int status = Status(ausgang, erzeugt, pfad);
  if (status != kExitOk) return status;
  if (probelauf) {
    ZeigeProbelauf(Speicher(), ausgang.vorher, pfad);
  } else {
    Zeile("lastmix generate: \"" + pfad +
          "\": " + Zaehle(Speicher().m_NKombe[0], "Lastkollektiv", "Lastkollektive") +
          " in System 0 erzeugt und gespeichert.");
  }
  return kExitOk;
}

// lastmix generate DATEI: what a user does who opens the code dialog of the stored code for
// system 0 (as OnLastmix1 does), changes nothing and presses "LASTKOLLEKTIVE ERZEUGEN", then OK
// if that generated and "Abbrechen" if not, as the same store operations without a dialog; every
// message is printed on stderr. With --dry-run what OK would save is printed instead of written.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "befehle.h"
#include "codes/erzeugen.h"
#include "codes/meldungen.h"
#include "host/projekt_datei.h"
#include "host/speicher.h"
#include "host/uebergabe.h"
#include "kollektiv_liste.h"
#include "platform/meldung.h"
#include "store/kombi_daten.h"
#include "store/zahlen.h"
#include "store/zeichensatz.h"

namespace {

void Zeile(const std::string& text) { std::fputs((text + "\n").c_str(), stderr); }

std::string Rechts(std::string text, size_t breite) {
  if (text.size() < breite) text.insert(0, breite - text.size(), ' ');
  return text;
}

std::string Links(std::string text, size_t breite) {
  if (text.size() < breite) text.append(breite - text.size(), ' ');
  return text;
}

// How the generation ended, as the command reports it.
enum class CAusgang {
  KeineDatei,        // no readable file at the path
  Lesefehler,        // reading the file failed (the reading has said why)
  Abgelehnt,         // the file holds no valid data (the reading has said why)
  Unvollstaendig,    // the file ends early: what it holds is not saved back as if whole
  NormUnbekannt,     // the stored code is none of 0..3
  NichtsErzeugt,     // something stands in the way of generation
  ZeilenAbgelehnt,   // the generated rows were refused by the take-over
  NichtGeschrieben,  // the file could not be written (the old file is as it was)
  Belegt,            // another program held the file's lock for the whole wait
  Geaendert,         // another program changed the file after it was read
  Gespeichert,       // saved (dry run: the store holds what would have been saved)
};

int Status(CAusgang ausgang, const CKombiDaten& d, const std::string& pfad) {
  const std::string datei = "\"" + pfad + "\"";
  switch (ausgang) {
    case CAusgang::KeineDatei:
      MeldeKeineDatei(pfad);
      return kExitKeineDatei;
    case CAusgang::Lesefehler:
      return kExitKeineDatei;
    case CAusgang::Abgelehnt:
      return kExitAbgelehnt;
    case CAusgang::Unvollstaendig:
      Zeile("lastmix generate: " + datei +
            " ist unvollständig, sie endet vorzeitig; es wird nichts erzeugt, die Datei bleibt "
            "unverändert.");
      return kExitAbgelehnt;
    case CAusgang::NormUnbekannt:
      Zeile("lastmix: Die Datei " + datei + " enthält die unbekannte Bemessungsvorschrift " +
            FormatiereGanzzahl(d.m_Norm) + ".");
      return kExitNormUnbekannt;
    case CAusgang::NichtsErzeugt:
      Zeile("lastmix generate: " + datei + ": nichts erzeugt, die Datei bleibt unverändert.");
      return kExitNichtsErzeugt;
    case CAusgang::ZeilenAbgelehnt:
      Zeile("lastmix generate: " + datei +
            ": Lastkollektive abgelehnt, die Datei bleibt unverändert.");
      return kExitZeilenAbgelehnt;
    case CAusgang::NichtGeschrieben:
      Zeile("lastmix: Die Datei " + datei + " kann nicht geschrieben werden.");
      return kExitNichtGeschrieben;
    case CAusgang::Belegt:
      Zeile("lastmix generate: " + datei +
            " wird gerade von einem anderen Programm bearbeitet; sie bleibt unverändert.");
      return kExitAndererSchreiber;
    case CAusgang::Geaendert:
      Zeile("lastmix generate: " + datei +
            " wurde inzwischen von einem anderen Programm geändert; sie wird nicht "
            "überschrieben.");
      return kExitAndererSchreiber;
    case CAusgang::Gespeichert:
      break;
  }
  return kExitOk;
}

// Reads, generates system 0 and, unless speichern is false, saves; every message on stderr as
// it comes. vorher receives the number of combinations of system 0 in the file.
CAusgang Erzeuge(CKombiDaten& d, const std::string& pfad, bool speichern, int& vorher) {
  // A save holds the file's lock from reading to the rename; a dry run only reads.
  CProjektBearbeitung bearbeitung;
  if (speichern && !bearbeitung.Beginne(pfad.c_str())) return CAusgang::Belegt;
  CDateiInhalt inhalt;
  switch (LeseProjektDatei(d, pfad.c_str(), inhalt)) {
    case CLeseStatus::KeineDatei:
      return CAusgang::KeineDatei;
    case CLeseStatus::Lesefehler:
      return CAusgang::Lesefehler;
    case CLeseStatus::Abgelehnt:
      return CAusgang::Abgelehnt;
    case CLeseStatus::Gelesen:
      break;
  }
  // Whatever the file lost after its end would be lost for good when it is written back.
  if (!inhalt.vollstaendig) return CAusgang::Unvollstaendig;
  vorher = inhalt.koerper[0] ? d.m_NKombe[0] : 0;
  const auto norm = NormAusZahl(d.m_Norm);
  if (!norm) return CAusgang::NormUnbekannt;
  const CErzeugenUndUebernehmen ergebnis = ErzeugeUndUebernehme(d, Regeln(*norm), 0);
  if (ergebnis.erzeugung.hindernis != CErzeugungsHindernis::Keines) {
    plattform::Meldung(MeldungHindernis(ergebnis.erzeugung.hindernis));
    return CAusgang::NichtsErzeugt;
  }
  if (ergebnis.erzeugung.schrankeErreicht) {
    plattform::Meldung(MeldungAbgebrochen());
    return CAusgang::NichtsErzeugt;
  }
  if (ergebnis.erzeugung.grenzeErreicht) {
    plattform::Meldung(MeldungGrenze(Regeln(*norm), ergebnis.erzeugung));
  }
  if (!ergebnis.uebernahme.Uebernommen()) {
    plattform::Meldung(MeldungEingabefehler(ergebnis.uebernahme));
    return CAusgang::ZeilenAbgelehnt;
  }
  if (ergebnis.uebernahme.grenzeErreicht) plattform::Meldung(MeldungGrenze());
  // Load cases that enter no combination are named; it does not block.
  const std::string ohne = MeldungLastfaelleOhneKombination(LastfaelleOhneKombination(d, 0));
  if (!ohne.empty()) plattform::Meldung(ohne);
  if (!speichern) return CAusgang::Gespeichert;
  if (bearbeitung.Geaendert()) return CAusgang::Geaendert;
  return SpeichereProjektDatei(d, pfad.c_str()) < 0 ? CAusgang::NichtGeschrieben
                                                    : CAusgang::Gespeichert;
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
  int dateien = 0;
  bool falsch = false;
  bool probelauf = false;
  for (const CArgument& arg : OhneTrenner(argumente)) {
    if (!arg.nurName && arg.text == "--dry-run") {
      probelauf = true;
    } else if (arg.IstOption()) {
      falsch = true;
    } else {
      pfad = arg.text;  // the empty name too: it names no file
      ++dateien;
    }
  }
  if (falsch || dateien != 1) {
    std::fprintf(stderr, "Aufruf: lastmix generate DATEI [--dry-run]\n");
    return kExitAufruf;
  }

  auto daten = std::make_unique<CKombiDaten>();
  plattform::CKonsolenMeldung konsole;
  int vorher = 0;
  CAusgang ausgang;
  {
    plattform::CMeldungsAnzeigeWahl wahl(konsole);
    ausgang = Erzeuge(*daten, pfad, !probelauf, vorher);
  }
  const int status = Status(ausgang, *daten, pfad);
  if (status != kExitOk) return status;
  if (probelauf) {
    ZeigeProbelauf(*daten, vorher, pfad);
  } else {
    Zeile("lastmix generate: \"" + pfad +
          "\": " + Zaehle(daten->m_NKombe[0], "Lastkollektiv", "Lastkollektive") +
          " in System 0 erzeugt und gespeichert.");
  }
  return kExitOk;
}

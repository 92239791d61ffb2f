// The functions a host program calls.
#include "host/lastmix.h"

#include <cstdio>
#include <cstring>

#include "dialogs/lastkollektiv_dlg.h"
#include "host/code_dialog_export.h"
#include "host/lastmix_app.h"
#include "host/projekt_datei.h"
#include "host/speicher.h"
#include "host/uebergabe.h"
#include "platform/meldung.h"
#include "platform/zeichensatz.h"
#include "store/zahlen.h"

extern "C" LASTMIX_API int LeseLastmixDaten(int* pNorm, char* puffer, int* pZeilenLaenge,
                                            int pufferGroesse, const char* pfad) {
  if (pNorm == nullptr || puffer == nullptr || pZeilenLaenge == nullptr || pfad == nullptr ||
      pufferGroesse < 0) {
    return -1;
  }
  Anwendung();
  *pZeilenLaenge = 0;
  WaehleProjekt(pfad);
  CKombiDaten& daten = Speicher();
  CUebergabe uebergabe = LeseUebergabe(daten, pfad);
  if (uebergabe.status != CLeseStatus::Gelesen) return -1;
  const long long w = uebergabe.zeilenLaenge;
  const auto n = static_cast<long long>(uebergabe.texte.size());
  if (w * n > pufferGroesse) {
    plattform::Meldung("zu viele Kombinationen! Abbruch");
    return -1;
  }
  *pZeilenLaenge = static_cast<int>(w);
  for (long long i = 0; i < n; ++i) {
    const std::string& text = *uebergabe.texte[static_cast<size_t>(i)];
    std::memcpy(puffer + i * w, text.c_str(), text.size() + 1);
  }
  *pNorm = daten.m_Norm;
  return static_cast<int>(n);
}

extern "C" LASTMIX_API int Lastmix(int nurPruefen, int nLf, int* pNorm, const char* pfad) {
  if (pNorm == nullptr || pfad == nullptr) return -1;
  Anwendung();
  if (nLf < 0 || nLf > kMaxLf) {
    plattform::Meldung(Cp1252("Das Hauptprogramm übergibt ") + FormatiereGanzzahl(nLf) +
                       Cp1252(" Lastfälle.\nLastmix kann höchstens 40 Lastfälle je System "
                              "verarbeiten."));
    return -1;
  }
  WaehleProjekt(pfad);
  CKombiDaten& daten = Speicher();
  CLastkollektivDlg dialog;
  int n = 0;
  CDateiInhalt inhalt;
  switch (LeseProjektDatei(daten, pfad, inhalt)) {
    case CLeseStatus::Abgelehnt:
      // Never open the dialog on a file that could not be read: OK would overwrite it.
      return -1;
    case CLeseStatus::KeineDatei:
      break;
    case CLeseStatus::Gelesen: {
      n = inhalt.summe;
      bool verworfen = false;
      if (daten.m_Norm != *pNorm) {
        plattform::Antwort antwort = plattform::Meldung(
            Cp1252("Sie haben die Bemessungsvorschrift geändert!\nSollen diese geändert werden ?\n"
                   "Wenn nein: werden die vorhanden Daten gelöscht "),
            plattform::Knoepfe::JaNein);
        if (antwort == plattform::Antwort::Ja) {
          *pNorm = daten.m_Norm;
        } else {
          // The data were made for the other code: they are deleted, as the question says.
          // The file stays until the dialog's outcome decides.
          LeereSpeicher();
          verworfen = true;
        }
      }
      if (!verworfen && nLf != daten.m_NLf[0]) {
        plattform::Meldung(Cp1252("Sie haben Anzahl der Lastfälle geändert!\n"
                                  "Sie müssen die Kombinationen neu bilden !"));
      }
      break;
    }
  }
  g_Norm = *pNorm;
  if (nurPruefen != 0) return -1;
  if (g_Norm < 0 || g_Norm > 3) {
    // Without a design code the main dialog could classify, but never open a code dialog.
    plattform::Meldung(Cp1252("Das Hauptprogramm übergibt die unbekannte Bemessungsvorschrift ") +
                       FormatiereGanzzahl(g_Norm) + ".");
    return -1;
  }
  dialog.m_nAnzLf = nLf;
  dialog.m_nSys = 0;
  if (dialog.DoModal() == -1) return -1;  // no dialog could be shown: nothing happens
  switch (dialog.m_nErgebnis) {
    case 1:
      return SpeichereProjektDatei(daten, pfad);
    case 0:
      return n;
    default:
      std::remove(pfad);
      // No later call may bring the deleted data back.
      LeereSpeicher();
      return -1;
  }
}

extern "C" LASTMIX_API int OnLastmix1(const char* pfad) {
  return FuehreCodeDialogExport(pfad).ergebnis;
}

// The main dialog "Lastkollektive": assigns the load cases of the current system to actions,
// classifies the actions, and opens the code dialog of the design code in force.
#pragma once

#include "codes/norm.h"
#include "grid/kombi_grid.h"
#include "platform/dialog.h"
#include "store/kombi_daten.h"

class CLastkollektivDlg : public plattform::CDialog {
 public:
  // The dialog on the store, for the design code the host works with.
  CLastkollektivDlg(CKombiDaten& daten, CNorm norm);

  int m_nSys;       // current system: always 0
  int m_nAnzLf;     // the host's number of load cases
  int m_nErgebnis;  // 1 save, 0 keep the file, -1 delete the file
  CKombiGrid m_gridLf;
  CKombiGrid m_gridEinw;

  void SetzeTitel();
  void ZeigeLastfaelle();
  void ZeigeEinwirkungen();
  void UebernehmeGrids();

 protected:
  bool OnInitDialog() override;
  bool PreTranslateMessage(plattform::CTastenNachricht& nachricht) override;
  void OnCancel() override;

 private:
  CKombiDaten& m_daten;
  CNorm m_norm;

  void OnEinstufung();
  void OnKombinationen();
  void OnOk();
  void OnAlteDaten();
};

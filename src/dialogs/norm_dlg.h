// The code dialogs: factors and verifications of one system for one design code, generation of
// the collectives, and their review. The four classes differ only in their template, their control
// ids and how many verifications they offer.
#pragma once

#include <array>

#include "dialogs/grid/kombi_grid.h"
#include "platform/dialog.h"

// Control ids of one code dialog; a flag without a check box has id 0.
struct CNormDlgIds {
  int vorlage;
  int faktoren;
  int kollektive;
  int erzeugen;
  int grundwerte;
  std::array<int, 7> haken;
};

class CNormDlg : public plattform::CDialog {
 public:
  explicit CNormDlg(const CNormDlgIds& ids);

  // Set by the creator before the dialog runs: the system, and the check-box values.
  int m_nSys;
  // Takes the system's verification flags into the check-box members.
  void SetzeHaken(const int* nachweis);

  CKombiGrid m_gridFaktoren;
  CKombiGrid m_gridKollektive;

  // The button "LASTKOLLEKTIVE ERZEUGEN", and what its last press gave: 1 when collectives were
  // generated and taken over, 0 when not, -1 before the first press.
  int ErzeugenId() const { return m_ids.erzeugen; }
  int LetzteErzeugung() const { return m_letzteErzeugung; }

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(plattform::CDatenAustausch& austausch) override;
  bool PreTranslateMessage(plattform::CTastenNachricht& nachricht) override;
  void OnOK() override;

  void OnErzeugen();
  void OnGrundwerte();

  // The check-box values, by flag.
  std::array<int, 7> m_haken{};

 private:
  const CNormDlgIds& m_ids;
  int m_letzteErzeugung = -1;
};

class CDin1045Dlg : public CNormDlg {
 public:
  CDin1045Dlg();
  int& m_bKnick = m_haken[0];
  int& m_bRegel = m_haken[1];
  int& m_bRiss = m_haken[2];
};

// The members of the dialogs that offer seven flags.
class CNormDlgSieben : public CNormDlg {
 public:
  using CNormDlg::CNormDlg;
  int& m_bTragGk = m_haken[0];
  int& m_bTragAusserg = m_haken[1];
  int& m_bQuasi = m_haken[2];
  int& m_bHaeufig = m_haken[3];
  int& m_bNichtHaeufig = m_haken[4];
  int& m_bSelten = m_haken[5];
  int& m_bGamGInf = m_haken[6];
};

class CDin10451Dlg : public CNormDlgSieben {
 public:
  CDin10451Dlg();
};

class CEc2Dlg : public CNormDlgSieben {
 public:
  CEc2Dlg();
};

class CSia162Dlg : public CNormDlgSieben {
 public:
  CSia162Dlg();
};

// Constructs the code dialog of norm, gives it system sys and the system's flags, and runs it.
// Returns its result (1 OK, 2 cancelled, -1 no window), or 0 when norm is none of 0..3.
int FuehreNormDialog(int norm, int sys);

#include "dialogs/norm_dlg.h"

#include <memory>

#include "codes/tabellen.h"
#include "host/speicher.h"
#include "resource.h"

namespace {

const CNormDlgIds kDin1045{IDD_DIN1045, IDC_DIN1045_FAKTOREN, IDC_DIN1045_KOLLEKTIVE,
                           IDC_DIN1045_ERZEUGEN, IDC_DIN1045_GRUNDWERTE,
                           {IDC_DIN1045_KNICK, IDC_DIN1045_REGEL, IDC_DIN1045_RISS, 0, 0, 0, 0}};
const CNormDlgIds kDin10451{IDD_DIN10451,
                            IDC_DIN10451_FAKTOREN,
                            IDC_DIN10451_KOLLEKTIVE,
                            IDC_DIN10451_ERZEUGEN,
                            IDC_DIN10451_GRUNDWERTE,
                            {IDC_DIN10451_TRAG_GK, IDC_DIN10451_TRAG_AUSSERG, IDC_DIN10451_QUASI,
                             IDC_DIN10451_HAEUFIG, IDC_DIN10451_NICHT_HAEUFIG, IDC_DIN10451_SELTEN,
                             IDC_DIN10451_GAM_G_INF}};
const CNormDlgIds kEc2{IDD_EC2,
                       IDC_EC2_FAKTOREN,
                       IDC_EC2_KOLLEKTIVE,
                       IDC_EC2_ERZEUGEN,
                       IDC_EC2_GRUNDWERTE,
                       {IDC_EC2_TRAG_GK, IDC_EC2_TRAG_AUSSERG, IDC_EC2_QUASI, IDC_EC2_HAEUFIG,
                        IDC_EC2_NICHT_HAEUFIG, IDC_EC2_SELTEN, IDC_EC2_GAM_G_INF}};
const CNormDlgIds kSia162{IDD_SIA162,
                          IDC_SIA162_FAKTOREN,
                          IDC_SIA162_KOLLEKTIVE,
                          IDC_SIA162_ERZEUGEN,
                          IDC_SIA162_GRUNDWERTE,
                          {IDC_SIA162_TRAG_GK, IDC_SIA162_TRAG_AUSSERG, IDC_SIA162_QUASI,
                           IDC_SIA162_HAEUFIG, IDC_SIA162_NICHT_HAEUFIG, IDC_SIA162_SELTEN,
                           IDC_SIA162_GAM_G_INF}};

}  // namespace

CNormDlg::CNormDlg(const CNormDlgIds& ids) : CDialog(ids.vorlage), m_nSys(0), m_ids(ids) {
  Ordne(ids.erzeugen, [this] { OnErzeugen(); });
  Ordne(ids.grundwerte, [this] { OnGrundwerte(); });
}

void CNormDlg::SetzeHaken(const int* nachweis) {
  for (size_t k = 0; k < m_haken.size(); ++k) {
    if (m_ids.haken[k] != 0) m_haken[k] = nachweis[k];
  }
}

bool CNormDlg::OnInitDialog() {
  AttachGrid(m_gridFaktoren, m_ids.faktoren);
  AttachGrid(m_gridKollektive, m_ids.kollektive);
  CDialog::OnInitDialog();
  const std::string titel = NormName(g_Norm);
  if (!titel.empty() && Fenster() != nullptr) Fenster()->SetzeText(0, titel);
  Speicher().InitFaktorDialog(m_gridFaktoren, m_gridKollektive, m_nSys);
  return true;
}

void CNormDlg::DoDataExchange(plattform::CDatenAustausch& austausch) {
  for (size_t k = 0; k < m_haken.size(); ++k) {
    if (m_ids.haken[k] != 0) austausch.Haken(m_ids.haken[k], m_haken[k]);
  }
  // Whichever the direction, the members go into the system's flags.
  if (!GueltigesSystem(m_nSys)) return;
  for (size_t k = 0; k < m_haken.size(); ++k) {
    if (m_ids.haken[k] != 0) Speicher().m_Nachweis[m_nSys][k] = m_haken[k];
  }
}

bool CNormDlg::PreTranslateMessage(plattform::CTastenNachricht& nachricht) {
  // Enter on a grid moves on to the next cell; elsewhere it keeps its meaning (OK).
  if (nachricht.taste == plattform::kTasteReturn &&
      (nachricht.fokus == m_ids.faktoren || nachricht.fokus == m_ids.kollektive)) {
    nachricht.taste = plattform::kTasteTab;
  }
  return CDialog::PreTranslateMessage(nachricht);
}

void CNormDlg::OnErzeugen() {
  UpdateData(true);
  m_letzteErzeugung = Speicher().ErzeugeKollektive(m_gridFaktoren, m_gridKollektive, m_nSys);
}

void CNormDlg::OnGrundwerte() { Speicher().SetzeGrundwerte(m_gridFaktoren, m_nSys); }

void CNormDlg::OnOK() {
  UpdateData(true);
  if (Speicher().UebernehmeFaktorDialog(m_gridFaktoren, m_gridKollektive, m_nSys) == 1) return;
  CDialog::OnOK();
}

CDin1045Dlg::CDin1045Dlg() : CNormDlg(kDin1045) {}
CDin10451Dlg::CDin10451Dlg() : CNormDlgSieben(kDin10451) {}
CEc2Dlg::CEc2Dlg() : CNormDlgSieben(kEc2) {}
CSia162Dlg::CSia162Dlg() : CNormDlgSieben(kSia162) {}

int FuehreNormDialog(int norm, int sys) {
  std::unique_ptr<CNormDlg> dialog;
  switch (norm) {
    case 0: dialog = std::make_unique<CDin1045Dlg>(); break;
    case 1: dialog = std::make_unique<CDin10451Dlg>(); break;
    case 2: dialog = std::make_unique<CEc2Dlg>(); break;
    case 3: dialog = std::make_unique<CSia162Dlg>(); break;
    default: return 0;
  }
  dialog->m_nSys = sys;
  if (GueltigesSystem(sys)) dialog->SetzeHaken(Speicher().m_Nachweis[sys]);
  return dialog->DoModal();
}

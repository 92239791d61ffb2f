#include "grid/kombi_grid.h"

#include <algorithm>

#include "store/zahlen.h"

namespace {

const std::string& LeererText() {
  static const std::string leer;
  return leer;
}

}  // namespace

CKombiGrid::CKombiGrid() { Leere(); }

CKombiGrid::~CKombiGrid() = default;

void CKombiGrid::Leere() {
  m_zeilen = 0;
  m_spalten = 0;
  m_zellen.assign(1, std::vector<CZelle>(1));
  m_breiten.assign(1, kStandardBreite);
  m_hoehen.assign(1, kStandardHoehe);
  m_rollbalken = 0;
  m_optionen = false;
  m_zeilenkopf = CRahmen{};
  m_spaltenkopf = CRahmen{};
  m_aktZeile = -1;
  m_aktSpalte = -1;
}

CKombiGrid::CZelle* CKombiGrid::Zelle(int zeile, int spalte) {
  if (!Existiert(zeile, spalte)) return nullptr;
  return &m_zellen[static_cast<size_t>(zeile)][static_cast<size_t>(spalte)];
}

const CKombiGrid::CZelle* CKombiGrid::Zelle(int zeile, int spalte) const {
  if (!Existiert(zeile, spalte)) return nullptr;
  return &m_zellen[static_cast<size_t>(zeile)][static_cast<size_t>(spalte)];
}

bool CKombiGrid::Existiert(int zeile, int spalte) const {
  return zeile >= 0 && zeile <= m_zeilen && spalte >= 0 && spalte <= m_spalten;
}

void CKombiGrid::Melde(const CGridOperation& op) {
  if (m_protokolliere) m_protokoll.push_back(op);
  if (m_ansicht != nullptr) m_ansicht->Geaendert(*this, op);
}

void CKombiGrid::Initialisiere() {
  Leere();
  Melde({CGridOperation::Art::Initialisieren});
}

void CKombiGrid::SetzeRollbalken(int modus) {
  m_rollbalken = modus;
  Melde({.art = CGridOperation::Art::Rollbalken, .wert = modus});
}

void CKombiGrid::SetzeZeilenzahl(int n) {
  n = std::max(n, 0);
  m_zeilen = n;
  m_zellen.resize(static_cast<size_t>(n) + 1,
                  std::vector<CZelle>(static_cast<size_t>(m_spalten) + 1));
  m_hoehen.resize(static_cast<size_t>(n) + 1, kStandardHoehe);
  if (m_aktZeile > m_zeilen) m_aktZeile = m_aktSpalte = -1;
  Melde({.art = CGridOperation::Art::Zeilenzahl, .wert = n});
}

void CKombiGrid::SetzeSpaltenzahl(int n) {
  n = std::max(n, 0);
  m_spalten = n;
  for (auto& zeile : m_zellen) zeile.resize(static_cast<size_t>(n) + 1);
  m_breiten.resize(static_cast<size_t>(n) + 1, kStandardBreite);
  if (m_aktSpalte > m_spalten) m_aktZeile = m_aktSpalte = -1;
  Melde({.art = CGridOperation::Art::Spaltenzahl, .wert = n});
}

void CKombiGrid::SetzeOptionen() {
  m_optionen = true;
  Melde({CGridOperation::Art::Optionen});
}

void CKombiGrid::SetzeZeilenkopfStil(const CRahmen& rahmen) {
  m_zeilenkopf = rahmen;
  Melde({CGridOperation::Art::ZeilenkopfStil});
}

void CKombiGrid::SetzeSpaltenkopfStil(const CRahmen& rahmen) {
  m_spaltenkopf = rahmen;
  Melde({CGridOperation::Art::SpaltenkopfStil});
}

void CKombiGrid::SetzeSpaltenbreite(int von, int bis, int breite) {
  for (int s = std::max(von, 0); s <= std::min(bis, m_spalten); ++s) {
    m_breiten[static_cast<size_t>(s)] = breite;
  }
  Melde({.art = CGridOperation::Art::Spaltenbreite, .spalte = von, .bis = bis, .wert = breite});
}

void CKombiGrid::SetzeZeilenhoehe(int von, int bis, int hoehe) {
  for (int z = std::max(von, 0); z <= std::min(bis, m_zeilen); ++z) {
    m_hoehen[static_cast<size_t>(z)] = hoehe;
  }
  Melde({.art = CGridOperation::Art::Zeilenhoehe, .zeile = von, .bis = bis, .wert = hoehe});
}

bool CKombiGrid::SetzeText(int zeile, int spalte, std::string_view text) {
  CZelle* zelle = Zelle(zeile, spalte);
  if (zelle == nullptr) return false;
  zelle->wert = text;
  zelle->art = WertArt::Text;
  Melde({.art = CGridOperation::Art::Wert, .zeile = zeile, .spalte = spalte});
  return true;
}

bool CKombiGrid::SetzeZahl(int zeile, int spalte, double zahl) {
  CZelle* zelle = Zelle(zeile, spalte);
  if (zelle == nullptr) return false;
  zelle->wert = FormatiereZahl13g(zahl);
  zelle->art = WertArt::Zahl;
  Melde({.art = CGridOperation::Art::Wert, .zeile = zeile, .spalte = spalte});
  return true;
}

bool CKombiGrid::SetzeAuswahlliste(int zeile, int spalte, std::string_view liste,
                                   std::string_view wert) {
  CZelle* zelle = Zelle(zeile, spalte);
  if (zelle == nullptr) return false;
  zelle->typ = ZellTyp::Auswahlliste;
  zelle->auswahl = liste;
  zelle->wert = wert;
  zelle->art = WertArt::Text;
  Melde({.art = CGridOperation::Art::Auswahlliste, .zeile = zeile, .spalte = spalte});
  return true;
}

std::string CKombiGrid::LeseText(int zeile, int spalte) {
  if (m_ansicht != nullptr) m_ansicht->UebernimmEditor(*this);
  return Text(zeile, spalte);
}

bool CKombiGrid::SetzeAktuelleZelle(int zeile, int spalte) {
  if (!Existiert(zeile, spalte)) return false;
  m_aktZeile = zeile;
  m_aktSpalte = spalte;
  Melde({.art = CGridOperation::Art::AktuelleZelle, .zeile = zeile, .spalte = spalte});
  return true;
}

bool CKombiGrid::Eingabe(int zeile, int spalte, std::string_view text) {
  CZelle* zelle = Zelle(zeile, spalte);
  if (zelle == nullptr) return false;
  zelle->wert = text;
  zelle->art = text.empty() ? WertArt::Leer : WertArt::Text;
  Melde({.art = CGridOperation::Art::Eingabe, .zeile = zeile, .spalte = spalte});
  return true;
}

void CKombiGrid::ZellKnopfGeklickt(int zeile, int spalte) {
  if (m_ansicht != nullptr) m_ansicht->ZellKnopf(*this, zeile, spalte);
}

const std::string& CKombiGrid::Text(int zeile, int spalte) const {
  const CZelle* zelle = Zelle(zeile, spalte);
  return zelle != nullptr ? zelle->wert : LeererText();
}

CKombiGrid::WertArt CKombiGrid::Art(int zeile, int spalte) const {
  const CZelle* zelle = Zelle(zeile, spalte);
  return zelle != nullptr ? zelle->art : WertArt::Leer;
}

CKombiGrid::ZellTyp CKombiGrid::Typ(int zeile, int spalte) const {
  const CZelle* zelle = Zelle(zeile, spalte);
  return zelle != nullptr ? zelle->typ : ZellTyp::Bearbeiten;
}

const std::string& CKombiGrid::Auswahl(int zeile, int spalte) const {
  const CZelle* zelle = Zelle(zeile, spalte);
  return zelle != nullptr ? zelle->auswahl : LeererText();
}

int CKombiGrid::Spaltenbreite(int spalte) const {
  if (spalte < 0 || spalte > m_spalten) return 0;
  return m_breiten[static_cast<size_t>(spalte)];
}

int CKombiGrid::Zeilenhoehe(int zeile) const {
  if (zeile < 0 || zeile > m_zeilen) return 0;
  return m_hoehen[static_cast<size_t>(zeile)];
}

void CKombiGrid::Protokolliere(bool ein) {
  m_protokolliere = ein;
  if (ein) m_protokoll.clear();
}

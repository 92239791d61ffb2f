// One generation run of a system: the factor vectors that the per-code driver fills before each
// request, the collectives stored so far and what the repeat test knows of them. The run is owned
// by the call that generates; nothing of it is ever saved or shown.
#pragma once

#include <string>
#include <vector>

#include "engine/lesung.h"
#include "engine/lk_lauf.h"
#include "store/kombi_daten.h"

class CErzeugungsLauf {
 public:
  // A run of system s: its list begins empty and is written from entry 0 on. For a system
  // number outside the tables the run stores nothing.
  CErzeugungsLauf(CKombiDaten& daten, int s);

  CKombiDaten& Daten() const { return m_daten; }
  int System() const { return m_system; }
  // Actions of the system (0..40): the size of every factor vector.
  int Aktionen() const { return static_cast<int>(gamma.size()); }

  // The factors of one request, by action (index a - 1); the permanent action's factor once.
  double staendig = 0.0;
  std::vector<double> gamma;
  std::vector<double> psi0;
  std::vector<double> psi1;
  std::vector<double> psi2;

  // Collectives stored so far: entries 0 to Anzahl() - 1 of the system's list.
  int Anzahl() const { return m_anzahl; }
  // Set once a new collective found the list full; the run stores nothing after that.
  bool GrenzeErreicht() const { return m_stand.grenzeErreicht; }
  bool Beendet() const { return !m_gueltig || m_stand.grenzeErreicht; }

  // Appends the collective unless it repeats one stored in this run (equal label, every load
  // case within 0.01) or the run has ended. Returns whether it was stored.
  bool Speichere(const std::string& text, const std::string& label);

  // The two halves of Speichere, for a caller that knows a collective's reading without reading
  // its text: whether it is to be stored (a new collective that finds the list full ends the
  // run), and the append.
  bool IstNeu(CFaktorListe lesung, const std::string& label);
  void HaengeAn(std::string text, const std::string& label, CFaktorListe lesung);

  // The list of the system holds what the run stored: m_NKombe becomes Anzahl().
  void Abschliessen();

  // The requests of the run in order, as ErzeugeLk records them: the label, how many collectives
  // the request stored, and whether it got through before the run ended (a request made after
  // the end got through nothing).
  struct CAnfrage {
    std::string label;
    int gespeichert = 0;
    bool durch = false;
  };
  void BeginneAnfrage(const std::string& label);
  void BeendeAnfrage();
  const std::vector<CAnfrage>& Anfragen() const { return m_anfragen; }

 private:
  CKombiDaten& m_daten;
  int m_system;
  bool m_gueltig;
  int m_anzahl = 0;
  CLkLauf m_stand;
  std::vector<CAnfrage> m_anfragen;
  int m_anzahlBeiAnfrage = 0;
};

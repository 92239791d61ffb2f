// The combination data store: everything the module knows about the load combinations of a
// project. There is one instance for the module's lifetime (see host/speicher.h); every dialog,
// the engine, the design-code rules and the grid fills work on it directly.
//
// Texts are std::string holding Windows-1252 bytes.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

class CKombiGrid;
struct CLesung;

// Limits of the tables. Nothing is ever written beyond them.
inline constexpr int kSysteme = 4;       // structural systems 0..3
inline constexpr int kMaxLf = 40;        // load cases per system
inline constexpr int kMaxEinw = 40;      // actions per system
inline constexpr int kMaxKombi = 1500;   // combinations in the list of one system
inline constexpr int kNachweisSlots = 40;
inline constexpr int kBeiwertSlots = 7;

class CKombiDaten {
 public:
  // ---- data members, in their defined order -------------------------------------------------
  int m_Norm;                                   // design code of the stored data (0..3)
  int m_KombiZahl;                              // collectives stored so far in a generation run
  int m_NLf[kSysteme];                          // load cases per system
  int m_NKombe[kSysteme];                       // collectives in the list of each system
  int m_BeiwertGesetzt[kSysteme];               // 1: m_Beiwert holds the factors to show
  int m_LfEinw[kSysteme][kMaxLf];               // action number of each load case (0: none)
  int m_NEinw[kSysteme];                        // actions per system
  int m_Gruppe[kSysteme][kMaxEinw];             // index into the group table
  int m_GammaArt[kSysteme][kMaxEinw];           // index into the class table
  int m_PsiArt[kSysteme][kMaxEinw];             // index into the category table
  int m_Nachweis[kSysteme][kNachweisSlots];     // verification flags, slots 0..6 used
  double m_FaktStaendig[kMaxKombi];             // factor vectors of one generation request
  double m_FaktGamma[kMaxKombi];
  double m_FaktPsi0[kMaxKombi];
  double m_FaktPsi1[kMaxKombi];
  double m_FaktPsi2[kMaxKombi];
  double m_Beiwert[kBeiwertSlots][kSysteme][kMaxEinw];  // factor table: slot, system, action
  // The list of collectives of each system: expression and verification label of entry n.
  // Every system has a list of its own, so that regenerating one system never touches another.
  std::string m_KolText[kSysteme][kMaxKombi];
  std::string m_KolNachw[kSysteme][kMaxKombi];
  std::string m_EinwLfText[kSysteme][kMaxEinw];  // load cases of each action, "1,3,7"

  // ---- store ---------------------------------------------------------------------------------
  CKombiDaten();

  // Derives m_EinwLfText of system s from m_LfEinw, m_NLf and m_NEinw. Returns 0.
  int BildeLfListen(int s);

  // Reads (typ 1) or writes (typ -1) the data file. Reading returns the sum of m_NKombe over the
  // systems whose block body was read, or -1 when the file was refused (the store is then exactly
  // as before the call); writing returns the sum over the systems whose body was written (-1 when
  // the file could not be written). A null handle gives -1, any other typ 0.
  int Sichern(std::FILE* f, int typ);

  // ---- design-code tables ---------------------------------------------------------------------
  // Slot tables of fixed-width texts; each call rebuilds the table into the caller's buffer and,
  // with modus 1, returns the index of the slot equal to text (or -1). Other modes return 0.
  int SetzeGruppenListe(char* puffer, std::string text, int modus) const;
  int SetzeArtListe(int norm, char* puffer, std::string text, int modus) const;
  int SetzeKatListe(int norm, char* puffer, std::string text, int modus) const;

  // ---- combination engine ---------------------------------------------------------------------
  // Writes the 1-based numbers of the load cases of action a0 + 1 of system s into lf (ascending,
  // the rest 0) and returns how many.
  int LastfaelleDerEinwirkung(int a0, int (&lf)[kMaxLf], int s) const;
  // Group kind of a group index: 1 additive, 2 alternative, 3 "G eigenst.", 0 otherwise.
  static int GruppenArt(int gruppe);
  // 0 when every action of system s passes the group-size check, -1 after its message.
  int PruefeGruppen(int s) const;
  // Verification label of (norm, art) (modus 0), or its reverse test (modus 1).
  int SetzeKTxt(int norm, int art, std::string& label, int modus) const;
  // Reads an expression into a factor per load case; returns the number of entries read.
  int ZerlegeKriterium(std::string_view text, CLesung& lesung) const;
  // Appends a collective to the list of system s unless it repeats one already stored.
  void SpeicherLk(const std::string& text, const std::string& label, int s);
  void WaehleBeiwerte(int norm, int a, int art, double& x, double& y) const;
  int ErzeugeLk(int norm, int art, int ausserg, int n, int s);
  // engine: further declarations below this line

  // ---- default factors and per-code drivers ---------------------------------------------------
  // Factor texts of action a0 of system s: 3 for DIN 1045, 7 for the other codes.
  void GrundwerteDin1045(int gammaArt, int psiArt, std::array<std::string, 7>& texte, int a0,
                         int s) const;
  void GrundwerteDin10451(int gammaArt, int psiArt, std::array<std::string, 7>& texte, int a0,
                          int s) const;
  void GrundwerteEc2(int gammaArt, int psiArt, std::array<std::string, 7>& texte, int a0,
                     int s) const;
  void GrundwerteSia162(int gammaArt, int psiArt, std::array<std::string, 7>& texte, int a0,
                        int s) const;
  void ErzeugeLkDin1045(int s);
  void ErzeugeLkDin10451(int s);
  void ErzeugeLkEc2(int s);
  void ErzeugeLkSia162(int s);
  // codes: further declarations below this line

  // ---- grid fills and take-overs --------------------------------------------------------------
  int ZeigeFaktoren(CKombiGrid& grid, int sys);
  int SetzeGrundwerte(CKombiGrid& grid, int sys);
  int ZeigeKollektive(CKombiGrid& grid, int anzahl, int sys);
  int UebernehmeBeiwerte(CKombiGrid& grid, int n, int norm, int s);
  static int PruefeKriterium(std::string_view text);
  int UebernehmeKollektive(CKombiGrid& grid, int s);
  void InitFaktorDialog(CKombiGrid& faktoren, CKombiGrid& kollektive, int sys);
  int ErzeugeKollektive(CKombiGrid& faktoren, CKombiGrid& kollektive, int sys);
  int UebernehmeFaktorDialog(CKombiGrid& faktoren, CKombiGrid& kollektive, int sys);
  // grid: further declarations below this line
  // Whether "LASTKOLLEKTIVE ERZEUGEN" can run for system sys: 0, or what stands in the way
  // (the values of CErzeugungsHindernis in dialogs/grid/faktor_dialog.h). Shows nothing.
  int PruefeErzeugung(int sys) const;
};

// Valid system number?
inline bool GueltigesSystem(int s) { return s >= 0 && s < kSysteme; }

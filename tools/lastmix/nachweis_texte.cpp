#include "nachweis_texte.h"

#include "store/zeichensatz.h"

std::vector<std::string> NachweisTexte(int norm) {
  if (norm == 0) {
    return {"Knicksicherheitsnachweis", "Regelbemessung", Cp1252("Rißnachweis")};
  }
  return {Cp1252("Tragfähigkeitsnachweis (GK'n)"),
          Cp1252("Tragfähigkeitsnachweis (außerg. Situation)"),
          norm == 3 ? "Gebrauchstauglichkeit (ser,lang)"
                    : Cp1252("Gebrauchstauglichkeit (quasi-ständig)"),
          Cp1252("Gebrauchstauglichkeit (häufig)"),
          Cp1252("Gebrauchstauglichkeit (nicht häufig)"),
          "Gebrauchstauglichkeit (selten)",
          Cp1252("Soll gam G-inf berücksicktigt werden?")};
}

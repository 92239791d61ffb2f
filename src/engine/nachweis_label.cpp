// The verification labels of the collectives, per design code and verification kind.
#include <array>
#include <string>

#include "platform/zeichensatz.h"
#include "store/kombi_daten.h"

namespace {

constexpr int kArten = 6;

// Labels of kinds 0..5; an empty text means that the kind has no label.
const std::array<std::string, kArten>& Labels(int norm) {
  static const std::array<std::string, kArten> din1045{"KNSW", "Regelb.", Cp1252("Rißn."),
                                                       "",     "",        ""};
  static const std::array<std::string, kArten> andere{"Ed,i(1)", "Ed,i(2)",  "Ed,a",
                                                      "Ed,perm", "Ed,frequ", "Ed,infr"};
  return norm == 0 ? din1045 : andere;
}

}  // namespace

int CKombiDaten::SetzeKTxt(int norm, int art, std::string& label, int modus) const {
  if (norm < 0 || norm > 3) return -1;
  const auto& labels = Labels(norm);
  if (modus == 0) {
    if (art >= 0 && art < kArten && !labels[art].empty()) label = labels[art];
    return -1;
  }
  if (modus == 1) {
    for (int k = 0; k < kArten; ++k) {
      if (!labels[k].empty() && labels[k] == label) return k;
    }
  }
  return -1;
}

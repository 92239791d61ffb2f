// Generating the collectives of one verification kind: order and text of every expression.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/meldung.h"
#include "platform/script/skript_meldung.h"
#include "store/kombi_daten.h"
#include "support/ec2_beispiel.h"
#include "test_system.h"

namespace {

using testsystem::Lauftexte;
using Texte = std::vector<std::string>;

// Load cases 1 to 5: action 1 has {1, 2}, action 2 ("Verk.1 add ") {3, 4}, action 3
// ("Verk.1 alt ") {5}; the factors of the EC2 example.
std::unique_ptr<CKombiDaten> Beispiel(int norm) {
  auto d = testsystem::Neu(norm, {1, 1, 2, 2, 3}, {0, 1, 6});
  d->m_FaktStaendig[0] = 1.35;
  d->m_FaktGamma[1] = d->m_FaktGamma[2] = 1.50;
  d->m_FaktPsi0[1] = 0.7;
  d->m_FaktPsi0[2] = 0.6;
  return d;
}

std::vector<std::string> Labels(const CKombiDaten& d) {
  return std::vector<std::string>(d.m_KolNachw[0], d.m_KolNachw[0] + d.m_KombiZahl);
}

TEST(ErzeugeLk, WorkedExampleEc2) {
  auto d = Beispiel(2);
  EXPECT_EQ(d->ErzeugeLk(2, 0, 0, 3, 0), 0);
  EXPECT_EQ(Lauftexte(*d), testhilfe::kEc2Grundkombinationen);
  EXPECT_EQ(Labels(*d), Texte(11, "Ed,i(1)"));
  EXPECT_EQ(d->m_NKombe[0], 0);  // the driver sets the count, not ErzeugeLk
}

TEST(ErzeugeLk, Sia162AccompanyingTermsCarryNoPartialFactor) {
  auto d = Beispiel(3);
  d->ErzeugeLk(3, 0, 0, 3, 0);
  EXPECT_EQ(Lauftexte(*d), (Texte{
                               "1.35*(1+2)",
                               "1.35*(1+2)+1.50*(3)",
                               "1.35*(1+2)+1.50*(4)",
                               "1.35*(1+2)+1.50*(3+4)",
                               "1.35*(1+2)+1.50*(5)",
                               "1.35*(1+2)+1.50*(3)+0.60*(5)",
                               "1.35*(1+2)+1.50*(4)+0.60*(5)",
                               "1.35*(1+2)+1.50*(3+4)+0.60*(5)",
                               "1.35*(1+2)+1.50*(5)+0.70*(3)",
                               "1.35*(1+2)+1.50*(5)+0.70*(4)",
                               "1.35*(1+2)+1.50*(5)+0.70*(3+4)",
                           }));
}

TEST(ErzeugeLk, Din1045IgnoresThePsiVectors) {
  // Every variable term carries its gamma; with equal gammas the mirrored collectives of action 3
  // leading equal those of action 2 leading and are dropped.
  auto d = Beispiel(0);
  d->ErzeugeLk(0, 0, 0, 3, 0);
  EXPECT_EQ(Lauftexte(*d), (Texte{
                               "1.35*(1+2)",
                               "1.35*(1+2)+1.50*(3)",
                               "1.35*(1+2)+1.50*(4)",
                               "1.35*(1+2)+1.50*(3+4)",
                               "1.35*(1+2)+1.50*(5)",
                               "1.35*(1+2)+1.50*(3)+1.50*(5)",
                               "1.35*(1+2)+1.50*(4)+1.50*(5)",
                               "1.35*(1+2)+1.50*(3+4)+1.50*(5)",
                           }));
  EXPECT_EQ(Labels(*d), Texte(8, "KNSW"));
}

TEST(ErzeugeLk, AccidentalTermFollowsThePermanentOne) {
  auto d = Beispiel(2);
  d->m_FaktPsi1[1] = 0.5;
  d->m_FaktPsi1[2] = 0.2;
  d->m_FaktPsi2[1] = 0.3;
  d->m_FaktPsi2[2] = 0.4;
  d->m_FaktGamma[1] = d->m_FaktGamma[2] = 1.0;
  d->ErzeugeLk(2, 1, 6, 3, 0);
  EXPECT_EQ(Lauftexte(*d), (Texte{
                               "1.35*(1+2)+1.00*(6)",
                               "1.35*(1+2)+1.00*(6)+0.50*(3)",
                               "1.35*(1+2)+1.00*(6)+0.50*(4)",
                               "1.35*(1+2)+1.00*(6)+0.50*(3+4)",
                               "1.35*(1+2)+1.00*(6)+0.20*(5)",
                               "1.35*(1+2)+1.00*(6)+0.50*(3)+0.40*(5)",
                               "1.35*(1+2)+1.00*(6)+0.50*(4)+0.40*(5)",
                               "1.35*(1+2)+1.00*(6)+0.50*(3+4)+0.40*(5)",
                               "1.35*(1+2)+1.00*(6)+0.20*(5)+0.30*(3)",
                               "1.35*(1+2)+1.00*(6)+0.20*(5)+0.30*(4)",
                               "1.35*(1+2)+1.00*(6)+0.20*(5)+0.30*(3+4)",
                           }));
  EXPECT_EQ(Labels(*d), Texte(11, "Ed,i(2)"));

  // Without an accidental load case, or for another kind, there is no accidental term.
  for (auto [art, ausserg] : {std::pair{1, 0}, std::pair{0, 6}, std::pair{3, 6}}) {
    d->m_KombiZahl = 0;
    d->ErzeugeLk(2, art, ausserg, 3, 0);
    EXPECT_EQ(d->m_KolText[0][0], "1.35*(1+2)") << art;
    for (const std::string& t : Lauftexte(*d)) EXPECT_EQ(t.find("(6)"), std::string::npos) << t;
  }
}

TEST(ErzeugeLk, ZeroAccompanyingFactorGivesOnlyRepeats) {
  auto d = Beispiel(2);
  d->m_FaktPsi0[2] = 0.0;  // action 3 accompanies with 0
  d->ErzeugeLk(2, 0, 0, 3, 0);
  EXPECT_EQ(Lauftexte(*d), (Texte{
                               "1.35*(1+2)",
                               "1.35*(1+2)+1.50*(3)",
                               "1.35*(1+2)+1.50*(4)",
                               "1.35*(1+2)+1.50*(3+4)",
                               "1.35*(1+2)+1.50*(5)",
                               "1.35*(1+2)+1.50*(5)+1.05*(3)",
                               "1.35*(1+2)+1.50*(5)+1.05*(4)",
                               "1.35*(1+2)+1.50*(5)+1.05*(3+4)",
                           }));
}

TEST(ErzeugeLk, NegativeFactorKeepsItsSignAfterThePlus) {
  auto d = Beispiel(2);
  d->m_FaktGamma[1] = -0.5;
  d->ErzeugeLk(2, 0, 0, 3, 0);
  const Texte texte = Lauftexte(*d);
  ASSERT_GE(texte.size(), 2u);
  EXPECT_EQ(texte[1], "1.35*(1+2)+-0.50*(3)");
  EXPECT_EQ(texte.back(), "1.35*(1+2)+1.50*(5)+-0.35*(3+4)");
}

TEST(ErzeugeLk, OnlyTheHighestMemberRunsThroughItsVariants) {
  // Action 4 additive with {6}: for action 3 leading, the set {2, 4} yields only action 2 in its
  // last variant (3+4) with action 4.
  auto d = testsystem::Neu(2, {1, 1, 2, 2, 3, 4}, {0, 1, 6, 1});
  d->m_FaktStaendig[0] = 1.35;
  d->m_FaktGamma[1] = d->m_FaktGamma[2] = d->m_FaktGamma[3] = 1.50;
  d->m_FaktPsi0[1] = 0.7;
  d->m_FaktPsi0[2] = 0.6;
  d->m_FaktPsi0[3] = 0.8;
  d->ErzeugeLk(2, 0, 0, 4, 0);
  EXPECT_EQ(Lauftexte(*d), (Texte{
                               "1.35*(1+2)",
                               "1.35*(1+2)+1.50*(3)",
                               "1.35*(1+2)+1.50*(4)",
                               "1.35*(1+2)+1.50*(3+4)",
                               "1.35*(1+2)+1.50*(5)",
                               "1.35*(1+2)+1.50*(6)",
                               "1.35*(1+2)+1.50*(3)+0.90*(5)",
                               "1.35*(1+2)+1.50*(3)+1.20*(6)",
                               "1.35*(1+2)+1.50*(3)+0.90*(5)+1.20*(6)",
                               "1.35*(1+2)+1.50*(4)+0.90*(5)",
                               "1.35*(1+2)+1.50*(4)+1.20*(6)",
                               "1.35*(1+2)+1.50*(4)+0.90*(5)+1.20*(6)",
                               "1.35*(1+2)+1.50*(3+4)+0.90*(5)",
                               "1.35*(1+2)+1.50*(3+4)+1.20*(6)",
                               "1.35*(1+2)+1.50*(3+4)+0.90*(5)+1.20*(6)",
                               "1.35*(1+2)+1.50*(5)+1.05*(3)",
                               "1.35*(1+2)+1.50*(5)+1.05*(4)",
                               "1.35*(1+2)+1.50*(5)+1.05*(3+4)",
                               "1.35*(1+2)+1.50*(5)+1.20*(6)",
                               "1.35*(1+2)+1.50*(5)+1.05*(3+4)+1.20*(6)",
                               "1.35*(1+2)+1.50*(6)+1.05*(3)",
                               "1.35*(1+2)+1.50*(6)+1.05*(4)",
                               "1.35*(1+2)+1.50*(6)+1.05*(3+4)",
                               "1.35*(1+2)+1.50*(6)+0.90*(5)",
                               "1.35*(1+2)+1.50*(6)+1.05*(3+4)+0.90*(5)",
                           }));
}

TEST(ErzeugeLk, LowerAlternativeMemberEntersWithItsLastLoadCase) {
  // Action 2 alternative {5, 7}, action 3 additive {3}, action 4 additive {4}.
  auto d = testsystem::Neu(2, {1, 0, 3, 4, 2, 0, 2}, {0, 6, 1, 1});
  d->m_FaktStaendig[0] = 1.0;
  for (int j = 1; j < 4; ++j) d->m_FaktGamma[j] = 1.0;
  d->m_FaktPsi0[1] = 0.5;
  d->m_FaktPsi0[2] = 0.8;
  d->m_FaktPsi0[3] = 0.9;
  d->ErzeugeLk(2, 0, 0, 4, 0);
  const Texte texte = Lauftexte(*d);
  ASSERT_EQ(texte.size(), 1u + 4u + 6u + 4u + 4u);
  EXPECT_EQ(Texte(texte.end() - 4, texte.end()), (Texte{
                                                     "1.00*(1)+1.00*(4)+0.50*(5)",
                                                     "1.00*(1)+1.00*(4)+0.50*(7)",
                                                     "1.00*(1)+1.00*(4)+0.80*(3)",
                                                     "1.00*(1)+1.00*(4)+0.50*(7)+0.80*(3)",
                                                 }));
}

TEST(ErzeugeLk, ActionsWithoutVariantsTakeNoPart) {
  // Action 2 "außerg.Last", action 3 "G eigenst.", action 4 "ständig", action 5 without load
  // case, action 6 additive {6}; load case 7 belongs to action 9, beyond the actions.
  auto d = testsystem::Neu(2, {1, 2, 3, 4, 0, 6, 9}, {0, 11, 12, 0, 1, 1});
  d->m_FaktStaendig[0] = 1.35;
  d->m_FaktGamma[5] = 1.5;
  d->m_FaktPsi0[5] = 0.7;
  d->ErzeugeLk(2, 0, 0, 6, 0);
  EXPECT_EQ(Lauftexte(*d), (Texte{"1.35*(1)", "1.35*(1)+1.50*(6)"}));
}

TEST(ErzeugeLk, SingleActionGivesThePermanentCollective) {
  auto d = Beispiel(2);
  d->m_NEinw[0] = 1;
  d->ErzeugeLk(2, 1, 6, 1, 0);
  EXPECT_EQ(Lauftexte(*d), (Texte{"1.35*(1+2)+1.00*(6)"}));
}

TEST(ErzeugeLk, PermanentActionWithoutLoadCaseGivesNothing) {
  auto d = testsystem::Neu(2, {0, 0, 2, 2, 3}, {0, 1, 6});
  d->m_FaktStaendig[0] = 1.35;
  d->m_FaktGamma[1] = d->m_FaktGamma[2] = 1.5;
  d->ErzeugeLk(2, 0, 0, 3, 0);
  d->ErzeugeLk(2, 1, 4, 3, 0);
  EXPECT_EQ(d->m_KombiZahl, 0);
  EXPECT_EQ(d->m_KolText[0][0], "");
}

TEST(ErzeugeLk, LabelFollowsTheStoredCodeAndFactorsTheRequestedOne) {
  // DIN 1045 has no label for kind 3; the factors are those of kind 3 of the requested EC2.
  auto d = Beispiel(0);
  d->m_FaktPsi1[1] = d->m_FaktPsi1[2] = 0.5;
  d->ErzeugeLk(2, 3, 0, 3, 0);
  EXPECT_EQ(d->m_KolNachw[0][0], "");
  EXPECT_EQ(d->m_KolText[0][1], "1.35*(1+2)+0.75*(3)");

  auto e = Beispiel(2);
  e->ErzeugeLk(0, 0, 0, 3, 0);
  EXPECT_EQ(e->m_KolNachw[0][0], "Ed,i(1)");
  EXPECT_EQ(e->m_KolText[0][5], "1.35*(1+2)+1.50*(3)+1.50*(5)");
}

TEST(WaehleBeiwerte, FactorsByKind) {
  CKombiDaten d;
  d.m_FaktPsi0[4] = 0.7;
  d.m_FaktPsi1[4] = 0.5;
  d.m_FaktPsi2[4] = 0.3;
  struct CFall {
    int norm, art;
    double x, y;
  };
  const CFall faelle[] = {
      {1, 0, 1.0, 0.7}, {2, 1, 0.5, 0.3}, {3, 2, 0.3, 0.3}, {1, 3, 0.5, 0.3}, {2, 4, 0.5, 0.5},
      {3, 5, 1.0, 0.7}, {1, 6, 1.0, 1.0}, {0, 0, 1.0, 1.0}, {0, 3, 1.0, 1.0}, {4, 0, 1.0, 1.0},
  };
  for (const CFall& f : faelle) {
    double x = -1.0;
    double y = -1.0;
    d.WaehleBeiwerte(f.norm, 5, f.art, x, y);
    EXPECT_EQ(x, f.x) << f.norm << "/" << f.art;
    EXPECT_EQ(y, f.y) << f.norm << "/" << f.art;
  }
}

}  // namespace

namespace {

// Forty actions of one load case each: action a has load case a.
std::unique_ptr<CKombiDaten> VierzigEinwirkungen(double psi0) {
  std::vector<int> lfEinw(40);
  for (int j = 0; j < 40; ++j) lfEinw[j] = j + 1;
  auto d = testsystem::Neu(2, lfEinw, std::vector<int>(40, 1));
  d->m_FaktStaendig[0] = 1.35;
  for (int j = 1; j < 40; ++j) {
    d->m_FaktGamma[j] = 1.5;
    d->m_FaktPsi0[j] = psi0;
  }
  return d;
}

TEST(ErzeugeLk, FortyActionsWithZeroAccompanyingFactors) {
  // 39 * 2^38 accompanying sets; every one of them reads like a leading action alone.
  auto d = VierzigEinwirkungen(0.0);
  d->ErzeugeLk(2, 0, 0, 40, 0);
  const Texte texte = Lauftexte(*d);
  ASSERT_EQ(texte.size(), 40u);
  EXPECT_EQ(texte[39], "1.35*(1)+1.50*(40)");
}

TEST(ErzeugeLk, EndsTheRunAtTheLimit) {
  plattform::CSkriptMeldung skript;
  plattform::CMeldungsAnzeigeWahl wahl(skript);
  auto d = VierzigEinwirkungen(0.7);
  d->m_KolText[1][0] = "1.00*(1)";  // another system's list stays as it is
  d->ErzeugeLk(2, 0, 0, 40, 0);
  EXPECT_EQ(d->m_KombiZahl, kMaxKombi);
  EXPECT_EQ(skript.Texte(), std::vector<std::string>{"mehr als 1500 Kombinationen !"});
  EXPECT_EQ(d->m_KolText[0][40], "1.35*(1)+1.50*(2)+1.05*(3)");
  // A further request of the same run adds nothing and says nothing.
  d->ErzeugeLk(2, 3, 0, 40, 0);
  EXPECT_EQ(d->m_KombiZahl, kMaxKombi);
  EXPECT_EQ(skript.Texte().size(), 1u);
  EXPECT_EQ(d->m_KolNachw[0][kMaxKombi - 1], "Ed,i(1)");
  EXPECT_EQ(d->m_KolText[1][0], "1.00*(1)");
}

TEST(ErzeugeLk, ServesAnAdditiveActionOfFortyLoadCases) {
  plattform::CSkriptMeldung skript;
  plattform::CMeldungsAnzeigeWahl wahl(skript);
  std::vector<int> lfEinw(40, 2);
  lfEinw[0] = 1;
  auto d = testsystem::Neu(2, lfEinw, {0, 1});
  d->m_FaktStaendig[0] = 1.35;
  d->m_FaktGamma[1] = 1.5;
  d->ErzeugeLk(2, 0, 0, 2, 0);
  EXPECT_EQ(d->m_KombiZahl, kMaxKombi);
  EXPECT_EQ(d->m_KolText[0][3], "1.35*(1)+1.50*(2+3)");
  EXPECT_EQ(skript.Texte().size(), 1u);
}

}  // namespace

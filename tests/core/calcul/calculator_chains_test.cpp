// Calculations as the keys make them: chains, running totals and the results users check.

#include <ostream>
#include <vector>

#include "core/calcul/rules_fixture.h"

namespace {

// The calculator's registers after a line of keys.
struct Registres {
  int etat;
  int operation;
  double N1valeur;
  double N3valeur;
  double n0valeur;
  bool persev;
};

// A line of keys in the simplified usual table ("=" for equals, "<" for one step back, "<<" for
// clear all, a space between two steps back) and everything it leaves.
struct LigneDeTouches {
  const char* touches;
  // The display, its Arabic echo, the operator word and its symbol.
  const char* affichage;
  const char* echo;
  const char* mot;
  const char* symbole;
  Registres registres;
  // The whole tape, and the history's steps up to the current one, each followed by "|"; with
  // the value of each step.
  const char* bande;
  const char* etapes;
  QList<double> valeurs;
  std::vector<Message> messages = {};
  // The last operation stopped on a division by zero or a result out of range.
  bool arretee = false;
};

void PrintTo(const LigneDeTouches& l, std::ostream* os) { *os << l.touches; }

class KeyLineTest : public RulesFixture, public ::testing::WithParamInterface<LigneDeTouches> {};

TEST_P(KeyLineTest, LeavesWhatTheCalculatorShowsOnTheTapeAndInTheHistory) {
  const LigneDeTouches& l = GetParam();
  vue.bandeOuverte = true;
  frappe(QString::fromUtf8(l.touches));

  EXPECT_EQ(vue.affichage(), QString::fromUtf8(l.affichage));
  EXPECT_EQ(vue.tailleAffichage, 20);
  EXPECT_EQ(vue.echo, QString::fromUtf8(l.echo));
  EXPECT_EQ(vue.operateur(), QString::fromUtf8(l.mot));
  EXPECT_EQ(vue.symbole, QString::fromUtf8(l.symbole));
  const Registres& r = l.registres;
  EXPECT_EQ(calc.etat, r.etat);
  EXPECT_EQ(calc.operation, r.operation);
  EXPECT_EQ(calc.N1valeur, r.N1valeur);
  EXPECT_EQ(calc.N3valeur, r.N3valeur);
  EXPECT_EQ(calc.n0valeur, r.n0valeur);
  EXPECT_EQ(calc.persev, r.persev);
  // The keys stay with the calculator.
  EXPECT_EQ(calc.position, 1);

  EXPECT_EQ(barres(calc.ecriresurbande.textebande), QString::fromUtf8(l.bande));
  EXPECT_EQ(vue.bande, calc.ecriresurbande.textebande);
  const Historique& h = calc.historique;
  QString etapes;
  for (int k = 0; k <= h.jj; ++k) etapes += h.tligne.value(k) + QLatin1Char('|');
  EXPECT_EQ(etapes, QString::fromUtf8(l.etapes));
  EXPECT_EQ(h.vligne.mid(0, h.jj + 1), l.valeurs);

  EXPECT_EQ(vue.messages, l.messages);
  EXPECT_EQ(calc.derniereOperationArretee(), l.arretee);
}

// Each row: the keys, the display, its echo, the operator word and its symbol, the registers
// (etat, operation, N1valeur, N3valeur, n0valeur, persev); then the tape, the history's steps,
// their values, and the message boxes and the stop when there are any.
// clang-format off
// 十二 加 三 and the equals key; a second "=" has nothing left to do.
const LigneDeTouches kTwelvePlusThree[] = {
    {"十二加三", "三", "3", "加", "+", {1, 1, 12, 0, 3, false},
     "十二|加|三|", "十二|加|三|", {12, 0, 0}},
    {"十二加三=", "十五", "15", "等于", "=", {2, 1, 12, 15, 15, true},
     "十二|加|三|等于|十五|||", "十五|", {15}},
    {"十二加三==", "十五", "15", "等于", "=", {2, 1, 12, 15, 15, true},
     "十二|加|三|等于|十五|||", "十五|", {15}},
};

// An operator key first carries out the operation pending before it; one pressed with nothing
// typed after the previous one takes its place.
const LigneDeTouches kChainedOperator[] = {
    {"十二加三减", "", "", "减", "-", {1, 2, 15, 15, 0, false},
     "十二|加|三|减||", "十二|加|三|减||", {12, 0, 15, 0, 0}},
    {"十二加三减二=", "十三", "13", "等于", "=", {2, 2, 15, 13, 13, true},
     "十二|加|三|减|二|等于|十三|||", "十三|", {13}},
    {"十二加三减二乘四除五=", "十点四", "10.4", "等于", "=", {2, 4, 52, (12.0 + 3 - 2) * 4 / 5, 10.4, true},
     "十二|加|三|减|二|乘以|四|除以|五|等于|十点四|||", "十点四|", {10.4}},
    {"十二加减", "", "", "减", "-", {1, 2, 12, 0, 0, false},
     "十二|减||", "十二|减||", {12, 0, 0}},
    // Stepping back over the operator that took the first one's place lands on the operand.
    {"十二加减<", "十二", "12", "", "", {0, 0, 12, 0, 12, false},
     "十二|", "十二|", {12}},
    {"十二加减<乘", "", "", "乘以", "x", {1, 3, 12, 0, 0, false},
     "十二|乘以||", "十二|乘以||", {12, 0, 0}},
    {"十二加减<乘三=", "三十六", "36", "等于", "=", {2, 3, 12, 36, 36, true},
     "十二|乘以|三|等于|三十六|||", "三十六|", {36}},
    {"十二加乘除减三=", "九", "9", "等于", "=", {2, 2, 12, 9, 9, true},
     "十二|减|三|等于|九|||", "九|", {9}},
};

// Each operator key: its word, its symbol and its operation.
const LigneDeTouches kEachOperator[] = {
    {"六加", "", "", "加", "+", {1, 1, 6, 0, 0, false},
     "六|加||", "六|加||", {6, 0, 0}},
    {"六减", "", "", "减", "-", {1, 2, 6, 0, 0, false},
     "六|减||", "六|减||", {6, 0, 0}},
    {"六乘", "", "", "乘以", "x", {1, 3, 6, 0, 0, false},
     "六|乘以||", "六|乘以||", {6, 0, 0}},
    {"六除", "", "", "除以", "\u00F7", {1, 4, 6, 0, 0, false},
     "六|除以||", "六|除以||", {6, 0, 0}},
    {"六加二=", "八", "8", "等于", "=", {2, 1, 6, 8, 8, true},
     "六|加|二|等于|八|||", "八|", {8}},
    {"六减二=", "四", "4", "等于", "=", {2, 2, 6, 4, 4, true},
     "六|减|二|等于|四|||", "四|", {4}},
    {"六乘二=", "十二", "12", "等于", "=", {2, 3, 6, 12, 12, true},
     "六|乘以|二|等于|十二|||", "十二|", {12}},
    {"六除二=", "三", "3", "等于", "=", {2, 4, 6, 3, 3, true},
     "六|除以|二|等于|三|||", "三|", {3}},
};

// With nothing on the display and no operator shown, the operator keys and "=" do nothing.
const LigneDeTouches kBeforeANumber[] = {
    {"加", "", "", "", "", {0, 0, 0, 0, 0, false},
     "", "|", {0}},
    {"减", "", "", "", "", {0, 0, 0, 0, 0, false},
     "", "|", {0}},
    {"乘", "", "", "", "", {0, 0, 0, 0, 0, false},
     "", "|", {0}},
    {"除", "", "", "", "", {0, 0, 0, 0, 0, false},
     "", "|", {0}},
    {"=", "", "", "", "", {0, 0, 0, 0, 0, false},
     "", "|", {0}},
};

// A digit while a result is shown starts a new calculation, one empty tape line below the result.
const LigneDeTouches kDigitAfterAResult[] = {
    {"十二加三=四", "四", "4", "", "", {0, 0, 0, 0, 4, false},
     "十二|加|三|等于|十五||四|", "四|", {0}},
    {"十二加三=四加一=", "五", "5", "等于", "=", {2, 1, 4, 5, 5, true},
     "十二|加|三|等于|十五||四|加|一|等于|五|||", "五|", {5}},
};

// The running total carried on is the full double, not the value of its written text: the
// written third, 0.33333333333333, times three would give 0.99999999999999.
const LigneDeTouches kRunningTotalKeptWhole[] = {
    {"一除三=", "零点三三三三三三三三三三三三三三", "0.33333333333333", "等于", "=", {2, 4, 1, 1.0 / 3, 1.0 / 3, true},
     "一|除以|三|等于|零点三三三三三三三三三三三三三三|||", "零点三三三三三三三三三三三三三三|", {1.0 / 3}},
    {"一除三=乘", "", "", "乘以", "x", {1, 3, 1.0 / 3, 1.0 / 3, 0, true},
     "一|除以|三|等于|零点三三三三三三三三三三三三三三|乘以||", "零点三三三三三三三三三三三三三三|乘以||", {1.0 / 3, 0, 0}},
    {"一除三=乘三=", "一", "1", "等于", "=", {2, 3, 1.0 / 3, 1, 1, true},
     "一|除以|三|等于|零点三三三三三三三三三三三三三三|乘以|三|等于|一|||", "一|", {1}},
    {"一除三乘三=", "一", "1", "等于", "=", {2, 3, 1.0 / 3, 1, 1, true},
     "一|除以|三|乘以|三|等于|一|||", "一|", {1}},
    {"十除三=", "三点三三三三三三三三三三三三三", "3.3333333333333", "等于", "=", {2, 4, 10, 10.0 / 3, 10.0 / 3, true},
     "十|除以|三|等于|三点三三三三三三三三三三三三三|||", "三点三三三三三三三三三三三三三|", {10.0 / 3}},
    {"十除三=乘三=", "十", "10", "等于", "=", {2, 3, 10.0 / 3, 10, 10, true},
     "十|除以|三|等于|三点三三三三三三三三三三三三三|乘以|三|等于|十|||", "十|", {10}},
};

// A number read in abbreviated form (italic echo) is refused by the operator keys and "="; a
// division by zero stops the operator key before it records itself; neither leaves anything
// behind that stops a later key.
const LigneDeTouches kRefusals[] = {
    {"三百五加", "三百五", "350", "", "", {0, 0, 0, 0, 350, false},
     "三百五|", "三百五|", {0}, {Message::ecritureincorrecte}},
    {"三百五加=", "三百五", "350", "", "", {0, 0, 0, 0, 350, false},
     "三百五|", "三百五|", {0}, {Message::ecritureincorrecte, Message::ecritureincorrecte}},
    {"十加三百五=", "三百五", "350", "加", "+", {1, 1, 10, 0, 350, false},
     "十|加|三百五|", "十|加|三百五|", {10, 0, 0}, {Message::ecritureincorrecte}},
    // Completing the abbreviated form lets the calculation go on.
    {"十加三百五=十=", "三百六十", "360", "等于", "=", {2, 1, 10, 360, 360, true},
     "十|加|三百五十|等于|三百六十|||", "三百六十|", {360}, {Message::ecritureincorrecte}},
    {"六除零加", "零", "0", "除以", "\u00F7", {1, 4, 6, 0, 0, false},
     "六|除以|零|", "六|除以|零|", {6, 0, 0}, {Message::parzero}, true},
    // The zero replaced, the division goes through and the new operator follows.
    {"六除零加<二加一=", "四", "4", "等于", "=", {2, 1, 3, 4, 4, true},
     "六|除以|二|加|一|等于|四|||", "四|", {4}, {Message::parzero}},
    {"六除<", "六", "6", "", "", {0, 0, 6, 0, 6, false},
     "六|", "六|", {6}},
    {"六除<加", "", "", "加", "+", {1, 1, 6, 0, 0, false},
     "六|加||", "六|加||", {6, 0, 0}},
    {"六除<加二=", "八", "8", "等于", "=", {2, 1, 6, 8, 8, true},
     "六|加|二|等于|八|||", "八|", {8}},
};
// The delete key deletes the last character of the number being entered; with nothing typed
// after an operator it steps back over that operator to the operand before it, through the
// history, with the operator, the operation and the running total pending then; while a result
// is shown it does nothing.
const LigneDeTouches kStepBack[] = {
    // Back through a chain to the first operand, and on to nothing.
    {"十二加三减<", "三", "3", "加", "+", {1, 1, 12, 15, 3, false},
     "十二|加|三|", "十二|加|三|", {12, 0, 15}},
    {"十二加三减< <", "", "", "加", "+", {1, 1, 12, 15, 0, false},
     "十二|加||", "十二|加|三|", {12, 0, 15}},
    {"十二加三减< < <", "十二", "12", "", "", {0, 0, 12, 15, 12, false},
     "十二|", "十二|", {12}},
    {"十二加三减< < < <", "十", "10", "", "", {0, 0, 12, 15, 10, false},
     "十|", "十|", {12}},
    {"十二加三减< < < < <", "", "", "", "", {0, 0, 12, 15, 0, false},
     "|", "十|", {12}},
    {"十二加三减< < < < < <", "", "", "", "", {0, 0, 12, 15, 0, false},
     "|", "十|", {12}},
    // The first operator of a calculation: back to its first operand, nothing pending.
    {"十二加<", "十二", "12", "", "", {0, 0, 12, 0, 12, false},
     "十二|", "十二|", {12}},
    // Back over the first operator after a result, to that result; a calculation runs on from it.
    {"十二加三=加", "", "", "加", "+", {1, 1, 15, 15, 0, true},
     "十二|加|三|等于|十五|加||", "十五|加||", {15, 0, 0}},
    {"十二加三=加<", "十五", "15", "等于", "=", {2, 1, 15, 15, 15, true},
     "十二|加|三|等于|十五|||", "十五|", {15}},
    {"十二加三=加< <", "十五", "15", "等于", "=", {2, 1, 15, 15, 15, true},
     "十二|加|三|等于|十五|||", "十五|", {15}},
    {"十二加三=加< <减", "", "", "减", "-", {1, 2, 15, 15, 0, true},
     "十二|加|三|等于|十五|减||", "十五|减||", {15, 0, 0}},
    {"十二加三=加< <减二", "二", "2", "减", "-", {1, 2, 15, 15, 2, true},
     "十二|加|三|等于|十五|减|二|", "十五|减|二|", {15, 0, 0}},
    {"十二加三=加< <减二=", "十三", "13", "等于", "=", {2, 2, 15, 13, 13, true},
     "十二|加|三|等于|十五|减|二|等于|十三|||", "十三|", {13}},
    // While a result is shown.
    {"十二加三=<", "十五", "15", "等于", "=", {2, 1, 12, 15, 15, true},
     "十二|加|三|等于|十五|||", "十五|", {15}},
    // In a longer chain, the running total before the operator taken back is pending again.
    {"二加三乘四减<", "四", "4", "乘以", "x", {1, 3, 5, 20, 4, false},
     "二|加|三|乘以|四|", "二|加|三|乘以|四|", {2, 0, 5, 0, 20}},
    {"二加三乘四减< <", "", "", "乘以", "x", {1, 3, 5, 20, 0, false},
     "二|加|三|乘以||", "二|加|三|乘以|四|", {2, 0, 5, 0, 20}},
    {"二加三乘四减< < <", "三", "3", "加", "+", {1, 1, 2, 20, 3, false},
     "二|加|三|", "二|加|三|", {2, 0, 5}},
    {"二加三乘四减< < <=", "五", "5", "等于", "=", {2, 1, 2, 5, 5, true},
     "二|加|三|等于|五|||", "五|", {5}},
    // The restored operand comes back with its echo and its value; the operator's symbol with it.
    {"三百五十乘二加<", "二", "2", "乘以", "x", {1, 3, 350, 700, 2, false},
     "三百五十|乘以|二|", "三百五十|乘以|二|", {350, 0, 700}},
    {"三百五十乘二加< <", "", "", "乘以", "x", {1, 3, 350, 700, 0, false},
     "三百五十|乘以||", "三百五十|乘以|二|", {350, 0, 700}},
    {"三百五十乘二加< < <", "三百五十", "350", "", "", {0, 0, 350, 700, 350, false},
     "三百五十|", "三百五十|", {350}},
    {"三百五十乘二加< < <加一=", "三百五十一", "351", "等于", "=", {2, 1, 350, 351, 351, true},
     "三百五十|加|一|等于|三百五十一|||", "三百五十一|", {351}},
};

// After a step back, "=" carries out the operation that the tape shows, not the one of the
// operator key pressed last.
const LigneDeTouches kEqualsAfterAStepBack[] = {
    {"十二加三减<=", "十五", "15", "等于", "=", {2, 1, 12, 15, 15, true},
     "十二|加|三|等于|十五|||", "十五|", {15}},
    {"二乘三加<", "三", "3", "乘以", "x", {1, 3, 2, 6, 3, false},
     "二|乘以|三|", "二|乘以|三|", {2, 0, 6}},
    {"二乘三加<=", "六", "6", "等于", "=", {2, 3, 2, 6, 6, true},
     "二|乘以|三|等于|六|||", "六|", {6}},
    {"八除二减<", "二", "2", "除以", "\u00F7", {1, 4, 8, 4, 2, false},
     "八|除以|二|", "八|除以|二|", {8, 0, 4}},
    {"八除二减<=", "四", "4", "等于", "=", {2, 4, 8, 4, 4, true},
     "八|除以|二|等于|四|||", "四|", {4}},
    {"八减二乘<", "二", "2", "减", "-", {1, 2, 8, 6, 2, false},
     "八|减|二|", "八|减|二|", {8, 0, 6}},
    {"八减二乘<=", "六", "6", "等于", "=", {2, 2, 8, 6, 6, true},
     "八|减|二|等于|六|||", "六|", {6}},
    {"八减二乘除<", "二", "2", "减", "-", {1, 2, 8, 6, 2, false},
     "八|减|二|", "八|减|二|", {8, 0, 6}},
    {"八减二乘除<=", "六", "6", "等于", "=", {2, 2, 8, 6, 6, true},
     "八|减|二|等于|六|||", "六|", {6}},
    {"六除<加二", "二", "2", "加", "+", {1, 1, 6, 0, 2, false},
     "六|加|二|", "六|加|二|", {6, 0, 0}},
    // Back to a result, after a calculation had run on from it: the result is the running total
    // again.
    {"十二加三=加三减< < <加二", "二", "2", "加", "+", {1, 1, 15, 15, 2, true},
     "十二|加|三|等于|十五|加|二|", "十五|加|二|", {15, 0, 0}},
    {"十二加三=加三减< < <加二=", "十七", "17", "等于", "=", {2, 1, 15, 17, 17, true},
     "十二|加|三|等于|十五|加|二|等于|十七|||", "十七|", {17}},
};

// Clear all resets the calculator; nothing of the cleared calculation comes back by stepping
// back.
const LigneDeTouches kClearAll[] = {
    {"十二加三<<", "", "", "", "", {0, 0, 0, 0, 0, false},
     "|", "|", {0}},
    {"十二加三<<五加<", "五", "5", "", "", {0, 0, 5, 0, 5, false},
     "五|", "五|", {5}},
    {"十二加三<<五加<减一=", "四", "4", "等于", "=", {2, 2, 5, 4, 4, true},
     "五|减|一|等于|四|||", "四|", {4}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(TwelvePlusThree, KeyLineTest, ::testing::ValuesIn(kTwelvePlusThree));
INSTANTIATE_TEST_SUITE_P(ChainedOperator, KeyLineTest, ::testing::ValuesIn(kChainedOperator));
INSTANTIATE_TEST_SUITE_P(EachOperator, KeyLineTest, ::testing::ValuesIn(kEachOperator));
INSTANTIATE_TEST_SUITE_P(BeforeANumber, KeyLineTest, ::testing::ValuesIn(kBeforeANumber));
INSTANTIATE_TEST_SUITE_P(DigitAfterAResult, KeyLineTest, ::testing::ValuesIn(kDigitAfterAResult));
INSTANTIATE_TEST_SUITE_P(RunningTotalKeptWhole, KeyLineTest, ::testing::ValuesIn(kRunningTotalKeptWhole));
INSTANTIATE_TEST_SUITE_P(Refusals, KeyLineTest, ::testing::ValuesIn(kRefusals));
INSTANTIATE_TEST_SUITE_P(StepBack, KeyLineTest, ::testing::ValuesIn(kStepBack));
INSTANTIATE_TEST_SUITE_P(EqualsAfterAStepBack, KeyLineTest, ::testing::ValuesIn(kEqualsAfterAStepBack));
INSTANTIATE_TEST_SUITE_P(ClearAll, KeyLineTest, ::testing::ValuesIn(kClearAll));

using CalculatorRulesTest = RulesFixture;

TEST_F(CalculatorRulesTest, AnOperatorAfterEqualsTakesTheResultAndKeepsItsText) {
  frappe(QStringLiteral("十二加三="));
  frappe(QStringLiteral("减"));
  EXPECT_EQ(calc.N1valeur, 15);
  EXPECT_EQ(calc.N1texte, QStringLiteral("十二"));  // only the value is carried over
  EXPECT_EQ(calc.etat, 1);
  EXPECT_EQ(vue.affichage(), QString());
  EXPECT_EQ(vue.echo, QString());
  frappe(QStringLiteral("二="));
  EXPECT_EQ(vue.affichage(), QStringLiteral("十三"));
}

struct Resultat {
  const char* nom;
  const char* touches;
  const char* chinois;
  const char* arabe;
};

class ResultsUsersCheckTest : public RulesFixture, public ::testing::WithParamInterface<Resultat> {};

TEST_P(ResultsUsersCheckTest, AreWrittenAsTheUserExpects) {
  frappe(QString::fromUtf8(GetParam().touches));
  EXPECT_EQ(vue.affichage(), QString::fromUtf8(GetParam().chinois));
  EXPECT_EQ(vue.echo, QString::fromUtf8(GetParam().arabe));
  EXPECT_TRUE(vue.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Calculs, ResultsUsersCheckTest,
                         ::testing::Values(Resultat{"DixiemesSansArrondiVisible", "零点一加零点二=", "零点三", "0.3"},
                                           Resultat{"ProduitDeDecimaux", "四点三五乘一百=", "四百三十五", "435"},
                                           Resultat{"TiersCoupeAQuatorzeChiffres",
                                                    "一除三=", "零点三三三三三三三三三三三三三三", "0.33333333333333"},
                                           Resultat{"QuotientNegatif", "负七除二=", "负三点五", "-3.5"},
                                           Resultat{"DifferenceNegative", "三减五=", "负二", "-2"},
                                           Resultat{"ProduitNul", "二乘零=", "零", "0"}),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace

// The history model: each step of the calculation in progress with its running total, and the
// text of the hidden history window.

#include "core/calcul/rules_fixture.h"

namespace {

// Tests drive the calculator with frappe and then inspect the Historique fields directly: jj, the
// current step index; tligne and vligne, the step texts and values; and textew1.
class HistoryTest : public RulesFixture {
 protected:
  Historique& h() { return calc.historique; }
  // What the hidden history window holds.
  QString ed1() { return h().textew1; }
  // One window line: the step's text, five spaces, the value as written, then the separator. An
  // empty text with "0" is the blank step that follows an operator.
  static QString entree(const QString& texte, const char* valeur) {
    return texte + QStringLiteral("     ") + QString::fromLatin1(valeur) + sep();
  }
};

// For 十二加三, jj is 2, pointing at 三. Only the first operand carries its value (12); the operator
// and the operand still being typed stay 0.
TEST_F(HistoryTest, HoldsEachStepWithTheRunningTotalBeforeEquals) {
  frappe(QStringLiteral("十二加三"));
  EXPECT_EQ(h().jj, 2);
  EXPECT_EQ(h().tligne.mid(0, 3), (QStringList{QStringLiteral("十二"), calc.cplus, QStringLiteral("三")}));
  EXPECT_EQ(h().vligne.mid(0, 3), (QList<double>{12, 0, 0}));
  EXPECT_EQ(ed1(), entree(QStringLiteral("十二"), "12") + entree(calc.cplus, "0") + entree(QStringLiteral("三"), "0"));
}

// After =, the steps collapse to the result: jj returns to 0 and step 0 holds 十五 with 15, yet each
// list keeps two entries.
TEST_F(HistoryTest, EqualsRestartsFromTheResultAlone) {
  frappe(QStringLiteral("十二加三="));
  EXPECT_EQ(h().jj, 0);
  EXPECT_EQ(h().tligne.value(0), QStringLiteral("十五"));
  EXPECT_EQ(h().vligne.value(0), 15);
  EXPECT_EQ(h().tligne.size(), 2);
  EXPECT_EQ(h().vligne.size(), 2);
  EXPECT_EQ(ed1(), entree(QStringLiteral("十五"), "15"));
}

// Pressing 减 after 十二加三 writes the total 12 + 3 = 15 onto 三 at index 2, then adds 减 at 3 and an
// empty step at 4, so jj is 4.
TEST_F(HistoryTest, AChainedOperatorRecordsTheRunningTotalOnTheOperandBeforeIt) {
  frappe(QStringLiteral("十二加三减"));
  EXPECT_EQ(h().jj, 4);
  EXPECT_EQ(h().vligne.value(2), 15);
  EXPECT_EQ(ed1(), entree(QStringLiteral("十二"), "12") + entree(calc.cplus, "0") + entree(QStringLiteral("三"), "15") +
                       entree(calc.cmoins, "0") + entree(QString(), "0"));
}

// The value column shows decimals in full (0.25), and a result carries into the next calculation
// as vligne[0].
TEST_F(HistoryTest, ResultsWithDecimalsAreWrittenInFull) {
  frappe(QStringLiteral("一除四="));
  EXPECT_EQ(ed1(), entree(QStringLiteral("零点二五"), "0.25"));
  frappe(QStringLiteral("乘"));
  EXPECT_EQ(h().vligne.value(0), 0.25);
  EXPECT_EQ(ed1(), entree(QStringLiteral("零点二五"), "0.25") + entree(calc.cfois, "0") + entree(QString(), "0"));
}

// Clear all leaves two blank entries in each list and a single blank window line, whatever came
// before.
TEST_F(HistoryTest, ClearingEmptiesTheHistory) {
  frappe(QStringLiteral("十二加三减"));
  frappe(QStringLiteral("<<"));
  EXPECT_EQ(h().jj, 0);
  EXPECT_EQ(h().tligne, (QStringList{QString(), QString()}));
  EXPECT_EQ(h().vligne, (QList<double>{0, 0}));
  EXPECT_EQ(ed1(), entree(QString(), "0"));
}

// The lists are compared whole, so any slot left over from the five-step calculation would fail
// the test.
TEST_F(HistoryTest, ANewCalculationAfterClearingDoesNotInheritTheDiscardedSteps) {
  frappe(QStringLiteral("十二加三减<<五加"));
  // Stepping back from here may only reach 五, never the discarded 减 and its total 15.
  EXPECT_EQ(h().jj, 2);
  EXPECT_EQ(h().tligne, (QStringList{QStringLiteral("五"), calc.cplus, QString()}));
  EXPECT_EQ(h().vligne, (QList<double>{5, 0, 0}));
}

// One step back from 五加 drops the operator and returns to etat 0, with 五 displayed and jj at 0.
TEST_F(HistoryTest, SteppingBackAfterClearingReachesOnlyTheNewCalculation) {
  frappe(QStringLiteral("十二加三减<<五加<"));
  EXPECT_EQ(vue.affichage(), QStringLiteral("五"));
  EXPECT_EQ(vue.operateur(), QString());
  EXPECT_EQ(calc.etat, 0);
  EXPECT_EQ(h().jj, 0);
}

}  // namespace

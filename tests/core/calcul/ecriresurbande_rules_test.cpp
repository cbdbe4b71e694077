// The paper tape model: the lines of the calculation in progress, the finished tape and the mark
// left by clearing it.

#include <QStringList>
#include <ostream>

#include "core/calcul/rules_fixture.h"
#include "texte/text.h"

namespace {

class PaperTapeTest : public RulesFixture {
 protected:
  EcrireSurBande& bande() { return calc.ecriresurbande; }
  // Lines joined, each followed by the separator.
  static QString lignes(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) text += line + sep();
    return text;
  }
};

// Keys ("=" for equals, "<" and "<<" for the delete and clear keys), the tape window's clear
// button maybe, more keys; and the tape they leave, each separator written "|".
struct EtatDeBande {
  const char* avant;
  bool effacer;
  const char* apres;
  // The whole tape, its finished part and the calculation in progress.
  const char* bande;
  const char* definitif;
  const char* provisoir;
  int ii;
  const char* points;
  bool attenteop;
};

void PrintTo(const EtatDeBande& e, std::ostream* os) { *os << e.avant << (e.effacer ? " clear " : " ") << e.apres; }

class TapeLinesTest : public PaperTapeTest, public ::testing::WithParamInterface<EtatDeBande> {};

TEST_P(TapeLinesTest, FinishedLinesThenTheCalculationInProgress) {
  const EtatDeBande& e = GetParam();
  vue.bandeOuverte = true;
  frappe(QString::fromUtf8(e.avant));
  if (e.effacer) bande().effacertout();
  frappe(QString::fromUtf8(e.apres));

  EXPECT_EQ(barres(bande().textebande), QString::fromUtf8(e.bande));
  EXPECT_EQ(barres(bande().textebandedefinitif), QString::fromUtf8(e.definitif));
  EXPECT_EQ(barres(bande().textebandeprovisoir), QString::fromUtf8(e.provisoir));
  EXPECT_EQ(bande().ii, e.ii);
  EXPECT_EQ(bande().points, QString::fromUtf8(e.points));
  EXPECT_EQ(bande().attenteop, e.attenteop);
  // The open tape window shows the whole tape, its finished part in black.
  EXPECT_EQ(vue.bande, bande().textebande);
  EXPECT_EQ(vue.bandeDefinitive, texte::Len(bande().textebandedefinitif));
}

// clang-format off
const EtatDeBande kCalculs[] = {
    {"十二加三", false, "",
     "十二|加|三|", "", "十二|加|三|", 2, "", false},
    // The result closes the calculation; an empty current line follows it.
    {"十二加三=", false, "",
     "十二|加|三|等于|十五|||", "十二|加|三|等于|十五|", "|", 0, "", false},
    // An operator after "=" runs on from the result line, which loses its separator.
    {"十二加三=减", false, "",
     "十二|加|三|等于|十五|减||", "十二|加|三|等于|十五", "减||", 1, "", false},
    {"十二加三=减二=", false, "",
     "十二|加|三|等于|十五|减|二|等于|十三|||", "十二|加|三|等于|十五|减|二|等于|十三|", "|", 0, "", false},
    // A new number after "=" starts below one empty line.
    {"十二加三=四", false, "",
     "十二|加|三|等于|十五||四|", "十二|加|三|等于|十五|", "四|", 0, "", false},
};

// Clearing keeps a "..." mark that something came before; a number being entered stays behind
// it until an operator follows.
const EtatDeBande kEffacements[] = {
    {"十二", true, "",
     "|", "", "|", 0, "...", true},
    {"十二", true, "加",
     "...|加||", "", "加||", 1, "...", false},
    // A second operand that begins like the cleared one is a line of its own.
    {"十二", true, "加十减",
     "...|加|十|减||", "", "加|十|减||", 3, "...", false},
    {"十二", true, "加十减二=",
     "...|加|十|减|二|等于|二十|||", "...|加|十|减|二|等于|二十|", "|", 0, "", false},
    // Deleting the last character of the number leaves nothing behind the mark: it goes.
    {"五", true, "<",
     "|", "", "|", 0, "", false},
};

// The clear key empties the calculation in progress; the finished tape stays, with the separator
// given back to a result that a calculation ran on from.
const EtatDeBande kToutEffacer[] = {
    {"十二加三<<", false, "",
     "|", "", "|", 0, "", false},
    {"十二加三=加<<五加一=", false, "",
     "十二|加|三|等于|十五||五|加|一|等于|六|||", "十二|加|三|等于|十五||五|加|一|等于|六|", "|", 0, "", false},
    {"十二加三=加<<五加一=七<<", false, "",
     "十二|加|三|等于|十五||五|加|一|等于|六|||", "十二|加|三|等于|十五||五|加|一|等于|六|", "|", 0, "", false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Calculs, TapeLinesTest, ::testing::ValuesIn(kCalculs));
INSTANTIATE_TEST_SUITE_P(Clearing, TapeLinesTest, ::testing::ValuesIn(kEffacements));
INSTANTIATE_TEST_SUITE_P(ClearAll, TapeLinesTest, ::testing::ValuesIn(kToutEffacer));

TEST_F(PaperTapeTest, WhileTheWindowIsClosedOnlyTheTextsChange) {
  frappe(QStringLiteral("十二加三=减二"));
  EXPECT_EQ(barres(bande().textebande), QStringLiteral("十二|加|三|等于|十五|减|二|"));
  EXPECT_EQ(vue.bande, QString());
  frappe(QStringLiteral("="));
  EXPECT_EQ(vue.bande, QString());
}

TEST_F(PaperTapeTest, ClearingScrollsTheTapeBackEvenWhenItIsTooShortToClear) {
  // A fresh tape, as its window shows it on opening, is the empty current line alone: one
  // separator.
  bande().rafraichir();
  ASSERT_EQ(bande().textebande, sep());
  bande().effacertout();
  EXPECT_EQ(bande().textebande, sep());
  EXPECT_EQ(bande().points, QString());
  EXPECT_FALSE(bande().attenteop);
  EXPECT_EQ(vue.remontees, 1);

  // One character is still too short to clear.
  bande().textebande = QStringLiteral("x");
  bande().effacertout();
  EXPECT_EQ(bande().textebande, QStringLiteral("x"));
  EXPECT_EQ(bande().points, QString());
  EXPECT_EQ(vue.remontees, 2);

  // A tape long enough is cleared, and scrolled back as well.
  frappe(QStringLiteral("十二"));
  bande().effacertout();
  EXPECT_EQ(bande().points, QStringLiteral("..."));
  EXPECT_EQ(bande().temoin, QStringLiteral("十二"));
  EXPECT_EQ(vue.remontees, 3);
}

TEST_F(PaperTapeTest, ASecondOperatorReplacesTheFirstLine) {
  frappe(QStringLiteral("十二加减"));
  EXPECT_EQ(bande().textebande, lignes({QStringLiteral("十二"), calc.cmoins, QString()}));
  EXPECT_EQ(bande().ii, 2);
  frappe(QStringLiteral("乘三="));
  EXPECT_EQ(bande().textebandedefinitif,
            lignes({QStringLiteral("十二"), calc.cfois, QStringLiteral("三"), calc.ce, QStringLiteral("三十六")}));
}

TEST_F(PaperTapeTest, ANumberTypedAfterClearingThatDiffersFromTheClearedOneEndsTheWait) {
  frappe(QStringLiteral("十二"));
  bande().effacertout();
  frappe(QStringLiteral("<三"));
  EXPECT_FALSE(bande().attenteop);
}

TEST_F(PaperTapeTest, DeletingAnOperandAfterClearingBringsThePendingOperatorBack) {
  vue.bandeOuverte = true;
  frappe(QStringLiteral("十二加三"));
  bande().effacertout();
  ASSERT_TRUE(bande().attenteop);
  frappe(QStringLiteral("<"));
  EXPECT_EQ(vue.affichage(), QString());
  EXPECT_EQ(bande().textebande, lignes({QStringLiteral("..."), calc.cplus, QString()}));
  EXPECT_FALSE(bande().attenteop);
  frappe(QStringLiteral("四="));
  EXPECT_EQ(bande().textebandedefinitif,
            lignes({QStringLiteral("..."), calc.cplus, QStringLiteral("四"), calc.ce, QStringLiteral("十六")}));
}

TEST_F(PaperTapeTest, DeletingAnOperandToNothingLeavesTheFinishedTapeWhole) {
  vue.bandeOuverte = true;
  frappe(QStringLiteral("十二加三=五"));
  const QString fini = bande().textebandedefinitif;
  frappe(QStringLiteral("<"));
  EXPECT_EQ(vue.affichage(), QString());
  EXPECT_EQ(bande().points, QString());
  EXPECT_EQ(bande().textebandedefinitif, fini);
  EXPECT_EQ(bande().ii, 0);
  EXPECT_FALSE(bande().textebande.contains(QStringLiteral("...")));

  // The same within a chain: the operand's line is emptied, nothing else moves.
  frappe(QStringLiteral("六加七"));
  const QString avant = bande().textebande;
  frappe(QStringLiteral("<"));
  EXPECT_EQ(bande().textebande, fini + sep() + lignes({QStringLiteral("六"), calc.cplus, QString()}));
  EXPECT_EQ(bande().textebandedefinitif, fini);
  EXPECT_NE(bande().textebande, avant);
}

}  // namespace

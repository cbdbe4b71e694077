// The paper tape as its window's field shows it: the whole tape, the finished lines black and
// the calculation in progress grey, scrolled to the end; no window built while it is closed;
// the clear button scrolls back near the top. What the tape holds is the tape model's
// (tests/core/calcul).

#include "calculator/calculator_fixture.h"
#include "calculator/fband.h"
#include "platform/application.h"
#include "texte/text.h"

namespace {

constexpr platform::Color kNoir = 0x000000;
constexpr platform::Color kGris = 0x7B7B7B;

class PaperTapeTest : public CalculatorFixture {
 protected:
  EcrireSurBande& bande() { return a().ecriresurbande; }
  fband* fenetre() { return platform::Application::current()->liveInstance<fband>(); }
  platform::EditField& champ() { return *fband::get().EditField1; }
  // The tape window's clear button.
  void effacerBande() { press(QStringLiteral("BevelButton1"), QStringLiteral("fband")); }
  // The lines of 十二 加 三 = 十五, finished.
  QString douzePlusTrois() {
    return lignes({QStringLiteral("十二"), a().cplus, QStringLiteral("三"), a().ce, QStringLiteral("十五")});
  }

  // After the clear button: one grey separator, the field still shown and scrolled back.
  void expectChampEfface() {
    EXPECT_EQ(champ().text(), sep());
    EXPECT_EQ(champ().colorAt(0), kGris);
    EXPECT_EQ(champ().scrollPosition(), 5);
    EXPECT_TRUE(champ().widget()->isVisible());
  }

  // The field shows the whole tape, its finished part black and the rest grey.
  void expectChamp(const QString& texte, int noirs) {
    ASSERT_NE(fenetre(), nullptr);
    EXPECT_EQ(champ().text(), texte);
    EXPECT_EQ(champ().textColor(), kGris);
    for (int i = 0; i < texte::Len(texte); ++i) {
      EXPECT_EQ(champ().colorAt(i), i < noirs ? kNoir : kGris) << "at " << i;
    }
  }
};

TEST_F(PaperTapeTest, ACalculationBecomesFinishedBlackLinesFollowedByAnEmptyGreyLine) {
  ouvrirBande();
  frappe(QStringLiteral("十二加三="));
  const QString fini = douzePlusTrois();
  expectChamp(fini + sep() + sep(), texte::Len(fini));
  EXPECT_EQ(champ().scrollPosition(), 100000);
}

TEST_F(PaperTapeTest, TheGreyLinesAreTheCalculationInProgress) {
  ouvrirBande();
  frappe(QStringLiteral("十二加三"));
  expectChamp(lignes({QStringLiteral("十二"), a().cplus, QStringLiteral("三")}), 0);
}

TEST_F(PaperTapeTest, AnOperatorAfterEqualsRunsOnFromTheResultLine) {
  ouvrirBande();
  frappe(QStringLiteral("十二加三=减"));
  // The result line gave its separator to the new operator line: that separator turns grey.
  const QString premier = douzePlusTrois().chopped(1);
  expectChamp(premier + sep() + lignes({a().cmoins, QString()}), texte::Len(premier));

  frappe(QStringLiteral("二="));
  const QString tout = lignes({QStringLiteral("十二"), a().cplus, QStringLiteral("三"), a().ce, QStringLiteral("十五"),
                               a().cmoins, QStringLiteral("二"), a().ce, QStringLiteral("十三")});
  expectChamp(tout + sep() + sep(), texte::Len(tout));
}

TEST_F(PaperTapeTest, ANewNumberAfterEqualsLeavesOneEmptyLineAfterTheResult) {
  ouvrirBande();
  frappe(QStringLiteral("十二加三=四"));
  const QString fini = douzePlusTrois();
  expectChamp(fini + sep() + lignes({QStringLiteral("四")}), texte::Len(fini));
}

TEST_F(PaperTapeTest, WhileTheWindowIsClosedNoWindowIsBuiltAndOpeningShowsTheWholeTape) {
  frappe(QStringLiteral("十二加三=减二"));
  EXPECT_EQ(fenetre(), nullptr);
  ouvrirBande();
  const QString fini = douzePlusTrois().chopped(1);
  expectChamp(fini + sep() + lignes({a().cmoins, QStringLiteral("二")}), texte::Len(fini));

  // Closed again: the field of the closed window is not rebuilt.
  fpr().DisclosureTriangle2->setValue(true);
  processEvents();
  frappe(QStringLiteral("="));
  EXPECT_EQ(fenetre(), nullptr);
  ouvrirBande();
  expectChamp(bande().textebande, texte::Len(bande().textebandedefinitif));
}

TEST_F(PaperTapeTest, ClearingAShortTapeOnlyScrollsAndRedrawsIt) {
  ouvrirBande();
  const QString avant = champ().text();
  ASSERT_LT(texte::Len(avant), 2);
  champ().setScrollPosition(0);
  effacerBande();
  EXPECT_EQ(champ().scrollPosition(), 5);
  EXPECT_EQ(champ().text(), avant);
  // A fresh tape is the empty current line alone: one separator.
  EXPECT_EQ(champ().text(), sep());
  EXPECT_TRUE(champ().visible());
  EXPECT_TRUE(champ().widget()->isVisible());
}

TEST_F(PaperTapeTest, ClearingWithTheWindowClosedBuildsNoWindow) {
  frappe(QStringLiteral("十二"));
  bande().effacertout();
  EXPECT_EQ(fenetre(), nullptr);
}

TEST_F(PaperTapeTest, ClearingWhileAFirstOperandIsEnteredKeepsItBehindTheMark) {
  ouvrirBande();
  frappe(QStringLiteral("十二"));
  effacerBande();
  expectChampEfface();

  frappe(QStringLiteral("加"));
  expectChamp(lignes({QStringLiteral("..."), a().cplus, QString()}), 0);

  frappe(QStringLiteral("十减二="));
  const QString fini = lignes({QStringLiteral("..."), a().cplus, QStringLiteral("十"), a().cmoins, QStringLiteral("二"),
                               a().ce, QStringLiteral("二十")});
  expectChamp(fini + sep() + sep(), texte::Len(fini));
}

struct LongTapeCase {
  const char* name;
  const char* keys;
};

class ClearingALongTape : public PaperTapeTest, public ::testing::WithParamInterface<LongTapeCase> {};

TEST_P(ClearingALongTape, LeavesOneGreySeparatorAndMarksThatSomethingCameBefore) {
  ouvrirBande();
  frappe(QString::fromUtf8(GetParam().keys));
  ASSERT_GE(texte::Len(champ().text()), 2);

  effacerBande();
  expectChampEfface();
  // The next line written starts below a "..." line.
  frappe(QStringLiteral("加"));
  EXPECT_TRUE(champ().text().startsWith(QStringLiteral("...") + sep()));
}

// Clearing during an entry is ClearingWhileAFirstOperandIsEnteredKeepsItBehindTheMark.
INSTANTIATE_TEST_SUITE_P(Tapes, ClearingALongTape,
                         ::testing::Values(LongTapeCase{"AfterAResult", "十二加三="},
                                           LongTapeCase{"AfterAnOperator", "十二加三减"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

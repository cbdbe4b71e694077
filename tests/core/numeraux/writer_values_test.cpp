// Values written as Arabic and Chinese texts, as the calculator asks for them.

#include <cmath>
#include <limits>
#include <vector>

#include "core/calcul/rules_fixture.h"

namespace {

// A label for SCOPED_TRACE, the double that is written, and the exact text expected from
// tradenarabedevaleur.
struct ValueCase {
  const char* what;
  double value;
  const char* arabic;
};

using WriterValuesRulesTest = RulesFixture;

// The expected texts keep 14 significant digits, and never more than 14 decimals. For example,
// 10/3 has one integer digit, which leaves 13 decimals. 1/3 has only a 0 before the point, so it
// keeps all 14 decimals, and 999999999999.99 keeps 2. Rounding can carry into the integer part:
// 4.35*100 lies just below 435 and is written "435". Below half of 1e-14 a value becomes "0", and
// that includes -1e-15 and -0.0, which are written with no minus sign.
TEST_F(WriterValuesRulesTest, ArabicTextHasAtMostFourteenDigitsCorrectlyRounded) {
  const double tiny = std::numeric_limits<double>::denorm_min();
  const std::vector<ValueCase> cases = {
      {"zero", 0.0, "0"},
      {"negative zero", -0.0, "0"},
      {"a half", 0.5, "0.5"},
      {"minus a half", -0.5, "-0.5"},
      {"twelve and a half", 12.5, "12.5"},
      {"a hundred", 100.0, "100"},
      {"minus seven", -7.0, "-7"},
      {"minus two and a half", -2.5, "-2.5"},
      {"2.05, below its decimal text", 2.05, "2.05"},
      {"a decimal text", 123.456, "123.456"},
      {"ten thirds: 13 decimals", 10.0 / 3.0, "3.3333333333333"},
      {"one third: 14 decimals", 1.0 / 3.0, "0.33333333333333"},
      {"minus two thirds", -2.0 / 3.0, "-0.66666666666667"},
      {"0.1 + 0.2", 0.1 + 0.2, "0.3"},
      {"the largest value in range", 999999999999.99, "999999999999.99"},
      {"the largest integer in range", 999999999999.0, "999999999999"},
      // Decimals that round up to a whole unit carry into the integer part.
      {"4.35 times 100", 4.35 * 100.0, "435"},
      {"0.9 divided by 0.3", 0.9 / 0.3, "3"},
      {"just below 100", 99.99999999999999, "100"},
      {"just below 1", 0.999999999999996, "1"},
      {"just above -10", -9.99999999999999, "-10"},
      {"the range's end rounds to 10^12", 999999999999.999, "1000000000000"},
      // Values too small for the 14th decimal.
      {"the 14th decimal", 1e-14, "0.00000000000001"},
      {"rounding up to the 14th decimal", 6e-15, "0.00000000000001"},
      {"minus the 14th decimal", -6e-15, "-0.00000000000001"},
      {"1e-15", 1e-15, "0"},
      {"minus 1e-15", -1e-15, "0"},
      {"the smallest double", tiny, "0"},
      // Large values keep their integer digits and have no decimals.
      {"10^12", 1e12, "1000000000000"},
      {"10^14", 1e14, "100000000000000"},
      {"above 10^14 with a half", 1e14 + 0.5, "100000000000001"},
      {"999999999999 squared", 999999999999.0 * 999999999999.0, "999999999998000004857856"},
      {"minus 10^20", -1e20, "-100000000000000000000"},
  };
  // SCOPED_TRACE puts the label into any failure, because a failing EXPECT_EQ does not stop the
  // loop.
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(calc.arabechinois.tradenarabedevaleur(c.value), QString::fromLatin1(c.arabic));
  }
}

// The integer part is never cut or written with an exponent: DBL_MAX comes out as all 309 of its
// digits, and its negative adds one character for the minus sign. Infinities and NaN each give a
// fixed text.
TEST_F(WriterValuesRulesTest, HugeAndNonFiniteValuesNeverBreakTheArabicText) {
  const QString largest = calc.arabechinois.tradenarabedevaleur(std::numeric_limits<double>::max());
  EXPECT_EQ(largest.size(), 309);
  EXPECT_TRUE(largest.startsWith(QStringLiteral("17976931348623157")));
  EXPECT_EQ(calc.arabechinois.tradenarabedevaleur(-std::numeric_limits<double>::max()).size(), 310);
  EXPECT_EQ(calc.arabechinois.tradenarabedevaleur(std::numeric_limits<double>::infinity()), QStringLiteral("INF"));
  EXPECT_EQ(calc.arabechinois.tradenarabedevaleur(-std::numeric_limits<double>::infinity()), QStringLiteral("-INF"));
  EXPECT_EQ(calc.arabechinois.tradenarabedevaleur(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("NAN"));
}

// The same as ValueCase, but with the Chinese text expected from tradenchinoisdevaleur.
struct ChineseCase {
  const char* what;
  double value;
  const char16_t* chinese;
};

// NaN gives the bad-character marker and does not count as out of range, so tropbig stays false in
// every case. No message is shown, and because nothing here clicks a converter field, the Chinese
// field stays empty.
TEST_F(WriterValuesRulesTest, ChineseTextOfAValue) {
  const std::vector<ChineseCase> cases = {
      {"zero", 0.0, u"零"},
      {"a half", 0.5, u"零点五"},
      {"minus two and a half", -2.5, u"负二点五"},
      {"minus seven", -7.0, u"负七"},
      {"ten", 10.0, u"十"},
      {"4.35 times 100", 4.35 * 100.0, u"四百三十五"},
      {"0.9 divided by 0.3", 0.9 / 0.3, u"三"},
      {"2.05", 2.05, u"二点零五"},
      {"one third", 1.0 / 3.0, u"零点三三三三三三三三三三三三三三"},
      {"ten thirds", 10.0 / 3.0, u"三点三三三三三三三三三三三三三"},
      {"1e-15", 1e-15, u"零"},
      {"the largest value in range", 999999999999.99, u"九千九百九十九亿九千九百九十九万九千九百九十九点九九"},
      {"minus the largest value in range", -999999999999.99, u"负九千九百九十九亿九千九百九十九万九千九百九十九点九九"},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), u"???????"},
  };
  for (const ChineseCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(calc.arabechinois.tradenchinoisdevaleur(c.value), QString::fromUtf16(c.chinese));
    EXPECT_FALSE(calc.arabechinois.tropbig);
  }
  EXPECT_TRUE(vue.messages.empty());
  // The calculator's writing shows nothing in the converter.
  EXPECT_EQ(vue.chinois(), QString());
}

// Out of range, the message is shown once, and the keys stay where they went: with no control
// holding the keyboard when they go to the calculator.
TEST_F(WriterValuesRulesTest, ValuesOutOfRangeAreReportedWhereverTheKeysGo) {
  // Each case pairs the field the keys go to with a value at or beyond 10^12. The 999999999999.999
  // case counts because it rounds up to 1000000000000, as shown in the test above.
  const struct {
    const char* what;
    Cible route;
    double value;
  } cases[] = {
      {"10^12", Cible::affichage, 1e12},
      {"minus 10^12", Cible::affichage, -1e12},
      {"rounding up to 10^12", Cible::affichage, 999999999999.999},
      {"999999999999 squared", Cible::affichage, 999999999999.0 * 999999999999.0},
      {"the largest double", Cible::affichage, std::numeric_limits<double>::max()},
      {"infinity", Cible::affichage, std::numeric_limits<double>::infinity()},
      {"minus infinity", Cible::affichage, -std::numeric_limits<double>::infinity()},
      {"10^13 while the keys go to the Chinese field", Cible::chinois, 1e13},
      {"10^12 while the keys go to the Arabic field", Cible::arabe, 1e12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // clicaffichage sends the keys to the calculator, and cliquerChampVide sends them to an empty
    // converter field.
    if (c.route == Cible::affichage) {
      calc.clicaffichage();
    } else {
      cliquerChampVide(c.route);
    }
    vue.messages.clear();
    // The focus starts on a control other than the one expected, so the check below shows that the
    // writer itself moved the focus.
    vue.focus_ = c.route == Cible::affichage ? Cible::arabe : Cible::affichage;
    // An out-of-range value gives an empty text, not a marker.
    EXPECT_EQ(calc.arabechinois.tradenchinoisdevaleur(c.value), QString());
    EXPECT_TRUE(calc.arabechinois.tropbig);
    EXPECT_EQ(vue.messages, std::vector<Message>{Message::horslimites});
    EXPECT_EQ(vue.focus_, c.route == Cible::affichage ? Cible::aucune : c.route);
    // Only in the Arabic field's turn is the marker shown, in the Chinese field.
    EXPECT_EQ(vue.chinois(), c.route == Cible::arabe ? ArabeChinois::kHorsLimites : QString());
  }
  // The next writing starts afresh.
  EXPECT_EQ(calc.arabechinois.tradenchinoisdevaleur(12.0), QStringLiteral("十二"));
  // The next value in range sets tropbig back to false.
  EXPECT_FALSE(calc.arabechinois.tropbig);
}

// Once the Arabic field has been clicked, a value written by the calculator also lands in the
// converter's Chinese field.
TEST_F(WriterValuesRulesTest, InTheArabicFieldsTurnAValueIsShownInTheChineseField) {
  cliquerChampVide(Cible::arabe);
  EXPECT_EQ(calc.arabechinois.tradenchinoisdevaleur(110.0), QStringLiteral("一百一十"));
  EXPECT_EQ(vue.chinois(), QStringLiteral("一百一十"));
}

// The expected texts are given in the simplified usual form and passed through inTable for each of
// the four tables.
TEST_F(WriterValuesRulesTest, ValuesInEveryTable) {
  const std::vector<ChineseCase> cases = {
      {"a sum", 100010000.5, u"一亿零一万点五"},
      {"a negative", -20.05, u"负二十点零五"},
      {"the carry", 4.35 * 100.0, u"四百三十五"},
  };
  for (CharacterTable table : kAllTables) {
    utiliserTable(table);
    for (const ChineseCase& c : cases) {
      SCOPED_TRACE(std::string(tableName(table)) + ": " + c.what);
      EXPECT_EQ(calc.arabechinois.tradenchinoisdevaleur(c.value), inTable(table, QString::fromUtf16(c.chinese)));
    }
  }
}

}  // namespace

// The converter's Arabic field as the writer writes it out at each change: its blank ends
// trimmed, a number out of range reported once with the keys left in the field, and every
// writing started afresh.

#include <vector>

#include "core/calcul/rules_fixture.h"

namespace {

class ArabicFieldTest : public RulesFixture {
 protected:
  // A change of the field without a click, as typing makes it.
  void changerChamp(const QString& texte) {
    vue.arabe_ = texte;
    calc.arabechinois.crchange();
  }
};

TEST_F(ArabicFieldTest, TrimsBlanksAndControlCharactersAtBothEnds) {
  const struct {
    const char16_t* typed;
    const char16_t* field;
    const char16_t* chinese;
  } cases[] = {
      {u"  12  ", u"12", u"十二"},
      {u"\t\n12\r\n", u"12", u"十二"},
      {u" \t12\n ", u"12", u"十二"},
      {u" 12\t", u"12", u"十二"},
      {u"  \t2000000030\n ", u"2000000030", u"二十亿零三十"},
      // DEL (127) is no blank: it stays and is a bad character.
      {u"\x01\x1f 12\x7f", u"12\x7f", u"???????"},
      {u" 1 2 ", u"1 2", u"???????"},
      {u"   ", u"", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
    convertirArabe(QString::fromUtf16(c.typed));
    EXPECT_EQ(vue.arabe(), QString::fromUtf16(c.field));
    EXPECT_EQ(vue.chinois(), QString::fromUtf16(c.chinese));
  }
  EXPECT_TRUE(vue.messages.empty());
}

class ArabicFieldOutOfRange : public ArabicFieldTest, public ::testing::WithParamInterface<CharacterTable> {};

TEST_P(ArabicFieldOutOfRange, ReportsAnIntegerPartOfThirteenDigitsOrMore) {
  utiliserTable(GetParam());
  const struct {
    QString typed;
    QString field;  // once trimmed
  } cases[] = {
      {QStringLiteral("1234567890123"), QStringLiteral("1234567890123")},
      {QStringLiteral("-1000000000000"), QStringLiteral("-1000000000000")},
      {QStringLiteral("12345678901234567"), QStringLiteral("12345678901234567")},
      {QStringLiteral("1000000000000.5"), QStringLiteral("1000000000000.5")},
      // The bad character lies beyond the 14 digits kept.
      {QStringLiteral("12345678901234x"), QStringLiteral("12345678901234x")},
      {QStringLiteral("12345678901234") + QChar(0xD83D), QStringLiteral("12345678901234") + QChar(0xD83D)},
      // Blanks around it: trimmed, and reported once.
      {QStringLiteral("   1234567890123 \t\n  "), QStringLiteral("1234567890123")},
      {QStringLiteral("      99999999999999      "), QStringLiteral("99999999999999")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.typed));
    vue.messages.clear();
    vue.focus_ = Cible::aucune;
    convertirArabe(c.typed);
    EXPECT_EQ(vue.arabe(), c.field);
    EXPECT_EQ(vue.chinois(), ArabeChinois::kHorsLimites);
    EXPECT_EQ(vue.messages, std::vector<Message>{Message::horslimites});
    EXPECT_TRUE(calc.arabechinois.tropbig);
    EXPECT_EQ(calc.arabechinois.tradenchinois, QString());
    EXPECT_EQ(vue.focus_, Cible::arabe);
    EXPECT_EQ(calc.position, 3);
  }
}

INSTANTIATE_TEST_SUITE_P(AllTables, ArabicFieldOutOfRange, ::testing::ValuesIn(kAllTables),
                         [](const auto& info) { return std::string(tableName(info.param)); });

// Each change is written out on its own: an emptied field empties the Chinese one, and a text
// after one out of range is written again.
TEST_F(ArabicFieldTest, StartsEveryWritingAfresh) {
  const struct {
    const char* text;
    const char16_t* chinese;
    bool outOfRange;
    size_t messages;  // shown since the first step
  } steps[] = {
      {"12", u"十二", false, 0},
      {"", u"", false, 0},
      {"12", u"十二", false, 0},
      {"  ", u"", false, 0},
      {"1234567890123", u"??????", true, 1},
      {"123456789012", u"一千二百三十四亿五千六百七十八万九千零一十二", false, 1},
  };
  cliquerChampVide(Cible::arabe);
  for (const auto& step : steps) {
    SCOPED_TRACE(step.text);
    changerChamp(QString::fromLatin1(step.text));
    EXPECT_EQ(vue.chinois(), QString::fromUtf16(step.chinese));
    EXPECT_EQ(calc.arabechinois.tropbig, step.outOfRange);
    EXPECT_EQ(vue.messages.size(), step.messages);
  }
}

TEST_F(ArabicFieldTest, OutsideTheArabicFieldOnlyTrims) {
  vue.chinois_ = QStringLiteral("三");
  const struct {
    Cible route;
    int position;
  } routes[] = {{Cible::affichage, 1}, {Cible::chinois, 2}};
  for (const auto& [route, position] : routes) {
    SCOPED_TRACE(position);
    if (route == Cible::affichage) {
      calc.clicaffichage();
    } else {
      calc.clicchinois();
    }
    changerChamp(QStringLiteral(" 1234567890123 "));
    EXPECT_EQ(vue.arabe(), QStringLiteral("1234567890123"));
    EXPECT_EQ(vue.chinois(), QStringLiteral("三"));
    EXPECT_EQ(calc.position, position);
    EXPECT_TRUE(vue.messages.empty());
    vue.arabe_.clear();
  }
}

TEST_F(ArabicFieldTest, WritingMakesTheArabicFieldUpright) {
  cliquerChampVide(Cible::arabe);
  vue.arabeItalique_ = true;
  changerChamp(QStringLiteral("350"));
  EXPECT_FALSE(vue.arabeItalique());
  EXPECT_EQ(vue.chinois(), QStringLiteral("三百五十"));
}

TEST_F(ArabicFieldTest, AChangeOfTableActsAtTheNextWriting) {
  cliquerChampVide(Cible::arabe);
  changerChamp(QStringLiteral("12"));
  utiliserTable(CharacterTable::TraditionalFinancial);
  EXPECT_EQ(vue.chinois(), QStringLiteral("十二"));
  changerChamp(QStringLiteral("120"));
  EXPECT_EQ(vue.chinois(), QStringLiteral("壹佰貳拾"));
}

}  // namespace

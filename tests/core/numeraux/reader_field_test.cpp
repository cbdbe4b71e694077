// The converter's Chinese field as the reader reads it at each change: its blank ends trimmed,
// characters that are no numeral refused, the note for characters of another table, and every
// reading started afresh.

#include <vector>

#include "core/calcul/rules_fixture.h"

namespace {

class ChineseFieldTest : public RulesFixture {
 protected:
  // A change of the field without a click, as typing makes it.
  void changerChamp(const QString& texte) {
    vue.chinois_ = texte;
    calc.chinoisarabe.cachange();
  }
};

TEST_F(ChineseFieldTest, TrimsBlanksAndControlsAtBothEndsOnly) {
  const struct {
    const char* typed;
    const char* field;
    const char* arabic;
  } cases[] = {
      {"  三百  ", "三百", "300"},
      {"\t三百\n", "三百", "300"},
      {"\n\n三百\r\n \t", "三百", "300"},
      {"\x01三百\x1f", "三百", "300"},
      {"  十二\t", "十二", "12"},
      {"     ", "", ""},
      {"\t\n", "", ""},
      {"", "", ""},
      // Inside the text nothing is trimmed: a space there is refused.
      {" 三 百 ", "三 百", "????????"},
      // A full-width space is no control character.
      {"三百\u3000", "三百\u3000", "????????"},
      {"\u3000三百", "\u3000三百", "????????"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    convertirChinois(QString::fromUtf8(c.typed));
    EXPECT_EQ(vue.chinois(), QString::fromUtf8(c.field));
    EXPECT_EQ(vue.arabe(), QString::fromUtf8(c.arabic));
    EXPECT_EQ(vue.notes, 0);
  }
  EXPECT_TRUE(vue.messages.empty());
}

TEST_F(ChineseFieldTest, RefusesCharactersThatAreNoNumeral) {
  const struct {
    const char* what;
    QString text;
  } cases[] = {
      {"another way of writing two", QStringLiteral("两百")},
      {"the circle zero", QStringLiteral("〇")},
      {"an Arabic digit first", QStringLiteral("3百")},
      {"an Arabic digit last", QStringLiteral("三3")},
      {"a letter", QStringLiteral("三百a")},
      {"letters only", QStringLiteral("abc")},
      {"one letter", QStringLiteral("x")},
      {"a comma", QStringLiteral("三,百")},
      {"a full stop", QStringLiteral("三百。")},
      {"a hyphen", QStringLiteral("负-五")},
      {"a letter after a numeral refused anyway", QStringLiteral("三亿零五千万x")},
      {"an emoji last", QStringLiteral("十二\U0001F600")},
      {"an emoji inside", QStringLiteral("三\U0001F600百")},
      {"NUL inside", QStringLiteral("三") + QChar(0) + QStringLiteral("百")},
      {"DEL", QStringLiteral("三百\x7f")},
      {"lone high surrogate", QStringLiteral("三百") + QChar(0xD800)},
      {"lone low surrogate", QChar(0xDC00) + QStringLiteral("三百")},
      {"reversed pair", QStringLiteral("三") + QChar(0xDC00) + QChar(0xD800)},
      {"character beyond the BMP that looks like none", QStringLiteral("\U00020000")},
      {"right-to-left mark", QStringLiteral("\u200F三百")},
      {"left-to-right override", QStringLiteral("三百\u202D")},
      {"byte order mark", QStringLiteral("\uFEFF三百")},
      {"combining mark", QStringLiteral("三\u0301百")},
      {"no-break space", QStringLiteral("三百\u00A0")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    convertirChinois(c.text);
    EXPECT_EQ(vue.arabe(), ChinoisArabe::kTexteRefuse);
    EXPECT_EQ(vue.notes, 0);
  }
  EXPECT_TRUE(vue.messages.empty());
}

// Characters of another table are read, and the note is asked for; a refused text asks for
// none. The rows are read in turn in one converter: every reading arms the note afresh.
TEST_F(ChineseFieldTest, NotesCharactersOfAnotherTable) {
  const struct {
    CharacterTable table;
    const char* text;
    const char* arabic;
    bool note;
  } cases[] = {
      {CharacterTable::SimplifiedUsual, "壹佰", "100", true},
      {CharacterTable::SimplifiedUsual, "壹佰两", "????????", false},
      {CharacterTable::SimplifiedUsual, "两壹佰", "????????", false},
      {CharacterTable::SimplifiedUsual, "壹壹", "????????", false},
      {CharacterTable::SimplifiedUsual, "一百", "100", false},
      {CharacterTable::SimplifiedUsual, "壹佰", "100", true},
      {CharacterTable::SimplifiedUsual, "一萬", "10000", true},
      {CharacterTable::SimplifiedUsual, "負五", "-5", true},
      {CharacterTable::SimplifiedUsual, "三點五", "3.5", true},
      {CharacterTable::SimplifiedUsual, "三億", "300000000", true},
      {CharacterTable::SimplifiedUsual, "一萬二千", "12000", true},
      {CharacterTable::TraditionalUsual, "一万", "10000", true},
      {CharacterTable::TraditionalUsual, "一萬", "10000", false},
      {CharacterTable::TraditionalUsual, "一百零五", "105", false},
      {CharacterTable::TraditionalUsual, "贰", "2", true},
      {CharacterTable::TraditionalUsual, "貳", "2", true},
      {CharacterTable::SimplifiedFinancial, "壹万贰仟", "12000", false},
      {CharacterTable::SimplifiedFinancial, "一万", "10000", true},
      {CharacterTable::SimplifiedFinancial, "贰", "2", false},
      {CharacterTable::SimplifiedFinancial, "貳", "2", true},
      {CharacterTable::TraditionalFinancial, "參億零伍萬", "300050000", false},
      {CharacterTable::TraditionalFinancial, "叁億零伍萬", "300050000", true},
      {CharacterTable::TraditionalFinancial, "參亿零伍萬", "300050000", true},
      {CharacterTable::TraditionalFinancial, "零", "0", false},
      // Recorded even after a refusal; the refusal hides it.
      {CharacterTable::TraditionalFinancial, "壹壹万", "????????", false},
      // Every table's characters mixed in one numeral.
      {CharacterTable::SimplifiedUsual, "一亿貳仟叁佰四十萬伍千陸百七十捌點九", "123405678.9", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(tableName(c.table)) + " " + c.text);
    utiliserTable(c.table);
    const int notes = vue.notes;
    convertirChinois(QString::fromUtf8(c.text));
    EXPECT_EQ(vue.arabe(), QString::fromUtf8(c.arabic));
    EXPECT_EQ(vue.notes > notes, c.note);
  }
  EXPECT_TRUE(vue.messages.empty());
}

// The minus, 亿 and 零 are recognised in any table where the reader compares them; only the
// note depends on the table in force.
TEST_F(ChineseFieldTest, ReadsMinusAndYiOfAnyTableAlike) {
  const struct {
    const char* text;
    const char* arabic;
  } cases[] = {
      {"负零", "-0"},
      {"負零", "-0"},
      {"负零点五", "-0.5"},
      {"負零点五", "-0.5"},
      {"负", "-"},
      {"負", "-"},
      {"三亿零五千万", "????????"},
      {"三億零五千万", "????????"},
      {"三億零五千萬", "????????"},
      {"三亿零五千萬", "????????"},
      {"三億零五百萬", "305000000"},
  };
  for (CharacterTable table : kAllTables) {
    utiliserTable(table);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(tableName(table)) + " " + c.text);
      convertirChinois(QString::fromUtf8(c.text));
      EXPECT_EQ(vue.arabe(), QString::fromUtf8(c.arabic));
    }
  }
}

// Each change is judged on its own: a text refused before, or a value left in italics, weighs
// nothing on the next one, whether the field was emptied in between or not.
TEST_F(ChineseFieldTest, StartsEveryReadingAfresh) {
  const struct {
    const char* text;
    const char* arabic;
    bool italic;
  } steps[] = {
      {"一十", "????????", false},
      {"十", "10", false},
      // Typed, then deleted one character at a time.
      {"三百五", "350", true},
      {"三百", "300", false},
      {"三", "3", false},
      {"", "", false},
      {"点", "0.", false},
      {"点五", "0.5", false},
      // Replaced at once.
      {"三百五", "350", true},
      {"点五", "0.5", false},
  };
  cliquerChampVide(Cible::chinois);
  for (const auto& step : steps) {
    SCOPED_TRACE(step.text);
    changerChamp(QString::fromUtf8(step.text));
    EXPECT_EQ(vue.arabe(), QString::fromUtf8(step.arabic));
    EXPECT_EQ(vue.arabeItalique(), step.italic);
    EXPECT_FALSE(calc.chinoisarabe.efcamauvais);
  }
  EXPECT_TRUE(vue.messages.empty());
}

}  // namespace

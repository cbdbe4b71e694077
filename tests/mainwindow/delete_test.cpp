// The delete keys as the window shows them: "◁" (BevelButton1) and "◁◁" (BevelButton2) reach
// the calculator, and in a converter field "◁" deletes the whole character before the caret and
// "◁◁" empties the field, the other field following. What the keys do to the calculation is the
// calculator's (tests/core/calcul).

#include <vector>

#include "mainwindow/keys_support.h"

namespace {

class DeleteKeysTest : public KeysFixture {};

TEST_F(DeleteKeysTest, EachDeleteKeyShowsWhatTheCalculatorLeaves) {
  struct Row {
    const char* key;
    const char16_t* typedFirst;
    const char16_t* display;
    const char16_t* echo;
    const char16_t* word;  // STopera
    const char* symbol;    // StaticText13
  };
  const std::vector<Row> rows = {
      // A step back over an operator shows the operand restored, with its echo and the operator
      // pending before.
      {"BevelButton1", u"三百五十乘二加", u"二", u"2", u"乘以", "x"},
      {"BevelButton2", u"十二加三", u"", u"", u"", ""},
  };
  start();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    restart();
    enter(QString::fromUtf16(row.typedFirst));
    press(QString::fromLatin1(row.key));
    EXPECT_EQ(displayText(), QString::fromUtf16(row.display));
    EXPECT_EQ(echoText(), QString::fromUtf16(row.echo));
    EXPECT_EQ(operatorText(), QString::fromUtf16(row.word));
    EXPECT_EQ(fpr().StaticText13->text(), QString::fromUtf8(row.symbol));
    EXPECT_TRUE(services().messages.isEmpty());
  }
}

// The symbol beside the Arabic echo, shown from the Help menu, stays shown through a change of
// characters and a step back.
TEST_F(DeleteKeysTest, StepBackAcrossAChangeOfCharactersKeepsTheSymbolShown) {
  struct Case {
    CharacterTable start;
    const char* characters;  // the Characters menu item chosen before the step back
  };
  const std::vector<Case> cases = {
      {CharacterTable::SimplifiedUsual, "caracteresChinoistraditionnel"},
      {CharacterTable::TraditionalFinancial, "caracteresChinoissimplifié"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(tableName(c.start));
    startInTable(c.start);
    chooseMenu(QStringLiteral("AideAfficherlecranencours"));
    enter(QStringLiteral("五减三加"));
    chooseMenu(QString::fromUtf8(c.characters));
    enter(QStringLiteral("◁"));
    EXPECT_TRUE(fpr().StaticText13->visible());
    EXPECT_EQ(fpr().StaticText13->text(), QStringLiteral("-"));
  }
}

// The tape window's clear key leaves its "..." mark; deleting the last character drops it, and
// the open tape window is written again without it.
TEST_F(DeleteKeysTest, DeletingTheLastCharacterAfterTheTapeWasClearedRewritesTheTapeWindow) {
  start();
  press(QStringLiteral("DisclosureTriangle2"));  // the tape window opens
  enter(QStringLiteral("五"));
  press(QStringLiteral("BevelButton1"), QStringLiteral("fband"));  // the tape window's clear key
  ASSERT_EQ(application().ecriresurbande.points, QStringLiteral("..."));
  press(QStringLiteral("BevelButton1"));
  EXPECT_EQ(displayText(), QString());
  EXPECT_EQ(echoText(), QString());
  EXPECT_EQ(control<platform::EditField>(QStringLiteral("EditField1"), QStringLiteral("fband"))->text(),
            QString(QChar(12)));
}

TEST_F(DeleteKeysTest, StepBackInAFieldDeletesOneWholeCharacterBeforeTheCaret) {
  struct Case {
    const char* how;
    const char* field;
    const char16_t* typed;
    int caret;
    int selection;
    const char16_t* after;
    const char16_t* otherAfter;
  };
  const std::vector<Case> cases = {
      {"the end of a Chinese numeral", "EFca", u"十五", 2, 0, u"十", u"10"},
      {"the end of an Arabic number", "EFcr", u"123", 3, 0, u"12", u"十二"},
      {"inside a numeral", "EFca", u"三百五十", 2, 0, u"三五十", u"????????"},
      {"the start of a selection, which stays", "EFca", u"一百二十", 2, 2, u"一二十", u"????????"},
      {"the very start of the Chinese field", "EFca", u"十五", 0, 0, u"十五", u"15"},
      {"the very start of the Arabic field", "EFcr", u"15", 0, 0, u"15", u"十五"},
      {"a selection at the very start", "EFcr", u"15", 0, 1, u"15", u"十五"},
      {"a character outside the BMP", "EFcr", u"12\U0001F600", 3, 0, u"12", u"十二"},
      {"a CJK character outside the BMP", "EFca", u"十\U00020000", 2, 0, u"十", u"10"},
  };
  start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    restart();
    const QString name = QString::fromLatin1(c.field);
    click(name);
    commit(name, QString::fromUtf16(c.typed));
    platform::EditField& f = field(name);
    f.setSelStart(c.caret);
    f.setSelLength(c.selection);
    press(QStringLiteral("BevelButton1"));
    EXPECT_EQ(f.text(), QString::fromUtf16(c.after));
    const QString other = name == QLatin1String("EFca") ? arabicField() : chineseField();
    EXPECT_EQ(other, QString::fromUtf16(c.otherAfter));
    EXPECT_EQ(displayText(), QString());
  }
}

// The calculator's display is left alone.
TEST_F(DeleteKeysTest, ClearAllEmptiesAFieldAndTheOtherFollows) {
  struct Case {
    const char* field;
    const char16_t* typed;
    const char16_t* other;  // what the other field shows before the key
  };
  const std::vector<Case> cases = {
      {"EFca", u"十五", u"15"},
      {"EFcr", u"-7.5", u"负七点五"},
  };
  start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    restart();
    enter(QStringLiteral("三"));
    const QString name = QString::fromLatin1(c.field);
    typeInto(name, QString::fromUtf16(c.typed));
    ASSERT_EQ(name == QLatin1String("EFca") ? arabicField() : chineseField(), QString::fromUtf16(c.other));
    press(QStringLiteral("BevelButton2"));
    EXPECT_EQ(chineseField(), QString());
    EXPECT_EQ(arabicField(), QString());
    EXPECT_EQ(displayText(), QStringLiteral("三"));
    EXPECT_TRUE(services().messages.isEmpty());
  }
}

}  // namespace

/*
 * Tests drive the main window through KeysFixture's helpers and check how the converter fields
 * EFca and EFcr follow each other and the calculator's display. Most tests are table-driven: a
 * vector of small structs lists a way to reach a state and what should follow, and a loop runs
 * each row under SCOPED_TRACE, so a failure names its row. Tests that loop over rows call start()
 * once and then restart() for each row, except one that calls startInTable for each character
 * table. The checks read state back through fpr(), application() and services(), and through
 * getters for the fields and the display.
 */
#include <QApplication>
#include <functional>
#include <vector>

#include "mainwindow/keys_support.h"
#include "strings/langues.h"

namespace {

// Adds nothing to KeysFixture, so every helper used below comes from it.
class ConverterTest : public KeysFixture {};

// Each row pairs the application().position left by reach() with the control that key BB5 then
// writes into. In this table, 1 goes with the display StaticText1, 2 with EFca and 3 with EFcr.
TEST_F(ConverterTest, TheKeypadGoesWhereTheLastClickRoutedIt) {
  struct Route {
    const char* how;
    std::function<void()> reach;
    int position;
    const char* target;  // where the key 五 then goes
  };
  // Two rows hold the key point: Tab moves the focus to EFcr, yet with the converter folded the
  // position stays 2 and the key goes to EFca. Folding or unfolding after a click sends the keypad
  // back to the display.
  const std::vector<Route> routes = {
      {"at start", [] {}, 1, "StaticText1"},
      {"a click on the Chinese field", [this] { click(QStringLiteral("EFca")); }, 2, "EFca"},
      {"a click on the Arabic field", [this] { click(QStringLiteral("EFcr")); }, 3, "EFcr"},
      {"a click on a field, then on the display",
       [this] {
         click(QStringLiteral("EFca"));
         click(QStringLiteral("Canvas4"));
       },
       1, "StaticText1"},
      {"a click on one field, then on the other",
       [this] {
         click(QStringLiteral("EFcr"));
         click(QStringLiteral("EFca"));
       },
       2, "EFca"},
      {"the Tab key from one field to the other",
       [this] {
         press(QStringLiteral("DisclosureTriangle1"));
         click(QStringLiteral("EFca"));
         keyInto(QStringLiteral("EFca"), Qt::Key_Tab);
         // An ASSERT inside the lambda only returns from the lambda, so a failed focus check still
         // lets the loop check the rest of the row.
         ASSERT_TRUE(fpr().EFcr->hasFocus());
       },
       3, "EFcr"},
      {"the Tab key into a field of the folded converter, out of sight",
       [this] {
         // DisclosureTriangle1 is not pressed here, unlike the row above, and this changes the
         // expected position from 3 to 2.
         click(QStringLiteral("EFca"));
         keyInto(QStringLiteral("EFca"), Qt::Key_Tab);
         ASSERT_TRUE(fpr().EFcr->hasFocus());
       },
       2, "EFca"},
      {"the focus given to a field without a click", [this] { focusWithoutClick(QStringLiteral("EFca")); }, 1,
       "StaticText1"},
      {"the converter unfolded after a click on a field",
       [this] {
         click(QStringLiteral("EFcr"));
         press(QStringLiteral("DisclosureTriangle1"));
       },
       1, "StaticText1"},
      {"the converter folded away after a click on a field",
       [this] {
         // The first press unfolds the converter before the click, and the second folds it again;
         // the row expects position 1 after that.
         press(QStringLiteral("DisclosureTriangle1"));
         click(QStringLiteral("EFca"));
         press(QStringLiteral("DisclosureTriangle1"));
       },
       1, "StaticText1"},
  };
  start();
  for (const Route& route : routes) {
    SCOPED_TRACE(route.how);
    // Each row starts from a fresh window, so one route's focus or position cannot leak into the
    // next.
    restart();
    route.reach();
    EXPECT_EQ(application().position, route.position);
    press(QStringLiteral("BB5"));
    const QString target = QString::fromLatin1(route.target);
    // Exactly one of the three controls should hold 五. The display gets it only for StaticText1,
    // and each field's test against 五 must match whether that field is the target.
    EXPECT_EQ(displayText(), target == QLatin1String("StaticText1") ? QStringLiteral("五") : QString());
    EXPECT_EQ(chineseField() == QStringLiteral("五"), target == QLatin1String("EFca"));
    EXPECT_EQ(arabicField() == QStringLiteral("五"), target == QLatin1String("EFcr"));
  }
}

// Rows ending in 零 keep the value of the text before it and turn the Arabic echo italic: 一百零 gives
// 100 in italics, and 一百零二 gives 102 upright.
TEST_F(ConverterTest, TheChineseFieldConvertsAtEveryKeystroke) {
  struct Step {
    const char16_t* typed;
    const char* arabic;
    bool italic;
  };
  // Each row's text extends the previous one, and the loop depends on this when it types only the
  // difference.
  const std::vector<Step> steps = {
      {u"一", "1", false},
      {u"一百", "100", false},
      {u"一百零", "100", true},
      {u"一百零二", "102", false},
      {u"一百零二万", "1020000", false},
      {u"一百零二万零", "1020000", true},
      {u"一百零二万零三", "1020003", false},
      {u"一百零二万零三百", "1020300", false},
      {u"一百零二万零三百零", "1020300", true},
      {u"一百零二万零三百零四", "1020304", false},
  };
  start();
  click(QStringLiteral("EFca"));
  QString typed;
  for (const Step& step : steps) {
    const QString next = QString::fromUtf16(step.typed);
    // mid(typed.size()) keeps the characters added since the last row: after 一, the row 一百 types
    // only 百.
    type(next.mid(typed.size()), QStringLiteral("EFca"));
    typed = next;
    SCOPED_TRACE(typed.toStdString());
    // The reader's write into the Arabic field never comes back into the Chinese one.
    EXPECT_EQ(chineseField(), typed);
    EXPECT_EQ(arabicField(), QString::fromLatin1(step.arabic));
    EXPECT_EQ(fpr().EFcr->italic(), step.italic);
  }
  // Typing in a converter field leaves the display empty and the note hidden.
  EXPECT_EQ(displayText(), QString());
  EXPECT_FALSE(noteShown());
}

// The Chinese field follows each added digit. For example, 1020 gives 一千零二十 and 10203 gives
// 一万零二百零三, with every 零 where a place is empty.
TEST_F(ConverterTest, TheArabicFieldConvertsAtEveryKeystroke) {
  const std::vector<std::pair<const char*, const char16_t*>> steps = {
      {"1", u"一"},
      {"10", u"十"},
      {"102", u"一百零二"},
      {"1020", u"一千零二十"},
      {"10203", u"一万零二百零三"},
      {"102030", u"十万二千零三十"},
      {"1020304", u"一百零二万零三百零四"},
  };
  start();
  click(QStringLiteral("EFcr"));
  QString typed;
  for (const auto& [arabic, chinese] : steps) {
    const QString next = QString::fromLatin1(arabic);
    // As in the Chinese test, only the digits added since the last row are typed.
    type(next.mid(typed.size()), QStringLiteral("EFcr"));
    typed = next;
    SCOPED_TRACE(typed.toStdString());
    EXPECT_EQ(arabicField(), typed);
    EXPECT_EQ(chineseField(), QString::fromUtf16(chinese));
  }
  // No row is out of range, so no message box is raised.
  EXPECT_TRUE(services().messages.isEmpty());
}

// An input method commits whole words: each is read with the field, which keeps the text as
// committed, and the reader's write into the Arabic field never comes back.
TEST_F(ConverterTest, TextsCommittedByAnInputMethodAreRead) {
  struct Commit {
    const char16_t* text;
    const char16_t* field;
    const char* arabic;
  };
  struct Case {
    CharacterTable table;
    std::vector<Commit> commits;
  };
  // In the traditional case, the second commit 十 is appended to 一萬零五, so the field's whole text
  // becomes 一萬零五十 and reads 10050. Each commit converts the whole field, not only the word
  // committed.
  const std::vector<Case> cases = {
      {CharacterTable::TraditionalUsual, {{u"一萬零五", u"一萬零五", "10005"}, {u"十", u"一萬零五十", "10050"}}},
      {CharacterTable::SimplifiedUsual, {{u"一百一十", u"一百一十", "110"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(tableName(c.table));
    // A fresh start per case puts the window in that case's table. restart() is not used here
    // because the table changes.
    startInTable(c.table);
    click(QStringLiteral("EFca"));
    for (const Commit& step : c.commits) {
      commit(QStringLiteral("EFca"), QString::fromUtf16(step.text));
      EXPECT_EQ(chineseField(), QString::fromUtf16(step.field));
      EXPECT_EQ(arabicField(), QString::fromLatin1(step.arabic));
      // A commit keeps the position at the Chinese field, 2.
      EXPECT_EQ(application().position, 2);
    }
  }
}

// Typing 点, 万 or 亿 into the Chinese field keeps the keyboard there: the next key lands.
TEST_F(ConverterTest, TheChineseFieldKeepsTheKeyboardWhileItIsRead) {
  start();
  click(QStringLiteral("EFca"));
  // 亿, 万 and 点 are the keys named in the comment above. The focus is checked after every key,
  // including those.
  for (const char* key : {"三", "亿", "零", "五", "万", "点", "五"}) {
    SCOPED_TRACE(key);
    type(QString::fromUtf8(key));
    EXPECT_TRUE(fpr().EFca->hasFocus());
    // ASSERT stops the test at the first key after which EFca's widget loses the application
    // focus, because the later keys would then type elsewhere.
    ASSERT_EQ(QApplication::focusWidget(), fpr().EFca->widget());
  }
  EXPECT_EQ(chineseField(), QStringLiteral("三亿零五万点五"));
  // 三亿零五万点五 reads as 3 × 100000000 + 5 × 10000 + 0.5 = 300050000.5.
  EXPECT_EQ(arabicField(), QStringLiteral("300050000.5"));
  // 万 right after a digit asks for the echo's state too.
  fpr().EFca->setText(QString());
  // setText above empties the field without keys. Typing 三万五 then checks 万 right after a digit,
  // and the expected reading is 35000.
  for (const char* key : {"三", "万", "五"}) {
    SCOPED_TRACE(key);
    type(QString::fromUtf8(key));
    ASSERT_EQ(QApplication::focusWidget(), fpr().EFca->widget());
  }
  EXPECT_EQ(arabicField(), QStringLiteral("35000"));
}

// Real clicks on the keys and real key presses in the field: the keypad types at the caret and
// replaces a selection, and each insertion converts the whole field.
TEST_F(ConverterTest, TheKeypadTypesIntoTheChineseFieldAtItsCaret) {
  start();
  // A number goes on the display first, so the end of the test can check that the keypad's later
  // keys did not touch it.
  enter(QStringLiteral("七"));
  click(QStringLiteral("EFca"));
  // BB10 types 十 into the field, not on the display, because the click routed the keypad to EFca.
  press(QStringLiteral("BB10"));
  EXPECT_EQ(chineseField(), QStringLiteral("十"));
  EXPECT_EQ(arabicField(), QStringLiteral("10"));

  // With the caret moved to the start, BB2 inserts 二 before 十. The caret then stands after the
  // inserted character, at 1.
  keyInto(QStringLiteral("EFca"), Qt::Key_Home);
  press(QStringLiteral("BB2"));
  EXPECT_EQ(chineseField(), QStringLiteral("二十"));
  EXPECT_EQ(arabicField(), QStringLiteral("20"));
  EXPECT_EQ(fpr().EFca->selStart(), 1);

  // Ctrl+A selects the whole text, so BB9 replaces it rather than inserting.
  keyInto(QStringLiteral("EFca"), Qt::Key_A, Qt::ControlModifier);
  press(QStringLiteral("BB9"));
  EXPECT_EQ(chineseField(), QStringLiteral("九"));
  EXPECT_EQ(arabicField(), QStringLiteral("9"));

  // The keyboard and the keypad write into the same field.
  type(QStringLiteral("十"), QStringLiteral("EFca"));
  // Keyboard 十 and keypad 八 both go in at the caret, after 九, giving 九十八 and 98.
  press(QStringLiteral("BB8"));
  EXPECT_EQ(chineseField(), QStringLiteral("九十八"));
  EXPECT_EQ(arabicField(), QStringLiteral("98"));

  // The calculator kept its number.
  EXPECT_EQ(displayText(), QStringLiteral("七"));
  EXPECT_EQ(fpr().c, QStringLiteral("八"));
}

TEST_F(ConverterTest, TheKeypadTypesChineseCharactersIntoTheArabicField) {
  start();
  typeInto(QStringLiteral("EFcr"), QStringLiteral("12"));
  EXPECT_EQ(chineseField(), QStringLiteral("十二"));
  // BB4 inserts 四 at the end of the Arabic text. A Chinese character there cannot be converted, so
  // the Chinese field shows the marker text.
  press(QStringLiteral("BB4"));
  EXPECT_EQ(arabicField(), QStringLiteral("12四"));
  EXPECT_EQ(chineseField(), QStringLiteral("???????"));
  // BevelButton1 deletes the 四 before the caret, and the field converts again to 十二.
  press(QStringLiteral("BevelButton1"));
  EXPECT_EQ(arabicField(), QStringLiteral("12"));
  EXPECT_EQ(chineseField(), QStringLiteral("十二"));
  // Home puts the caret at the start, so BB5 gives 五12, not 12五.
  keyInto(QStringLiteral("EFcr"), Qt::Key_Home);
  press(QStringLiteral("BB5"));
  EXPECT_EQ(arabicField(), QStringLiteral("五12"));
  EXPECT_EQ(chineseField(), QStringLiteral("???????"));
  EXPECT_EQ(displayText(), QString());
}

TEST_F(ConverterTest, TextTypedWithoutAClickIsConvertedAtTheNextClick) {
  start();
  // Focus without a click routes nothing: the position stays at the display and the typed text is
  // not converted.
  focusWithoutClick(QStringLiteral("EFca"));
  type(QStringLiteral("三百五"), QStringLiteral("EFca"));
  EXPECT_EQ(application().position, 1);
  EXPECT_EQ(arabicField(), QString());
  // The keypad still types on the display.
  press(QStringLiteral("BB5"));
  EXPECT_EQ(displayText(), QStringLiteral("五"));
  EXPECT_EQ(chineseField(), QStringLiteral("三百五"));

  // The click routes the keypad to the field and converts the text typed before it. 三百五 ends below
  // the tens place, so 350 is shown in italics, like 一百零 earlier.
  click(QStringLiteral("EFca"));
  EXPECT_EQ(arabicField(), QStringLiteral("350"));
  EXPECT_TRUE(fpr().EFcr->italic());
  EXPECT_EQ(displayText(), QStringLiteral("五"));
}

TEST_F(ConverterTest, AClickOnTheChineseFieldJudgesItsTextAnew) {
  start();
  // 一二 is not a numeral, so the Arabic field shows the marker text.
  typeInto(QStringLiteral("EFca"), QStringLiteral("一二"));
  EXPECT_EQ(arabicField(), QStringLiteral("????????"));
  click(QStringLiteral("Canvas4"));
  // The text is replaced after focus without a click, so the marker stays until the click at the
  // end reads 十五 as 15.
  focusWithoutClick(QStringLiteral("EFca"));
  keyInto(QStringLiteral("EFca"), Qt::Key_A, Qt::ControlModifier);
  type(QStringLiteral("十五"), QStringLiteral("EFca"));
  EXPECT_EQ(arabicField(), QStringLiteral("????????"));
  click(QStringLiteral("EFca"));
  EXPECT_EQ(arabicField(), QStringLiteral("15"));
}

TEST_F(ConverterTest, AClickOnTheArabicFieldAfterAnOutOfRangeNumberConvertsNothing) {
  start();
  // Thirteen digits are too many for the converter. The expected messages hold the out-of-range
  // text once, even though all 13 digits are typed one by one.
  typeInto(QStringLiteral("EFcr"), QStringLiteral("1234567890123"));
  // The thirteenth digit shows the message, once, and leaves the keyboard in the field.
  EXPECT_EQ(services().messages, QStringList{langues::lxhorslimites()});
  EXPECT_EQ(chineseField(), QStringLiteral("??????"));
  EXPECT_EQ(application().focusedControl(), fpr().EFcr);
  // tropbig stays set, and because of it the click back into the field converts nothing and raises
  // no second message.
  EXPECT_TRUE(application().arabechinois.tropbig);
  click(QStringLiteral("Canvas4"));
  click(QStringLiteral("EFcr"));
  EXPECT_EQ(application().position, 3);
  EXPECT_EQ(chineseField(), QStringLiteral("??????"));
  EXPECT_EQ(arabicField(), QStringLiteral("1234567890123"));
  EXPECT_EQ(services().messages.size(), 1);
  // The next change converts again.
  keyInto(QStringLiteral("EFcr"), Qt::Key_A, Qt::ControlModifier);
  type(QStringLiteral("123"), QStringLiteral("EFcr"));
  EXPECT_EQ(chineseField(), QStringLiteral("一百二十三"));
}

// The out-of-range flag belongs to the number that raised it: once a new calculation starts or
// the Arabic field holds a new text, a click into that field converts it again.
TEST_F(ConverterTest, TheOutOfRangeFlagGoesWithANewCalculationOrANewArabicText) {
  start();  // the texts of the message boxes are looked up in the running application
  struct Case {
    const char* name;
    std::function<void()> sequence;  // ends with the converter unfolded
    Shown expected;                  // after a click into the Arabic field
  };
  // Every case expects this one message among what is shown after the click.
  const QStringList outOfRange{langues::lxhorslimites()};
  const std::vector<Case> cases = {
      {"a calculation out of range, then cleared",
       [this] {
         // The first case puts 三百五 in the converter before the out-of-range calculation, then
         // clears the calculation with C.
         press(QStringLiteral("DisclosureTriangle1"));
         click(QStringLiteral("EFca"));
         enter(QStringLiteral("三百五"));
         click(QStringLiteral("Canvas4"));
         enter(QStringLiteral("九千亿乘二="));
         enter(QStringLiteral("C"));
       },
       {u"", u"", u"三百五十", u"350", outOfRange, u"|", u"     0|"}},
      {"a calculation out of range, then a Chinese text read into the Arabic field",
       [this] {
         // Here the out-of-range calculation comes first, and a Chinese text is then read into the
         // Arabic field.
         enter(QStringLiteral("九千亿乘二="));
         press(QStringLiteral("DisclosureTriangle1"));
         click(QStringLiteral("EFca"));
         enter(QStringLiteral("三百五"));
       },
       {u"二", u"2", u"三百五十", u"350", outOfRange, u"九千亿|乘以|二|",
        u"九千亿     900000000000|乘以     0|二     0|"}},
      {"an Arabic text out of range, then a new one typed without a click",
       [this] {
         // Here the Arabic text itself is out of range. A new text typed after focus without a
         // click still shows the marker until the click at the end of the loop.
         press(QStringLiteral("DisclosureTriangle1"));
         typeInto(QStringLiteral("EFcr"), QStringLiteral("1234567890123"));
         click(QStringLiteral("Canvas4"));
         focusWithoutClick(QStringLiteral("EFcr"));
         keyInto(QStringLiteral("EFcr"), Qt::Key_A, Qt::ControlModifier);
         type(QStringLiteral("12"), QStringLiteral("EFcr"));
         EXPECT_EQ(chineseField(), QStringLiteral("??????"));
       },
       {u"", u"", u"十二", u"12", outOfRange, u"|", u""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    c.sequence();
    // Each sequence ends with the converter unfolded, so this click can reach EFcr. expectShown
    // then compares the whole shown state with the row.
    click(QStringLiteral("EFcr"));
    EXPECT_EQ(application().position, 3);
    expectShown(c.expected);
  }
}

// The writer's markers are no Chinese text: reached by a click or by Shift+Tab, the Chinese
// field that holds one is not read, and the Arabic text that raised it stays.
TEST_F(ConverterTest, TheChineseFieldIsNotReadWhileItHoldsAMarker) {
  struct Case {
    const char16_t* typed;
    const char16_t* marker;
    bool byTab;
  };
  // Each Arabic text is tried twice, once reaching EFca by a click and once by Shift+Tab, so both
  // ways of arriving are held to the same rule.
  const std::vector<Case> cases = {
      {u"12a", u"???????", false},
      {u"1234567890123", u"??????", false},
      {u"12a", u"???????", true},
      {u"1234567890123", u"??????", true},
  };
  start();
  for (const Case& c : cases) {
    const QString typed = QString::fromUtf16(c.typed);
    SCOPED_TRACE(testing::Message() << typed.toStdString() << (c.byTab ? " by Shift+Tab" : " by a click"));
    restart();
    press(QStringLiteral("DisclosureTriangle1"));
    typeInto(QStringLiteral("EFcr"), typed);
    EXPECT_EQ(chineseField(), QString::fromUtf16(c.marker));
    // The state is taken before moving to EFca, so expectShown(before) can check that reaching the
    // field changed nothing visible.
    const Shown before = shown();
    if (c.byTab) {
      keyInto(QStringLiteral("EFcr"), Qt::Key_Backtab, Qt::ShiftModifier);
      ASSERT_TRUE(fpr().EFca->hasFocus());
    } else {
      click(QStringLiteral("EFca"));
    }
    EXPECT_EQ(application().position, 2);
    expectShown(before);
    // The Arabic text that raised the marker is neither converted back nor replaced.
    EXPECT_EQ(arabicField(), typed);
    EXPECT_FALSE(noteShown());
  }
}

TEST_F(ConverterTest, AClickOnTheDisplayRebuildsTheNumberBeingEntered) {
  start();
  enter(QStringLiteral("十"));
  // The converter reads 三 as 3 while the display still holds 十 from the keypad.
  typeInto(QStringLiteral("EFca"), QStringLiteral("三"));
  EXPECT_EQ(arabicField(), QStringLiteral("3"));
  // The click rebuilds the display's number and echo, 十 and 10, from the calculator, not from the
  // field.
  click(QStringLiteral("Canvas4"));
  EXPECT_EQ(application().position, 1);
  EXPECT_EQ(displayText(), QStringLiteral("十"));
  EXPECT_EQ(echoText(), QStringLiteral("10"));
  // The reader goes on from the display's number, not from the field's.
  enter(QStringLiteral("二"));
  EXPECT_EQ(displayText(), QStringLiteral("十二"));
  EXPECT_TRUE(services().messages.isEmpty());
}

TEST_F(ConverterTest, AClickOnTheDisplayLeavesAShownResultAlone) {
  start();
  enter(QStringLiteral("十二加三="));
  // The result 十五 of 十二加三= is on the display before the round trip through the field.
  click(QStringLiteral("EFca"));
  click(QStringLiteral("Canvas4"));
  EXPECT_EQ(application().position, 1);
  EXPECT_EQ(displayText(), QStringLiteral("十五"));
  EXPECT_EQ(echoText(), QStringLiteral("15"));
  EXPECT_EQ(application().etat, 2);
  // The click does not reopen the result for entry, so 百 is not appended. The following 减三= still
  // uses 十五, giving 十二.
  enter(QStringLiteral("百"));
  EXPECT_EQ(displayText(), QStringLiteral("十五"));
  enter(QStringLiteral("减三="));
  EXPECT_EQ(displayText(), QStringLiteral("十二"));
}

TEST_F(ConverterTest, TheGreyHintsGoForGoodAtTheFirstFocusOfEitherField) {
  struct Case {
    const char* how;
    std::function<void()> focus;
  };
  const std::vector<Case> cases = {
      {"a click on the Chinese field", [this] { click(QStringLiteral("EFca")); }},
      {"a click on the Arabic field", [this] { click(QStringLiteral("EFcr")); }},
      {"the focus without a click", [this] { focusWithoutClick(QStringLiteral("EFcr")); }},
  };
  start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    restart();
    // The hidden field that the window hands the focus to when it opens gives it away again.
    EXPECT_FALSE(fpr().EditField1->hasFocus());
    EXPECT_FALSE(fpr().EFca->hasFocus());
    EXPECT_FALSE(fpr().EFcr->hasFocus());
    // The grey hints StaticText2 and StaticText6 show only until the first focus of either field.
    EXPECT_TRUE(fpr().StaticText2->visible());
    EXPECT_TRUE(fpr().StaticText6->visible());
    c.focus();
    EXPECT_FALSE(fpr().StaticText2->visible());
    EXPECT_FALSE(fpr().StaticText6->visible());
    // The field is emptied with BevelButton2 and the focus moved back to the display. The hints
    // must stay hidden even with both fields empty.
    click(QStringLiteral("EFca"));
    press(QStringLiteral("BevelButton2"));
    click(QStringLiteral("Canvas4"));
    EXPECT_FALSE(fpr().StaticText2->visible());
    EXPECT_FALSE(fpr().StaticText6->visible());
  }
}

TEST_F(ConverterTest, TheNoteIsHiddenByAChangeOrAClickAndShownAgainByAReading) {
  struct Step {
    const char* what;
    std::function<void()> act;
    const char16_t* arabic;
    bool note;
  };
  // Ctrl+A first, so the paste replaces the field's whole text instead of inserting at the caret.
  const auto replaceBy = [this](const QString& text) {
    keyInto(QStringLiteral("EFca"), Qt::Key_A, Qt::ControlModifier);
    paste(text);
  };
  // Text from another table such as 壹佰 still reads as 100 but shows the note. A click on the
  // display hides the note, and a click on the field reads the text again and shows it anew.
  const std::vector<Step> steps = {
      {"a text of another table typed", [this] { typeInto(QStringLiteral("EFca"), QStringLiteral("壹佰")); }, u"100",
       true},
      {"a click on the display", [this] { click(QStringLiteral("Canvas4")); }, u"100", false},
      {"a click on the field, which reads it again", [this] { click(QStringLiteral("EFca")); }, u"100", true},
      {"a text of the table in force pasted over it", [&] { replaceBy(QStringLiteral("一百")); }, u"100", false},
      {"a text of another table pasted again", [&] { replaceBy(QStringLiteral("壹佰")); }, u"100", true},
      {"the field emptied",
       [this] {
         // Select all, then Backspace empties the field, which also empties the Arabic field and
         // hides the note.
         keyInto(QStringLiteral("EFca"), Qt::Key_A, Qt::ControlModifier);
         keyInto(QStringLiteral("EFca"), Qt::Key_Backspace);
       },
       u"", false},
  };
  start();
  // No restart between steps: each step acts on the state the previous one left, so the order of
  // the rows matters.
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(arabicField(), QString::fromUtf16(step.arabic));
    EXPECT_EQ(noteShown(), step.note);
  }
}

}  // namespace

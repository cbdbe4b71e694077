// The Chinese converter field draws its lines at a pitch of its own; a click, a drag, the arrow
// keys, the input method's caret rectangle and a screen reader go by the lines as drawn, in each
// character table and each interface language's font.

#include <QAccessible>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include "support/app_fixture.h"
#include "support/character_tables.h"
#include "support/field_lines.h"

namespace {

// A click this far from the field's left edge lands on a character of either line.
constexpr int kClickX = 60;

class ChineseFieldCaretTest : public AppFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  // The writer's longest numeral, 999999999999.99, on the field's two lines.
  void fillWithLongestNumeral(CharacterTable table) {
    startInTable(table);
    press(QStringLiteral("DisclosureTriangle1"));
    click(QStringLiteral("EFcr"));
    type(QStringLiteral("999999999999.99"), QStringLiteral("EFcr"));
    ASSERT_EQ(chineseField(), inTable(table, QStringLiteral("九千九百九十九亿九千九百九十九万九千九百九十九点九九")));
    lines = fieldLines(*edit());
    ASSERT_EQ(lines.lines.size(), 2);
  }
  QPlainTextEdit* edit() { return qobject_cast<QPlainTextEdit*>(fpr().EFca->widget()); }
  int caret() { return edit()->textCursor().position(); }
  // The caret after a click at a row of the field's viewport.
  int caretAfterClickAt(int row) {
    QTest::mouseClick(edit()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(kClickX, row));
    processEvents();
    return caret();
  }
  // Where a click in the middle of a line's ink puts the caret.
  int caretOnLine(int line) { return caretAfterClickAt(lines.lines[line].center().y()); }
  int lineOf(int position) {
    const QTextBlock block = edit()->document()->findBlock(position);
    return block.layout()->lineForTextPosition(position - block.position()).lineNumber();
  }

  FieldLines lines;
};

TEST_P(ChineseFieldCaretTest, AClickOnAnyRowOfALinesInkPutsTheCaretOnThatLine) {
  setLanguage(QString::fromLatin1(GetParam()));
  for (CharacterTable table : kAllTables) {
    SCOPED_TRACE(tableName(table));
    fillWithLongestNumeral(table);
    for (int line = 0; line < 2; ++line) {
      const int expected = caretOnLine(line);
      EXPECT_EQ(lineOf(expected), line);
      const QRect ink = lines.lines[line];
      for (int row = ink.top(); row <= ink.bottom(); ++row) {
        EXPECT_EQ(caretAfterClickAt(row), expected) << "line " << line << ", row " << row;
      }
    }
  }
}

TEST_P(ChineseFieldCaretTest, ADragAndTheArrowKeysGoByTheLinesAsDrawn) {
  setLanguage(QString::fromLatin1(GetParam()));
  for (CharacterTable table : kAllTables) {
    SCOPED_TRACE(tableName(table));
    fillWithLongestNumeral(table);
    const int onFirst = caretOnLine(0), onSecond = caretOnLine(1);
    QWidget* viewport = edit()->viewport();
    // From the first line's middle to the top row of the second line's ink.
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(kClickX, lines.lines[0].center().y()));
    QTest::mouseMove(viewport, QPoint(kClickX, lines.lines[1].top()));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(kClickX, lines.lines[1].top()));
    processEvents();
    EXPECT_EQ(fpr().EFca->selStart(), onFirst);
    EXPECT_EQ(fpr().EFca->selLength(), onSecond - onFirst);
    caretAfterClickAt(lines.lines[1].top());
    QTest::keyClick(edit(), Qt::Key_Up);
    EXPECT_EQ(caret(), onFirst);
    QTest::keyClick(edit(), Qt::Key_Down);
    EXPECT_EQ(caret(), onSecond);
  }
}

TEST_P(ChineseFieldCaretTest, TheCaretRectangleAndAScreenReaderFindEachLineWhereItIsDrawn) {
  setLanguage(QString::fromLatin1(GetParam()));
  for (CharacterTable table : kAllTables) {
    SCOPED_TRACE(tableName(table));
    fillWithLongestNumeral(table);
    QWidget* viewport = edit()->viewport();
    for (int line = 0; line < 2; ++line) {
      const QRect ink = lines.lines[line];
      const QRect other = lines.lines[1 - line];
      caretOnLine(line);
      // The input method's caret rectangle, in the viewport's coordinates as the ink is.
      const QRect caretRect = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect().translated(-viewport->pos());
      EXPECT_LE(caretRect.top(), ink.top()) << "line " << line;
      EXPECT_GE(caretRect.bottom(), ink.bottom()) << "line " << line;
      EXPECT_FALSE(caretRect.intersects(other.adjusted(0, 1, 0, -1))) << "line " << line;
    }
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(edit())->textInterface();
    ASSERT_NE(text, nullptr);
    for (int offset = 0; offset < text->characterCount(); ++offset) {
      const QRect box = text->characterRect(offset);
      const QRect shown(viewport->mapFromGlobal(box.topLeft()), box.size());
      const QRect ink = lines.lines[lineOf(offset)];
      EXPECT_LE(shown.top(), ink.top()) << "character " << offset;
      EXPECT_GE(shown.bottom(), ink.bottom()) << "character " << offset;
      EXPECT_EQ(text->offsetAtPoint(box.center()), offset);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, ChineseFieldCaretTest, ::testing::Values("en", "fr", "zh-CN", "zh-TW", "de"),
                         [](const auto& info) { return languageTestName(info.param); });

}  // namespace

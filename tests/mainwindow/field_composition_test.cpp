// An input method's composition in a converter field, with the keys, clicks, pastes and keypad
// presses that Qt may deliver around it: none crashes a field, and each leaves the text that was
// on screen, composed text included, with the later edits where the user made them.

#include <QApplication>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <functional>
#include <vector>

#include "support/app_fixture.h"

namespace {

class FieldCompositionTest : public AppFixture {
 protected:
  QPlainTextEdit* edit(const QString& field) { return qobject_cast<QPlainTextEdit*>(find(field)->widget()); }
  // The input method shows text being composed at the care
  void compose(const QString& field, const QString& preedit) {
    QInputMethodEvent event(preedit, {});
    QApplication::sendEvent(edit(field), &event);
    processEvents();
  }
  // The input method commits, with nothing composed after i
  void commitComposed(const QString& field, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(edit(field), &event);
    processEvents();
  }
  void key(const QString& field, Qt::Key key) {
    QTest::keyClick(edit(field), key);
    processEvents();
  }
  // The caret stands in the field's tex
  void expectCaretInText(const QString& field) {
    const QTextCursor caret = edit(field)->textCursor();
    EXPECT_LT(caret.position(), edit(field)->document()->characterCount());
    EXPECT_TRUE(caret.block().isValid());
  }
};

TEST_F(FieldCompositionTest, AnArrowAndKeysDuringACompositionInTheArabicField) {
  start();
  press(QStringLiteral("DisclosureTriangle1"));
  click(QStringLiteral("EFca"));
  paste(QStringLiteral(" \n 叁仟捌佰伍拾伍万伍仟伍佰零伍\n   \t"));
  ASSERT_EQ(arabicField(), QStringLiteral("38555505"));
  click(QStringLiteral("EFcr"));
  paste(QStringLiteral("參拾伍萬四柒仟捌佰玖拾貳點壹捌"));
  compose(QStringLiteral("EFcr"), QStringLiteral("一"));
  key(QStringLiteral("EFcr"), Qt::Key_Down);
  type(QStringLiteral("七十五"), QStringLiteral("EFcr"));
  EXPECT_EQ(arabicField(), QStringLiteral("38555505參拾伍萬四柒仟捌佰玖拾貳點壹捌一七十五"));
  EXPECT_EQ(chineseField(), QStringLiteral("???????"));
  expectCaretInText(QStringLiteral("EFcr"));
}

TEST_F(FieldCompositionTest, ADownArrowUnderACompositionKeepsTheCaretInTheText) {
  // Qt moves the caret down by the line it shows, composed text included: from the first line
  // it went past the end of the text, where the next key crashed the field.
  const QString numeral = QStringLiteral("九千九百九十九亿九千九百九十九万九");
  start();
  press(QStringLiteral("DisclosureTriangle1"));
  click(QStringLiteral("EFca"));
  paste(numeral);
  const QTextBlock block = edit(QStringLiteral("EFca"))->document()->firstBlock();
  ASSERT_EQ(block.layout()->lineCount(), 2);
  const int caret = block.layout()->lineAt(0).textLength() - 3;
  fpr().EFca->setSelStart(caret);
  compose(QStringLiteral("EFca"), QStringLiteral("一"));
  key(QStringLiteral("EFca"), Qt::Key_Down);
  type(QStringLiteral("七"), QStringLiteral("EFca"));
  QString withoutKey = chineseField();
  const int keyAt = static_cast<int>(withoutKey.lastIndexOf(QStringLiteral("七")));
  withoutKey.remove(keyAt, 1);
  EXPECT_EQ(withoutKey, QString(numeral).insert(caret, QStringLiteral("一")));
  const QTextBlock shown = edit(QStringLiteral("EFca"))->document()->firstBlock();
  EXPECT_EQ(shown.layout()->lineForTextPosition(keyAt).lineNumber(), 1) << "the key goes on the line below";
  expectCaretInText(QStringLiteral("EFca"));
}

struct Order {
  const char* how;
  std::function<void(const QString& field, const QString& other)> then;
  // What each field then holds, for a composition in the Chinese field after 三百 and one in the
  // Arabic field after 12.
  const char16_t* chineseAfterChinese;
  const char16_t* arabicAfterChinese;
  const char16_t* chineseAfterArabic;
  const char16_t* arabicAfterArabic;
};

TEST_F(FieldCompositionTest, EveryOrderAroundACompositionKeepsTheComposedText) {
  const auto chinese = [](const QString& f) { return f == QLatin1String("EFca"); };
  const std::vector<Order> orders = {
      {"keys",
       [=, this](const QString& f, const QString&) {
         type(chinese(f) ? QStringLiteral("十五") : QStringLiteral("45"), f);
       },
       u"三百二十五", u"325", u"一万二千三百四十五", u"12345"},
      {"an arrow, then a key",
       [=, this](const QString& f, const QString&) {
         key(f, Qt::Key_Left);
         type(chinese(f) ? QStringLiteral("零") : QStringLiteral("0"), f);
       },
       u"三百零二", u"302", u"一千二百零三", u"1203"},
      {"a paste",
       [=, this](const QString& f, const QString&) {
         paste(chinese(f) ? QStringLiteral("十五") : QStringLiteral("45"));
       },
       u"三百二十五", u"325", u"一万二千三百四十五", u"12345"},
      {"the commit",
       [=, this](const QString& f, const QString&) {
         commitComposed(f, chinese(f) ? QStringLiteral("二") : QStringLiteral("3"));
       },
       u"三百二", u"320", u"一百二十三", u"123"},
      {"a step back, then the commit",
       [=, this](const QString& f, const QString&) {
         press(QStringLiteral("BevelButton1"));
         commitComposed(f, chinese(f) ? QStringLiteral("二") : QStringLiteral("3"));
       },
       u"三百", u"300", u"十二", u"12"},
      {"a keypad key, then a cancel",
       [=, this](const QString& f, const QString&) {
         press(QStringLiteral("BB5"));
         commitComposed(f, QString());
       },
       u"三百五", u"350", u"???????", u"12五"},
      {"a click at the field's end, then a key",
       [=, this](const QString& f, const QString&) {
         QWidget* viewport = edit(f)->viewport();
         click(f, QStringLiteral("Fpr"), viewport->width() - 3, 8);
         type(chinese(f) ? QStringLiteral("十") : QStringLiteral("4"), f);
       },
       u"三百二十", u"320", u"一千二百三十四", u"1234"},
      {"a click on the other field", [this](const QString&, const QString& other) { click(other); }, u"三百二十",
       u"320", u"一百二十三", u"123"},
      {"a click on the display", [this](const QString&, const QString&) { click(QStringLiteral("Canvas4")); },
       u"三百二", u"320", u"一百二十三", u"123"},
  };
  start();
  for (const Order& order : orders) {
    for (const QString& field : {QStringLiteral("EFca"), QStringLiteral("EFcr")}) {
      SCOPED_TRACE(std::string(order.how) + " in " + field.toStdString());
      const bool inChinese = chinese(field);
      const QString other = inChinese ? QStringLiteral("EFcr") : QStringLiteral("EFca");
      restart();
      press(QStringLiteral("DisclosureTriangle1"));
      click(field);
      type(inChinese ? QStringLiteral("三百") : QStringLiteral("12"), field);
      compose(field, inChinese ? QStringLiteral("二") : QStringLiteral("3"));
      order.then(field, other);
      EXPECT_FALSE(fpr().EFca->composing() || fpr().EFcr->composing());
      EXPECT_EQ(chineseField(), QString::fromUtf16(inChinese ? order.chineseAfterChinese : order.chineseAfterArabic));
      EXPECT_EQ(arabicField(), QString::fromUtf16(inChinese ? order.arabicAfterChinese : order.arabicAfterArabic));
      expectCaretInText(field);
    }
  }
}

}  // namespace

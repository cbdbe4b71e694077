// Text that reaches the converter fields other than by typing: the Edit menu's paste, the paste
// key and a drop, of any length. Each is converted once, and a long text is laid out once and
// answered with a short text.

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <vector>

#include "mainwindow/keys_support.h"
#include "numeraux/chinoisarabe.h"
#include "strings/langues.h"
#include "support/field_work.h"
#include "texte/text.h"

namespace {

class ConverterPasteTest : public KeysFixture {};

QString mixedText(int approximateLength) {
  // Numerals of several tables, Arabic digits, an emoji, right-to-left and control marks,
  // an unpaired surrogate, Latin letters and white space.
  const QString chunk = QStringLiteral("一百零二万3😀\u200F\u0001壹佰abc \t\n零点五\u202E") + QChar(0xD800) +
                        QStringLiteral("負十億\u00A0");
  QString text;
  text.reserve(approximateLength + chunk.size());
  while (text.size() < approximateLength) text += chunk;
  return text;
}

TEST_F(ConverterPasteTest, AMegabyteOfMixedTextPastedIntoTheChineseFieldIsRefusedWithOneWrite) {
  start();
  click(QStringLiteral("EFca"));
  const FieldWorkMeter chinese(*fpr().EFca), arabic(*fpr().EFcr);
  const QString text = mixedText(1 << 20);
  paste(text);
  // Laid out once; the Arabic field gets its marker, not a write per character read.
  EXPECT_EQ(chinese.unitsWritten(), text.size());
  EXPECT_LE(arabic.unitsWritten(), kShortAnswerUnits);
  EXPECT_EQ(arabicField(), QStringLiteral("????????"));
  EXPECT_TRUE(chineseField().startsWith(QStringLiteral("一百零二万3")));
  EXPECT_GE(chineseField().size(), 1 << 20);
  EXPECT_FALSE(noteShown());
  EXPECT_TRUE(services().messages.isEmpty());
  EXPECT_EQ(fpr().EFca->scrollPosition(), 0);
  EXPECT_EQ(fpr().EFcr->scrollPosition(), 0);
  EXPECT_EQ(displayText(), QString());
}

// The blank ends of a long paste go in place: the kept text is not written into the field
// again nor given its colour again, whatever is left and whatever the blanks are.
TEST_F(ConverterPasteTest, TheBlankEndsOfALongPasteAreRemovedInPlace) {
  QString blanks;
  for (int i = 0; i < 50000; ++i) blanks += QStringLiteral(" \t\n\r");
  const QString trailing(4096, QLatin1Char(' '));
  const QString junk = QStringLiteral("abc 123, 两百〇\u200F😀\x01x").repeated(40000);
  const struct {
    const char* what;
    const char* field;
    QString kept;
    QString pasted;
    QString otherField;
  } cases[] = {
      {"a numeral among blanks", "EFca", QStringLiteral("一百零二万零三百零四"),
       blanks + QStringLiteral("一百零二万零三百零四") + blanks, QStringLiteral("1020304")},
      {"junk ending in blanks", "EFca", QStringLiteral("一百") + junk, QStringLiteral("一百") + junk + trailing,
       QStringLiteral("????????")},
      {"a number among blanks", "EFcr", QStringLiteral("1020304"), blanks + QStringLiteral("1020304") + blanks,
       QStringLiteral("一百零二万零三百零四")},
      {"Arabic junk ending in blanks", "EFcr", QStringLiteral("12") + junk, QStringLiteral("12") + junk + trailing,
       QStringLiteral("???????")},
  };
  start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString name = QString::fromLatin1(c.field);
    auto* field = control<platform::EditField>(name);
    auto* other =
        control<platform::EditField>(name == QLatin1String("EFca") ? QStringLiteral("EFcr") : QStringLiteral("EFca"));
    click(name);
    field->setText(QString());
    const FieldWorkMeter work(*field);
    paste(c.pasted);
    EXPECT_EQ(field->text(), c.kept);
    EXPECT_EQ(other->text(), c.otherField);
    EXPECT_EQ(work.unitsWritten(), c.pasted.size());
    EXPECT_EQ(work.unitsFormatted(), 0);
    EXPECT_EQ(field->selStart(), texte::Len(c.kept));
  }
}

TEST_F(ConverterPasteTest, ThePasteKeyGoesThroughTheSameConversion) {
  start();
  click(QStringLiteral("EFcr"));
  QApplication::clipboard()->setText(QStringLiteral("  1020304\n"));
  keyInto(QStringLiteral("EFcr"), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(arabicField(), QStringLiteral("1020304"));
  EXPECT_EQ(chineseField(), QStringLiteral("一百零二万零三百零四"));

  // A megabyte of digits is out of range, reported once.
  QString digits;
  while (digits.size() < (1 << 20)) digits += QString(63, QLatin1Char('7')) + QLatin1Char('\n');
  keyInto(QStringLiteral("EFcr"), Qt::Key_A, Qt::ControlModifier);
  QApplication::clipboard()->setText(digits);
  keyInto(QStringLiteral("EFcr"), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(chineseField(), QStringLiteral("??????"));
  EXPECT_EQ(services().messages, QStringList{langues::lxhorslimites()});
}

TEST_F(ConverterPasteTest, TextDroppedIntoTheChineseFieldIsConverted) {
  start();
  click(QStringLiteral("EFca"));
  auto* edit = qobject_cast<QPlainTextEdit*>(fpr().EFca->widget());
  ASSERT_NE(edit, nullptr);
  QWidget* viewport = edit->viewport();
  QMimeData mime;
  mime.setText(QStringLiteral("三千零五"));
  const QPointF at(5, 5);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &enter);
  QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
  QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &drop);
  processEvents();
  EXPECT_EQ(chineseField(), QStringLiteral("三千零五"));
  EXPECT_EQ(arabicField(), QStringLiteral("3005"));
}

// Texts of a mebibyte (in UTF-16 units) pasted into either emptied field, read or written out to
// the end. The paste lays the pasted text out once and a trim at most once more; the other field
// gets its short answer, never a write per character looked at.
TEST_F(ConverterPasteTest, AMebibytePasteIsLaidOutOnceAndAnsweredShortly) {
  constexpr qsizetype kMebibyte = 1 << 20;
  const qsizetype half = kMebibyte / 2;
  const QString numeral = QStringLiteral("一亿一千零五万");
  // Words, digits, punctuation, CJK that is no numeral, an emoji, a right-to-left mark and a
  // control character.
  const QString junk = QStringLiteral("abc 123, 两百〇\u200F\U0001F600\x01x");
  const QString numeralThenJunk = numeral + junk.repeated(kMebibyte / junk.size());
  const QString spaces(half, QLatin1Char(' '));
  const QString decimals = QStringLiteral("零点") + QStringLiteral("一二三四五六七八九").repeated(kMebibyte / 9);
  const QString refusedEarly = QStringLiteral("壹贰叁").repeated(kMebibyte / 3);
  const QString blanksAroundANumber =
      QStringLiteral(" \t").repeated(half / 2) + QStringLiteral("12") + QStringLiteral("\t ").repeated(half / 2);
  const QString sevens = QStringLiteral("7").repeated(1000);
  const QString ones = QStringLiteral("1").repeated(kMebibyte);
  const QString zeros = QStringLiteral("0").repeated(kMebibyte);
  const QString fraction = QStringLiteral("0.") + QStringLiteral("3").repeated(kMebibyte);
  const QString badFirst = QStringLiteral("x") + ones;
  // A mebibyte in UTF-8: an emoji takes four bytes and two UTF-16 units.
  const QString emoji = QStringLiteral("😀").repeated(kMebibyte / 4) + QStringLiteral("1");
  // Texts that are slow for a field to lay out: line breaks, direction marks.
  const QString lineBreaks =
      QStringLiteral("\n ").repeated(half / 2) + QStringLiteral("12") + QStringLiteral("\r\n").repeated(half / 2);
  // Six units a piece, just past a mebibyte.
  const QString marks = QStringLiteral("\U0001F600\u200F\u202E\u0001a").repeated(kMebibyte / 6 + 1);
  const QString surrogates = (QString(QChar(0xD800)) + QStringLiteral("1")).repeated(kMebibyte / 2);
  const struct {
    const char* what;
    const char* field;
    QString pasted;
    QString kept;    // in the pasted field, once trimmed
    QString answer;  // in the other field
    qsizetype messages;
  } cases[] = {
      {"numerals then junk", "EFca", numeralThenJunk, numeralThenJunk, ChinoisArabe::kTexteRefuse, 0},
      {"spaces around a numeral", "EFca", spaces + numeral + spaces, numeral, QStringLiteral("110050000"), 0},
      {"digits after the fourteenth", "EFca", decimals, decimals, QStringLiteral("0.12345678912345"), 0},
      {"numerals refused early", "EFca", refusedEarly, refusedEarly, ChinoisArabe::kTexteRefuse, 0},
      {"line breaks and tabs around numerals then junk", "EFca",
       QString(1000, QLatin1Char('\n')) + numeralThenJunk + QString(1000, QLatin1Char('\t')), numeralThenJunk,
       ChinoisArabe::kTexteRefuse, 0},
      {"digits", "EFcr", ones, ones, QStringLiteral("??????"), 1},
      {"blanks around a number", "EFcr", blanksAroundANumber, QStringLiteral("12"), QStringLiteral("十二"), 0},
      {"blanks around a long number", "EFcr", spaces + sevens + spaces, sevens, QStringLiteral("??????"), 1},
      {"leading zeros", "EFcr", zeros + QStringLiteral("5"), zeros + QStringLiteral("5"), QStringLiteral("五"), 0},
      {"zeros only", "EFcr", zeros, zeros, QStringLiteral("零"), 0},
      {"a long fraction", "EFcr", fraction, fraction, QStringLiteral("零点三三三三三三三三三三三三三三"), 0},
      {"a bad character first", "EFcr", badFirst, badFirst, QStringLiteral("???????"), 0},
      {"a digit after a mebibyte of emoji", "EFcr", emoji, emoji, QStringLiteral("???????"), 0},
      {"line breaks around a number", "EFcr", lineBreaks, QStringLiteral("12"), QStringLiteral("十二"), 0},
      {"emoji, direction marks and controls", "EFcr", marks, marks, QStringLiteral("???????"), 0},
      {"unpaired surrogates", "EFcr", surrogates, surrogates, QStringLiteral("???????"), 0},
  };
  start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString name = QString::fromLatin1(c.field);
    platform::EditField& pasted = field(name);
    platform::EditField& other = field(name == QLatin1String("EFca") ? QStringLiteral("EFcr") : QStringLiteral("EFca"));
    click(name);
    pasted.setText(QString());
    services().messages.clear();
    const FieldWorkMeter pastedWork(pasted), otherWork(other);
    paste(c.pasted);
    // Compared whole, but not printed whole.
    EXPECT_EQ(pasted.text().size(), c.kept.size());
    EXPECT_TRUE(pasted.text() == c.kept);
    EXPECT_EQ(other.text(), c.answer);
    EXPECT_EQ(services().messages.size(), c.messages);
    EXPECT_FALSE(noteShown());
    EXPECT_LE(pastedWork.unitsWritten(), 2 * c.pasted.size());
    EXPECT_LE(pastedWork.unitsFormatted(), 2 * c.pasted.size());
    EXPECT_LE(otherWork.unitsWritten(), kShortAnswerUnits);
    EXPECT_LE(otherWork.unitsFormatted(), kShortAnswerUnits);
  }
}

// However many blanks surround the text, the Chinese field is trimmed in one write and read once,
// with the same outcome as a text without them.
TEST_F(ConverterPasteTest, BlanksAroundAChineseTextAreTrimmedInOneWrite) {
  start();
  const QString blanks = QString(100, QLatin1Char(' ')) + QStringLiteral("\t\n");
  const QString texts[] = {blanks + QStringLiteral("壹佰") + blanks,
                           QString(1000000, QLatin1Char(' ')) + QStringLiteral("壹佰"),
                           QStringLiteral("壹佰") + QString(1000, QLatin1Char('\n'))};
  for (const QString& text : texts) {
    click(QStringLiteral("EFca"));
    fpr().EFca->setText(QString());
    // Counts the Arabic field's changes, which keep their usual handling.
    int changes = 0;
    fpr().EFcr->connectTextChange([this, &changes] {
      ++changes;
      fpr().EFcr_TextChange();
    });
    paste(text);
    fpr().EFcr->connectTextChange([this] { fpr().EFcr_TextChange(); });
    EXPECT_EQ(chineseField(), QStringLiteral("壹佰"));
    EXPECT_EQ(arabicField(), QStringLiteral("100"));
    EXPECT_TRUE(noteShown());
    // One reading, and its value written once.
    EXPECT_EQ(changes, 1);
  }
}

}  // namespace

// The converter's Arabic field written out as Chinese numerals, in all four character tables.

#include <vector>

#include "numerals/writer_fixture.h"
#include "strings/langues.h"

namespace {

// The Chinese field shows this text, not a numeral, after the writer reports an Arabic text as out
// of range.
const QString kOutOfRange = QStringLiteral("??????");

// In the trimming test the second member holds the trimmed Arabic field, not Chinese.
struct Case {
  const char16_t* arabic;
  const char16_t* chinese;  // in the simplified usual table, or a marker
};

// Runs once per table in kAllTables. The range check must give the same report whichever table
// writes the numeral.
class WriterConverterTest : public WriterFixture, public ::testing::WithParamInterface<CharacterTable> {};

// Each text has an integer part of at least 13 digits: 1234567890123 has 13, and -1000000000000
// has 13 after its sign. The last text also shows that the range report wins over a bad character
// found later.
TEST_P(WriterConverterTest, ReportsAnIntegerPartOfThirteenDigitsOrMore) {
  useTable(GetParam());
  for (const char* arabic : {"1234567890123", "-1000000000000", "12345678901234567", "1000000000000.5",
                             // the bad character lies beyond the 14 digits kept
                             "12345678901234x"}) {
    SCOPED_TRACE(arabic);
    // One application serves every text in the loop, so messages from the earlier texts are
    // cleared first.
    services().messages.clear();
    writeArabic(QString::fromLatin1(arabic));
    EXPECT_EQ(chineseField(), kOutOfRange);
    EXPECT_EQ(services().messages, QStringList{langues::lxhorslimites()});
    EXPECT_TRUE(writer().tropbig);
    EXPECT_EQ(writer().tradenchinois, QString());
    // Focus returns to the Arabic field, position 3, which is the position a Tab into that field
    // also gives.
    EXPECT_EQ(application().focusedControl(), fpr().EFcr);
    EXPECT_EQ(application().position, 3);
  }
}

// Names each instance after its table, so a failing table can be seen in the test name.
INSTANTIATE_TEST_SUITE_P(AllTables, WriterConverterTest, ::testing::ValuesIn(kAllTables),
                         [](const auto& info) { return std::string(tableName(info.param)); });

class WriterFieldTest : public WriterFixture {};

// 10 gives 拾 alone, but 110 gives 壹佰壹拾. An empty ten-thousands gap in 100010000 is written as 零.
TEST_F(WriterFieldTest, TraditionalFinancialNumerals) {
  useTable(CharacterTable::TraditionalFinancial);
  const std::vector<Case> cases = {
      {u"10", u"拾"},
      {u"110", u"壹佰壹拾"},
      {u"100010000", u"壹億零壹萬"},
      {u"-20.05", u"負貳拾點零伍"},
      {u"30000.6", u"參萬點陸"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.arabic).toStdString());
    writeArabic(QString::fromUtf16(c.arabic));
    EXPECT_EQ(chineseField(), QString::fromUtf16(c.chinese));
  }
}

// Blanks and control characters up to code 31 go from both ends of the text. Inner blanks stay. A
// text of blanks only leaves the field empty.
TEST_F(WriterFieldTest, TrimsBlanksAndControlCharactersAtBothEnds) {
  const std::vector<Case> cases = {
      {u"  12  ", u"12"},
      {u"\t\n12\r\n", u"12"},
      {u"\x01\x1f 12\x7f", u"12\x7f"},  // DEL (127) is no blank: it stays and is a bad character
      {u" 1 2 ", u"1 2"},
      {u"   ", u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.arabic).toStdString());
    writeArabic(QString::fromUtf16(c.arabic));
    EXPECT_EQ(arabicField(), QString::fromUtf16(c.chinese));
  }
  // The Chinese numeral is written from the trimmed text.
  writeArabic(QStringLiteral(" \t12\n "));
  EXPECT_EQ(chineseField(), QStringLiteral("十二"));
}

TEST_F(WriterFieldTest, AnEmptyFieldEmptiesTheChineseField) {
  writeArabic(QStringLiteral("12"));
  ASSERT_EQ(chineseField(), QStringLiteral("十二"));
  writeArabic(QString());
  EXPECT_EQ(chineseField(), QString());
  writeArabic(QStringLiteral("12"));
  writeArabic(QStringLiteral("  "));
  EXPECT_EQ(chineseField(), QString());
}

// Trimming happens before the range check. Rewriting the field with the trimmed text must not
// raise a second message.
TEST_F(WriterFieldTest, AnOutOfRangeTextWithBlanksShowsOneMessage) {
  writeArabic(QStringLiteral("   1234567890123 \t\n  "));
  EXPECT_EQ(arabicField(), QStringLiteral("1234567890123"));
  EXPECT_EQ(chineseField(), kOutOfRange);
  EXPECT_EQ(services().messages.size(), 1);
  EXPECT_EQ(application().focusedControl(), fpr().EFcr);
}

// Twelve digits is the largest integer part accepted. The message count stays at the one from the
// first text.
TEST_F(WriterFieldTest, ANewTextAfterAnOutOfRangeOneIsWrittenAgain) {
  writeArabic(QStringLiteral("1234567890123"));
  ASSERT_TRUE(writer().tropbig);
  writeArabic(QStringLiteral("123456789012"));
  EXPECT_FALSE(writer().tropbig);
  EXPECT_EQ(chineseField(), QStringLiteral("一千二百三十四亿五千六百七十八万九千零一十二"));
  EXPECT_EQ(services().messages.size(), 1);
}

// With the focus on the display (position 1) or the Chinese field (position 2), crchange only
// trims. It writes no Chinese, gives no message, and leaves the position as it was.
TEST_F(WriterFieldTest, OutsideTheArabicFieldOnlyTrims) {
  fpr().EFca->setText(QStringLiteral("三"));
  const struct {
    const char* clicked;
    int position;
  } routes[] = {{"Canvas4", 1}, {"EFca", 2}};
  for (const auto& [clicked, position] : routes) {
    SCOPED_TRACE(position);
    click(QString::fromLatin1(clicked));
    fpr().EFcr->setText(QStringLiteral(" 1234567890123 "));
    writer().crchange();
    EXPECT_EQ(arabicField(), QStringLiteral("1234567890123"));
    EXPECT_EQ(chineseField(), QStringLiteral("三"));
    EXPECT_EQ(application().position, position);
    EXPECT_TRUE(services().messages.isEmpty());
    // Empties the Arabic field so the next route starts clean.
    fpr().EFcr->setText(QString());
  }
}

TEST_F(WriterFieldTest, WritingMakesTheArabicFieldUpright) {
  fpr().EFcr->setItalic(true);
  writeArabic(QStringLiteral("350"));
  EXPECT_FALSE(fpr().EFcr->italic());
  EXPECT_EQ(chineseField(), QStringLiteral("三百五十"));
}

// Changing the table leaves the shown numeral alone. Only the next writing uses the new table.
TEST_F(WriterFieldTest, AChangeOfTableActsAtTheNextWriting) {
  writeArabic(QStringLiteral("12"));
  application().tradfinancier();
  EXPECT_EQ(chineseField(), QStringLiteral("十二"));
  writeArabic(QStringLiteral("120"));
  EXPECT_EQ(chineseField(), QStringLiteral("壹佰貳拾"));
}

}  // namespace

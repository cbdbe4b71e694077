// Values the writer finds out of range, as the windows show them: the message box, the focus
// and the Chinese field.

#include <cmath>
#include <limits>
#include <vector>

#include "numerals/writer_fixture.h"
#include "strings/langues.h"

namespace {

struct ValueCase {
  const char* what;
  double value;
  const char* arabic;
};

class WriterValuesTest : public WriterFixture {};

// Every value is at least 10^12 in magnitude, some only once rounded, overflowing or infinite.
// Each gives an empty text, sets tropbig and shows exactly one message.
TEST_F(WriterValuesTest, ValuesOutOfRangeAreReportedOnceEach) {
  const std::vector<ValueCase> cases = {
      {"10^12", 1e12, ""},
      {"minus 10^12", -1e12, ""},
      {"rounding up to 10^12", 999999999999.999, ""},
      {"999999999999 squared", 999999999999.0 * 999999999999.0, ""},
      {"the largest double", std::numeric_limits<double>::max(), ""},
      {"infinity", std::numeric_limits<double>::infinity(), ""},
      {"minus infinity", -std::numeric_limits<double>::infinity(), ""},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The application is shared by every case, so each case clears the earlier messages.
    services().messages.clear();
    EXPECT_EQ(writer().tradenchinoisdevaleur(c.value), QString());
    EXPECT_TRUE(writer().tropbig);
    EXPECT_EQ(services().messages, QStringList{langues::lxhorslimites()});
    // From the calculator no control gets the focus.
    EXPECT_EQ(application().focusedControl(), nullptr);
  }
  // The next writing starts afresh.
  EXPECT_EQ(writer().tradenchinoisdevaleur(12.0), QStringLiteral("十二"));
  // A value within range clears tropbig again.
  EXPECT_FALSE(writer().tropbig);
}

// When the writer is reached while the Chinese field has the focus, it gives the focus back to
// that field.
TEST_F(WriterValuesTest, OutOfRangeWhileTypingChineseGivesTheChineseFieldTheFocus) {
  click(QStringLiteral("EFca"));
  EXPECT_EQ(writer().tradenchinoisdevaleur(1e13), QString());
  EXPECT_EQ(application().focusedControl(), fpr().EFca);
  EXPECT_EQ(services().messages.size(), 1);
}

// With the Arabic field focused, the result is also written into the Chinese field. An
// out-of-range value writes the range marker there and keeps the focus on the Arabic field.
TEST_F(WriterValuesTest, InTheArabicFieldAValueIsShownInTheChineseField) {
  click(QStringLiteral("EFcr"));
  EXPECT_EQ(writer().tradenchinoisdevaleur(110.0), QStringLiteral("一百一十"));
  EXPECT_EQ(chineseField(), QStringLiteral("一百一十"));
  EXPECT_EQ(writer().tradenchinoisdevaleur(1e12), QString());
  EXPECT_EQ(chineseField(), QStringLiteral("??????"));
  EXPECT_EQ(application().focusedControl(), fpr().EFcr);
}

}  // namespace

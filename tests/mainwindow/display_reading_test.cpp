// The display as the keypad and a click on it fill it, through the real controls: the number,
// its Arabic echo in italics while it is inexact, and the message box for a refused key.

#include "strings/langues.h"
#include "support/reader_fixture.h"

namespace {

using DisplayReadingTest = ReaderFixture;

TEST_F(DisplayReadingTest, TheKeysAndAClickShowTheNumberItsEchoAndTheRefusal) {
  startWith(CharacterTable::TraditionalFinancial);
  keyIn(QStringLiteral("參佰伍"));
  EXPECT_EQ(displayText(), QStringLiteral("參佰伍"));
  EXPECT_EQ(echoText(), QStringLiteral("350"));
  EXPECT_TRUE(echoItalic());
  // A click on the display reads it again, italics included.
  click(QStringLiteral("Canvas4"));
  EXPECT_EQ(displayText(), QStringLiteral("參佰伍"));
  EXPECT_EQ(echoText(), QStringLiteral("350"));
  EXPECT_TRUE(echoItalic());
  // No point after an inexact value.
  keyIn(QStringLiteral("點"));
  EXPECT_EQ(services().messages, QStringList{langues::lxecritureincorrecte()});
  EXPECT_EQ(displayText(), QStringLiteral("參佰伍"));
  EXPECT_EQ(application().position, 1);
  keyIn(QStringLiteral("拾"));
  EXPECT_EQ(displayText(), QStringLiteral("參佰伍拾"));
  EXPECT_EQ(echoText(), QStringLiteral("350"));
  EXPECT_FALSE(echoItalic());
}

}  // namespace

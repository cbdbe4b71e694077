// The keypad as the window shows it: each of the 22 keys' handlers reaches the calculator and the
// window shows what it did, on the display controls and in message boxes. What the keys
// calculate is the calculator's (tests/core/calcul).

#include <QStringList>
#include <vector>

#include "mainwindow/keys_support.h"
#include "platform/application.h"
#include "strings/langues.h"

namespace {

class KeypadKeysTest : public KeysFixture {};

// The 17 input keys with the character each types in the simplified usual table, and whether
// that character may begin a number (百 千 万 亿 may not).
struct InputKey {
  const char* key;
  const char16_t* character;
  bool beginsANumber;
};

const std::vector<InputKey> inputKeys = {
    {"BBz", u"零", true},    {"BB1", u"一", true},    {"BB2", u"二", true},     {"BB3", u"三", true},
    {"BB4", u"四", true},    {"BB5", u"五", true},    {"BB6", u"六", true},     {"BB7", u"七", true},
    {"BB8", u"八", true},    {"BB9", u"九", true},    {"BB10", u"十", true},    {"BBn", u"负", true},
    {"BBp", u"点", true},    {"BB100", u"百", false}, {"BB1000", u"千", false}, {"BB104", u"万", false},
    {"BB108", u"亿", false},
};

TEST_F(KeypadKeysTest, EveryInputKeyRecordsItsCharacterAndSendsItToTheDisplay) {
  start();
  for (const InputKey& row : inputKeys) {
    SCOPED_TRACE(row.key);
    restart();
    const QString character = QString::fromUtf16(row.character);
    press(QString::fromLatin1(row.key));
    EXPECT_EQ(fpr().c, character);
    if (row.beginsANumber) {
      EXPECT_EQ(displayText(), character);
      EXPECT_TRUE(services().messages.isEmpty());
    } else {
      // The reader refuses a unit or separator at the start.
      EXPECT_EQ(displayText(), QString());
      EXPECT_EQ(services().messages, QStringList{langues::lxecritureincorrecte()});
    }
  }
}

TEST_F(KeypadKeysTest, EachOperatorKeyShowsItsWordAndSymbol) {
  struct Row {
    const char* key;
    const char16_t* word;
    const char* symbol;
  };
  const std::vector<Row> rows = {
      {"BBad", u"加", "+"},
      {"BBsous", u"减", "-"},
      {"BBmu", u"乘以", "x"},
      {"BBdiv", u"除以", "\u00F7"},
  };
  start();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    restart();
    enter(QStringLiteral("六"));
    press(QString::fromLatin1(row.key));
    EXPECT_EQ(displayText(), QString());
    EXPECT_EQ(echoText(), QString());
    EXPECT_EQ(operatorText(), QString::fromUtf16(row.word));
    EXPECT_EQ(fpr().StaticText13->text(), QString::fromUtf8(row.symbol));
  }
}

TEST_F(KeypadKeysTest, TheEqualsKeyShowsTheResultWithItsEchoAndTheEqualsWord) {
  start();
  enter(QStringLiteral("十二加三="));
  EXPECT_EQ(displayText(), QStringLiteral("十五"));
  EXPECT_EQ(fpr().StaticText1->textSize(), 20);
  EXPECT_EQ(echoText(), QStringLiteral("15"));
  EXPECT_EQ(operatorText(), QStringLiteral("等于"));
  EXPECT_EQ(fpr().StaticText13->text(), QStringLiteral("="));
}

// Each way a key stops shows its own message box, with what the calculator kept on the display.
TEST_F(KeypadKeysTest, EachStopShowsItsMessageBox) {
  struct Row {
    const char* keys;
    QString (*message)();
    const char* display;
    const char* echo;
    bool italicEcho;  // the echo of a number read in abbreviated form
  };
  const std::vector<Row> rows = {
      // A number read in abbreviated form: the operator key refuses it.
      {"三百五加", langues::lxecritureincorrecte, "三百五", "350", true},
      {"六除零加", langues::lxparzero, "零", "0", false},
      {"九千九百九十九亿九千九百九十九万九千九百九十九乘十加", langues::lxhorslimites, "十", "10", false},
  };
  start();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.keys);
    restart();
    enter(QString::fromUtf8(row.keys));
    EXPECT_EQ(services().messages, QStringList{row.message()});
    EXPECT_EQ(displayText(), QString::fromUtf8(row.display));
    EXPECT_EQ(echoText(), QString::fromUtf8(row.echo));
    EXPECT_EQ(fpr().StaticText11->italic(), row.italicEcho);
  }
}

TEST_F(KeypadKeysTest, AnOutOfRangeEqualsDropsTheKeyboardFocus) {
  start();
  enter(QStringLiteral("九千九百九十九亿九千九百九十九万九千九百九十九加一="));
  EXPECT_EQ(services().messages, QStringList{langues::lxhorslimites()});
  EXPECT_EQ(platform::Application::current()->focusedControl(), nullptr);
}

TEST_F(KeypadKeysTest, KeysFollowTheCharacterTableInForce) {
  writePrefs(QByteArray("\x00\x00\x00\x00", 4));  // traditional financial
  start();
  enter(QStringLiteral("一百一十二"));
  EXPECT_EQ(displayText(), QStringLiteral("壹佰壹拾貳"));
  enter(QStringLiteral("加三="));
  EXPECT_EQ(displayText(), QStringLiteral("壹佰壹拾伍"));
  EXPECT_EQ(operatorText(), QStringLiteral("等于"));
  EXPECT_EQ(echoText(), QStringLiteral("115"));
}

}  // namespace

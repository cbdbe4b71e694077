// The calculator display as the reader fills it, from the keys and from its own text read
// again: the number shown, its Arabic echo in italics while inexact, a message for each refused
// character, and the current lines of the paper tape and the history.

#include <functional>
#include <vector>

#include "core/calcul/rules_fixture.h"

namespace {

struct KeyCase {
  const char* keys;     // the characters whose keys are pressed, simplified usual
  const char* display;  // what stays on the display
  const char* echo;
  bool italic;
  int refusals;  // messages shown
};

const std::vector<KeyCase> kKeyCases = {
    {"十五", "十五", "15", false, 0},
    {"一十", "一", "1", false, 1},
    {"一百一十", "一百一十", "110", false, 0},
    {"百", "", "", false, 1},
    {"十万", "十万", "100000", false, 0},
    {"零", "零", "0", false, 0},
    {"零五", "零", "0", false, 1},
    {"零零点五", "零点五", "0.5", false, 1},
    {"负", "负", "-", false, 0},
    {"负零点五", "负零点五", "-0.5", false, 0},
    {"五负", "五", "5", false, 1},
    {"三百五", "三百五", "350", true, 0},
    {"三百五十", "三百五十", "350", false, 0},
    // Refused characters are dropped and the number goes on.
    {"十二三四", "十二", "12", false, 2},
    {"三百五点", "三百五", "350", true, 1},
    {"三百五万十", "三百五十", "350", false, 1},
    {"一百零点五", "一百零五", "105", false, 1},
    {"三亿五千", "三亿五千", "350000000", true, 0},
    {"三亿五千万", "三亿五千万", "350000000", false, 0},
    {"三亿零五千万", "三亿零五千", "300005000", false, 1},
    {"一亿零五万", "一亿零五万", "100050000", false, 0},
    {"一万二万", "一万二", "12000", true, 1},
    {"一亿二亿", "一亿二", "120000000", true, 1},
    // A 万 group after 亿 written with its zeros: what 万 closes is exact.
    {"一亿一千零五万", "一亿一千零五万", "110050000", false, 0},
    {"一亿一千零五万零五", "一亿一千零五万零五", "110050005", false, 0},
    {"九千九百九十九亿九千零九万九千零九", "九千九百九十九亿九千零九万九千零九", "999990099009", false, 0},
    {"三亿二千零一万", "三亿二千零一万", "320010000", false, 0},
    {"五亿六千零一十万", "五亿六千零一十万", "560100000", false, 0},
    // 亿零…千 stands for an empty 万 group only.
    {"一千三百六十亿六千零一千", "一千三百六十亿六千零一", "136060010000", true, 1},
    {"三点零五", "三点零五", "3.05", false, 0},
    {"三点五点", "三点五", "3.5", false, 1},
    {"点", "点", "0.", false, 0},
    // After 13 decimals of 三点, nothing more is taken, and nothing is said.
    {"三点一二三四五六七八九一二三四五点万", "三点一二三四五六七八九一二三四", "3.1234567891234", false, 0},
    {"零点一二三四五六七八九一二三四五六", "零点一二三四五六七八九一二三四五", "0.12345678912345", false, 0},
    {"九千九百九十九亿九千九百九十九万九千九百九十九点九九九", "九千九百九十九亿九千九百九十九万九千九百九十九点九九",
     "999999999999.99", false, 0},
};

class KeysReading : public RulesFixture, public ::testing::WithParamInterface<CharacterTable> {};

TEST_P(KeysReading, ShowsEachAcceptedKeyAndRefusesTheRest) {
  utiliserTable(GetParam());
  for (const KeyCase& c : kKeyCases) {
    SCOPED_TRACE(c.keys);
    calc.effacertout();
    vue.messages.clear();
    frapper(inTable(GetParam(), QString::fromUtf8(c.keys)));
    EXPECT_EQ(vue.affichage(), inTable(GetParam(), QString::fromUtf8(c.display)));
    EXPECT_EQ(vue.echo, QString::fromUtf8(c.echo));
    EXPECT_EQ(vue.echoItalique(), c.italic);
    EXPECT_EQ(vue.messages, std::vector<Message>(static_cast<size_t>(c.refusals), Message::ecritureincorrecte));
    EXPECT_EQ(calc.position, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(AllTables, KeysReading, ::testing::ValuesIn(kAllTables),
                         [](const auto& info) { return std::string(tableName(info.param)); });

class DisplayReadingTest : public RulesFixture {
 protected:
  // The display's text read again by the reader itself, as the calculator engine and the
  // delete key have it read.
  void relireAffichage(const QString& texte) {
    if (calc.routage() != Cible::affichage) calc.clicaffichage();
    calc.chinoisarabe.relire(texte);
  }
};

TEST_F(DisplayReadingTest, KeepsTheValueAndTheTapeAndHistoryLines) {
  const struct {
    const char* keys;
    double value;
    const char* line;  // the display, and the current tape and history lines
  } cases[] = {
      {"负十二点五", -12.5, "负十二点五"},
      // Refused keys leave the number as it was.
      {"十二三四", 12, "十二"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    calc.effacertout();
    frapper(QString::fromUtf8(c.keys));
    const QString line = QString::fromUtf8(c.line);
    EXPECT_EQ(calc.n0valeur, c.value);
    EXPECT_EQ(calc.chinoisarabe.textactuel, line);
    EXPECT_EQ(calc.ecriresurbande.ligne[calc.ecriresurbande.ii], line);
    EXPECT_EQ(calc.historique.tligne[calc.historique.jj], line);
    EXPECT_EQ(vue.tailleAffichage, 20);
  }
}

// The display read again from its own text, as a click on it has it read.
TEST_F(DisplayReadingTest, RebuildsTheNumberFromTheDisplayText) {
  frapper(QStringLiteral("三百五"));
  calc.clicaffichage();
  EXPECT_EQ(vue.affichage(), QStringLiteral("三百五"));
  EXPECT_EQ(vue.echo, QStringLiteral("350"));
  EXPECT_TRUE(vue.echoItalique());
  EXPECT_EQ(calc.chinoisarabe.actuel, 350);
  EXPECT_EQ(calc.n0valeur, 350);
  EXPECT_EQ(calc.ecriresurbande.ligne[calc.ecriresurbande.ii], QStringLiteral("三百五"));
  EXPECT_EQ(calc.historique.tligne[calc.historique.jj], QStringLiteral("三百五"));
  // The number goes on from there.
  frapper(QStringLiteral("十"));
  EXPECT_EQ(vue.echo, QStringLiteral("350"));
  EXPECT_FALSE(vue.echoItalique());
  EXPECT_TRUE(vue.messages.empty());
}

TEST_F(DisplayReadingTest, GivesEachRefusedCharacterOfATextItsOwnMessage) {
  const struct {
    QString text;
    const char* display;
    const char* echo;  // nullptr: the echo is left as it was
    int refusals;
  } cases[] = {
      {QStringLiteral("三x五"), "三", "3", 2},
      {QStringLiteral("三 百"), "三百", "300", 1},
      {QStringLiteral("一十十"), "一", "1", 2},
      {QStringLiteral("??"), "", nullptr, 2},
      {QStringLiteral("壹佰"), "壹佰", "100", 0},
      {QString(), "", "", 0},
      // A lone minus of any table shows "-".
      {QStringLiteral("负"), "负", "-", 0},
      {QStringLiteral("負"), "負", "-", 0},
      {QStringLiteral("负零点五"), "负零点五", "-0.5", 0},
      {QStringLiteral("負零点五"), "負零点五", "-0.5", 0},
      // An emoji, a lone surrogate and a direction mark: one message each.
      {QStringLiteral("三\U0001F600") + QChar(0xD800) + QStringLiteral("\u200F百"), "三百", "300", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    vue.messages.clear();
    relireAffichage(c.text);
    EXPECT_EQ(vue.affichage(), QString::fromUtf8(c.display));
    if (c.echo != nullptr) {
      EXPECT_EQ(vue.echo, QString::fromUtf8(c.echo));
    }
    EXPECT_EQ(vue.messages, std::vector<Message>(static_cast<size_t>(c.refusals), Message::ecritureincorrecte));
    EXPECT_FALSE(calc.chinoisarabe.efcamauvais);
  }
}

TEST_F(DisplayReadingTest, EmptiesTheEchoAndTheTapeLineForAnEmptyText) {
  frapper(QStringLiteral("十二"));
  relireAffichage(QString());
  EXPECT_EQ(vue.affichage(), QString());
  EXPECT_EQ(vue.echo, QString());
  EXPECT_EQ(calc.ecriresurbande.ligne[calc.ecriresurbande.ii], QString());
}

// A display written in one table and read again by the calculator after the table changed
// asks for the note, as long as a converter reading left it armed.
TEST_F(DisplayReadingTest, NotesADisplayOfAnotherTable) {
  convertirChinois(QStringLiteral("一"));
  calc.clicaffichage();
  frapper(QStringLiteral("三万"));
  utiliserTable(CharacterTable::TraditionalUsual);
  ASSERT_EQ(calc.c104, QStringLiteral("萬"));
  appuyer(calc.cad);
  EXPECT_EQ(calc.N1valeur, 30000);
  EXPECT_EQ(vue.notes, 1);
  EXPECT_EQ(calc.chinoisarabe.fouimaisdemandee, -1);
}

// A number cleared or deleted leaves no italics behind: the point of the next one is taken.
TEST_F(DisplayReadingTest, StartsANewNumberUprightAfterTheClearOrDeleteKeys) {
  const struct {
    const char* how;
    std::function<void()> clear;
  } cases[] = {
      {"the clear key", [this] { calc.effacertout(); }},
      {"the delete key for each character",
       [this] {
         for (int i = 0; i < 3; ++i) calc.unpas();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    frapper(QStringLiteral("三百五"));
    ASSERT_TRUE(vue.echoItalique());
    c.clear();
    ASSERT_EQ(vue.affichage(), QString());
    EXPECT_FALSE(vue.echoItalique());
    vue.messages.clear();
    frapper(QStringLiteral("点五"));
    EXPECT_EQ(vue.echo, QStringLiteral("0.5"));
    EXPECT_TRUE(vue.messages.empty());
    calc.effacertout();
  }
}

}  // namespace

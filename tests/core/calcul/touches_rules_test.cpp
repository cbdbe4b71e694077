// The keypad's keys as the calculator takes them: each input key records its character and
// reads it into the display; while a result is shown the digits start afresh and the units do
// nothing; the operator keys and "=" do nothing while a converter field takes the keys.

#include <ostream>
#include <string>
#include <vector>

#include "calcul/clavier.h"
#include "core/calcul/rules_fixture.h"

namespace {

// The 17 input keys with the character each types in the simplified usual table, and whether
// that character may begin a number (百 千 万 亿 may not).
struct ToucheDeSaisie {
  const char* nom;
  const char* caractere;
  bool commenceUnNombre;
  bool unite;
};

void PrintTo(const ToucheDeSaisie& t, std::ostream* os) { *os << t.nom; }

const ToucheDeSaisie kTouchesDeSaisie[] = {
    {"BBz", "零", true, false},   {"BB1", "一", true, false},   {"BB2", "二", true, false},
    {"BB3", "三", true, false},   {"BB4", "四", true, false},   {"BB5", "五", true, false},
    {"BB6", "六", true, false},   {"BB7", "七", true, false},   {"BB8", "八", true, false},
    {"BB9", "九", true, false},   {"BB10", "十", true, false},  {"BBn", "负", true, false},
    {"BBp", "点", true, false},   {"BB100", "百", false, true}, {"BB1000", "千", false, true},
    {"BB104", "万", false, true}, {"BB108", "亿", false, true},
};

class InputKeyTest : public RulesFixture, public ::testing::WithParamInterface<ToucheDeSaisie> {
 protected:
  Cible presser(const char* nom) {
    const clavier::Touche* touche = clavier::touche(QString::fromLatin1(nom));
    EXPECT_NE(touche, nullptr) << nom;
    return touche != nullptr ? clavier::appuyer(calc, *touche) : Cible::aucune;
  }
};

TEST_P(InputKeyTest, RecordsItsCharacterAndReadsItIntoTheDisplay) {
  const QString caractere = QString::fromUtf8(GetParam().caractere);
  EXPECT_EQ(presser(GetParam().nom), Cible::aucune);
  EXPECT_EQ(calc.chinoisarabe.caractereEnCours, caractere);
  if (GetParam().commenceUnNombre) {
    EXPECT_EQ(vue.affichage(), caractere);
    EXPECT_TRUE(vue.messages.empty());
  } else {
    // The reader refuses a unit or separator at the start.
    EXPECT_EQ(vue.affichage(), QString());
    EXPECT_EQ(vue.messages, std::vector<Message>{Message::ecritureincorrecte});
  }
  EXPECT_EQ(calc.etat, 0);
}

TEST_P(InputKeyTest, WhileAResultIsShownADigitStartsAfreshAndAUnitDoesNothing) {
  frappe(QStringLiteral("十二加三="));
  ASSERT_EQ(vue.affichage(), QStringLiteral("十五"));
  const QString caractere = QString::fromUtf8(GetParam().caractere);
  presser(GetParam().nom);
  EXPECT_EQ(calc.chinoisarabe.caractereEnCours, caractere);
  if (GetParam().unite) {
    EXPECT_EQ(vue.affichage(), QStringLiteral("十五"));
    EXPECT_EQ(vue.operateur(), calc.ce);
    EXPECT_EQ(calc.etat, 2);
  } else {
    EXPECT_EQ(vue.affichage(), caractere);
    EXPECT_EQ(vue.operateur(), QString());
    EXPECT_EQ(calc.etat, 0);
    EXPECT_FALSE(calc.persev);
    // The finished calculation stays on the tape, one empty line above the new one.
    EXPECT_EQ(barres(calc.ecriresurbande.textebande), QStringLiteral("十二|加|三|等于|十五||") + caractere + u'|');
  }
  EXPECT_TRUE(vue.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(SimplifiedUsual, InputKeyTest, ::testing::ValuesIn(kTouchesDeSaisie),
                         [](const auto& info) { return std::string(info.param.nom); });

class KeysWhileAFieldTakesThemTest : public RulesFixture, public ::testing::WithParamInterface<Cible> {};

TEST_P(KeysWhileAFieldTakesThemTest, OperatorAndEqualsKeysDoNothing) {
  frappe(QStringLiteral("十二"));
  cliquerChampVide(GetParam());
  for (const char* nom : {"BBad", "BBsous", "BBmu", "BBdiv", "BBe"}) {
    SCOPED_TRACE(nom);
    EXPECT_EQ(clavier::appuyer(calc, *clavier::touche(QString::fromLatin1(nom))), Cible::aucune);
  }
  EXPECT_EQ(vue.affichage(), QStringLiteral("十二"));
  EXPECT_EQ(vue.operateur(), QString());
  EXPECT_EQ(calc.etat, 0);
  EXPECT_EQ(vue.chinois(), QString());
  EXPECT_EQ(vue.arabe(), QString());
  EXPECT_EQ(barres(calc.ecriresurbande.textebande), QStringLiteral("十二|"));
}

INSTANTIATE_TEST_SUITE_P(Fields, KeysWhileAFieldTakesThemTest, ::testing::Values(Cible::chinois, Cible::arabe),
                         [](const auto& info) { return std::string(info.param == Cible::chinois ? "EFca" : "EFcr"); });

}  // namespace

// What the calculator asks of the display: the text size that fits its length, the operator's
// symbol beside the echo, and the italic checks that the keys make before they calculate.

#include <vector>

#include "core/calcul/rules_fixture.h"

namespace {

using CalculetteDisplayTest = RulesFixture;

struct Longueur {
  QString texte;
  int taille;
};

TEST_F(CalculetteDisplayTest, TheDisplayTextSizeFollowsItsLengthInCharacters) {
  const QString emoji = QString::fromUcs4(U"\U0001F600");
  const std::vector<Longueur> cases = {
      {QString(), 20},          {QString(24, QChar(u'九')), 20},     {QString(25, QChar(u'九')), 17},
      {emoji.repeated(24), 20},  // 48 UTF-16 units, 24 characters
      {emoji.repeated(25), 17}, {QString(100000, QChar(u'九')), 17},
  };
  for (const Longueur& c : cases) {
    vue.setAffichage(c.texte);
    calc.adapterecran();
    EXPECT_EQ(vue.tailleAffichage, c.taille) << c.texte.size() << " units";
  }
}

const char* const kMaximum = "九千九百九十九亿九千九百九十九万九千九百九十九";

TEST_F(CalculetteDisplayTest, ALongNumberOnTheDisplayShrinksAndGrowsBack) {
  // 23 characters of the largest number and the point: 24 characters, then the 25th.
  frappe(QString::fromUtf8(kMaximum) + QStringLiteral("点"));
  ASSERT_EQ(vue.affichage().size(), 24);
  EXPECT_EQ(vue.tailleAffichage, 20);
  frappe(QStringLiteral("九"));
  EXPECT_EQ(vue.tailleAffichage, 17);

  // 负, 23 characters of the largest number and the point: 25 characters.
  frappe(QStringLiteral("<<"));
  frappe(QStringLiteral("负") + QString::fromUtf8(kMaximum) + QStringLiteral("点"));
  ASSERT_EQ(vue.affichage().size(), 25);
  EXPECT_EQ(vue.tailleAffichage, 17);
  frappe(QStringLiteral("<"));
  ASSERT_EQ(vue.affichage().size(), 24);
  EXPECT_EQ(vue.tailleAffichage, 20);
}

struct Symbole {
  QString operateur;
  const char* symbole;
};

TEST_F(CalculetteDisplayTest, TheOperatorSymbolFollowsTheOperatorWord) {
  const std::vector<Symbole> cases = {
      {calc.ce, "="},
      {calc.cplus, "+"},
      {calc.cmoins, "-"},
      {calc.cfois, "x"},
      {calc.cpar, "\u00F7"},
      {QString(), ""},
      {calc.cad + calc.cad, ""},
      {calc.cmu, ""},  // the key caption 乘 is not the word 乘以
      {QStringLiteral("+"), ""},
  };
  for (const Symbole& c : cases) {
    vue.symbole = QStringLiteral("?");
    vue.setOperateur(c.operateur);
    calc.actualiserst13();
    EXPECT_EQ(vue.symbole, QString::fromUtf8(c.symbole)) << c.operateur.toStdString();
  }
}

TEST_F(CalculetteDisplayTest, TheOperatorSymbolFollowsTheTraditionalWords) {
  utiliserTable(chartables::traditionalUsual);
  ASSERT_EQ(calc.cmoins, QStringLiteral("減"));
  vue.setOperateur(QStringLiteral("減"));
  calc.actualiserst13();
  EXPECT_EQ(vue.symbole, QStringLiteral("-"));
}

TEST_F(CalculetteDisplayTest, TheItalicChecksReadTheEchoAndTheArabicField) {
  vue.setEchoItalique(true);
  vue.setArabeItalique(false);
  vue.focus(Cible::affichage);
  EXPECT_TRUE(calc.verifier1italique());
  // The calculator's check drops the focus, as the keys expect.
  EXPECT_EQ(vue.focus_, Cible::aucune);

  vue.setEchoItalique(false);
  vue.setArabeItalique(true);
  EXPECT_FALSE(calc.verifier1italique());

  // The converter's check is made while the user types into EFca: the field keeps the focus.
  vue.focus(Cible::chinois);
  EXPECT_TRUE(calc.verifier2italique());
  EXPECT_EQ(vue.focus_, Cible::chinois);
  vue.setArabeItalique(false);
  EXPECT_FALSE(calc.verifier2italique());
}

}  // namespace

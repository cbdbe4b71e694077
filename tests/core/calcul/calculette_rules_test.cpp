// The calculator methods alone: operands taken in character by character, an operation and
// "=", with the display, the echo, the tape and the history they leave.

#include <QStringList>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/calcul/instantane.h"
#include "core/calcul/rules_fixture.h"

namespace {

class CalculetteRulesTest : public RulesFixture {
 protected:
  void operateur(int operation, const QString& mot) { calc.toucheoperateur(operation, mot); }
};

TEST_F(CalculetteRulesTest, OperationsThatStop) {
  struct Cas {
    const char* nom;
    const char16_t* premier;
    int operation;
    const char16_t* second;
    Message message;
  };
  const Cas cas[] = {
      {"division by zero", u"五", 4, u"零", Message::parzero},
      {"result out of range", u"九千亿", 3, u"九千亿", Message::horslimites},
  };
  for (const Cas& c : cas) {
    RulesFixture::vue.messages.clear();
    calc.initialisercalculette();
    frapper(QString::fromUtf16(c.premier));
    operateur(c.operation, QStringLiteral("op"));
    frapper(QString::fromUtf16(c.second));
    calc.toucheegale();
    EXPECT_EQ(vue.messages, std::vector<Message>{c.message}) << c.nom;
    // The second operand stays on the display and the calculation stays open.
    EXPECT_EQ(vue.affichage(), QString::fromUtf16(c.second)) << c.nom;
    EXPECT_EQ(calc.etat, 1) << c.nom;
  }
}

// The engine alone carries out 12 + 3; the operator key makes its own operation pending only
// afterwards.
TEST_F(CalculetteRulesTest, AChainedOperatorCarriesOutThePendingOneBeforeItBecomesPending) {
  frapper(QStringLiteral("十二"));
  operateur(1, calc.cplus);
  frapper(QStringLiteral("三"));
  calc.operationdemandee();
  EXPECT_EQ(vue.affichage(), QString());
  EXPECT_EQ(calc.N1valeur, 15);
  EXPECT_EQ(calc.N1texte, QStringLiteral("十五"));
  EXPECT_EQ(calc.etat, 1);
  EXPECT_EQ(calc.operation, 1);
  EXPECT_EQ(calc.historique.vligne.value(2), 15);
  EXPECT_FALSE(calc.derniereOperationArretee());
}

TEST_F(CalculetteRulesTest, ClearingResetsTheCalculatorTheCurrentTapeAndTheHistory) {
  frappe(QStringLiteral("十二加三=减二"));
  const QString finished = calc.ecriresurbande.textebandedefinitif;
  frappe(QStringLiteral("<<"));

  EXPECT_EQ(registres(calc, vue),
            (Registres{QString(), QString(), QString(), 0, 0, 0, 0, 0, 0, 1, false, QString(), QString(), QString()}));
  EXPECT_EQ(vue.symbole, QString());
  // The finished calculation stays; the clear key closed its result line again.
  EXPECT_EQ(calc.ecriresurbande.textebandedefinitif, finished + sep());
  EXPECT_EQ(calc.ecriresurbande.ii, 0);
  EXPECT_EQ(calc.ecriresurbande.ligne, (QStringList{QString(), QString()}));
  EXPECT_EQ(calc.ecriresurbande.points, QString());
  EXPECT_EQ(calc.ecriresurbande.textebandeprovisoir, sep());
  EXPECT_EQ(calc.historique.jj, 0);
  EXPECT_EQ(calc.historique.tligne, (QStringList{QString(), QString()}));
  EXPECT_EQ(calc.historique.vligne, (QList<double>{0, 0}));
}

// The operator keys of one table, each with the word it shows, its symbol, and what it makes of
// 四 and 二 (in simplified usual characters, and as a value).
struct OperateurDeTable {
  QString Caracteres::*touche;
  QString Caracteres::*mot;
  int operation;
  const char* symbole;
  const char* resultat;
  double valeur;
};
const OperateurDeTable kOperateurs[] = {
    {&Caracteres::cad, &Caracteres::cplus, 1, "+", "六", 6},
    {&Caracteres::csous, &Caracteres::cmoins, 2, "-", "二", 2},
    {&Caracteres::cmu, &Caracteres::cfois, 3, "x", "八", 8},
    {&Caracteres::cdiv, &Caracteres::cpar, 4, "\u00F7", "二", 2},
};

// The lines of a calculation and its result as the tape holds them once it is finished, each
// separator written "|".
QString calculFini(const QStringList& lignes) { return lignes.join(u'|') + QStringLiteral("|||"); }

// Every ordered pair of tables: the one keyed in, then the one in force at the delete key; the
// same table twice is the calculation with no change of table.
std::vector<std::pair<CharacterTable, CharacterTable>> changementsDeTable() {
  std::vector<std::pair<CharacterTable, CharacterTable>> paires;
  for (CharacterTable depart : kAllTables) {
    for (CharacterTable arrivee : kAllTables) paires.emplace_back(depart, arrivee);
  }
  return paires;
}

// The word stays as its key wrote it in the table then in force; its symbol and its operation
// follow its meaning, in any table (减 of simplified is 減 in traditional), and "=" carries out
// that operation, writing its result in the table in force.
TEST_F(CalculetteRulesTest, StepBackAcrossAChangeOfTableShowsTheWordAsWrittenWithItsSymbol) {
  for (const auto& [depart, arrivee] : changementsDeTable()) {
    for (size_t k = 0; k < std::size(kOperateurs); ++k) {
      const OperateurDeTable& op = kOperateurs[k];
      const OperateurDeTable& suivant = kOperateurs[(k + 1) % std::size(kOperateurs)];
      utiliserTable(depart);
      SCOPED_TRACE(std::string(tableName(depart)) + " to " + tableName(arrivee) + ", " + (calc.*op.mot).toStdString());
      calc.demarrer();
      calc.initialisercalculette();
      const QString mot = calc.*op.mot;
      const QString quatre = inTable(depart, QStringLiteral("四"));
      const QString deux = inTable(depart, QStringLiteral("二"));
      frappe(quatre + calc.*op.touche + deux + calc.*suivant.touche);
      utiliserTable(arrivee);
      frappe(QStringLiteral("<"));
      EXPECT_EQ(vue.affichage(), deux);
      EXPECT_EQ(vue.echo, QStringLiteral("2"));
      EXPECT_EQ(vue.operateur(), mot);
      EXPECT_EQ(vue.symbole, QString::fromUtf8(op.symbole));
      EXPECT_EQ(calc.operation, op.operation);
      EXPECT_EQ(calc.etat, 1);

      frappe(QStringLiteral("="));
      const QString resultat = inTable(arrivee, QString::fromUtf8(op.resultat));
      EXPECT_EQ(vue.affichage(), resultat);
      EXPECT_EQ(vue.echo, QString::number(op.valeur));
      EXPECT_EQ(barres(calc.ecriresurbande.textebande), calculFini({quatre, mot, deux, calc.ce, resultat}));
      EXPECT_EQ(calc.historique.jj, 0);
      EXPECT_EQ(calc.historique.tligne.value(0), resultat);
      EXPECT_EQ(calc.historique.vligne.value(0), op.valeur);
      EXPECT_TRUE(vue.messages.empty());
    }
  }
}

// A calculation that ran on from a result gives the result line its separator back when it is
// cleared, whichever table its operator was keyed in and whichever is in force at the key.
TEST_F(CalculetteRulesTest, ClearAllAcrossAChangeOfTableGivesBackTheSeparatorOfTheResult) {
  for (const auto& [depart, arrivee] : changementsDeTable()) {
    for (const OperateurDeTable& op : kOperateurs) {
      utiliserTable(depart);
      SCOPED_TRACE(std::string(tableName(depart)) + " to " + tableName(arrivee) + ", " + (calc.*op.mot).toStdString());
      calc.demarrer();
      calc.initialisercalculette();
      frappe(inTable(depart, QStringLiteral("十二")) + calc.cad + inTable(depart, QStringLiteral("三")) +
             QStringLiteral("=") + calc.*op.touche);
      const QString resultat = inTable(depart, QStringLiteral("十五"));
      ASSERT_TRUE(calc.ecriresurbande.textebandedefinitif.endsWith(resultat));
      const QString fini = calc.ecriresurbande.textebandedefinitif;
      utiliserTable(arrivee);
      frappe(QStringLiteral("<<"));
      EXPECT_EQ(calc.ecriresurbande.textebandedefinitif, fini + sep());
      EXPECT_EQ(vue.operateur(), QString());
      EXPECT_EQ(vue.symbole, QString());
      // The next calculation, keyed in the table in force, starts below one empty line.
      const QString quatre = inTable(arrivee, QStringLiteral("四"));
      const QString deux = inTable(arrivee, QStringLiteral("二"));
      frappe(quatre + calc.*op.touche + deux + QStringLiteral("="));
      const QString suivant = inTable(arrivee, QString::fromUtf8(op.resultat));
      EXPECT_EQ(barres(calc.ecriresurbande.textebande),
                barres(fini) + QStringLiteral("||") + calculFini({quatre, calc.*op.mot, deux, calc.ce, suivant}));
    }
  }
}

}  // namespace

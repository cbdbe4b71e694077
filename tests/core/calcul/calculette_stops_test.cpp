// Where the calculator stops: a division by zero or a result out of range changes nothing but the
// second operand, and stops only the call that met it; "=" with nothing to do changes nothing.

#include <cmath>
#include <string>
#include <vector>

#include "core/calcul/instantane.h"
#include "core/calcul/rules_fixture.h"

namespace {

class CalculetteStopsTest : public RulesFixture {
 protected:
  Registres registres() { return ::registres(calc, vue); }
  Traces traces() { return ::traces(calc); }
};

struct DivisionCase {
  const char* nom;
  const char* diviseur;
  const char* touche;  // what is pressed after the zero operand
  bool negatif;        // the divisor read is a negative zero
};

class DivisionByZeroTest : public CalculetteStopsTest, public ::testing::WithParamInterface<DivisionCase> {};

TEST_P(DivisionByZeroTest, ShowsTheMessageAndChangesNothingButTheSecondOperand) {
  frappe(QStringLiteral("八除") + QString::fromUtf8(GetParam().diviseur));
  Registres attendu = registres();
  const Traces avant = traces();

  frappe(QString::fromUtf8(GetParam().touche));

  EXPECT_EQ(vue.messages, std::vector<Message>{Message::parzero});
  EXPECT_TRUE(calc.derniereOperationArretee());
  EXPECT_EQ(calc.finoperation, Calculette::FinOperation::divisionparzero);
  attendu.N2texte = QString::fromUtf8(GetParam().diviseur);
  EXPECT_EQ(calc.N2valeur, 0);
  EXPECT_EQ(std::signbit(calc.N2valeur), GetParam().negatif);
  attendu.N2valeur = calc.N2valeur;
  EXPECT_EQ(registres(), attendu);
  EXPECT_EQ(calc.etat, 1);
  EXPECT_EQ(calc.operation, 4);
  EXPECT_EQ(traces(), avant);
}

INSTANTIATE_TEST_SUITE_P(ZeroEtNegatifZero, DivisionByZeroTest,
                         ::testing::Values(DivisionCase{"ZeroPuisEgal", "零", "=", false},
                                           DivisionCase{"NegatifZeroPuisEgal", "负零", "=", true},
                                           DivisionCase{"ZeroPuisOperateur", "零", "加", false},
                                           DivisionCase{"NegatifZeroPuisOperateur", "负零", "除", true}),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_F(CalculetteStopsTest, AStopIsReportedOnlyWhenThisCallMetIt) {
  // Registers that look like a refused division, left over from earlier steps.
  frappe(QStringLiteral("八"));
  calc.operation = 4;
  calc.N2valeur = 0;
  calc.operationdemandee();
  EXPECT_FALSE(calc.derniereOperationArretee());
  EXPECT_EQ(calc.etat, 1);

  // An out-of-range flag left by the converter is not this call's either.
  calc.initialisercalculette();
  frappe(QStringLiteral("五"));
  calc.arabechinois.tropbig = true;
  calc.operationdemandee();
  EXPECT_FALSE(calc.derniereOperationArretee());
  EXPECT_EQ(calc.etat, 1);

  // A refused division is followed by one that goes through.
  calc.initialisercalculette();
  frappe(QStringLiteral("八除零="));
  ASSERT_TRUE(calc.derniereOperationArretee());
  frappe(QStringLiteral("<"));
  frappe(QStringLiteral("二="));
  EXPECT_FALSE(calc.derniereOperationArretee());
  EXPECT_EQ(vue.affichage(), QStringLiteral("四"));
}

// An out-of-range number typed into the Arabic field leaves the writer's flag up; it must not
// swallow a later operator key once the display has taken the keys again.
TEST_F(CalculetteStopsTest, AnOutOfRangeNumberOfTheConverterDoesNotStopALaterOperator) {
  convertirArabe(QStringLiteral("1234567890123"));
  ASSERT_EQ(vue.messages, std::vector<Message>{Message::horslimites});
  ASSERT_TRUE(calc.arabechinois.tropbig);
  calc.clicaffichage();
  frappe(QStringLiteral("六加"));
  EXPECT_EQ(vue.operateur(), calc.cplus);
  EXPECT_EQ(barres(calc.ecriresurbande.textebande), QStringLiteral("六|加||"));
  frappe(QStringLiteral("二="));
  EXPECT_EQ(vue.affichage(), QStringLiteral("八"));
  EXPECT_EQ(vue.messages.size(), 1u);
}

const char* const kMaximum = "九千九百九十九亿九千九百九十九万九千九百九十九";

TEST_F(CalculetteStopsTest, AnOutOfRangeResultKeepsTheSecondOperandAndAsksAgainAtTheNextOperator) {
  frappe(QString::fromUtf8(kMaximum) + QStringLiteral("乘十"));
  ASSERT_EQ(vue.echo, QStringLiteral("10"));
  const Traces avant = traces();

  frappe(QStringLiteral("加"));
  EXPECT_EQ(vue.messages, std::vector<Message>{Message::horslimites});
  EXPECT_TRUE(calc.derniereOperationArretee());
  EXPECT_EQ(calc.finoperation, Calculette::FinOperation::horslimites);
  EXPECT_EQ(vue.affichage(), QStringLiteral("十"));
  EXPECT_EQ(vue.echo, QStringLiteral("10"));
  EXPECT_EQ(calc.chinoisarabe.textactuel, QStringLiteral("十"));
  EXPECT_EQ(calc.etat, 1);
  EXPECT_EQ(calc.operation, 3);
  EXPECT_EQ(vue.operateur(), calc.cfois);
  EXPECT_EQ(calc.N1valeur, 999999999999.0);
  EXPECT_EQ(traces(), avant);
  EXPECT_EQ(calc.historique.tligne.mid(0, 2), (QStringList{QString::fromUtf8(kMaximum), calc.cfois}));
  EXPECT_FALSE(calc.arabechinois.tropbig);  // cleared on the way out of the key

  frappe(QStringLiteral("减"));
  EXPECT_EQ(vue.messages.size(), 2u);
  EXPECT_EQ(vue.operateur(), calc.cfois);
  EXPECT_EQ(traces(), avant);

  // The second operand is still being entered.
  frappe(QStringLiteral("五"));
  EXPECT_EQ(vue.affichage(), QStringLiteral("十五"));
  EXPECT_EQ(vue.echo, QStringLiteral("15"));

  // The second operand taken back, the pending multiplication gives way to a division.
  frappe(QStringLiteral("<"));
  frappe(QStringLiteral("<"));
  frappe(QStringLiteral("除三="));
  EXPECT_EQ(vue.affichage(), QStringLiteral("三千三百三十三亿三千三百三十三万三千三百三十三"));
}

TEST_F(CalculetteStopsTest, AnOutOfRangeEqualsKeepsTheSecondOperandAndDropsTheFocus) {
  frappe(QString::fromUtf8(kMaximum) + QStringLiteral("加一"));
  const Traces avant = traces();
  frappe(QStringLiteral("="));
  EXPECT_EQ(vue.messages, std::vector<Message>{Message::horslimites});
  EXPECT_EQ(calc.finoperation, Calculette::FinOperation::horslimites);
  EXPECT_EQ(vue.affichage(), QStringLiteral("一"));
  EXPECT_EQ(vue.echo, QStringLiteral("1"));
  EXPECT_EQ(calc.etat, 1);
  EXPECT_EQ(calc.persev, false);
  EXPECT_EQ(vue.focus_, Cible::aucune);
  EXPECT_EQ(traces(), avant);

  frappe(QStringLiteral("="));
  EXPECT_EQ(vue.messages.size(), 2u);

  // The largest number in range is still written.
  calc.initialisercalculette();
  frappe(QString::fromUtf8(kMaximum) + QStringLiteral("加零="));
  EXPECT_EQ(vue.affichage(), QString::fromUtf8(kMaximum));
  EXPECT_EQ(vue.echo, QStringLiteral("999999999999"));
  EXPECT_EQ(vue.focus_, Cible::affichage);
}

struct EgalSansEffet {
  const char* nom;
  const char* avant;
};

class EqualsWithoutEffectTest : public CalculetteStopsTest, public ::testing::WithParamInterface<EgalSansEffet> {};

TEST_P(EqualsWithoutEffectTest, ChangesNothingAndShowsNoMessage) {
  frappe(QString::fromUtf8(GetParam().avant));
  const Registres r = registres();
  const Traces t = traces();
  const std::vector<Message> messages = vue.messages;
  frappe(QStringLiteral("="));
  EXPECT_EQ(registres(), r);
  EXPECT_EQ(traces(), t);
  EXPECT_EQ(vue.messages, messages);
}

INSTANTIATE_TEST_SUITE_P(Etats, EqualsWithoutEffectTest,
                         ::testing::Values(EgalSansEffet{"RienEntre", ""}, EgalSansEffet{"PremierOperande", "十二"},
                                           EgalSansEffet{"AffichageVideApresOperateur", "十二加"},
                                           EgalSansEffet{"ResultatAffiche", "十二加三="}),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace

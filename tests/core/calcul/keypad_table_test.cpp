// The calculator's table of the 22 keypad keys against what the reader and the operator words
// make of their captions, in each character table.

#include <gtest/gtest.h>

#include <QSet>
#include <QString>
#include <map>

#include "calcul/clavier.h"
#include "numeraux/caracteres.h"
#include "numeraux/caracteresreconnus.h"
#include "numeraux/chartables.h"
#include "support/printers.h"

namespace {

using chartables::Operateur;

TEST(KeypadTableTest, EachKeyTypesTheCharacterOfItsCodeOrStandsForItsOperator) {
  for (const chartables::Table* table : chartables::kTables) {
    Caracteres caracteres;
    chartables::appliquer(caracteres, *table);
    QSet<QString> noms;
    QSet<QString> captions;
    std::map<Operateur, int> operateurs;
    for (const clavier::Touche& touche : clavier::kTouches) {
      const QString nom = QString::fromLatin1(touche.nom);
      const QString caption = caracteres.*touche.caption;
      SCOPED_TRACE(nom.toStdString() + " " + caption.toStdString());
      noms.insert(nom);
      captions.insert(caption);
      ++operateurs[touche.operateur];
      EXPECT_EQ(clavier::touche(nom), &touche);
      EXPECT_EQ(clavier::toucheMontrant(caracteres, caption), &touche);
      switch (touche.operateur) {
        case Operateur::aucun:
          // The reader gives the character the key's code; the zero is the same in every table.
          if (const caracteresreconnus::Sens* sens = caracteresreconnus::sensDe(caption.toUcs4().value(0))) {
            EXPECT_EQ(sens->code, touche.code);
            EXPECT_EQ(sens->courant, touche.caption);
          } else {
            EXPECT_EQ(touche.caption, &Caracteres::cz);
            EXPECT_EQ(touche.code, 0);
          }
          EXPECT_EQ(caption.toUcs4().size(), 1);
          break;
        case Operateur::egal:
          EXPECT_EQ(chartables::operateurDuMot(caption), Operateur::egal);
          break;
        default:
          EXPECT_EQ(chartables::operateurDeTouche(caption), touche.operateur);
          ASSERT_NE(touche.mot, nullptr);
          EXPECT_EQ(chartables::operateurDuMot(caracteres.*touche.mot), touche.operateur);
      }
    }
    // 22 keys told apart by name and by caption: 17 input keys, the four operators once each, "=".
    EXPECT_EQ(noms.size(), 22);
    EXPECT_EQ(captions.size(), 22);
    EXPECT_EQ(operateurs, (std::map<Operateur, int>{{Operateur::aucun, 17},
                                                    {Operateur::plus, 1},
                                                    {Operateur::moins, 1},
                                                    {Operateur::fois, 1},
                                                    {Operateur::par, 1},
                                                    {Operateur::egal, 1}}));
  }
}

}  // namespace

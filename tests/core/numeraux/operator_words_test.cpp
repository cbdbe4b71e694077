// Which operator a word or a key caption stands for, in any of the four tables.

#include <gtest/gtest.h>

#include <QString>

#include "numeraux/chartables.h"
#include "support/printers.h"

namespace {

using chartables::Operateur;

struct Cas {
  const char16_t* texte;
  Operateur mot;     // as the word shown beside the display
  Operateur touche;  // as an operator key's caption
};

TEST(OperatorWordsTest, EveryTablesWordsAndCaptionsAreRecognised) {
  // 减 is the simplified word and caption, 減 the traditional one.
  const Cas cas[] = {
      {u"加", Operateur::plus, Operateur::plus},   {u"减", Operateur::moins, Operateur::moins},
      {u"減", Operateur::moins, Operateur::moins}, {u"乘以", Operateur::fois, Operateur::aucun},
      {u"乘", Operateur::aucun, Operateur::fois},  {u"除以", Operateur::par, Operateur::aucun},
      {u"除", Operateur::aucun, Operateur::par},   {u"等于", Operateur::egal, Operateur::aucun},
      {u"", Operateur::aucun, Operateur::aucun},   {u"加加", Operateur::aucun, Operateur::aucun},
      {u"+", Operateur::aucun, Operateur::aucun},  {u"五", Operateur::aucun, Operateur::aucun},
  };
  for (const Cas& c : cas) {
    const QString texte = QString::fromUtf16(c.texte);
    EXPECT_EQ(chartables::operateurDuMot(texte), c.mot) << texte.toStdString();
    EXPECT_EQ(chartables::operateurDeTouche(texte), c.touche) << texte.toStdString();
  }
}

}  // namespace

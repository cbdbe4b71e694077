// The clicks that route the keys, on the display and on the two converter fields: where the keys
// go afterwards (as the codes 1 to 3 of the routing), what the window is told, what the reader
// holds and what the display and the fields show. Folding the converter clicks the display.

#include <optional>

#include "core/calcul/rules_fixture.h"

namespace {

struct CasDeClic {
  const char* nom;
  // Before: keys typed on the display, the fields' texts, a click that routed the keys, and
  // the out-of-range flag of the last number written.
  const char* frappe = "";
  const char* chinois = "";
  const char* arabe = "";
  Cible avant = Cible::affichage;
  bool tropbig = false;
  // The click, and what it leaves. The Chinese field's click tells the window nothing.
  Cible clic = Cible::affichage;
  int position = 0;
  std::optional<bool> reponse = std::nullopt;
  // The reader's accepted characters.
  const char* lu = "";
  const char* affichage = "";
  const char* echo = "";
  const char* chinoisApres = "";
  const char* arabeApres = "";
  int notes = 0;
};

void PrintTo(const CasDeClic& c, std::ostream* os) { *os << c.nom; }

std::optional<bool> cliquer(Calculette& calc, Cible cible) {
  switch (cible) {
    case Cible::affichage:
      return calc.clicaffichage();
    case Cible::chinois:
      calc.clicchinois();
      return std::nullopt;
    case Cible::arabe:
      return calc.clicarabe();
    case Cible::aucune:
      break;
  }
  return std::nullopt;
}

const CasDeClic kCas[] = {
    {.nom = "display from the Chinese field: its own number is read again",
     .frappe = "三百五",
     .avant = Cible::chinois,
     .clic = Cible::affichage,
     .position = 1,
     .reponse = true,
     .lu = "三百五",
     .affichage = "三百五",
     .echo = "350"},
    {.nom = "display from the Arabic field, as when the converter folds",
     .frappe = "五",
     .arabe = "12",
     .avant = Cible::arabe,
     .clic = Cible::affichage,
     .position = 1,
     .reponse = true,
     .lu = "五",
     .affichage = "五",
     .echo = "5",
     .chinoisApres = "十二",
     .arabeApres = "12"},
    {.nom = "display with a result shown: the reader keeps the field's number",
     .frappe = "十二加三=",
     .chinois = "七",
     .avant = Cible::chinois,
     .clic = Cible::affichage,
     .position = 1,
     .reponse = true,
     .lu = "七",
     .affichage = "十五",
     .echo = "15",
     .chinoisApres = "七",
     .arabeApres = "7"},
    {.nom = "display that has the keys already",
     .frappe = "十二",
     .clic = Cible::affichage,
     .position = 1,
     .reponse = false,
     .lu = "十二",
     .affichage = "十二",
     .echo = "12"},
    {.nom = "Chinese field: read afresh, the display left alone",
     .frappe = "十二",
     .chinois = "壹佰",
     .clic = Cible::chinois,
     .position = 2,
     .lu = "壹佰",
     .affichage = "十二",
     .echo = "12",
     .chinoisApres = "壹佰",
     .arabeApres = "100",
     .notes = 1},
    {.nom = "Chinese field with a refused text",
     .chinois = "一十",
     .clic = Cible::chinois,
     .position = 2,
     .lu = "一",
     .chinoisApres = "一十",
     .arabeApres = "????????"},
    {.nom = "Chinese field holding the writer's marker: nothing is read",
     .frappe = "十二",
     .chinois = "??????",
     .arabe = "1234567890123",
     .tropbig = true,
     .clic = Cible::chinois,
     .position = 2,
     .lu = "十二",
     .affichage = "十二",
     .echo = "12",
     .chinoisApres = "??????",
     .arabeApres = "1234567890123"},
    {.nom = "Arabic field: written out afresh",
     .arabe = "12",
     .clic = Cible::arabe,
     .position = 3,
     .reponse = true,
     .chinoisApres = "十二",
     .arabeApres = "12"},
    {.nom = "Arabic field after an out-of-range number: nothing is written",
     .chinois = "??????",
     .arabe = "1234567890123",
     .tropbig = true,
     .clic = Cible::arabe,
     .position = 3,
     .reponse = false,
     .chinoisApres = "??????",
     .arabeApres = "1234567890123"},
};

class ClicTest : public RulesFixture, public ::testing::WithParamInterface<CasDeClic> {};

TEST_P(ClicTest, RoutesTheKeysAndReadsWhatTheClickedPlaceHolds) {
  const CasDeClic& c = GetParam();
  frappe(QString::fromUtf8(c.frappe));
  vue.chinois_ = QString::fromUtf8(c.chinois);
  vue.arabe_ = QString::fromUtf8(c.arabe);
  cliquer(calc, c.avant);
  calc.arabechinois.tropbig = c.tropbig;

  EXPECT_EQ(cliquer(calc, c.clic), c.reponse);
  EXPECT_EQ(calc.position, c.position);
  EXPECT_EQ(calc.routage(), c.clic);
  EXPECT_EQ(calc.chinoisarabe.textactuel, QString::fromUtf8(c.lu));
  EXPECT_EQ(vue.affichage(), QString::fromUtf8(c.affichage));
  EXPECT_EQ(vue.echo, QString::fromUtf8(c.echo));
  EXPECT_EQ(vue.chinois(), QString::fromUtf8(c.chinoisApres));
  EXPECT_EQ(vue.arabe(), QString::fromUtf8(c.arabeApres));
  EXPECT_EQ(vue.notes, c.notes);
  EXPECT_TRUE(vue.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Clics, ClicTest, ::testing::ValuesIn(kCas));

}  // namespace

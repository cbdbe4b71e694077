// The clicks that route the keys, on the display and on the two converter fields: where the keys
// go afterwards (as the codes 1 to 3 of the routing), what the window is told, what the reader
// holds and what the display and the fields show. Folding the converter clicks the display, and
// the keys go on with the display's own number.

#include <optional>
#include <vector>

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

// The Chinese field had the keys; a click on the display (or the converter folding) takes them
// back, and the keys after it go on from the display's own number, never the field's.
struct RetourAffichage {
  const char* nom;
  // Keys on the display; the Chinese field clicked, with the text typed into it; keys pressed
  // while it has them.
  const char* avant;
  const char* champ;
  const char* dansLeChamp;
  // Keys after the click on the display, and what they leave.
  const char* apres;
  const char* affichage;
  const char* echo;
  const char* chinois;
  const char* arabe;
  std::vector<Message> messages;
  const char* bande;
  // The history window's text, each line followed by "|".
  const char* historique;
};

void PrintTo(const RetourAffichage& r, std::ostream* os) { *os << r.nom; }

class DisplayTakesTheKeysBackTest : public RulesFixture, public ::testing::WithParamInterface<RetourAffichage> {};

TEST_P(DisplayTakesTheKeysBackTest, TheKeysGoOnWithTheDisplaysOwnNumber) {
  const RetourAffichage& r = GetParam();
  frappe(QString::fromUtf8(r.avant));
  const QString affiche = vue.affichage();
  if (*r.champ != '\0') {
    convertirChinois(QString::fromUtf8(r.champ));
  } else {
    cliquerChampVide(Cible::chinois);
  }
  frappe(QString::fromUtf8(r.dansLeChamp));

  EXPECT_TRUE(calc.clicaffichage());
  EXPECT_EQ(calc.position, 1);
  EXPECT_EQ(vue.affichage(), affiche);

  frappe(QString::fromUtf8(r.apres));
  EXPECT_EQ(vue.affichage(), QString::fromUtf8(r.affichage));
  EXPECT_EQ(vue.echo, QString::fromUtf8(r.echo));
  EXPECT_EQ(vue.chinois(), QString::fromUtf8(r.chinois));
  EXPECT_EQ(vue.arabe(), QString::fromUtf8(r.arabe));
  EXPECT_EQ(vue.messages, r.messages);
  EXPECT_EQ(barres(calc.ecriresurbande.textebande), QString::fromUtf8(r.bande));
  EXPECT_EQ(barres(calc.historique.textew1), QString::fromUtf8(r.historique));
}

// clang-format off
const RetourAffichage kRetours[] = {
    {"a field's number is not carried onto the display", "", "一百", "",
     "五加二=", "七", "7", "一百", "100", {}, "五|加|二|等于|七|||", "七     7|"},
    {"the display's number is read again, as a click on it reads it", "十二", "", "",
     "三加三=", "十五", "15", "", "", {Message::ecritureincorrecte}, "十二|加|三|等于|十五|||", "十五     15|"},
    {"an operator chosen, the second operand entered", "十二加三", "一百", "",
     "十=", "四十二", "42", "一百", "100", {}, "十二|加|三十|等于|四十二|||", "四十二     42|"},
    {"a shown result stays a shown result", "十二加三=", "一百", "",
     "加二=", "十七", "17", "一百", "100", {}, "十二|加|三|等于|十五|加|二|等于|十七|||", "十七     17|"},
    // Clear all empties the field and resets the reader's number; the Arabic field follows only
    // through the window's text change.
    {"after clear all in the field, the number is rebuilt from the display", "三", "十五", "<<",
     "十", "三十", "30", "", "15", {}, "三十|", "三十     0|"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Retours, DisplayTakesTheKeysBackTest, ::testing::ValuesIn(kRetours));

}  // namespace

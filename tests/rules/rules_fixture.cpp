/*
 * Drives the calculator object calc and its view vue for rule tests. The constructor applies the
 * simplified usual character table and then calls demarrer; utiliserTable can switch to another
 * table later. frapper presses one key per UTF-16 unit of its text, while frappe reads code points
 * and gives =, <, << and the operator captions their own calls. Each conversion helper first
 * empties and clicks a field, then puts text into vue and lets the matching converter react to it.
 */
#include "rules/rules_fixture.h"

#include "numeraux/caracteresreconnus.h"
#include "texte/text.h"

RulesFixture::RulesFixture() {
  // The table is applied before demarrer, so the calculator starts with it in place.
  utiliserTable(chartables::simplifiedUsual);
  calc.demarrer();
}

void RulesFixture::utiliserTable(const chartables::Table& table) { chartables::appliquer(calc, table); }

void RulesFixture::utiliserTable(CharacterTable table) {
  switch (table) {
    case CharacterTable::SimplifiedUsual:
      return utiliserTable(chartables::simplifiedUsual);
    case CharacterTable::TraditionalUsual:
      return utiliserTable(chartables::traditionalUsual);
    case CharacterTable::SimplifiedFinancial:
      return utiliserTable(chartables::simplifiedFinancial);
    case CharacterTable::TraditionalFinancial:
      return utiliserTable(chartables::traditionalFinancial);
  }
}

void RulesFixture::frapper(const QString& texte) {
  for (const QChar c : texte) {
    const caracteresreconnus::Sens* sens = caracteresreconnus::sensDe(c.unicode());
    // A character with no sens is still pressed, with code 0.
    calc.touche(QString(c), sens != nullptr ? sens->code : 0);
  }
}

void RulesFixture::frappe(const QString& captions) {
  const std::u32string keys = texte::CodePoints(captions);
  for (size_t i = 0; i < keys.size(); ++i) {
    const QString caption = QString::fromUcs4(&keys[i], 1);
    if (keys[i] == U'=') {
      calc.toucheegale();
    } else if (keys[i] == U'<' && i + 1 < keys.size() && keys[i + 1] == U'<') {
      calc.effacertout();
      ++i;
    } else if (keys[i] == U'<') {
      calc.unpas();
    } else if (caption == calc.cad) {
      calc.toucheoperateur(1, calc.cplus);
    } else if (caption == calc.csous) {
      calc.toucheoperateur(2, calc.cmoins);
    } else if (caption == calc.cmu) {
      calc.toucheoperateur(3, calc.cfois);
    } else if (caption == calc.cdiv) {
      calc.toucheoperateur(4, calc.cpar);
    } else {
      const caracteresreconnus::Sens* sens = caracteresreconnus::sensDe(keys[i]);
      // ASSERT leaves frappe at the first unknown caption, so no later key in the string is
      // pressed.
      ASSERT_TRUE(sens != nullptr || caption == calc.cz) << "no key with the caption " << caption.toStdString();
      calc.touche(caption, sens != nullptr ? sens->code : 0);
    }
  }
}

void RulesFixture::cliquerChampVide(Cible champ) {
  // Emptied first, so that the click has nothing of its own to read or write out.
  if (champ == Cible::chinois) {
    vue.chinois_.clear();
    calc.clicchinois();
  } else {
    vue.arabe_.clear();
    calc.clicarabe();
  }
}

void RulesFixture::convertirChinois(const QString& texte) {
  cliquerChampVide(Cible::chinois);
  // The text is written straight into vue, and cachange then reacts to it as a change of the
  // Chinese field.
  vue.chinois_ = texte;
  calc.chinoisarabe.cachange();
}

void RulesFixture::convertirArabe(const QString& texte) {
  cliquerChampVide(Cible::arabe);
  vue.arabe_ = texte;
  calc.arabechinois.crchange();
}

void RulesFixture::lireAuConvertisseur(const QString& texte, int fouimaisdemandee) {
  // The click leaves the Arabic field cleared.
  cliquerChampVide(Cible::chinois);
  calc.chinoisarabe.fouimaisdemandee = fouimaisdemandee;
  calc.chinoisarabe.relire(texte);
}

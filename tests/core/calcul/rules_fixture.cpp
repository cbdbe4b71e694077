/*
 * Implements RulesFixture's helpers. The constructor loads the simplified usual table before
 * demarrer starts the calculator. Every key press goes through clavier::toucheMontrant, so a
 * caption is resolved against the table in force. frappe reads a small caption language over code
 * points (space, =, <, <<), while frapper presses each character as it is. The converter helpers
 * first click an emptied field so the keys are routed there, then set the field's text and call
 * the change handler by hand.
 */
#include "core/calcul/rules_fixture.h"

#include "calcul/clavier.h"
#include "texte/text.h"

RulesFixture::RulesFixture() {
  utiliserTable(chartables::simplifiedUsual);
  calc.demarrer();
}

void RulesFixture::utiliserTable(const chartables::Table& table) { chartables::appliquer(calc, table); }

// Each enum value maps to one chartables table; the switch has no default, so a value outside the
// four applies nothing.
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
  for (const char32_t c : texte.toUcs4()) appuyer(QString::fromUcs4(&c, 1));
}

// For "十二加三<<五" this presses 十, 二, 加 and 三, calls effacertout once (++i consumes the second <),
// then presses 五; a lone < calls unpas once.
void RulesFixture::frappe(const QString& captions) {
  const std::u32string keys = texte::CodePoints(captions);
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == U' ') {
      continue;
    } else if (keys[i] == U'=') {
      appuyer(calc.ce);
    } else if (keys[i] == U'<' && i + 1 < keys.size() && keys[i + 1] == U'<') {
      calc.effacertout();
      ++i;
    } else if (keys[i] == U'<') {
      calc.unpas();
    } else {
      appuyer(QString::fromUcs4(&keys[i], 1));
    }
  }
}

void RulesFixture::appuyer(const QString& caption) {
  const clavier::Touche* touche = clavier::toucheMontrant(calc, caption);
  // ASSERT_NE in a void helper returns only from appuyer, not from the test, so the caller's later
  // expectations still run after an unknown caption.
  ASSERT_NE(touche, nullptr) << "no key with the caption " << caption.toStdString();
  clavier::appuyer(calc, *touche);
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
  vue.chinois_ = texte;
  calc.chinoisarabe.cachange();
}

void RulesFixture::convertirArabe(const QString& texte) {
  cliquerChampVide(Cible::arabe);
  vue.arabe_ = texte;
  calc.arabechinois.crchange();
}

// The flag is set before relire so that it governs this reading rather than a later one.
void RulesFixture::lireAuConvertisseur(const QString& texte, int fouimaisdemandee) {
  // The click leaves the Arabic field cleared.
  cliquerChampVide(Cible::chinois);
  calc.chinoisarabe.fouimaisdemandee = fouimaisdemandee;
  calc.chinoisarabe.relire(texte);
}

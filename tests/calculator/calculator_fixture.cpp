/*
 * Helpers for the calculator fixture: frappe turns a string of key captions into key presses,
 * ouvrirBande opens the paper tape, and lignes builds the expected tape text.
 */
#include "calculator/calculator_fixture.h"

#include "calcul/clavier.h"
#include "support/keypad_lookup.h"
#include "texte/text.h"

void CalculatorFixture::frappe(const QString& captions) {
  const std::u32string keys = texte::CodePoints(captions);
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == U'=') {
      press(QStringLiteral("BBe"));
      continue;
    }
    // A pair "<<" clears everything and consumes both characters. A lone "<" steps back once.
    if (keys[i] == U'<') {
      if (i + 1 < keys.size() && keys[i + 1] == U'<') {
        effacerTout();
        ++i;
      } else {
        effacerUnPas();
      }
      continue;
    }
    const QString caption = QString::fromUcs4(&keys[i], 1);
    // Any other character must be some key's caption. If none matches, the assertion ends frappe
    // early.
    const clavier::Touche* found = keyShowing(fpr(), caption);
    ASSERT_NE(found, nullptr) << "no key with the caption " << caption.toStdString();
    press(QString::fromLatin1(found->nom));
  }
}

void CalculatorFixture::ouvrirBande() {
  fpr().DisclosureTriangle2->setValue(false);
  processEvents();
}

QString CalculatorFixture::lignes(const QStringList& lines) {
  QString text;
  // Every line, the last included, is followed by a separator.
  for (const QString& line : lines) text += line + sep();
  return text;
}

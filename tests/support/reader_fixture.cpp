/*
 * Adds to AppFixture starts in a given table and language, and two ways to enter a text: pasting
 * it into the emptied Chinese field, or pressing the keypad key that shows each character.
 */
#include "support/reader_fixture.h"

#include <QByteArray>

#include "calcul/clavier.h"
#include "support/keypad_lookup.h"

void ReaderFixture::startWith(CharacterTable table, const QString& language) {
  // Welcome and default characters off, then the table's simplified and usual flags, the same
  // layout as prefsBytes.
  const char bytes[4] = {0, 0, static_cast<char>(isSimplified(table)), static_cast<char>(isUsual(table))};
  setLanguage(language);
  writePrefs(QByteArray(bytes, 4));
  start();
}

void ReaderFixture::convert(const QString& text) {
  click(QStringLiteral("EFca"));
  fpr().EFca->setText(QString());
  paste(text);
}

void ReaderFixture::keyIn(const QString& text) {
  // Each UTF-16 unit is looked up alone, so every character must fit in one unit.
  for (const QChar c : text) {
    const clavier::Touche* found = keyShowing(fpr(), QString(c));
    ASSERT_NE(found, nullptr) << "no key types " << QString(c).toStdString() << " in the current table";
    press(QString::fromLatin1(found->nom));
  }
}

bool ReaderFixture::echoItalic() { return fpr().StaticText11->italic(); }

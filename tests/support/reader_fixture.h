#pragma once
// A running application for the tests of what the Chinese reader shows: a chosen character
// table and UI language, the converter road (click the Chinese field, paste a text) and the
// calculator road (press the keys of a text's characters).

#include <QString>

#include "support/app_fixture.h"
#include "support/character_tables.h"

class ReaderFixture : public AppFixture {
 protected:
  // Starts with the table in the preferences and the UI language.
  void startWith(CharacterTable table, const QString& language = QStringLiteral("en"));

  // The converter road: a click into the Chinese field, the field emptied, the text pasted.
  void convert(const QString& text);
  // The calculator road: the key of each character of the current table, pressed in turn.
  void keyIn(const QString& text);

  // The display's Arabic echo is in italics.
  bool echoItalic();
};

#pragma once
// The keypad's 22 keys as the calculator knows them: each key's control, the field of the
// character table in force that is its caption, and what a press of it does.

#include <QString>
#include <array>

#include "calcul/vue.h"
#include "numeraux/caracteres.h"
#include "numeraux/chartables.h"

class Calculette;

namespace clavier {

using chartables::Operateur;

struct Touche {
  const char* nom;  // the control: "BB4"
  // The caption: the character an input key types, an operator key's character, or "=" 's word.
  QString Caracteres::*caption;
  // An input key: the reader's value code of its character.
  int code = 0;
  // plus to par for an operator key, egal for "=", aucun for an input key.
  Operateur operateur = Operateur::aucun;
  // An operator key: the word the display shows once it is chosen.
  QString Caracteres::*mot = nullptr;
};

// The 17 input keys, the four operator keys and "=", in the order their captions are written.
extern const std::array<Touche, 22> kTouches;

// The key of that control, or nullptr.
const Touche* touche(const QString& nom);
// The key whose caption in the table is the text, or nullptr.
const Touche* toucheMontrant(const Caracteres& table, const QString& caption);

// A press of the key. An input key routed to a converter field returns that field, which takes
// the key's character at its caret.
Cible appuyer(Calculette& calc, const Touche& touche);

}  // namespace clavier

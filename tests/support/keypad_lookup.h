#pragma once
// The keypad key that types a character, found by what the keys show in the current table.

#include <QString>

class Fpr;
namespace clavier {
struct Touche;
}

// The keypad key whose caption is the text, or nullptr when no key shows it.
const clavier::Touche* keyShowing(const Fpr& fpr, const QString& caption);

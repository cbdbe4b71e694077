/*
 * Finds a keypad key by what it currently shows, scanning clavier::kTouches in order and returning
 * the first whose caption matches.
 */
#include "support/keypad_lookup.h"

#include "calcul/clavier.h"
#include "mainwindow/Fpr.h"

const clavier::Touche* keyShowing(const Fpr& fpr, const QString& caption) {
  for (const clavier::Touche& touche : clavier::kTouches) {
    if (fpr.key(QString::fromLatin1(touche.nom))->caption() == caption) return &touche;
  }
  return nullptr;
}

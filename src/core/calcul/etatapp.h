#pragma once
// The state that the application object shares with every subsystem: the current character
// table, the calculator registers and state, and the input routing.

#include <QString>

#include "numeraux/caracteres.h"
#include "numeraux/cible.h"

// The values of EtatApp::etat.
namespace Etat {
// Entering the first operand.
inline constexpr int premier = 0;
// An operator chosen: entering the second operand.
inline constexpr int second = 1;
// The result of "=" shown.
inline constexpr int resultat = 2;
}  // namespace Etat

struct EtatApp : Caracteres {
  // The calculator's state: one of Etat's values.
  int etat = Etat::premier;
  QString N1texte;
  double N1valeur = 0;
  QString N2texte;
  double N2valeur = 0;
  QString N3texte;
  double N3valeur = 0;
  int operation = 0;
  double n0valeur = 0;
  bool persev = false;
  // Where key input goes: the code of one of Cible's three places.
  int position = 0;
};

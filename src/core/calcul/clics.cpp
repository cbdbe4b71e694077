// The clicks that route the keys: on the display and on the two converter fields. What the
// keys and the reader do next is decided here; the window gives the focus.

#include "calcul/calculette.h"

bool Calculette::clicaffichage() {
  const bool ailleurs = routage() != Cible::affichage;
  router(Cible::affichage);
  // The reader may hold a field's number: the display's own becomes the one being entered.
  if (etat != Etat::resultat) chinoisarabe.relire(vue_.affichage());
  return ailleurs;
}

void Calculette::clicchinois() {
  router(Cible::chinois);
  // The writer's markers are no Chinese text: read, they would wipe out the Arabic text that
  // raised them.
  if (ArabeChinois::estMarqueur(vue_.chinois())) return;
  // The field is judged anew from a reset reader, so a text refused before gets a fresh reading.
  chinoisarabe.fouimaisdemandee = 0;
  vue_.setArabe(QString());
  chinoisarabe.relire(vue_.chinois());
}

bool Calculette::clicarabe() {
  router(Cible::arabe);
  // After an out-of-range number the field is left as it is, with its message already shown.
  if (arabechinois.tropbig) return false;
  arabechinois.crchange();
  return true;
}

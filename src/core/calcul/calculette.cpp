#include "calcul/calculette.h"

#include <iterator>

#include "numeraux/chartables.h"
#include "texte/text.h"

void Calculette::initialisercalculette() {
  N1texte.clear();
  N2texte.clear();
  N3texte.clear();
  N1valeur = 0;
  N2valeur = 0;
  N3valeur = 0;
  persev = false;
  chinoisarabe.initialisernombre();
  operation = 0;
  router(Cible::affichage);
  etat = Etat::premier;
  // An out-of-range number of the calculation left behind no longer stops anything.
  arabechinois.tropbig = false;
  vue_.setOperateur(QString());
  vue_.focus(Cible::affichage);
  vue_.setEcho(QString());
  vue_.setSymbole(QString());

  // The calculation in progress leaves the tape; its finished part stays.
  ecriresurbande.viderEnCours();

  // The history of the discarded calculation goes too, so that stepping back in the new one
  // cannot bring back its operator and running total.
  historique.vider();
}

void Calculette::operationdemandee() {
  finoperation = FinOperation::normale;
  if (etat == Etat::premier) {
    // The display holds the first operand.
    N1texte = vue_.affichage();
    chinoisarabe.relire(N1texte);
    N1valeur = chinoisarabe.actuel * chinoisarabe.negatif;
    historique.noterTotal(N1valeur);
  } else if (etat == Etat::second) {
    effectueroperation();
    if (finoperation == FinOperation::divisionparzero) return;
    if (finoperation == FinOperation::horslimites) return;
    N1texte = N3texte;
    N1valeur = N3valeur;
    historique.noterTotal(N1valeur);
  } else if (etat == Etat::resultat) {
    // The full result, not the value of its written text, is the running total.
    N1valeur = N3valeur;
    historique.noterTotal(N1valeur);
  }
  vue_.setAffichage(QString());
  vue_.focus(Cible::affichage);
  router(Cible::affichage);
  chinoisarabe.initialisernombre();
  etat = Etat::second;
}

void Calculette::egaledemande() {
  finoperation = FinOperation::normale;
  if (etat != Etat::second || vue_.affichage().isEmpty()) return;
  effectueroperation();
  if (finoperation == FinOperation::divisionparzero) return;
  if (finoperation == FinOperation::horslimites) {
    vue_.focus(Cible::aucune);
    return;
  }

  vue_.setAffichage(N3texte);
  adapterecran();
  vue_.focus(Cible::affichage);
  router(Cible::affichage);

  n0valeur = N3valeur;
  vue_.setEcho(arabechinois.tradenarabedevaleur(n0valeur));

  vue_.setOperateur(ce);
  actualiserst13();

  // The equals line and the result close the calculation on the tape and in the history.
  ecriresurbande.op();
  historique.ajouterop();
  ecriresurbande.modifierligne();
  ecriresurbande.definitiver();
  ecriresurbande.rafraichir();
  historique.modifiertligne();

  vue_.focus(Cible::affichage);
  router(Cible::affichage);
  etat = Etat::resultat;

  historique.recommencer(N3texte, N3valeur);
  persev = true;
}

void Calculette::effectueroperation() {
  N2texte = vue_.affichage();
  // Reading the display anew rebuilds the reader's state from the second operand.
  chinoisarabe.relire(N2texte);
  N2valeur = chinoisarabe.actuel * chinoisarabe.negatif;

  switch (operation) {
    case 1:
      N3valeur = N1valeur + N2valeur;
      break;
    case 2:
      N3valeur = N1valeur - N2valeur;
      break;
    case 3:
      N3valeur = N1valeur * N2valeur;
      break;
    case 4:
      if (N2valeur == 0) {  // also true for a negative zero
        finoperation = FinOperation::divisionparzero;
        vue_.message(Message::parzero);
        return;
      }
      N3valeur = N1valeur / N2valeur;
      break;
    default:
      break;
  }

  chinoisarabe.textactuel.clear();
  N3texte = arabechinois.tradenchinoisdevaleur(N3valeur);
  if (arabechinois.tropbig) {
    // The second operand stays on the display, and the user may go on typing it.
    finoperation = FinOperation::horslimites;
    chinoisarabe.textactuel = N2texte;
    vue_.setEcho(arabechinois.tradenarabedevaleur(N2valeur));
  }
}

void Calculette::adapterecran() { vue_.setTailleAffichage(texte::Len(vue_.affichage()) < 25 ? 20 : 17); }

void Calculette::actualiserst13() {
  // The word shown was written in the table in force when its key was pressed, which the
  // Characters menu may have changed since.
  static constexpr const char* kSymboles[] = {"", "+", "-", "x", "\u00F7", "="};  // by chartables::Operateur
  static_assert(std::size(kSymboles) == static_cast<size_t>(chartables::Operateur::egal) + 1);
  const char* symbol = kSymboles[static_cast<size_t>(chartables::operateurDuMot(vue_.operateur()))];
  vue_.setSymbole(QString::fromUtf8(symbol));
}

bool Calculette::verifier1italique() {
  vue_.focus(Cible::aucune);
  return vue_.echoItalique();
}

// Read while the user types into the Chinese converter field: it must not take that field's
// focus away.
bool Calculette::verifier2italique() { return vue_.arabeItalique(); }

bool Calculette::derniereOperationArretee() const { return finoperation != FinOperation::normale; }

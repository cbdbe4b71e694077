/*
 * Gives each keypad key an Action handler that passes the key's name to keyPressed. keyPressed
 * looks up the calculator's key for that name and presses it on the app. The press returns the
 * converter field it aims at, if any. A name with no key, or a press aimed at no field, ends the
 * call there.
 */
#include "app/App.h"
#include "calcul/clavier.h"
#include "mainwindow/Fpr.h"

// Each key's handler hands its name to the one piece of logic behind them all.
void Fpr::BBz_Action() { keyPressed(QStringLiteral("BBz")); }
void Fpr::BB1_Action() { keyPressed(QStringLiteral("BB1")); }
void Fpr::BB2_Action() { keyPressed(QStringLiteral("BB2")); }
void Fpr::BB3_Action() { keyPressed(QStringLiteral("BB3")); }
void Fpr::BB4_Action() { keyPressed(QStringLiteral("BB4")); }
void Fpr::BB5_Action() { keyPressed(QStringLiteral("BB5")); }
void Fpr::BB6_Action() { keyPressed(QStringLiteral("BB6")); }
void Fpr::BB7_Action() { keyPressed(QStringLiteral("BB7")); }
void Fpr::BB8_Action() { keyPressed(QStringLiteral("BB8")); }
void Fpr::BB9_Action() { keyPressed(QStringLiteral("BB9")); }
void Fpr::BB10_Action() { keyPressed(QStringLiteral("BB10")); }
void Fpr::BB100_Action() { keyPressed(QStringLiteral("BB100")); }
void Fpr::BB1000_Action() { keyPressed(QStringLiteral("BB1000")); }
void Fpr::BB104_Action() { keyPressed(QStringLiteral("BB104")); }
void Fpr::BB108_Action() { keyPressed(QStringLiteral("BB108")); }
void Fpr::BBn_Action() { keyPressed(QStringLiteral("BBn")); }
void Fpr::BBp_Action() { keyPressed(QStringLiteral("BBp")); }
void Fpr::BBad_Action() { keyPressed(QStringLiteral("BBad")); }
void Fpr::BBsous_Action() { keyPressed(QStringLiteral("BBsous")); }
void Fpr::BBmu_Action() { keyPressed(QStringLiteral("BBmu")); }
void Fpr::BBdiv_Action() { keyPressed(QStringLiteral("BBdiv")); }
void Fpr::BBe_Action() { keyPressed(QStringLiteral("BBe")); }

void Fpr::keyPressed(const QString& name) {
  const clavier::Touche* touche = clavier::touche(name);
  if (touche == nullptr) return;
  App& a = app();
  // Built before the press and held to the end of the call, so the press and any write into a
  // field both happen while it lives.
  const VueFpr::Evenement evenement(a.vueFpr());
  const Cible champ = clavier::appuyer(a, *touche);
  // A press that targets neither converter field needs nothing more from the window.
  if (champ == Cible::aucune) return;
  // Into a converter field at its caret; the field's text change converts it.
  a.vueFpr().appliquer();
  (champ == Cible::chinois ? EFca : EFcr)->setSelText(c);
}

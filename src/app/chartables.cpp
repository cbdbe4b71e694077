/*
 * Switches the application to one of four character tables, then recaptions every keypad key from
 * the table now in force.
 */
#include "numeraux/chartables.h"

#include "app/App.h"
#include "calcul/clavier.h"
#include "mainwindow/Fpr.h"

void App::simpusuel() {
  chartables::appliquer(*this, chartables::simplifiedUsual);
  // Must follow appliquer, because touches reads each caption from the fields that appliquer has
  // just set.
  touches();
}
void App::tradusuel() {
  chartables::appliquer(*this, chartables::traditionalUsual);
  touches();
}
void App::simpfinancier() {
  chartables::appliquer(*this, chartables::simplifiedFinancial);
  touches();
}
void App::tradfinancier() {
  chartables::appliquer(*this, chartables::traditionalFinancial);
  touches();
}

void App::touches() {
  Fpr& fpr = Fpr::get();
  for (const clavier::Touche& touche : clavier::kTouches) {
    platform::BevelButton* key = fpr.key(QString::fromLatin1(touche.nom));
    key->setCaption(this->*touche.caption);
    // Screen readers say the key's meaning (its name) and then its character.
    key->setAccessibleDescription(this->*touche.caption);
  }
}

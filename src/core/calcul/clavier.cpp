/*
 * Holds the keypad's keys in one table and looks a key up by control name or by caption. appuyer
 * dispatches a press by operator kind to the calculator's input, equals or operator handling.
 */
#include "calcul/clavier.h"

#include "calcul/calculette.h"

namespace clavier {

namespace {
using C = Caracteres;
using CA = ChinoisArabe;
}  // namespace

// clang-format off
const std::array<Touche, 22> kTouches = {{
    {"BBz", &C::cz, 0},
    {"BB1", &C::c1, 1},
    {"BB2", &C::c2, 2},
    {"BB3", &C::c3, 3},
    {"BB4", &C::c4, 4},
    {"BB5", &C::c5, 5},
    {"BB6", &C::c6, 6},
    {"BB7", &C::c7, 7},
    {"BB8", &C::c8, 8},
    {"BB9", &C::c9, 9},
    {"BB10", &C::c10, CA::kDix},
    {"BB100", &C::c100, CA::kCent},
    {"BB1000", &C::c1000, CA::kMille},
    {"BB104", &C::c104, CA::kWan},
    {"BB108", &C::c108, CA::kYi},
    {"BBn", &C::cn, CA::kMoins},
    {"BBp", &C::cp, CA::kPoint},
    {"BBmu", &C::cmu, 0, Operateur::fois, &C::cfois},
    {"BBad", &C::cad, 0, Operateur::plus, &C::cplus},
    {"BBdiv", &C::cdiv, 0, Operateur::par, &C::cpar},
    {"BBsous", &C::csous, 0, Operateur::moins, &C::cmoins},
    {"BBe", &C::ce, 0, Operateur::egal},
}};
// clang-format on

const Touche* touche(const QString& nom) {
  for (const Touche& t : kTouches) {
    if (nom == QLatin1String(t.nom)) return &t;
  }
  return nullptr;
}

const Touche* toucheMontrant(const Caracteres& table, const QString& caption) {
  for (const Touche& t : kTouches) {
    // On a caption shared by two fields of the table, the key earlier in kTouches wins.
    if (table.*t.caption == caption) return &t;
  }
  return nullptr;
}

Cible appuyer(Calculette& calc, const Touche& touche) {
  switch (touche.operateur) {
    case Operateur::aucun:
      // The character is read from the table in force in calc, so it follows the last table
      // applied.
      return calc.touche(calc.*touche.caption, touche.code);
    case Operateur::egal:
      calc.toucheegale();
      return Cible::aucune;
    default:
      // The enum's integer becomes the operation code that effectueroperation switches on; BBmu,
      // for example, passes fois and calc.cfois.
      calc.toucheoperateur(static_cast<int>(touche.operateur), calc.*touche.mot);
      return Cible::aucune;
  }
}

}  // namespace clavier

// Fuzz target for the reader and the writer: the first byte chooses the character table and
// the road (the Chinese field, the Arabic field, the calculator keys, a value written), the
// rest is the text, in UTF-8, or the value's bytes.

#include <QRegularExpression>
#include <cstdint>
#include <cstring>

#include "calcul/calculette.h"
#include "calcul/clavier.h"
#include "core/calcul/vue_memoire.h"
#include "numeraux/caracteresreconnus.h"
#include "numeraux/chartables.h"

namespace {

// What the reader may leave in the Arabic field: nothing, a minus, a number or its marker.
bool texteArabeValide(const QString& texte) {
  static const QRegularExpression nombre(QStringLiteral("^(-|-?[0-9]+(\\.[0-9]*)?)?$"));
  return texte == ChinoisArabe::kTexteRefuse || nombre.match(texte).hasMatch();
}

// The keys of a few ASCII characters: + - * / for the operators, = for equals.
const clavier::Touche* toucheDuSymbole(char32_t c) {
  switch (c) {
    case U'+':
      return clavier::touche(QStringLiteral("BBad"));
    case U'-':
      return clavier::touche(QStringLiteral("BBsous"));
    case U'*':
      return clavier::touche(QStringLiteral("BBmu"));
    case U'/':
      return clavier::touche(QStringLiteral("BBdiv"));
    case U'=':
      return clavier::touche(QStringLiteral("BBe"));
    default:
      return nullptr;
  }
}

// The input key of the meaning of a numeral character of any table.
const clavier::Touche* toucheDuSens(char32_t c) {
  const caracteresreconnus::Sens* sens = caracteresreconnus::sensDe(c);
  QString Caracteres::*const caption = sens != nullptr ? sens->courant : c == U'零' ? &Caracteres::cz : nullptr;
  for (const clavier::Touche& touche : clavier::kTouches) {
    if (caption != nullptr && touche.caption == caption) return &touche;
  }
  return nullptr;
}

// Each character as the calculator's key of its meaning, with a few ASCII keys for the rest of
// the keypad: + - * / =, a backspace for one step back, < for clear.
void frapper(Calculette& calc, const QString& texte) {
  for (const char32_t c : texte.toUcs4()) {
    if (c == U'\b') {
      calc.unpas();
    } else if (c == U'<') {
      calc.effacertout();
    } else if (const clavier::Touche* touche = toucheDuSymbole(c)) {
      clavier::appuyer(calc, *touche);
    } else if (const clavier::Touche* touche = toucheDuSens(c)) {
      // The character as typed, also one of another table than the one in force.
      calc.touche(QString::fromUcs4(&c, 1), touche->code);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const uint8_t choix = data[0];
  const char* reste = reinterpret_cast<const char*>(data + 1);
  const auto taille = static_cast<qsizetype>(size - 1);

  VueMemoire vue;
  vue.bandeOuverte = (choix & 0x80) != 0;
  Calculette calc{vue};
  chartables::appliquer(calc, *chartables::kTables[choix & 3]);
  calc.demarrer();

  switch ((choix >> 2) & 3) {
    case 0:
      calc.clicchinois();
      vue.chinois_ = QString::fromUtf8(reste, taille);
      calc.chinoisarabe.cachange();
      if (!texteArabeValide(vue.arabe())) __builtin_trap();
      break;
    case 1:
      calc.clicarabe();
      vue.arabe_ = QString::fromUtf8(reste, taille);
      calc.arabechinois.crchange();
      break;
    case 2:
      frapper(calc, QString::fromUtf8(reste, taille));
      break;
    case 3: {
      double valeur = 0;
      std::memcpy(&valeur, reste, std::min(sizeof valeur, static_cast<size_t>(taille)));
      calc.arabechinois.tradenchinoisdevaleur(valeur);
      calc.arabechinois.tradenarabedevaleur(valeur);
      break;
    }
  }
  return 0;
}

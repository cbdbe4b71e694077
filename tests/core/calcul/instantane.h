/*
 * Snapshots of a Calculette and its VueMemoire in two comparable structs: registres copies the
 * registers, state and view texts, and traces copies the tape (ecriresurbande) and history
 * (historique) lines. Both structs use a defaulted operator==, so a test can take a snapshot
 * before and after a key and compare the two with EXPECT_EQ. PrintTo gives gtest a readable dump
 * of Registres when a comparison fails.
 */
#pragma once
// What the calculator holds at one moment, to show what a key left alone: its registers with
// the display, and the lines of the tape and the history.

#include <QList>
#include <QString>
#include <QStringList>
#include <ostream>

#include "calcul/calculette.h"
#include "core/calcul/vue_memoire.h"

struct Registres {
  QString N1texte, N2texte, N3texte;
  double N1valeur, N2valeur, N3valeur, n0valeur;
  int etat, operation, position;
  bool persev;
  QString affichage, echo, operateur;
  bool operator==(const Registres&) const = default;
};

struct Traces {
  QStringList ligne;
  int ii;
  QString textebande, textebandedefinitif;
  QStringList tligne;
  QList<double> vligne;
  int jj;
  bool operator==(const Traces&) const = default;
};

// This is braced aggregate initialisation, so the values must follow the order in which Registres
// declares its fields; when adjacent types match, a swap compiles and silently fills the wrong
// members.
inline Registres registres(const Calculette& c, const VueMemoire& vue) {
  return {c.N1texte, c.N2texte,   c.N3texte,  c.N1valeur, c.N2valeur,      c.N3valeur, c.n0valeur,
          c.etat,    c.operation, c.position, c.persev,   vue.affichage(), vue.echo,   vue.operateur()};
}

inline Traces traces(const Calculette& c) {
  return {c.ecriresurbande.ligne,
          c.ecriresurbande.ii,
          c.ecriresurbande.textebande,
          c.ecriresurbande.textebandedefinitif,
          c.historique.tligne,
          c.historique.vligne,
          c.historique.jj};
}

// Only the texts, the values, etat, operation and the display are printed; position, persev,
// n0valeur, echo and operateur are left out, so two unequal snapshots can print alike.
inline void PrintTo(const Registres& r, std::ostream* os) {
  *os << "N1 " << r.N1texte.toStdString() << "=" << r.N1valeur << ", N2 " << r.N2texte.toStdString() << "="
      << r.N2valeur << ", N3 " << r.N3texte.toStdString() << "=" << r.N3valeur << ", etat " << r.etat << ", operation "
      << r.operation << ", display " << r.affichage.toStdString();
}

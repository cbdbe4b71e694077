/*
 * Runs a ChinoisArabe reader against an in-memory host, Sortie, that keeps what the Chinese and
 * Arabic fields would show, so that each call to lire turns one Chinese text into one fresh
 * Lecture.
 */
#include "numeraux/lecteur.h"

#include "numeraux/caracteresreconnus.h"

const Lecture& Lecteur::lire(const QString& chinois) {
  sortie_.lecture = Lecture{};
  // arabisertexte raises the note flag only from 0, so a 1 or -1 left by the previous text is
  // cleared here first.
  lecteur_.fouimaisdemandee = 0;
  lecteur_.relire(chinois);
  return sortie_.lecture;
}

void Lecteur::Sortie::montrerNombre(const QString& caracteres, const QString& arabe, bool italique, double valeur) {
  lecture.italique = italique;
  lecture.valeur = valeur;
  // A lone minus reads "-" and not "-0".
  lecture.arabe = caracteresreconnus::estMoins(caracteres) ? QStringLiteral("-") : arabe;
}

void Lecteur::Sortie::montrerRefus() {
  lecture.refusee = true;
  lecture.arabe = ChinoisArabe::kTexteRefuse;
}

// A refused text never shows the note.
bool Lecteur::Sortie::montrerNote() {
  if (lecture.refusee) return false;
  lecture.noteVoulue = true;
  return true;
}

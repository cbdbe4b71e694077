/*
 * Maps operator words and key captions back to their operators, and copies a table's 26 strings
 * into the fields in force. textesDe walks every table and every operator, pairing the text it
 * reaches through a pointer-to-member column with that operator. Each lookup builds its list on
 * its first call, keeps it, and scans it in order.
 */
#include "numeraux/chartables.h"

#include <utility>
#include <vector>

#include "numeraux/caracteres.h"

namespace chartables {

namespace {

// Each operator with the columns of its word and of its key caption.
struct Sorte {
  Operateur operateur;
  const char* Table::*mot;
  const char* Table::*touche;  // nullptr: "=" is no operator key
};
constexpr Sorte kSortes[] = {
    {Operateur::plus, &Table::cplus, &Table::cad}, {Operateur::moins, &Table::cmoins, &Table::csous},
    {Operateur::fois, &Table::cfois, &Table::cmu}, {Operateur::par, &Table::cpar, &Table::cdiv},
    {Operateur::egal, &Table::ce, nullptr},
};

using Textes = std::vector<std::pair<QString, Operateur>>;

// The texts of one column of every table, with what they stand for.
Textes textesDe(const char* Table::*Sorte::*colonne) {
  Textes textes;
  for (const Table* table : kTables) {
    for (const Sorte& sorte : kSortes) {
      // Skips a missing column: "=" has no key caption, so the caption list holds four texts per
      // table and the word list five.
      if (sorte.*colonne != nullptr) textes.emplace_back(QString::fromUtf8(table->*(sorte.*colonne)), sorte.operateur);
    }
  }
  return textes;
}

Operateur chercher(const Textes& textes, const QString& texte) {
  for (const auto& [connu, operateur] : textes) {
    // The first match wins, and a text no table holds gives aucun.
    if (texte.compare(connu, Qt::CaseInsensitive) == 0) return operateur;
  }
  return Operateur::aucun;
}

}  // namespace

Operateur operateurDuMot(const QString& mot) {
  // Built once, with twenty pairs: five words from each of the four tables.
  static const Textes mots = textesDe(&Sorte::mot);
  return chercher(mots, mot);
}

Operateur operateurDeTouche(const QString& caption) {
  static const Textes touches = textesDe(&Sorte::touche);
  return chercher(touches, caption);
}

// clang-format off
void appliquer(Caracteres& a, const Table& t) {
  auto s = [](const char* text) { return QString::fromUtf8(text); };
  a.c1 = s(t.c1); a.c2 = s(t.c2); a.c3 = s(t.c3); a.c4 = s(t.c4); a.c5 = s(t.c5);
  a.c6 = s(t.c6); a.c7 = s(t.c7); a.c8 = s(t.c8); a.c9 = s(t.c9); a.c10 = s(t.c10);
  a.c100 = s(t.c100); a.c1000 = s(t.c1000); a.c104 = s(t.c104); a.c108 = s(t.c108); a.cz = s(t.cz);
  a.cn = s(t.cn); a.cp = s(t.cp); a.cmu = s(t.cmu); a.cad = s(t.cad); a.cdiv = s(t.cdiv);
  a.csous = s(t.csous); a.ce = s(t.ce); a.cplus = s(t.cplus); a.cmoins = s(t.cmoins); a.cfois = s(t.cfois);
  a.cpar = s(t.cpar);
}
// clang-format on

}  // namespace chartables

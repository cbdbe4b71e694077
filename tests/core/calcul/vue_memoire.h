/*
 * Implements each Vue override by storing its argument in a public field or by counting the call.
 * Tests can therefore set fields such as chinois_ and arabe_ directly, as if text had been typed,
 * and then read back affichage_, echo, messages and notes. Because the getters return the stored
 * texts, what the calculator writes is exactly what it reads back later.
 */
#pragma once
// A view held in memory for the rules alone: what they show, the focus they ask for, their
// messages and notes, in the order they come.

#include <QString>
#include <QStringList>
#include <vector>

#include "calcul/vue.h"
#include "texte/text.h"

class VueMemoire : public Vue {
 public:
  QString affichage() const override { return affichage_; }
  void setAffichage(const QString& texte) override { affichage_ = texte; }
  void setTailleAffichage(int taille) override { tailleAffichage = taille; }
  void setEcho(const QString& texte) override { echo = texte; }
  bool echoItalique() const override { return echoItalique_; }
  void setEchoItalique(bool italique) override { echoItalique_ = italique; }
  QString operateur() const override { return operateur_; }
  void setOperateur(const QString& texte) override { operateur_ = texte; }
  void setSymbole(const QString& texte) override { symbole = texte; }
  QString chinois() const override { return chinois_; }
  void setChinois(const QString& texte) override { chinois_ = texte; }
  QString arabe() const override { return arabe_; }
  void setArabe(const QString& texte) override { arabe_ = texte; }
  // This keeps texte::Len − debut − fin characters of the chosen field. For example, a 6-character
  // text with debut 1 and fin 2 keeps 3. Any Cible other than chinois trims the Arabic field.
  void rogner(Cible champ, int debut, int fin) override {
    QString& texte = champ == Cible::chinois ? chinois_ : arabe_;
    texte = texte::Mid(texte, debut + 1, texte::Len(texte) - debut - fin);
  }
  bool arabeItalique() const override { return arabeItalique_; }
  void setArabeItalique(bool italique) override { arabeItalique_ = italique; }
  void focus(Cible cible) override { focus_ = cible; }
  // Every message is kept in arrival order, duplicates included, so tests compare the whole
  // vector.
  void message(Message message) override { messages.push_back(message); }
  void montrerNote() override { ++notes; }
  bool bandeMontree() const override { return bandeOuverte; }
  // Only the latest tape text is kept, along with the length the calculator passed as definitive.
  void ecrireBande(const QString& texte, int longueurDefinitive) override {
    bande = texte;
    bandeDefinitive = longueurDefinitive;
  }
  void remonterBande() override { ++remontees; }
  // This does nothing; tests read the history from calc.historique instead.
  void historiqueChange() override {}

  QString affichage_, echo, operateur_, symbole, chinois_, arabe_, bande;
  // bandeOuverte starts false, so bandeMontree reports a closed tape unless a test sets it.
  bool echoItalique_ = false, arabeItalique_ = false, bandeOuverte = false;
  int tailleAffichage = 0, bandeDefinitive = 0, notes = 0, remontees = 0;
  Cible focus_ = Cible::aucune;
  std::vector<Message> messages;
};

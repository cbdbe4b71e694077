#pragma once
// The places of the main window that take key input or the keyboard focus.

// The calculator display and the two converter fields, Chinese (EFca) and Arabic (EFcr); aucune
// takes the focus from every control. The input routing (EtatApp::position) holds the codes of
// the three places, which keys and tests know by number.
enum class Cible { aucune = 0, affichage = 1, chinois = 2, arabe = 3 };

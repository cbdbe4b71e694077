#pragma once
// The places of the main window that take key input or the keyboard focus.

// The calculator display and the two converter fields, Chinese (EFca) and Arabic (EFcr); aucune
// takes the focus from every control. The calculator's input routing holds the codes of the
// three places, which keys and tests know by number; the reader and the writer ask their host
// for it.
enum class Cible { aucune = 0, affichage = 1, chinois = 2, arabe = 3 };

#pragma once
// The keypad as the window shows it: each key's control, place, font and handler, and the Arabic
// caption written under it. What a key types and does is the calculator's (calcul/clavier.h).

#include <QString>
#include <array>

class Fpr;

struct KeySpec {
  const char* name;
  // The key's Action handler.
  void (Fpr::*handler)();
  int left, top, width;
  const char* font;
  int textSize;
  bool lockLeft, lockTop, lockRight;
  // The Arabic caption under the key.
  const char* label;
  int labelLeft, labelTop, labelWidth, labelHeight;
  const char* labelText;
  int labelSize;
};

// In the order the keys are made.
const std::array<KeySpec, 22>& keypad();
const KeySpec* findKey(const QString& name);

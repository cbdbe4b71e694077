/*
 * One constant table describes the 22 keypad keys. Each row pairs a key's name and its Fpr handler
 * with numbers and flags, then with a caption's name, numbers and text. Rows are not in keypad
 * order, and caption names do not always follow the key's (BB104 goes with ST10000, BBe with ste).
 * keypad hands out the whole table, and findKey finds one row by key name.
 */
#include "mainwindow/keypad.h"

#include "mainwindow/Fpr.h"

namespace {

// clang-format off
const std::array<KeySpec, 22> keys = {{
    {"BBn", &Fpr::BBn_Action, 10, 84, 38, "HEI", 20, true, true, true, "STn", 10, 106, 36, 20, "(-)", 10},
    {"BB1000", &Fpr::BB1000_Action, 51, 166, 38, "Hei", 20, false, false, false, "ST1000", 51, 188, 36, 20, "1000", 10},
    {"BBe", &Fpr::BBe_Action, 192, 207, 79, "Hei", 20, false, false, false, "ste", 234, 229, 35, 19, "=", 0},
    {"BB4", &Fpr::BB4_Action, 133, 248, 38, "hei", 20, false, false, false, "ST4", 133, 270, 36, 20, "4", 10},
    {"BB9", &Fpr::BB9_Action, 92, 248, 38, "hei", 20, false, false, false, "ST9", 92, 270, 36, 20, "9", 10},
    {"BB108", &Fpr::BB108_Action, 51, 248, 38, "hei", 20, false, false, false, "ST108", 51, 270, 36, 20, "10\u2078", 10},
    {"BB3", &Fpr::BB3_Action, 133, 207, 38, "Hei", 20, false, false, false, "ST3", 133, 229, 36, 20, "3", 10},
    {"BB8", &Fpr::BB8_Action, 92, 207, 38, "Hei", 18, false, false, false, "ST8", 92, 229, 36, 20, "8", 10},
    {"BB104", &Fpr::BB104_Action, 51, 207, 38, "Hei", 20, false, false, false, "ST10000", 51, 229, 36, 20, "10\u2074", 10},
    {"BB2", &Fpr::BB2_Action, 133, 166, 38, "Hei", 20, false, false, false, "ST2", 133, 188, 36, 20, "2", 10},
    {"BB7", &Fpr::BB7_Action, 92, 166, 38, "Hei", 20, false, false, false, "ST7", 92, 188, 36, 20, "7", 10},
    {"BBsous", &Fpr::BBsous_Action, 233, 125, 38, "Hei", 20, false, false, false, "STsous", 233, 147, 35, 19, "-", 0},
    {"BBdiv", &Fpr::BBdiv_Action, 192, 125, 38, "Hei", 20, false, false, false, "STdiv", 191, 147, 36, 19, "\u00F7", 0},
    {"BB1", &Fpr::BB1_Action, 133, 125, 38, "Hei", 20, false, false, false, "ST1", 133, 147, 36, 20, "1", 10},
    {"BB6", &Fpr::BB6_Action, 92, 125, 38, "Hei", 20, false, false, false, "ST6", 92, 147, 36, 20, "6", 10},
    {"BB100", &Fpr::BB100_Action, 51, 125, 38, "Hei", 20, false, false, false, "ST100", 51, 147, 36, 20, "100", 10},
    {"BBp", &Fpr::BBp_Action, 10, 125, 38, "hei", 20, false, false, false, "STP", 10, 147, 36, 15, ".", 0},
    {"BBad", &Fpr::BBad_Action, 233, 84, 38, "Hei", 20, false, true, false, "STAd", 233, 106, 36, 19, "+", 0},
    {"BBmu", &Fpr::BBmu_Action, 192, 84, 38, "Hei", 20, false, false, false, "STmu", 192, 106, 35, 19, "x", 10},
    {"BBz", &Fpr::BBz_Action, 133, 84, 38, "HEI", 20, false, false, false, "ST0", 133, 106, 36, 20, "0", 10},
    {"BB5", &Fpr::BB5_Action, 92, 84, 38, "HEI", 20, false, false, false, "ST5", 92, 106, 36, 20, "5", 10},
    {"BB10", &Fpr::BB10_Action, 51, 84, 38, "HEI", 20, false, false, false, "ST10", 51, 106, 36, 20, "10", 10},
}};
// clang-format on

}  // namespace

// The table has static storage, so the returned reference stays valid for the life of the program.
const std::array<KeySpec, 22>& keypad() { return keys; }

// A linear scan of the 22 rows, comparing the name exactly and case-sensitively against key names
// only; a caption name such as "ST4" never matches. The first matching row is returned.
const KeySpec* findKey(const QString& name) {
  for (const KeySpec& key : keys) {
    if (name == QLatin1String(key.name)) return &key;
  }
  // An unknown name gives nullptr, which callers must check before use.
  return nullptr;
}

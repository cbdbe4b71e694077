// The application's menu commands: the character table items and their check marks, help on
// keys, the current screen, the Window items, about, preferences and the help documents.

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <optional>
#include <vector>

#include "app/Menu.h"
#include "calculator/fband.h"
#include "dialogs/FPreferences.h"
#include "dialogs/fapropos.h"
#include "support/app_fixture.h"
#include "support/temporary_bundle.h"

#include "strings/langues.h"

namespace {

// The four files differ only in their third and fourth arguments, which the tests below read back
// as bytes 2 and 3 (prefluesimplifie and preflueusuelle). The first two arguments stay false
// throughout.
const QByteArray simplifiedUsual = prefsBytes(false, false, true, true);
const QByteArray simplifiedFinancial = prefsBytes(false, false, true, false);
const QByteArray traditionalUsual = prefsBytes(false, false, false, true);
const QByteArray traditionalFinancial = prefsBytes(false, false, false, false);

// The expected check state of the character items: one script mark (simplified or traditional) and
// one notation mark (usual or financial).
struct Marks {
  bool simplified, traditional, usual, financial;
};

// Both simplified items must carry the same mark, whichever of them the language shows; `what`
// tags each failure with the case that produced it.
void expectMarks(const Marks& m, const std::string& what) {
  EXPECT_EQ(caracteresChinoissimplifié()->checked(), m.simplified) << what;
  EXPECT_EQ(caracteresChinoissimplifié1()->checked(), m.simplified) << what << ": both simplified items agree";
  EXPECT_EQ(caracteresChinoistraditionnel()->checked(), m.traditional) << what;
  EXPECT_EQ(caracteresnotationsusuelle()->checked(), m.usual) << what;
  EXPECT_EQ(caracteresnotationfinanciere()->checked(), m.financial) << what;
}

class MenuHandlersTest : public AppFixture {
 protected:
  // Reads a key's caption through fpr().key(), with no null check, so the key name must exist on
  // the calculator window.
  QString caption(const char* key) { return fpr().key(QString::fromLatin1(key))->caption(); }
  // Chooses a character item; the simplified item that the language hides (and so disables)
  // is run through its handler, as the other interface language would choose it.
  void choose(const QString& item) {
    // A visible item is chosen the way a user would choose it. The hidden simplified item cannot
    // be reached that way, so its handler is called directly, and queued events are then run
    // before the checks.
    if (menuItem(item)->visible()) return chooseMenu(item);
    if (item == QStringLiteral("caracteresChinoissimplifié1")) application().caracteresChinoissimplifié1_Action();
    if (item == QStringLiteral("caracteresChinoissimplifié")) application().caracteresChinoissimplifié_Action();
    processEvents();
  }
  // The keys that tell the four tables apart: one, two, ten thousand, minus.
  QString signature() { return caption("BB1") + caption("BB2") + caption("BB104") + caption("BBn"); }
  // The one window of that class is open and shown.
  template <class W>
  void expectShown() {
    // liveInstance returns null when no instance of W exists, so the assert stops the test before
    // the visibility check dereferences it.
    const W* window = application().liveInstance<W>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->visible());
  }
};

// Each case starts from one of the four saved tables and chooses an item from one group. The other
// group's mark stays as it was. For example, simplified usual followed by traditional gives
// traditional usual: keys "一二萬負", marks {false, true, true, false}.
TEST_F(MenuHandlersTest, EachCharacterItemAppliesTheTableThatTheOtherGroupsMarkCompletes) {
  struct Case {
    const char* what;
    QByteArray prefs;
    const char* item;
    const char* keys;  // BB1 BB2 BB104 BBn afterwards
    Marks marks;
  };
  const std::vector<Case> cases = {
      {"simplified usual, then traditional",
       simplifiedUsual,
       "caracteresChinoistraditionnel",
       "一二萬負",
       {false, true, true, false}},
      {"simplified usual, then financial",
       simplifiedUsual,
       "caracteresnotationfinanciere",
       "壹贰万负",
       {true, false, false, true}},
      {"simplified financial, then traditional",
       simplifiedFinancial,
       "caracteresChinoistraditionnel",
       "壹貳萬負",
       {false, true, false, true}},
      {"simplified financial, then usual",
       simplifiedFinancial,
       "caracteresnotationsusuelle",
       "一二万负",
       {true, false, true, false}},
      {"traditional usual, then financial",
       traditionalUsual,
       "caracteresnotationfinanciere",
       "壹貳萬負",
       {false, true, false, true}},
      {"traditional usual, then simplified",
       traditionalUsual,
       "caracteresChinoissimplifié",
       "一二万负",
       {true, false, true, false}},
      {"traditional financial, then the second simplified item",
       traditionalFinancial,
       "caracteresChinoissimplifié1",
       "壹贰万负",
       {true, false, false, true}},
      {"traditional financial, then usual",
       traditionalFinancial,
       "caracteresnotationsusuelle",
       "一二萬負",
       {false, true, true, false}},
  };
  // The first case starts the application and later cases restart it, so that each case begins
  // from the prefs file written just before it.
  bool started = false;
  for (const Case& c : cases) {
    writePrefs(c.prefs);
    started ? restart() : start();
    started = true;
    choose(QString::fromUtf8(c.item));
    EXPECT_EQ(signature(), QString::fromUtf8(c.keys)) << c.what;
    expectMarks(c.marks, c.what);
    // The choice holds for this run only: neither the flags nor the file change.
    EXPECT_EQ(readPrefs(), c.prefs) << c.what;
    // The flags read at start stay as they were, still matching bytes 2 and 3 of the file.
    EXPECT_EQ(application().prefluesimplifie, c.prefs.at(2) != 0) << c.what;
    EXPECT_EQ(application().preflueusuelle, c.prefs.at(3) != 0) << c.what;
  }
}

// Choosing the item already in force still rewrites the captions. BB1 is set to "x", and choosing
// usual while simplified usual is in force restores "一"; the same then happens to BB104 with the
// simplified item.
TEST_F(MenuHandlersTest, ChoosingTheItemInForceAppliesItsTableAgain) {
  start();
  fpr().key(QStringLiteral("BB1"))->setCaption(QStringLiteral("x"));
  chooseMenu(QStringLiteral("caracteresnotationsusuelle"));
  EXPECT_EQ(signature(), QStringLiteral("一二万负"));
  fpr().key(QStringLiteral("BB104"))->setCaption(QStringLiteral("x"));
  chooseMenu(QStringLiteral("caracteresChinoissimplifié"));
  EXPECT_EQ(signature(), QStringLiteral("一二万负"));
  expectMarks({true, false, true, false}, "unchanged");
}

// Pressing BB3, BB100 and BB5 writes a number on the display. Switching to traditional financial
// changes the keys (BB3 becomes "參") but not the text already shown.
TEST_F(MenuHandlersTest, AChangeOfTableLeavesWhatIsAlreadyWrittenAlone) {
  start();
  pressKeys({"BB3", "BB100", "BB5"});
  const QString display = displayText();
  ASSERT_FALSE(display.isEmpty());
  chooseMenu(QStringLiteral("caracteresChinoistraditionnel"));
  chooseMenu(QStringLiteral("caracteresnotationfinanciere"));
  EXPECT_EQ(displayText(), display);
  EXPECT_EQ(caption("BB3"), QStringLiteral("參"));
}

// atStart holds the marks expected right after start in that language, before any choice is made.
struct LanguageCase {
  const char* bcp47;
  const char* simplifiedItem;  // the simplified item the menu shows
  Marks atStart;
};

class CharacterItemsByLanguageTest : public AppFixture, public ::testing::WithParamInterface<LanguageCase> {};

// The language decides which simplified item is visible, and the start table. From there the same
// four choices walk through traditional usual, traditional financial, simplified financial and
// simplified usual.
TEST_P(CharacterItemsByLanguageTest, TheVisibleSimplifiedItemMarksBothAndUnmarksTraditional) {
  setLanguage(QString::fromLatin1(GetParam().bcp47));
  start();  // default characters: traditional in the traditional Chinese interface, else simplified
  expectMarks(GetParam().atStart, "at start");
  const QString simplifiedItem = QString::fromUtf8(GetParam().simplifiedItem);
  ASSERT_TRUE(menuItem(simplifiedItem)->visible());

  chooseMenu(QStringLiteral("caracteresChinoistraditionnel"));
  expectMarks({false, true, true, false}, "traditional");
  EXPECT_EQ(fpr().key(QStringLiteral("BB104"))->caption(), QStringLiteral("萬"));

  chooseMenu(QStringLiteral("caracteresnotationfinanciere"));
  expectMarks({false, true, false, true}, "traditional financial");
  EXPECT_EQ(fpr().key(QStringLiteral("BB2"))->caption(), QStringLiteral("貳"));

  // Coming from traditional financial, the simplified item keeps the financial notation: BB2
  // becomes "贰" and BB104 becomes "万".
  chooseMenu(simplifiedItem);
  expectMarks({true, false, false, true}, "simplified financial");
  EXPECT_EQ(fpr().key(QStringLiteral("BB2"))->caption(), QStringLiteral("贰"));
  EXPECT_EQ(fpr().key(QStringLiteral("BB104"))->caption(), QStringLiteral("万"));

  chooseMenu(QStringLiteral("caracteresnotationsusuelle"));
  expectMarks({true, false, true, false}, "simplified usual");
  EXPECT_EQ(fpr().key(QStringLiteral("BB2"))->caption(), QStringLiteral("二"));
}

// Only zh-TW starts in traditional and shows the second simplified item. The empty tag is expected
// to behave like fr and en. languageTestName turns each tag into the test's name suffix.
INSTANTIATE_TEST_SUITE_P(
    Languages, CharacterItemsByLanguageTest,
    ::testing::Values(LanguageCase{"zh-TW", "caracteresChinoissimplifié1", {false, true, true, false}},
                      LanguageCase{"zh-CN", "caracteresChinoissimplifié", {true, false, true, false}},
                      LanguageCase{"fr", "caracteresChinoissimplifié", {true, false, true, false}},
                      LanguageCase{"en", "caracteresChinoissimplifié", {true, false, true, false}},
                      LanguageCase{"", "caracteresChinoissimplifié", {true, false, true, false}}),
    [](const auto& info) { return languageTestName(info.param.bcp47); });

// The 22 caption labels that help on keys shows and hides as one group.
const char* const keyCaptions[] = {"ST0",   "ST1",  "ST10", "ST100", "ST1000", "ST10000", "ST108", "ST2",
                                   "ST3",   "ST4",  "ST5",  "ST6",   "ST7",    "ST8",     "ST9",   "STAd",
                                   "STdiv", "STmu", "STn",  "STP",   "STsous", "ste"};

// The item toggles all 22 labels and its own check mark together. ST10000 is expected to read
// "10⁴".
TEST_F(MenuHandlersTest, HelpOnKeysShowsTheTwentyTwoCaptionsThenHidesThem) {
  start();
  const QString keysBefore = signature();
  auto expectCaptions = [&](bool visible, const char* when) {
    for (const char* name : keyCaptions) {
      platform::StaticText* label = fpr().keyCaption(QString::fromLatin1(name));
      ASSERT_NE(label, nullptr) << name;
      EXPECT_EQ(label->visible(), visible) << name << " " << when;
    }
    EXPECT_EQ(AideAidesurtouches()->checked(), visible) << when;
  };
  expectCaptions(false, "at start");
  chooseMenu(QStringLiteral("AideAidesurtouches"));
  expectCaptions(true, "after the first choice");
  EXPECT_EQ(fpr().keyCaption(QStringLiteral("ST10000"))->text(), QStringLiteral("10⁴"));
  chooseMenu(QStringLiteral("AideAidesurtouches"));
  expectCaptions(false, "after the second choice");
  // Only the labels change, so the signature taken before the first choice must still match.
  EXPECT_EQ(signature(), keysBefore) << "the keys themselves stay as they are";
}

// The two labels and the item's check mark go from hidden to shown to hidden over two choices.
TEST_F(MenuHandlersTest, CurrentScreenShowsThenHidesTheArabicEchoAndItsOperator) {
  start();
  EXPECT_FALSE(fpr().StaticText11->visible());
  EXPECT_FALSE(fpr().StaticText13->visible());
  chooseMenu(QStringLiteral("AideAfficherlecranencours"));
  EXPECT_TRUE(fpr().StaticText11->visible());
  EXPECT_TRUE(fpr().StaticText13->visible());
  EXPECT_TRUE(AideAfficherlecranencours()->checked());
  chooseMenu(QStringLiteral("AideAfficherlecranencours"));
  EXPECT_FALSE(fpr().StaticText11->visible());
  EXPECT_FALSE(fpr().StaticText13->visible());
  EXPECT_FALSE(AideAfficherlecranencours()->checked());
}

// The converter triangle starts closed and the paper tape triangle open; each choice of its item
// flips just its own triangle.
TEST_F(MenuHandlersTest, TheWindowItemsFlipTheirTriangles) {
  start();
  ASSERT_FALSE(fpr().DisclosureTriangle1->value());
  ASSERT_TRUE(fpr().DisclosureTriangle2->value());
  chooseMenu(QStringLiteral("FenetreConvertisseur"));
  EXPECT_TRUE(fpr().DisclosureTriangle1->value());
  chooseMenu(QStringLiteral("FenetreConvertisseur"));
  EXPECT_FALSE(fpr().DisclosureTriangle1->value());
  chooseMenu(QStringLiteral("FenetreBandepapier"));
  EXPECT_FALSE(fpr().DisclosureTriangle2->value());
  chooseMenu(QStringLiteral("FenetreBandepapier"));
  EXPECT_TRUE(fpr().DisclosureTriangle2->value());
}

// For each converter field, the lost-focus callback records the triangle's value the first time
// focus leaves. That value must equal the value before the choice, which proves focus left before
// the converter changed state.
TEST_F(MenuHandlersTest, TheConverterItemTakesTheFocusAwayBeforeItFolds) {
  start();
  // The converter is unfolded first; the loop's choices then toggle it again for each field.
  chooseMenu(QStringLiteral("FenetreConvertisseur"));  // unfold
  for (platform::EditField* field : {fpr().EFca, fpr().EFcr}) {
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    std::optional<bool> valueWhenFocusLeft;
    field->connectLostFocus([&] {
      if (!valueWhenFocusLeft) valueWhenFocusLeft = fpr().DisclosureTriangle1->value();
    });
    const bool before = fpr().DisclosureTriangle1->value();
    chooseMenu(QStringLiteral("FenetreConvertisseur"));
    ASSERT_TRUE(valueWhenFocusLeft.has_value()) << field->name().toStdString();
    EXPECT_EQ(*valueWhenFocusLeft, before) << "the focus left " << field->name().toStdString() << " first";
    EXPECT_FALSE(field->hasFocus());
    // The callback captures loop locals by reference, so it is detached before they go out of
    // scope.
    field->connectLostFocus(nullptr);
  }
}

// A second choice must bring back the same instance. Counting live windows whose class name is
// "fapropos" proves that no second about box was built.
TEST_F(MenuHandlersTest, AboutShowsTheOneAboutBox) {
  start();
  chooseMenu(QStringLiteral("menuapropos"));
  fapropos* first = application().liveInstance<fapropos>();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->visible());
  chooseMenu(QStringLiteral("menuapropos"));
  EXPECT_EQ(application().liveInstance<fapropos>(), first);
  int count = 0;
  for (platform::Window* w : application().liveWindows()) count += w->className() == QLatin1String("fapropos");
  EXPECT_EQ(count, 1);
}

// The dialog exists only after the first choice. The second choice keeps the same instance
// visible, and an empty modalWindows list shows it was never run modally.
TEST_F(MenuHandlersTest, ThePreferencesItemShowsTheDialogAndLeavesItOpenWhenChosenAgain) {
  start();
  EXPECT_EQ(application().liveInstance<FPreferences>(), nullptr);
  chooseMenu(QStringLiteral("Preferences"));  // bound as "preferences": names match without regard to case
  FPreferences* dialog = application().liveInstance<FPreferences>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->visible());
  chooseMenu(QStringLiteral("Preferences"));
  EXPECT_EQ(application().liveInstance<FPreferences>(), dialog);
  EXPECT_TRUE(dialog->visible());
  EXPECT_TRUE(services().modalWindows.isEmpty()) << "made visible, not run modally";
}

// The one place that ties every bound item to its own handler: each item is chosen through the
// menu, from a start where its handler has something to change, and what it does first is
// checked, which an item bound to another handler, or to an empty one, would not do. The tests
// around this one follow each command further. What a handler returns goes nowhere visible, as
// nothing handles the command after it, so it is checked on the handler itself.
TEST_F(MenuHandlersTest, EachItemChosenThroughTheMenuDoesItsOwnCommand) {
  using Table = CharacterTable;
  // Holds one menu item, the language and table to start from, the check of what the item does
  // first, and the handler it must be bound to.
  struct Row {
    const char* item;
    const char* bcp47;  // a language whose menu shows the item
    Table table;        // in force before the choice
    std::function<void()> expectEffect;
    bool (App::*handler)();
  };
  // The keys that tell the tables apart, and the five character items' marks.
  auto keysAndMarks = [this](const char* keys, Marks marks) -> std::function<void()> {
    return [this, keys, marks] {
      EXPECT_EQ(signature(), QString::fromUtf8(keys));
      expectMarks(marks, keys);
    };
  };
  // Exactly one document must have been requested, with only its file name compared and no message
  // shown.
  auto document = [this](const char* fileName) -> std::function<void()> {
    return [this, fileName] {
      ASSERT_EQ(services().documents.size(), 1);
      EXPECT_EQ(QFileInfo(services().documents.first()).fileName(), QString::fromUtf8(fileName));
      EXPECT_TRUE(services().messages.isEmpty());
    };
  };
  // Each row starts in a table where its handler has something to change. For example, financial
  // starts from simplified usual, and usual starts from simplified financial.
  const std::vector<Row> rows = {
      {"AideAidesurtouches", "en", Table::SimplifiedUsual,
       [&] {
         for (const char* name : keyCaptions)
           EXPECT_TRUE(fpr().keyCaption(QString::fromLatin1(name))->visible()) << name;
         EXPECT_TRUE(AideAidesurtouches()->checked());
       },
       &App::AideAidesurtouches_Action},
      {"caracteresnotationfinanciere", "en", Table::SimplifiedUsual,
       keysAndMarks("壹贰万负", {true, false, false, true}), &App::caracteresnotationfinanciere_Action},
      {"caracteresnotationsusuelle", "en", Table::SimplifiedFinancial,
       keysAndMarks("一二万负", {true, false, true, false}), &App::caracteresnotationsusuelle_Action},
      {"caracteresChinoistraditionnel", "en", Table::SimplifiedUsual,
       keysAndMarks("一二萬負", {false, true, true, false}), &App::caracteresChinoistraditionnel_Action},
      {"caracteresChinoissimplifié", "en", Table::TraditionalUsual,
       keysAndMarks("一二万负", {true, false, true, false}), &App::caracteresChinoissimplifié_Action},
      {"AideAfficherlecranencours", "en", Table::SimplifiedUsual,
       [&] {
         EXPECT_TRUE(fpr().StaticText11->visible());
         EXPECT_TRUE(fpr().StaticText13->visible());
         EXPECT_TRUE(AideAfficherlecranencours()->checked());
       },
       &App::AideAfficherlecranencours_Action},
      {"FenetreBandepapier", "en", Table::SimplifiedUsual,
       [&] {
         expectShown<fband>();
         EXPECT_TRUE(menuItem(QStringLiteral("FenetreBandepapier"))->checked());
       },
       &App::FenetreBandepapier_Action},
      {"FenetreConvertisseur", "en", Table::SimplifiedUsual,
       [&] {
         EXPECT_TRUE(fpr().content()->rect().contains(fpr().EFca->widget()->geometry())) << "unfolded";
         EXPECT_TRUE(menuItem(QStringLiteral("FenetreConvertisseur"))->checked());
       },
       &App::FenetreConvertisseur_Action},
      {"menuapropos", "en", Table::SimplifiedUsual, [&] { expectShown<fapropos>(); }, &App::menuapropos_Action},
      // Only the traditional Chinese interface shows the second simplified item.
      {"caracteresChinoissimplifié1", "zh-TW", Table::TraditionalUsual,
       keysAndMarks("一二万负", {true, false, true, false}), &App::caracteresChinoissimplifié1_Action},
      {"aideregles", "en", Table::SimplifiedUsual, document("Rules of writing.html"), &App::aideregles_Action},
      {"aideaideacalcimandarix", "en", Table::SimplifiedUsual, document("Calcimandarix help.html"),
       &App::aideaideacalcimandarix_Action},
      // Bound as "preferences": names match without regard to case.
      {"Preferences", "en", Table::SimplifiedUsual, [&] { expectShown<FPreferences>(); }, &App::preferences_Action},
  };
  // The language is set before startInTable, so the menu is built with the item visible.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.item);
    setLanguage(QString::fromLatin1(row.bcp47));
    startInTable(row.table);
    chooseMenu(QString::fromUtf8(row.item));
    row.expectEffect();
    // Calling the handler directly checks its return value, false for every row. It also runs the
    // command a second time, and processEvents lets that settle before the next row.
    EXPECT_FALSE((application().*row.handler)());
    processEvents();
  }
}

// ---- Help documents ----

// The Textes folder of the bundle that the application runs from.
QString runningTextes(const RecordingServices& services) {
  // Takes the folder of the executable, adds "../Resources/Textes" and leaves it uncleaned:
  // "/b/A.app/Contents/MacOS/A" gives "/b/A.app/Contents/MacOS/../Resources/Textes". The tests
  // call QDir::cleanPath on both sides before comparing.
  return QFileInfo(services.executable).dir().filePath(QStringLiteral("../Resources/Textes"));
}

struct DocumentCase {
  const char* bcp47;  // "": the bundle holds no translation table
  const char* rules;
  const char* help;
};

class HelpDocumentsTest : public AppFixture, public ::testing::WithParamInterface<DocumentCase> {};

// Each language must open its rules and help from the running bundle, both files must exist there,
// and no message may be shown.
TEST_P(HelpDocumentsTest, EachLanguageOpensItsDocumentsFromTheBundle) {
  setLanguage(QString::fromLatin1(GetParam().bcp47));
  // The empty tag stands for a bundle without translation tables, so those are removed before
  // start.
  if (!*GetParam().bcp47) withoutTables();
  start();
  // Called directly because the Chinese interfaces hide the rules item.
  application().aideregles_Action();  // the item itself is hidden in the Chinese interfaces
  const QString rules =
      QDir::cleanPath(runningTextes(services()) + QLatin1Char('/') + QString::fromUtf8(GetParam().rules));
  ASSERT_EQ(services().documents.size(), 1);
  EXPECT_EQ(QDir::cleanPath(services().documents.first()), rules);
  EXPECT_TRUE(QFileInfo::exists(rules)) << rules.toStdString();
  EXPECT_TRUE(services().messages.isEmpty());

  // The list is cleared so the help request is the only entry checked next.
  services().documents.clear();
  chooseMenu(QStringLiteral("aideaideacalcimandarix"));
  const QString help =
      QDir::cleanPath(runningTextes(services()) + QLatin1Char('/') + QString::fromUtf8(GetParam().help));
  ASSERT_EQ(services().documents.size(), 1);
  EXPECT_EQ(QDir::cleanPath(services().documents.first()), help);
  EXPECT_TRUE(QFileInfo::exists(help)) << help.toStdString();
  EXPECT_TRUE(services().messages.isEmpty());
}

// The Chinese interfaces open the English rules document but their own help. German has neither,
// so both documents are the English ones.
INSTANTIATE_TEST_SUITE_P(Languages, HelpDocumentsTest,
                         ::testing::Values(DocumentCase{"fr", "Règles d'écriture.html", "Aide à Calcimandarix.html"},
                                           DocumentCase{"en", "Rules of writing.html", "Calcimandarix help.html"},
                                           DocumentCase{"zh-CN", "Rules of writing.html", "Calcimandarix 帮助.html"},
                                           DocumentCase{"zh-TW", "Rules of writing.html", "Calcimandarix 幫助.html"},
                                           // Without a help document of its own, the English one.
                                           DocumentCase{"de", "Rules of writing.html", "Calcimandarix help.html"},
                                           DocumentCase{"", "Rules of writing.html", "Calcimandarix help.html"}),
                         [](const auto& info) { return languageTestName(info.param.bcp47); });

// A bundle built with the French help's path passed to copyResources. The French interface is
// expected to open the English help from it, and to show no message.
TEST_F(MenuHandlersTest, ALanguageWhoseHelpIsMissingOpensTheEnglishHelp) {
  TemporaryBundle bundle;
  bundle.copyResources(QStringLiteral("Textes/Aide à Calcimandarix.html"));
  setExecutable(bundle.executable());
  setLanguage(QStringLiteral("fr"));
  start();
  chooseMenu(QStringLiteral("aideaideacalcimandarix"));
  EXPECT_EQ(services().documents, QStringList{bundle.resource(QStringLiteral("Textes/Calcimandarix help.html"))});
  EXPECT_TRUE(services().messages.isEmpty());
}

struct MissingCase {
  const char* bcp47;  // "": the bundle holds no translation table
  const char* rulesMessage;
  const char* helpMessage;
};

class MissingDocumentsTest : public AppFixture, public ::testing::WithParamInterface<MissingCase> {};

// The executable is switched to an empty bundle only after start, so both documents are looked up
// when chosen. Each request then yields one message in the interface language and opens nothing.
TEST_P(MissingDocumentsTest, AMissingDocumentIsReportedInTheInterfaceLanguage) {
  setLanguage(QString::fromLatin1(GetParam().bcp47));
  if (!*GetParam().bcp47) withoutTables();
  start();
  TemporaryBundle bundle;  // with an empty Resources folder
  services().executable = bundle.executable();
  // Called directly because the Chinese interfaces hide the rules item; the help item goes through
  // the menu.
  application().aideregles_Action();
  chooseMenu(QStringLiteral("aideaideacalcimandarix"));
  EXPECT_TRUE(services().documents.isEmpty());
  EXPECT_EQ(services().messages,
            (QStringList{QString::fromUtf8(GetParam().rulesMessage), QString::fromUtf8(GetParam().helpMessage)}));
}

// German has no messages of its own and gets the English ones.
INSTANTIATE_TEST_SUITE_P(
    Languages, MissingDocumentsTest,
    ::testing::Values(MissingCase{"fr", "Le document «\u00a0Règles d'écriture\u00a0» est introuvable.",
                                  "L'aide de Calcimandarix est introuvable."},
                      MissingCase{"en", "The \u201cRules of writing\u201d document cannot be found.",
                                  "Calcimandarix Help not found."},
                      MissingCase{"zh-CN", "找不到书写规则文档。", "找不到 Calcimandarix 帮助。"},
                      MissingCase{"zh-TW", "找不到書寫規則文件。", "找不到 Calcimandarix 說明。"},
                      MissingCase{"de", "The \u201cRules of writing\u201d document cannot be found.",
                                  "Calcimandarix Help not found."},
                      MissingCase{"", "langue", "Calcimandarix Help not found."}),
    [](const auto& info) { return languageTestName(info.param.bcp47); });

// The bundle's name is not fixed: both documents must come from the renamed bundle that is
// running.
TEST_F(MenuHandlersTest, DocumentsAreFoundInTheRunningBundleWhateverItsName) {
  TemporaryBundle renamed(QStringLiteral("Calcimandarix 2.app"));
  renamed.copyResources();
  setExecutable(renamed.executable());
  start();
  // A bundle named "Calcimandarix.app" beside it is not the one running.
  renamed.addDocument(QStringLiteral("Calcimandarix help.html"));
  chooseMenu(QStringLiteral("aideregles"));
  chooseMenu(QStringLiteral("aideaideacalcimandarix"));
  EXPECT_EQ(services().documents, (QStringList{renamed.resource(QStringLiteral("Textes/Rules of writing.html")),
                                               renamed.resource(QStringLiteral("Textes/Calcimandarix help.html"))}));
  EXPECT_TRUE(services().messages.isEmpty());
}

// On a desktop where nothing opens documents or links, each attempt is reported in the
// interface language; nothing is dropped silently.
TEST_F(MenuHandlersTest, ADocumentTheDesktopCannotOpenIsReported) {
  // Each case expects one recorded open attempt for the help document, and exactly one message
  // naming its file in the interface language.
  const struct {
    const char* bcp47;
    const char* expected;
  } cases[] = {
      {"en", "Nothing on this system can open “Calcimandarix help.html”."},
      {"fr", "Rien sur ce système ne peut ouvrir « Aide à Calcimandarix.html »."},
      {"zh-CN", "本系统上没有能打开“Calcimandarix 帮助.html”的程序。"},
      {"zh-TW", "本系統上沒有能打開「Calcimandarix 幫助.html」的程式。"},
  };
  // Start happens once; later languages restart, and desktopOpensNothing is set again after each
  // restart.
  bool started = false;
  for (const auto& c : cases) {
    setLanguage(QString::fromLatin1(c.bcp47));
    started ? restart() : start();
    started = true;
    services().desktopOpensNothing = true;
    chooseMenu(QStringLiteral("aideaideacalcimandarix"));
    EXPECT_EQ(services().documents.size(), 1) << c.bcp47;
    EXPECT_EQ(services().messages, QStringList{QString::fromUtf8(c.expected)}) << c.bcp47;
  }
}

}  // namespace

// A save of the preferences that fails, at the preferences dialog's OK and at the welcome
// window's close: a message box in the interface language, and the run goes on with the choice
// kept in the flags, nothing re-applied.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/Menu.h"
#include "dialogs/FPreferences.h"
#include "support/app_fixture.h"

namespace {

struct LanguageCase {
  const char* language;
  const char* message;  // %1: the file's path
};
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.language; }

const char* const english =
    "Your preferences could not be saved in “%1”.\rYour choice is kept while Calcimandarix runs, but will be lost "
    "when you quit.";

class PrefsReportTest : public AppFixture, public ::testing::WithParamInterface<LanguageCase> {
 protected:
  PrefsReportTest() { setLanguage(QString::fromLatin1(GetParam().language)); }
  // A folder in the file's place: no save can go there, even for root.
  void blockThePrefsFile() {
    QFile::remove(prefsPath());
    ASSERT_TRUE(QDir().mkpath(prefsPath()));
  }
  QStringList expectedMessages() const { return {QString::fromUtf8(GetParam().message).arg(prefsPath())}; }
  void pressInDialog(const char* name) { press(QString::fromLatin1(name), QStringLiteral("FPreferences")); }
};

TEST_P(PrefsReportTest, AtThePreferencesOk) {
  start();
  const QString fourBefore = fpr().key(QStringLiteral("BB4"))->caption();
  const bool simplifiedMarkBefore = caracteresChinoissimplifié()->checked();
  blockThePrefsFile();
  chooseMenu(QStringLiteral("Preferences"));
  for (const char* name : {"CBdefaut", "RBtraditionnel", "RBfinanciere", "RBafficherbienvenue", "PBOK"}) {
    pressInDialog(name);
  }
  EXPECT_EQ(services().messages, expectedMessages());
  EXPECT_EQ(application().liveInstance<FPreferences>(), nullptr) << "OK closes the dialog all the same";
  EXPECT_TRUE(QFileInfo(prefsPath()).isDir());

  // The choice holds in the flags for this run; the running calculator keeps its table.
  App& a = application();
  EXPECT_TRUE(a.preflueafficherbienvenue);
  EXPECT_FALSE(a.prefluedefaut);
  EXPECT_FALSE(a.prefluesimplifie);
  EXPECT_FALSE(a.preflueusuelle);
  EXPECT_EQ(fpr().key(QStringLiteral("BB4"))->caption(), fourBefore);
  EXPECT_EQ(caracteresChinoissimplifié()->checked(), simplifiedMarkBefore);
  pressKeys({"BB4"});
  EXPECT_EQ(displayText(), fourBefore);

  // The dialog opens again on that choice.
  chooseMenu(QStringLiteral("Preferences"));
  FPreferences* dialog = application().liveInstance<FPreferences>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->RBafficherbienvenue->value());
  EXPECT_FALSE(dialog->CBdefaut->value());
  EXPECT_TRUE(dialog->RBtraditionnel->value());
  EXPECT_TRUE(dialog->RBfinanciere->value());
  EXPECT_EQ(services().messages.size(), 1);
}

TEST_P(PrefsReportTest, AtTheWelcomeWindowsClose) {
  blockThePrefsFile();
  bool shown = false;
  onNextModal([&](platform::Window&) {
    shown = true;
    press(QStringLiteral("CheckBox1"), QStringLiteral("Fbienvenueavec"));
    press(QStringLiteral("PushButton2"), QStringLiteral("Fbienvenueavec"));
    // Told at the close, before the start goes on.
    EXPECT_EQ(services().messages, expectedMessages());
    EXPECT_TRUE(fpr().key(QStringLiteral("BB104"))->caption().isEmpty()) << "no table yet";
  });
  startWithPrefsAsTheyAre();
  EXPECT_TRUE(shown);
  EXPECT_EQ(services().messages.size(), 1);
  EXPECT_TRUE(QFileInfo(prefsPath()).isDir());

  // The start went on: the main window, its table, and the welcome window off for this run.
  EXPECT_TRUE(fpr().visible());
  EXPECT_FALSE(fpr().key(QStringLiteral("BB104"))->caption().isEmpty());
  EXPECT_FALSE(application().preflueafficherbienvenue);
  chooseMenu(QStringLiteral("Preferences"));
  FPreferences* dialog = application().liveInstance<FPreferences>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->RBnepasafficherbienvenue->value());
}

INSTANTIATE_TEST_SUITE_P(
    Languages, PrefsReportTest,
    ::testing::Values(
        LanguageCase{"en", english},
        LanguageCase{"fr",
                     "Vos préférences n’ont pas pu être enregistrées dans « %1 ».\rVotre choix reste en mémoire tant "
                     "que Calcimandarix est ouvert, mais il sera perdu lorsque vous le quitterez."},
        LanguageCase{"zh-CN",
                     "无法将偏好设置保存到“%1”。\r您的选择在 Calcimandarix 运行期间会一直保留，但退出后就会丢失。"},
        LanguageCase{"zh-TW",
                     "無法將偏好設定儲存到「%1」。\r您的選擇在 Calcimandarix 執行期間會一直保留，但結束後就會遺失。"},
        // A language without a table of ours reads the English one.
        LanguageCase{"de", english}),
    [](const auto& info) { return languageTestName(info.param.language); });

}  // namespace

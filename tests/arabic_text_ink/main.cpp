// Writes the ink of the main window's Arabic texts, as this process draws them under its own
// locale: the 22 key captions, the display's echo and its operator symbol. The key caption
// tests run it under several locales and compare.
// Usage: arabic_text_ink <interface language, "zh-CN"> <file to write>
// Each line of the file: the control's name, its text, its ink's width and height and amount,
// separated by tabs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTextStream>

#include "mainwindow/keypad.h"
#include "support/app_fixture.h"
#include "support/caption_ink.h"

namespace {

QString uiLanguage;
QString outputPath;

class ArabicTextInk : public AppFixture {
 protected:
  void write(QTextStream& out, const QString& name) {
    auto* label = control<platform::StaticText>(name);
    ASSERT_NE(label, nullptr);
    ASSERT_TRUE(label->widget()->isVisible()) << name.toStdString();
    const TextInk ink = paintedTextInk(*label->widget());
    out << name << '\t' << label->text() << '\t' << ink.box.width() << '\t' << ink.box.height() << '\t' << ink.amount
        << '\n';
  }
};

TEST_F(ArabicTextInk, Write) {
  setLanguage(uiLanguage);
  start();
  chooseMenu(QStringLiteral("AideAidesurtouches"));
  chooseMenu(QStringLiteral("AideAfficherlecranencours"));
  // -12.5 times: the echo and the operator symbol beside it.
  pressKeys({"BBn", "BB1", "BB10", "BB2", "BBp", "BB5", "BBmu"});
  QFile file(outputPath);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
  QTextStream out(&file);
  for (const KeySpec& key : keypad()) write(out, QString::fromLatin1(key.label));
  write(out, QStringLiteral("StaticText11"));
  write(out, QStringLiteral("StaticText13"));
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  if (argc != 3) {
    qCritical("Usage: arabic_text_ink <interface language> <file to write>");
    return 2;
  }
  uiLanguage = QString::fromLocal8Bit(argv[1]);
  outputPath = QString::fromLocal8Bit(argv[2]);
  return RUN_ALL_TESTS();
}

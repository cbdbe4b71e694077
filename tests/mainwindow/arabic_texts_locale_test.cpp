// The Arabic texts of the main window (the key captions, the display's echo and its operator
// symbol) read as well under a Chinese desktop, or any other, as under an English one: a
// desktop's language must not give their Latin characters a face that draws them thinner or
// smaller. Fontconfig settles the faces once a process, by the process's locale, so each locale
// is drawn by a process of its own.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <map>

#include "support/printers.h"

namespace {

struct Ink {
  QString text;
  int width = 0, height = 0;
  double amount = 0;
};

using Inks = std::map<QString, Ink>;

// The ink of each Arabic text, by control name, drawn under the locale with the interface in
// the language.
Inks inkUnder(const QString& locale, const QString& language) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("ink"));
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"LANGUAGE", "LC_CTYPE", "LC_MESSAGES", "FC_LANG"})
    environment.remove(QString::fromLatin1(name));
  environment.insert(QStringLiteral("LANG"), locale);
  environment.insert(QStringLiteral("LC_ALL"), locale);
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(QStringLiteral(ARABIC_TEXT_INK), {language, path});
  process.waitForFinished(-1);
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    ADD_FAILURE() << "drawing under " << locale.toStdString() << " failed:\n" << process.readAll().toStdString();
    return {};
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    ADD_FAILURE() << "no ink written under " << locale.toStdString();
    return {};
  }
  Inks inks;
  for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const QStringList fields = line.split(QLatin1Char('\t'));
    if (fields.size() != 5) {
      ADD_FAILURE() << "unreadable line " << line.toStdString();
      continue;
    }
    inks[fields[0]] = {fields[1], fields[2].toInt(), fields[3].toInt(), fields[4].toDouble()};
  }
  return inks;
}

TEST(ArabicTextsLocaleTest, EachTextReadsUnderEveryLocaleAsUnderAnEnglishOne) {
  const Inks english = inkUnder(QStringLiteral("en_US.UTF-8"), QStringLiteral("en"));
  ASSERT_EQ(english.size(), 24u);
  struct Case {
    const char* locale;
    const char* language;
  };
  for (const Case& c : {Case{"zh_CN.UTF-8", "zh-CN"}, Case{"zh_TW.UTF-8", "zh-TW"}, Case{"zh_CN.UTF-8", "en"},
                        Case{"en_US.UTF-8", "zh-TW"}, Case{"fr_FR.UTF-8", "fr"}}) {
    SCOPED_TRACE(std::string(c.locale) + ", interface " + c.language);
    const Inks inks = inkUnder(QString::fromLatin1(c.locale), QString::fromLatin1(c.language));
    ASSERT_EQ(inks.size(), english.size());
    for (const auto& [name, reference] : english) {
      SCOPED_TRACE(name.toStdString() + " \"" + reference.text.toStdString() + "\"");
      const Ink& ink = inks.at(name);
      ASSERT_EQ(ink.text, reference.text);
      // As wide and as tall to a pixel, and as much ink to a tenth: strokes as long and as thick.
      EXPECT_GE(ink.width, reference.width - 1) << "English draws it " << reference.width << " wide";
      EXPECT_GE(ink.height, reference.height - 1) << "English draws it " << reference.height << " tall";
      EXPECT_GE(ink.amount, 0.9 * reference.amount) << "English lays down " << reference.amount;
    }
  }
}

}  // namespace

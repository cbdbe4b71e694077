// Font names of the design: "Hei" in any case is a face with the Chinese characters, "System"
// the platform's UI font; size 0 is the one size the design's controls were made for.

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include "platform/platform_fixture.h"

namespace {

using platform::StaticText;
using platform_test::PlatformTest;
using platform_test::WindowA;

// Each fontOf call adds a new StaticText to the single WindowA instance. The counter gives the
// labels distinct names (ST1, ST2, …), so one test can call fontOf many times.
class FontsTest : public PlatformTest {
 protected:
  FontsTest() : window(app().instance<WindowA>()) {}
  QFont fontOf(const QString& family, int size) {
    auto* label = window.make<StaticText>(QStringLiteral("ST%1").arg(++made));
    label->setTextFont(family);
    label->setTextSize(size);
    // The font is read back from the widget, so the test sees what the name and size were turned
    // into.
    return label->widget()->font();
  }
  WindowA& window;
  int made = 0;
};

TEST_F(FontsTest, HeiInAnyCaseShowsTheChineseCharacters) {
  for (const char* name : {"Hei", "hei", "HEI"}) {
    const QFont font = fontOf(QString::fromLatin1(name), 20);
    const QFontMetrics metrics(font);
    for (char16_t c : {u'零', u'萬', u'万', u'〇', u'壹', u'億'}) {
      // The font's metrics must cover each of these characters.
      EXPECT_TRUE(metrics.inFont(QChar(c))) << name << " lacks U+" << std::hex << int(c);
    }
    // The size is in pixels: 20 gives a pixel size of 20.
    EXPECT_EQ(font.pixelSize(), 20) << name;
    // Every spelling resolves to the same family as "Hei".
    EXPECT_EQ(font.family(), fontOf(QStringLiteral("Hei"), 20).family()) << name;
  }
}

TEST_F(FontsTest, SystemIsTheApplicationsFaceAndSizeZeroOneSizeWhateverTheDesktopSets) {
  const QFont standard = QApplication::font();
  // A desktop whose font is another face, and large: "System" takes its face, and the design's
  // size 0 stays the size the controls fit.
  const QString shown = QFontInfo(fontOf(QStringLiteral("System"), 0)).family();
  QString face;
  for (const QString& family : QFontDatabase::families(QFontDatabase::Latin)) {
    // A face of its own (not an alias, not one of several foundries'), neither Chinese nor the
    // one "System" shows now.
    if (QFontInfo(QFont(family)).family() == family && !family.contains(QLatin1Char('[')) &&
        !QFontDatabase::writingSystems(family).contains(QFontDatabase::SimplifiedChinese) && family != shown) {
      face = family;
      break;
    }
  }
  ASSERT_FALSE(face.isEmpty()) << "a second Latin face";
  QFont large = standard;
  large.setFamilies({face});
  large.setPointSize(20);
  // The desktop font becomes another face at 20 points.
  QApplication::setFont(large);
  for (const char* name : {"System", "system", ""}) {
    const QFont font = fontOf(QString::fromLatin1(name), 0);
    EXPECT_EQ(QFontInfo(font).family(), face) << name;
    // Despite the 20-point desktop font, size 0 gives 12 pixels for every spelling of "System",
    // the empty name included.
    EXPECT_EQ(font.pixelSize(), 12) << name << ": size 0 is the platform's size";
  }
  // Size 0 gives 12 pixels for "hei" as well.
  EXPECT_EQ(fontOf(QStringLiteral("hei"), 0).pixelSize(), 12);
  // The standard font is restored before the sized check, so the two "System" fonts below are
  // compared under the same desktop font.
  QApplication::setFont(standard);
  const QFont sized = fontOf(QStringLiteral("System"), 15);
  EXPECT_EQ(sized.families(), fontOf(QStringLiteral("System"), 0).families());
  EXPECT_EQ(sized.pixelSize(), 15) << "sizes are pixels, as the design's coordinates are";
}

TEST_F(FontsTest, SystemDrawsChineseCharactersInTheHeiFace) {
  // Lays the text out on one line and lists the family of each glyph run, so any fallback faces Qt
  // picked show up too.
  const auto facesOf = [](const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun& run : layout.glyphRuns()) faces << run.rawFont().familyName();
    return faces;
  };
  const QString chinese = QStringLiteral("负十二点五");
  // "System" at size 0, which is 12 pixels, must draw the Chinese text with the same faces as
  // "Hei" at 12.
  EXPECT_EQ(facesOf(chinese, fontOf(QStringLiteral("System"), 0)), facesOf(chinese, fontOf(QStringLiteral("Hei"), 12)));
}

TEST_F(FontsTest, HeiAtSizeZeroShowsTheChineseCharacters) {
  EXPECT_TRUE(QFontMetrics(fontOf(QStringLiteral("hei"), 0)).inFont(QChar(u'零')));
}

TEST_F(FontsTest, StylesApply) {
  auto* label = window.make<StaticText>(QStringLiteral("styled"));
  label->setTextFont(QStringLiteral("System"));
  label->setBold(true);
  label->setItalic(true);
  label->setUnderline(true);
  const QFont font = label->widget()->font();
  EXPECT_TRUE(font.bold());
  EXPECT_TRUE(font.italic());
  EXPECT_TRUE(font.underline());
}

// Edit fields and bevel buttons resolve font names, sizes and styles the same way labels do.
TEST_F(FontsTest, FieldsAndButtonsTakeTheSameFaces) {
  auto* field = window.make<platform::EditField>(QStringLiteral("EF"));
  field->setTextFont(QStringLiteral("hei"));
  field->setTextSize(16);
  EXPECT_TRUE(QFontMetrics(field->widget()->font()).inFont(QChar(u'萬')));
  field->setItalic(true);
  EXPECT_TRUE(field->widget()->font().italic());
  auto* key = window.make<platform::BevelButton>(QStringLiteral("BB"));
  key->setTextFont(QStringLiteral("HEI"));
  key->setTextSize(20);
  EXPECT_TRUE(QFontMetrics(key->widget()->font()).inFont(QChar(u'億')));
}

}  // namespace

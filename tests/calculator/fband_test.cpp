// The paper tape window: its field that follows the window's size, the button that keeps to the
// bottom right corner, its language and menu. What the tape shows is in fband_tape_test.

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>

#include "calculator/calculator_fixture.h"
#include "calculator/fband.h"
#include "strings/langues.h"

namespace {

class TapeWindowTest : public CalculatorFixture {
 protected:
  fband& openTape() {
    press(QStringLiteral("DisclosureTriangle2"));
    fband* tape = application().liveInstance<fband>();
    EXPECT_NE(tape, nullptr);
    return *tape;
  }
  QString tapeText() { return application().liveInstance<fband>()->EditField1->text(); }
};

struct ResizeCase {
  int width;
  int height;
};

class ResizingTheTapeWindow : public TapeWindowTest, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(ResizingTheTapeWindow, KeepsTheFieldFillingItAndTheButtonInTheCorner) {
  fband& tape = openTape();
  const ResizeCase& c = GetParam();
  tape.widget()->resize(c.width, c.height);
  processEvents();
  ASSERT_EQ(tape.content()->width(), c.width);
  ASSERT_EQ(tape.content()->height(), c.height);

  const QRect field = tape.EditField1->widget()->geometry();
  EXPECT_EQ(field, QRect(0, 0, c.width, c.height - 21));
  const QRect button = tape.BevelButton1->widget()->geometry();
  EXPECT_EQ(button.size(), QSize(57, 15));
  EXPECT_EQ(c.width - (button.x() + button.width()), 16);
  EXPECT_EQ(c.height - (button.y() + button.height()), 3);
  EXPECT_EQ(tape.BevelButton1->left(), button.x());
  EXPECT_EQ(tape.BevelButton1->top(), button.y());
}

INSTANTIATE_TEST_SUITE_P(Sizes, ResizingTheTapeWindow,
                         ::testing::Values(ResizeCase{280, 296}, ResizeCase{420, 600}, ResizeCase{150, 150},
                                           ResizeCase{281, 297}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// ---- Where the tape window stands ----

class TapeWindowPlaceTest : public TapeWindowTest {
 protected:
  static QRect screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }
  QRect mainFrame() { return fpr().widget()->frameGeometry(); }
  QRect tapeFrame() { return application().liveInstance<fband>()->widget()->frameGeometry(); }
  // Moves the main window's frame so that its top left corner is at `at`, as a drag does.
  void moveMainWindow(const QPoint& at) {
    fpr().widget()->move(at);
    processEvents();
  }
  // Where the main window's frame is put: its distance from the screen's left or right edge, and
  // from its top or bottom edge (negative beyond it).
  struct MainPlace {
    int x;
    bool fromRight;
    int y;
    bool fromBottom;
  };
  void moveMainWindow(const MainPlace& p) {
    const QRect s = screen();
    const QSize main = mainFrame().size();
    moveMainWindow(QPoint{p.fromRight ? s.right() + 1 - p.x - main.width() : s.left() + p.x,
                          p.fromBottom ? s.bottom() + 1 - p.y - main.height() : s.top() + p.y});
  }
  // The tape lies wholly on the screen, covering none of the main window, beside it.
  void expectBesideOnTheScreen(const char* what) {
    expectOnTheScreen(what);
    const QRect tape = tapeFrame();
    const QRect main = mainFrame();
    using ::testing::PrintToString;
    EXPECT_FALSE(tape.intersects(main)) << what << ": " << PrintToString(tape) << " over " << PrintToString(main);
    EXPECT_TRUE(tape.left() > main.right() || tape.right() < main.left())
        << what << ": " << PrintToString(tape) << " not beside " << PrintToString(main);
  }
  void expectOnTheScreen(const char* what) {
    EXPECT_TRUE(screen().contains(tapeFrame())) << what << ": " << ::testing::PrintToString(tapeFrame());
  }
  // Where the tape's content stands, in the terms of the main window's Left, Top and Width.
  QPoint tapeAt() {
    const fband& tape = *application().liveInstance<fband>();
    return {tape.left(), tape.top()};
  }
  QPoint partsPlace() { return {fpr().left() + fpr().width() + 20, fpr().top()}; }
};

// At every edge of the screen the tape opens wholly on it: at its own place where that fits,
// otherwise beside the main window on the side with room. The menu item opens it as the
// triangle does.
TEST_F(TapeWindowPlaceTest, OpensWhollyOnTheScreenAtEachEdge) {
  enum class Where { PartsPlace, Left, Right, NoSideHasRoom };
  const struct {
    const char* what;
    MainPlace main;
    Where expected;
  } cases[] = {
      {"at the left edge", {0, false, 40, false}, Where::PartsPlace},
      {"at the top edge", {60, false, 0, false}, Where::PartsPlace},
      {"at the bottom edge", {60, false, 0, true}, Where::PartsPlace},
      {"5 px from the right edge", {5, true, 40, false}, Where::Left},
      {"in the top right corner", {0, true, 0, false}, Where::Left},
      {"in the bottom right corner", {0, true, 0, true}, Where::Left},
      {"200 px from the right edge", {200, true, 40, false}, Where::Left},
      {"where no side has room", {260, true, 40, false}, Where::NoSideHasRoom},
      {"partly below the bottom edge", {60, false, -150, true}, Where::Right},
      {"partly above the top edge", {60, false, -100, false}, Where::Right},
      {"partly beyond the right edge", {-100, true, 40, false}, Where::Left},
  };
  for (const bool byMenu : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (byMenu ? " (menu)" : " (triangle)"));
      moveMainWindow(c.main);
      if (byMenu) {
        chooseMenu(QStringLiteral("FenetreBandepapier"));
      } else {
        press(QStringLiteral("DisclosureTriangle2"));
      }
      ASSERT_NE(application().liveInstance<fband>(), nullptr);
      EXPECT_TRUE(menuItem(QStringLiteral("FenetreBandepapier"))->checked());
      if (c.expected == Where::NoSideHasRoom) {
        expectOnTheScreen(c.what);
      } else {
        expectBesideOnTheScreen(c.what);
      }
      switch (c.expected) {
        case Where::PartsPlace:
          EXPECT_EQ(tapeAt(), partsPlace());
          break;
        case Where::Left:
          EXPECT_LT(tapeFrame().right(), mainFrame().left());
          break;
        case Where::Right:
          EXPECT_GT(tapeFrame().left(), mainFrame().right());
          break;
        case Where::NoSideHasRoom:
          break;
      }
      press(QStringLiteral("DisclosureTriangle2"));
      ASSERT_EQ(application().liveInstance<fband>(), nullptr);
    }
  }
}

// The open tape follows the main window: at its own place while that fits, on the other side
// while it does not, and back again.
TEST_F(TapeWindowPlaceTest, KeepsItsPlaceBesideTheMainWindowWhenThatMoves) {
  moveMainWindow(QPoint(100, 60));
  openTape();
  ASSERT_EQ(tapeAt(), partsPlace());
  const struct {
    const char* what;
    MainPlace main;
    bool partsPlace;
  } moves[] = {
      {"down and left", {30, false, 150, false}, true},
      {"near the right edge", {5, true, 20, false}, false},
      {"to the bottom right corner", {0, true, 0, true}, false},
      {"back to the left", {10, false, 10, false}, true},
  };
  for (const auto& m : moves) {
    SCOPED_TRACE(m.what);
    moveMainWindow(m.main);
    expectBesideOnTheScreen(m.what);
    if (m.partsPlace) {
      EXPECT_EQ(tapeAt(), partsPlace());
    }
  }
  // A tape the user made larger keeps its size as it follows.
  application().liveInstance<fband>()->widget()->resize(300, 320);
  processEvents();
  moveMainWindow(QPoint(40, 30));
  EXPECT_EQ(tapeAt(), partsPlace());
  EXPECT_EQ(application().liveInstance<fband>()->widget()->size(), QSize(300, 320));
}

TEST_F(TapeWindowTest, TheWindowCannotBeMadeSmallerThanItsMinimum) {
  fband& tape = openTape();
  tape.widget()->resize(40, 40);
  processEvents();
  EXPECT_GE(tape.content()->width(), 150);
  EXPECT_GE(tape.content()->height(), 150);
}

TEST_F(TapeWindowTest, TheTapeCannotBeTypedInto) {
  frappe(QStringLiteral("十二"));
  fband& tape = openTape();
  const QString before = tapeText();
  QTest::mouseClick(static_cast<QPlainTextEdit*>(tape.EditField1->widget())->viewport(), Qt::LeftButton);
  QTest::keyClicks(tape.EditField1->widget(), QStringLiteral("abc"));
  QTest::keyClick(tape.EditField1->widget(), Qt::Key_Backspace);
  processEvents();
  EXPECT_EQ(tapeText(), before);
}

TEST_F(TapeWindowTest, SpeaksTheInterfaceLanguage) {
  setLanguage(QStringLiteral("fr"));
  restart();
  fband& tape = openTape();
  EXPECT_EQ(tape.title(), langues::lfbande());
  EXPECT_NE(tape.title(), QStringLiteral("Paper tape"));
  EXPECT_EQ(tape.BevelButton1->widget()->toolTip(), langues::lheffacerlabande());
  EXPECT_EQ(tape.BevelButton1->caption(), QStringLiteral("\u25C1\u25C1"));
}

TEST_F(TapeWindowTest, AnswersItsOwnMenuItemNameWhateverTheCase) {
  fband& tape = openTape();
  EXPECT_TRUE(tape.handleMenuItem(QStringLiteral("Untitled")));
  EXPECT_TRUE(tape.handleMenuItem(QStringLiteral("untitled")));
  EXPECT_FALSE(tape.handleMenuItem(QStringLiteral("FenetreBandepapier")));
}

}  // namespace

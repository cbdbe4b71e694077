// Windows: one instance per class, Close raised once, a new instance after a close, modal
// loops that return after Close, the keys of a dialog, quitting, and window sizes.

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "platform/placement.h"
#include "platform/platform_fixture.h"

namespace {

using platform::DisclosureTriangle;
using platform::EditField;
using platform::PushButton;
using platform::Window;
using platform_test::PlatformTest;
using platform_test::WindowA;
using platform_test::WindowB;
using platform_test::WindowC;
using platform_test::WindowD;

class WindowTest : public PlatformTest {};

TEST_F(WindowTest, EachClassHasOneInstance) {
  // liveInstance reports without building, while instance builds the window on first use and runs
  // its Open, which log().opens counts.
  EXPECT_EQ(app().liveInstance<WindowA>(), nullptr);
  WindowA& a = app().instance<WindowA>();
  EXPECT_EQ(&app().instance<WindowA>(), &a);
  EXPECT_EQ(app().liveInstance<WindowA>(), &a);
  EXPECT_EQ(WindowA::log().opens, 1);
  WindowB& b = app().instance<WindowB>();
  // Both are cast to the common base, so the addresses of two different classes can be compared.
  EXPECT_NE(static_cast<Window*>(&b), static_cast<Window*>(&a));
  EXPECT_EQ(WindowA::log().opens, 1);
  EXPECT_EQ(WindowB::log().opens, 1);
  EXPECT_TRUE(a.visible()) << "shown once it is opened";
}

TEST_F(WindowTest, CloseRaisesCloseOnceAndTheNextUseBuildsANewWindow) {
  WindowA& a = app().instance<WindowA>();
  // close() runs Close, hides the window and drops it from the registry, yet the reference a stays
  // usable for the checks that follow.
  a.close();
  EXPECT_EQ(WindowA::log().closes, 1);
  EXPECT_TRUE(a.isClosed());
  EXPECT_FALSE(a.visible());
  EXPECT_EQ(app().liveInstance<WindowA>(), nullptr);
  // A second close on the same object must not run Close again.
  a.close();
  EXPECT_EQ(WindowA::log().closes, 1) << "a closed window closes no more";
  // After the close, the getter builds a window again, and its Open runs a second time.
  WindowA& again = app().instance<WindowA>();
  EXPECT_FALSE(again.isClosed());
  EXPECT_EQ(WindowA::log().opens, 2) << "the new window's Open runs";
  again.close();
  EXPECT_EQ(WindowA::log().closes, 2);
  // Runs pending events, so anything the closes queued is handled inside the test.
  processEvents();
}

TEST_F(WindowTest, ClosingAWindowThatIsClosingDoesNothingMore) {
  struct Case {
    const char* what;
    std::function<void(Window&)> onClose;
  };
  // Each case re-enters the window from its own Close: by a direct close, by a close through the
  // getter, which must not build a new WindowA while the old one is closing, and by show, which
  // must not bring it back.
  const std::vector<Case> cases = {
      {"the Close handler closes it", [](Window& w) { w.close(); }},
      {"the Close handler closes it through the getter", [this](Window&) { app().instance<WindowA>().close(); }},
      {"the Close handler shows it", [](Window& w) { w.show(); }},
  };
  for (const Case& c : cases) {
    // Resetting the log clears the counts and the handler left by the previous case; that case's
    // window is closed, so the getter below builds a new one.
    WindowA::log() = {};
    WindowA::log().onClose = c.onClose;
    WindowA& a = app().instance<WindowA>();
    a.close();
    EXPECT_EQ(WindowA::log().closes, 1) << c.what;
    EXPECT_EQ(WindowA::log().opens, 1) << c.what << ": no new window is built while it closes";
    EXPECT_EQ(app().liveInstance<WindowA>(), nullptr) << c.what;
    EXPECT_FALSE(a.visible()) << c.what;
  }
}

TEST_F(WindowTest, ACloseHandlerThatSetsAValueWhichClosesTheWindowAgain) {
  // The tape window's way: its Close sets a triangle of another window, whose Action closes it.
  WindowB& b = app().instance<WindowB>();
  // The triangle is on WindowB, outside the window that closes.
  auto* triangle = b.make<DisclosureTriangle>(QStringLiteral("DT"));
  triangle->connectAction([this, triangle] {
    if (triangle->value()) app().instance<WindowA>().close();
  });
  // The chain is Close, then setValue(true), then the triangle's Action, then
  // instance<WindowA>().close(); the checks require it to end after one Close without building a
  // second window.
  WindowA::log().onClose = [triangle](Window&) { triangle->setValue(true); };
  app().instance<WindowA>().close();
  EXPECT_EQ(WindowA::log().closes, 1);
  EXPECT_EQ(WindowA::log().opens, 1);
  EXPECT_EQ(app().liveInstance<WindowA>(), nullptr);
}

TEST_F(WindowTest, TheCloseBoxReachesTheCloseEvent) {
  WindowA& a = app().instance<WindowA>();
  // Closing the Qt widget directly, as the close box does, must reach the same Close as
  // Window::close.
  a.widget()->close();
  EXPECT_EQ(WindowA::log().closes, 1);
  EXPECT_EQ(app().liveInstance<WindowA>(), nullptr);
  WindowB& b = app().instance<WindowB>();
  // A bare QCloseEvent sent to the widget takes the same route without QWidget::close.
  QCloseEvent event;
  QApplication::sendEvent(b.widget(), &event);
  EXPECT_EQ(WindowB::log().closes, 1);
  EXPECT_EQ(app().liveInstance<WindowB>(), nullptr);
  processEvents();
}

TEST_F(WindowTest, ShowModalReturnsAfterTheWindowClosedAndItsCloseRan) {
  QStringList order;
  // order records the sequence; the hook closes the window from inside the loop, and showModal
  // must return only after Close ran.
  WindowA::log().onClose = [&](Window&) { order << "Close"; };
  WindowA& a = app().instance<WindowA>();
  // The queued action runs once the modal window is up and its loop is running, and it is
  // consumed: modalActions is empty once showModal returns.
  services().onNextModal([&](Window& w) {
    order << "shown " + w.className();
    EXPECT_TRUE(w.inModalLoop());
    EXPECT_TRUE(w.visible());
    w.close();
  });
  a.showModal();
  order << "returned";
  // TestWindow1 is the class name WindowA reports.
  EXPECT_EQ(order, (QStringList{"shown TestWindow1", "Close", "returned"}));
  EXPECT_EQ(app().liveInstance<WindowA>(), nullptr);
  EXPECT_TRUE(services().modalActions.empty());
}

TEST_F(WindowTest, ShowModalEndsOnATimerToo) {
  WindowA& a = app().instance<WindowA>();
  services().onNextModal([&](Window& w) {
    // The window closes later, from the modal loop's own events.
    bool closedByTimer = false;
    // The timer's context is the window's widget, and it fires from events that qWait processes;
    // closedByTimer is polled every 5 ms until the close at 20 ms.
    QTimer::singleShot(20, w.widget(), [&] {
      closedByTimer = true;
      w.close();
    });
    while (!closedByTimer) QTest::qWait(5);
  });
  a.showModal();
  EXPECT_EQ(WindowA::log().closes, 1);
}

class DialogTest : public PlatformTest {
 protected:
  // A modal dialog with an OK button (the default) and a field.
  WindowA& makeDialog() {
    // onOpen is set before instance<WindowA>(), so the controls are built while the window opens;
    // it is cleared right after, so it runs for this window only.
    WindowA::log().onOpen = [this](Window& w) {
      w.setFrame(platform::Frame::MovableModal);
      // Built hidden, so callers bring it up themselves with show() or showModal().
      w.setVisibleAtCreation(false);
      ok = w.make<PushButton>(QStringLiteral("PB"));
      ok->setBounds(200, 150, 80, 24);
      ok->setCaption(QStringLiteral("OK"));
      // As the default button, ok is what Return and keypad Enter press in the cases below.
      ok->setDefault(true);
      // presses counts only OK's Action, which then closes the window passed to Open.
      ok->connectAction([this, &w] {
        ++presses;
        w.close();
      });
      field = w.make<EditField>(QStringLiteral("EF"));
      field->setBounds(10, 10, 200, 24);
    };
    WindowA& dialog = app().instance<WindowA>();
    WindowA::log().onOpen = nullptr;
    return dialog;
  }

 public:
  // Each makeDialog call sets these again, so they point into the latest dialog only.
  PushButton* ok = nullptr;
  EditField* field = nullptr;
  int presses = 0;
};

TEST_F(DialogTest, EveryWayOfEndingAModalWindowReachesItsClose) {
  struct Case {
    const char* what;
    std::function<void(DialogTest&, Window&)> end;
    int presses;
  };
  // Return, keypad Enter and Return in a single-line field press the default button once; Escape,
  // Escape in a field and the close box end the dialog without pressing it. Whatever the way,
  // Close must run once and no WindowA may be left live.
  const std::vector<Case> cases = {
      {"a click on OK", [](DialogTest& t, Window&) { clickControl(*t.ok); }, 1},
      {"Return", [](DialogTest&, Window& w) { QTest::keyClick(w.widget(), Qt::Key_Return); }, 1},
      {"Enter on the keypad",
       [](DialogTest&, Window& w) { QTest::keyClick(w.widget(), Qt::Key_Enter, Qt::KeypadModifier); }, 1},
      {"Return in a one-line field",
       [](DialogTest& t, Window&) {
         t.field->setFocus();
         QTest::keyClick(t.field->widget(), Qt::Key_Return);
       },
       1},
      {"Escape", [](DialogTest&, Window& w) { QTest::keyClick(w.widget(), Qt::Key_Escape); }, 0},
      {"Escape in a field",
       [](DialogTest& t, Window&) {
         t.field->setFocus();
         QTest::keyClick(t.field->widget(), Qt::Key_Escape);
       },
       0},
      {"the close box", [](DialogTest&, Window& w) { w.widget()->close(); }, 0},
  };
  for (const Case& c : cases) {
    // The log and presses are reset and a new dialog is built, because the previous case left its
    // dialog closed.
    WindowA::log() = {};
    presses = 0;
    WindowA& dialog = makeDialog();
    services().onNextModal([this, &c](Window& w) { c.end(*this, w); });
    dialog.showModal();
    EXPECT_EQ(WindowA::log().closes, 1) << c.what;
    EXPECT_EQ(presses, c.presses) << c.what;
    EXPECT_EQ(app().liveInstance<WindowA>(), nullptr) << c.what;
  }
}

TEST_F(DialogTest, EscapePressesTheCancelButton) {
  struct Case {
    const char* what;
    bool visible, enabled;
    int cancels, closes;
  };
  // A visible, enabled cancel button takes Escape, and its Action closes the dialog. With a
  // disabled one, Escape does nothing and the dialog stays open. A hidden one counts as no cancel
  // button, so Escape closes the dialog without pressing it.
  const std::vector<Case> cases = {
      {"a cancel button", true, true, 1, 1},
      {"a disabled cancel button", true, false, 0, 0},
      {"a hidden cancel button, as none", false, true, 0, 1},
  };
  for (const Case& c : cases) {
    WindowA::log() = {};
    presses = 0;
    WindowA& dialog = makeDialog();
    int cancels = 0;
    // The cancel button is added after makeDialog, while the dialog is still hidden.
    auto* cancel = dialog.make<PushButton>(QStringLiteral("PBcancel"));
    cancel->setBounds(110, 150, 80, 24);
    cancel->setCancel(true);
    cancel->setVisible(c.visible);
    cancel->setEnabled(c.enabled);
    cancel->connectAction([&cancels, &dialog] {
      ++cancels;
      dialog.close();
    });
    // Shown without a modal loop, so the key is sent directly and the test goes on at once.
    dialog.show();
    QTest::keyClick(dialog.widget(), Qt::Key_Escape);
    EXPECT_EQ(cancels, c.cancels) << c.what;
    EXPECT_EQ(WindowA::log().closes, c.closes) << c.what;
    EXPECT_EQ(presses, 0) << c.what << ": the default button is left alone";
    // The disabled case leaves the dialog open; closing it here lets the next case build a new
    // one.
    if (app().liveInstance<WindowA>() != nullptr) dialog.close();
  }
}

TEST_F(DialogTest, ReturnInAMultilineFieldAddsALine) {
  WindowA& dialog = makeDialog();
  dialog.show();
  // Multiline is set after the dialog is shown; from then on Return types a line break into the
  // field instead of pressing OK.
  field->setMultiline(true);
  field->setFocus();
  QTest::keyClick(field->widget(), Qt::Key_Return);
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(field->text(), QStringLiteral("\n"));
  dialog.close();
}

TEST_F(DialogTest, ADisabledDefaultButtonIsNotPressed) {
  WindowA& dialog = makeDialog();
  dialog.show();
  // With ok disabled, Return presses nothing, and the dialog stays open until the explicit close
  // below.
  ok->setEnabled(false);
  QTest::keyClick(dialog.widget(), Qt::Key_Return);
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(WindowA::log().closes, 0);
  dialog.close();
}

TEST_F(WindowTest, EscapeLeavesADocumentWindowOpen) {
  WindowA& a = app().instance<WindowA>();
  // This WindowA is built without the dialog's Open, so no MovableModal frame is set, and Escape
  // must not close it.
  QTest::keyClick(a.widget(), Qt::Key_Escape);
  EXPECT_EQ(WindowA::log().closes, 0);
}

TEST_F(WindowTest, AWindowWhoseHandlerIsRunningOutlivesAModalWindowShownFromIt) {
  // A button's handler closes its own window, then shows another modally; when the modal loop
  // returns, the handler's window and button still exist until the handler is done.
  WindowA& a = app().instance<WindowA>();
  auto* button = a.make<PushButton>(QStringLiteral("PB"));
  button->setBounds(10, 10, 80, 24);
  // QPointer becomes null when the widget is destroyed; this is how the handler tells whether its
  // button outlived the modal loop and the events processed after it.
  QPointer<QWidget> buttonWidget = button->widget();
  bool aliveAfterModal = false;
  QString captionAfterModal;
  button->setCaption(QStringLiteral("Go"));
  button->connectAction([&, button] {
    // a is closed first, from inside its own button's handler.
    a.close();
    services().onNextModal([](Window& w) { w.close(); });
    // showModal runs a nested loop while the handler is still on the stack.
    app().instance<WindowB>().showModal();
    processEvents();
    aliveAfterModal = !buttonWidget.isNull();
    // The caption is read through the button object, so the control is checked as well as its
    // widget.
    if (aliveAfterModal) captionAfterModal = button->caption();
  });
  clickControl(*button);
  EXPECT_TRUE(aliveAfterModal);
  EXPECT_EQ(captionAfterModal, QStringLiteral("Go"));
  EXPECT_EQ(WindowB::log().closes, 1);
}

TEST_F(WindowTest, AModalWindowClosedByAPostedEventStaysUntilItsLoopReturns) {
  WindowA& a = app().instance<WindowA>();
  services().onNextModal([](Window& w) {
    // Close from a queued call that the modal loop runs, then let it run more events.
    QMetaObject::invokeMethod(
        w.widget(), [&w] { w.close(); }, Qt::QueuedConnection);
    QTest::qWait(10);
  });
  a.showModal();
  EXPECT_EQ(WindowA::log().closes, 1);
  processEvents();
}

TEST_F(WindowTest, QuitRaisesNoCloseEvent) {
  app().instance<WindowA>();
  WindowB& b = app().instance<WindowB>();
  // B is hidden before the quit, so a hidden window is covered as well as a shown one.
  b.setVisible(false);
  // quit(3) marks the quit as requested with exit code 3; endApplication then ends the app, and no
  // Close runs for either window.
  app().quit(3);
  EXPECT_TRUE(app().quitRequested());
  EXPECT_EQ(app().exitCode(), 3);
  endApplication();
  EXPECT_EQ(WindowA::log().closes, 0);
  EXPECT_EQ(WindowB::log().closes, 0);
}

TEST_F(WindowTest, QuitEndsAModalLoopWithoutClosingTheWindow) {
  WindowA& a = app().instance<WindowA>();
  // Quitting from inside the modal loop makes showModal return, yet WindowA's Close does not run,
  // then or at the end.
  services().onNextModal([this](Window&) { app().quit(); });
  a.showModal();
  EXPECT_EQ(WindowA::log().closes, 0);
  endApplication();
  EXPECT_EQ(WindowA::log().closes, 0);
}

TEST_F(WindowTest, AQuitWithoutARunningLoopLeavesLaterEventLoopsWorking) {
  app().quit();
  QEventLoop loop;
  // exec returns 7 only if the loop ran until the timer's exit(7), so the earlier quit left no
  // stop pending for this loop.
  QTimer::singleShot(10, &loop, [&loop] { loop.exit(7); });
  EXPECT_EQ(loop.exec(), 7);
}

class WindowSizeTest : public PlatformTest {};

TEST_F(WindowSizeTest, AFixedWindowTakesTheHeightSetByCodeWhateverItsBounds) {
  WindowA& a = app().instance<WindowA>();
  // Code sets 281x296 and then bounds whose minimum height, 345, lies above it; the window keeps
  // 296, so bounds set afterwards do not clamp a size set by code.
  a.setSize(281, 296);
  a.setMinSize(244, 345);
  a.setMaxSize(863, 345);
  processEvents();
  EXPECT_EQ(a.content()->height(), 296);
  EXPECT_EQ(a.content()->width(), 281);
  // The first 392 is set while the maximum is still 345, and 296 while the minimum is 345; only
  // the last 392 falls inside the bounds when it is set.
  for (int height : {392, 296, 392}) {
    a.setHeight(height);
    if (height == 392) a.setMaxHeight(392);
    processEvents();
    EXPECT_EQ(a.height(), height);
    EXPECT_EQ(a.content()->height(), height);
    EXPECT_EQ(a.widget()->height(), height) << "the window has no menu bar here";
    EXPECT_EQ(a.content()->width(), 281);
  }
  EXPECT_EQ(a.minHeight(), 345) << "the bounds are kept as set";
}

TEST_F(WindowSizeTest, AFixedWindowHiddenThenShownKeepsItsHeight) {
  // Every size is set while the window is hidden; its first show must keep the last height set,
  // 392.
  WindowA::log().onOpen = [](Window& w) { w.setVisibleAtCreation(false); };
  WindowA& a = app().instance<WindowA>();
  a.setSize(281, 296);
  a.setMinSize(244, 345);
  a.setHeight(392);
  a.show();
  processEvents();
  EXPECT_EQ(a.content()->height(), 392);
}

class LocksTest : public PlatformTest {
 protected:
  LocksTest() {
    // This Open runs during instance<WindowB>() below, building a resizable 280x275 floating
    // window with four controls whose locks differ.
    WindowB::log().onOpen = [this](Window& w) {
      w.setFrame(platform::Frame::Floating);
      w.setResizable(true);
      w.setSize(280, 275);
      w.setMinSize(100, 100);
      stretched = w.make<EditField>(QStringLiteral("EF"));
      stretched->setBounds(0, 0, 280, 275);
      stretched->setLocks(true, true, true, true);
      corner = w.make<PushButton>(QStringLiteral("PB"));
      corner->setBounds(200, 240, 70, 25);
      // The expected rectangles read the four lock flags as left, top, right, bottom. Locked right
      // and bottom only, this button keeps its distance of 10 to both edges (280-200-70 and
      // 275-240-25).
      corner->setLocks(false, false, true, true);
      topLeft = w.make<PushButton>(QStringLiteral("TL"));
      topLeft->setBounds(10, 10, 50, 20);
      topLeft->setLocks(true, true, false, false);
      rightOnly = w.make<PushButton>(QStringLiteral("RO"));
      rightOnly->setBounds(100, 100, 50, 20);
      // Locked left and right, this button widens with the window instead of moving.
      rightOnly->setLocks(true, true, true, false);
    };
    window = &app().instance<WindowB>();
    processEvents();
  }
  // rectOf gives the control's own record of its bounds, which the test compares alongside the
  // widget's geometry.
  static QRect rectOf(platform::Control& c) { return {c.left(), c.top(), c.width(), c.height()}; }

  WindowB* window = nullptr;
  EditField* stretched = nullptr;
  PushButton* corner = nullptr;
  PushButton* topLeft = nullptr;
  PushButton* rightOnly = nullptr;
};

TEST_F(LocksTest, LockedControlsFollowTheWindowsSize) {
  struct Case {
    const char* what;
    std::function<void(Window&)> resize;
  };
  // A resize by the user through the widget and a resize by code must move the controls alike.
  const std::vector<Case> cases = {
      {"the user resizes it", [](Window& w) { w.widget()->resize(380, 375); }},
      {"code sets its size", [](Window& w) { w.setSize(380, 375); }},
  };
  for (const Case& c : cases) {
    c.resize(*window);
    processEvents();
    EXPECT_EQ(window->width(), 380) << c.what;
    EXPECT_EQ(window->height(), 375) << c.what;
    EXPECT_EQ(rectOf(*stretched), QRect(0, 0, 380, 375)) << c.what;
    EXPECT_EQ(stretched->widget()->geometry(), QRect(0, 0, 380, 375)) << c.what;
    // The window grows by 100 on each axis, so the corner's left is 380-10-70 = 300 and its top is
    // 375-10-25 = 340.
    EXPECT_EQ(rectOf(*corner), QRect(300, 340, 70, 25)) << c.what << ": same distance to the right and bottom";
    EXPECT_EQ(corner->widget()->geometry(), QRect(300, 340, 70, 25)) << c.what;
    EXPECT_EQ(rectOf(*topLeft), QRect(10, 10, 50, 20)) << c.what;
    // The width grows by the same 100, from 50 to 150, with the left edge fixed.
    EXPECT_EQ(rectOf(*rightOnly), QRect(100, 100, 150, 20)) << c.what;
    // Shrinking back must restore the original rectangles, and the next case starts from 280x275.
    window->setSize(280, 275);
    processEvents();
    EXPECT_EQ(rectOf(*stretched), QRect(0, 0, 280, 275)) << c.what << ": and back";
    EXPECT_EQ(rectOf(*corner), QRect(200, 240, 70, 25)) << c.what;
  }
}

TEST_F(LocksTest, LocksDoNothingInAFixedWindow) {
  // WindowC is not made resizable, and its locked button stays at top 150 when the height grows
  // from 200 to 300, where keeping its bottom distance of 30 would have put it at 250.
  WindowC::log().onOpen = [](Window& w) {
    w.setSize(200, 200);
    auto* locked = w.make<PushButton>(QStringLiteral("PB"));
    locked->setBounds(100, 150, 50, 20);
    locked->setLocks(false, false, true, true);
  };
  WindowC& fixed = app().instance<WindowC>();
  fixed.setHeight(300);
  processEvents();
  EXPECT_EQ(fixed.findControl(QStringLiteral("PB"))->top(), 150);
  EXPECT_EQ(fixed.findControl(QStringLiteral("PB"))->widget()->geometry().top(), 150);
}

class PlacementTest : public PlatformTest {
 protected:
  // Centres of rectangles of even size differ by the rounding of one pixel.
  static bool centredOn(const QRect& window, const QRect& area) {
    // center() rounds each coordinate, so the check allows one pixel on each axis.
    const QPoint d = window.center() - area.center();
    return std::abs(d.x()) <= 1 && std::abs(d.y()) <= 1;
  }
};

// A note comes up beside the document window the user last worked in, covering none of it,
// each time it is shown, also after that window moved.
TEST_F(PlacementTest, ANoteGoesBesideItsParentEachTimeItIsShown) {
  WindowA& parent = app().instance<WindowA>();
  // The parent is placed and shown first, and the note is placed relative to it.
  parent.widget()->move(40, 30);
  parent.show();
  processEvents();

  // Placements are design properties, set before the window is first shown.
  WindowB::log().onOpen = [](Window& w) {
    w.setSize(100, 60);
    w.setFrame(platform::Frame::Floating);
    w.setPlacement(platform::Placement::ParentWindow);
  };
  WindowB& note = app().instance<WindowB>();
  for (const QPoint& parentAt : {QPoint(40, 30), QPoint(200, 150)}) {
    parent.widget()->move(parentAt);
    // Hiding before each show makes it a fresh showing, so the note is placed again after the
    // parent moved.
    note.setVisible(false);
    note.show();
    const QRect beside = note.widget()->frameGeometry();
    const QRect main = parent.widget()->frameGeometry();
    EXPECT_FALSE(beside.intersects(main)) << parentAt.x();
    EXPECT_GT(beside.left(), main.right()) << "to its right, where the screen has room";
    EXPECT_EQ(beside.bottom(), main.bottom()) << "level with its bottom";
  }
}

TEST(PlaceBesideTest, TakesTheFirstSideWithRoomOnTheScreen) {
  const QRect screen(0, 0, 800, 600);
  // The gap is 8 pixels: in the first case the parent's right edge is 280, so x = 289, and its
  // bottom is 419, so the top is 419-101 = 318.
  const QSize note(349, 102);
  struct Case {
    const char* what;
    QRect parent;
    QRect area;
    QPoint expected;
  };
  // Preference runs right, left (519-8-349 = 162), below (420+8 = 428), then above (160-8-102 =
  // 50). A place that overflows slides back onto the area, as 600-349 = 251 does. When no side
  // fits, the right-hand place is slid in to 800-349 = 451, with top 579-101 = 478. With no
  // screen, the right-hand place stands unclamped at 299, 328.
  const std::vector<Case> cases = {
      {"right, level with the bottom", {0, 0, 281, 420}, screen, {289, 318}},
      {"left at the screen's right edge", {519, 0, 281, 420}, screen, {162, 318}},
      {"below when neither side has room", {260, 0, 281, 420}, screen, {260, 428}},
      {"above when nothing else has room", {260, 160, 281, 420}, screen, {260, 50}},
      {"beside, slid up onto the screen", {0, 0, 281, 60}, screen, {289, 0}},
      {"below, slid left onto the screen", {300, 0, 300, 400}, {0, 0, 600, 600}, {251, 408}},
      {"into the screen when no side has room", {200, 100, 400, 480}, screen, {451, 478}},
      {"to the right when there is no screen", {10, 10, 281, 420}, QRect(), {299, 328}},
  };
  for (const Case& c : cases) {
    const QRect place = platform::placeBeside(c.parent, note, c.area);
    EXPECT_EQ(place.topLeft(), c.expected) << c.what;
    EXPECT_EQ(place.size(), note) << c.what;
    // A null area means no screen, so containment is checked only when there is one.
    if (!c.area.isNull()) {
      EXPECT_TRUE(c.area.contains(place)) << c.what;
    }
  }
}

TEST(PlaceAtOrBesideTest, KeepsTheWantedPlaceOnlyWhereItFits) {
  const QRect screen(0, 0, 800, 600);
  const QRect parent(400, 100, 281, 320);
  const QSize size(280, 296);
  struct Case {
    const char* what;
    QPoint wanted;
    QRect area;
    QPoint expected;
  };
  // The wanted rectangle is kept while it lies wholly in the area, edges included: 520+280 = 800
  // and 304+296 = 600. One pixel more on either axis moves it beside the parent. Its right side
  // has no room (400+281+8+280 > 800), so it goes left to 400-8-280 = 112, level with the bottom
  // at 419-295 = 124. A null area keeps any wanted place.
  const std::vector<Case> cases = {
      {"wholly on the screen", {100, 50}, screen, {100, 50}},
      {"touching its edges", {520, 304}, screen, {520, 304}},
      {"a pixel beyond its right edge", {521, 100}, screen, {112, 124}},
      {"a pixel beyond its bottom edge", {100, 305}, screen, {112, 124}},
      {"anywhere when there is no screen", {2000, -50}, QRect(), {2000, -50}},
  };
  for (const Case& c : cases) {
    const QRect place = platform::placeAtOrBeside(QRect(c.wanted, size), parent, c.area);
    EXPECT_EQ(place, QRect(c.expected, size)) << c.what;
  }
}

// Where no desktop keeps the order, a modal window stays in front of the windows shown or
// raised while it is up, and a window shown modally from it comes in front of it; for a
// desktop, it is the transient of the document window the user worked in last.
TEST_F(PlacementTest, AModalWindowStaysInFrontOfTheOthersWhileItIsUp) {
  WindowA& document = app().instance<WindowA>();
  processEvents();
  // ASSERT, so the order checks below, which take this window as the parent, are skipped if
  // another window is the last active document.
  ASSERT_EQ(app().lastActiveDocument(), &document);
  using Order = std::vector<Window*>;
  bool sawInner = false;
  services().onNextModal([&](Window& outer) {
    // The outer modal window is made transient for the document window.
    EXPECT_EQ(outer.widget()->windowHandle()->transientParent(), document.widget()->windowHandle());
    EXPECT_EQ(app().windowsFrontToBack(), (Order{&outer, &document}));
    // Showing the document while the modal window is up leaves it behind the modal window.
    document.show();
    EXPECT_EQ(app().windowsFrontToBack(), (Order{&outer, &document}));
    // A window built while the modal window is up comes in between the modal window and the
    // document.
    WindowC& other = app().instance<WindowC>();
    EXPECT_EQ(app().windowsFrontToBack(), (Order{&outer, &other, &document}));
    services().onNextModal([&](Window& inner) {
      sawInner = true;
      EXPECT_EQ(app().windowsFrontToBack(), (Order{&inner, &outer, &other, &document}));
      // Inside the nested modal window, showing the document moves it in front of other, but still
      // behind both modal windows.
      document.show();
      EXPECT_EQ(app().windowsFrontToBack(), (Order{&inner, &outer, &document, &other}));
      inner.close();
    });
    app().instance<WindowD>().showModal();
    outer.close();
  });
  // B and D are built hidden, and showModal brings them up.
  const auto builtHidden = [](Window& w) { w.setVisibleAtCreation(false); };
  WindowB::log().onOpen = builtHidden;
  WindowD::log().onOpen = builtHidden;
  app().instance<WindowB>().showModal();
  EXPECT_TRUE(sawInner);
  // Once both modal windows are closed, the document is in front, with WindowC, which still
  // exists, behind it.
  EXPECT_EQ(app().windowsFrontToBack(), (Order{&document, app().liveInstance<WindowC>()}));
}

TEST_F(PlacementTest, AWindowOnTheMainScreenIsCentredThereOnItsFirstShowing) {
  WindowC::log().onOpen = [](Window& w) { w.setPlacement(platform::Placement::MainScreen); };
  WindowC& about = app().instance<WindowC>();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // The frame must be centred within one pixel on the primary screen's available geometry.
  EXPECT_TRUE(centredOn(about.widget()->frameGeometry(), screen));
  // A window the user moved afterwards stays where it was put.
  about.widget()->move(5, 5);
  // Hiding and showing again must not centre it a second time.
  about.setVisible(false);
  about.show();
  EXPECT_EQ(about.widget()->pos(), QPoint(5, 5));
}

}  // namespace

/*
 * Drives one App per test. The test first sets the language, executable, preferences and scripted
 * modal actions. createApp then builds RecordingServices from them, hands them to a new App, and
 * the App is started with the event loop pumped after each step. The preferences live in a
 * temporary folder. Two flags record whether the test wrote the file or removed it, and the
 * default bytes are written only when neither happened. Modal actions scripted while no services
 * exist, or left unused at a restart, wait in a deque for the next services.
 */
#include "support/app_fixture.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QInputMethodEvent>
#include <QMenu>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "numerals/fouimais.h"
#include "platform/window.h"
#include "texte/text.h"

// One byte per flag, 1 or 0, in argument order: prefsBytes(false, true, true, true) gives 00 01 01
// 01, the bytes writeDefaultPrefs writes.
QByteArray prefsBytes(bool welcome, bool defaut, bool simplified, bool usual) {
  QByteArray bytes;
  for (bool b : {welcome, defaut, simplified, usual}) bytes.append(b ? '\x01' : '\x00');
  return bytes;
}

std::string languageTestName(const char* bcp47) {
  // An empty tag becomes "none". Hyphens are then dropped, so "zh-CN" gives "zhCN", since gtest
  // parameter names allow only letters, digits and underscores.
  std::string name = bcp47[0] ? bcp47 : "none";
  std::erase(name, '-');
  return name;
}

AppFixture::AppFixture() { EXPECT_TRUE(prefsDir_.isValid()); }

AppFixture::~AppFixture() {
  // The App ends here and its deferred deletions run, before the temporary preferences folder and
  // the other members are destroyed.
  app_.reset();
  processEvents();
}

void AppFixture::setLanguage(const QString& bcp47) { language_ = bcp47; }

void AppFixture::setExecutable(const QString& path) { executable_ = path; }

void AppFixture::withoutTables() {
  // Kept as a member so the copied bundle outlives the App that runs from it.
  bundleWithoutTables_ = std::make_unique<TemporaryBundle>();
  bundleWithoutTables_->copyResources(QStringLiteral("translations"));
  setExecutable(bundleWithoutTables_->executable());
}

void AppFixture::onNextModal(std::function<void(platform::Window&)> action) {
  // Before createApp no services exist, so the action waits in the deque.
  if (services_) {
    services_->onNextModal(std::move(action));
  } else {
    pendingModalActions_.push_back(std::move(action));
  }
}

QString AppFixture::prefsPath() const { return prefsDir_.filePath(QStringLiteral("Calcimandarix prefs")); }

void AppFixture::writePrefs(const QByteArray& bytes) {
  QFile file(prefsPath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
  // Marks the file as the test's own, so start() and run() leave it, and cancels an earlier choice
  // of no file.
  prefsWritten_ = true;
  noPrefs_ = false;
}

QByteArray AppFixture::readPrefs() const {
  QFile file(prefsPath());
  // A missing or unreadable file reads as empty bytes.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

void AppFixture::createApp() {
  auto services = std::make_unique<RecordingServices>();
  // A plain pointer is kept because the unique_ptr moves into the App below; it is valid only
  // while app_ lives.
  services_ = services.get();
  // An empty language gives an empty list, so no UI language is reported.
  services_->languages = language_.isEmpty() ? QStringList() : QStringList{language_};
  services_->prefsFolder = prefsDir_.path();
  services_->executable = executable_;
  // Waiting actions go to the services oldest first.
  while (!pendingModalActions_.empty()) {
    services_->onNextModal(std::move(pendingModalActions_.front()));
    pendingModalActions_.pop_front();
  }
  app_ = std::make_unique<App>(std::move(services));
}

void AppFixture::writeDefaultPrefs() {
  // Skipped when the test wrote its own file or asked for none.
  if (!prefsWritten_ && !noPrefs_) writePrefs(prefsBytes(false, true, true, true));
}

void AppFixture::start() {
  writeDefaultPrefs();
  createApp();
  app_->start();
  processEvents();
}

int AppFixture::run() {
  writeDefaultPrefs();
  createApp();
  // No events are pumped here; the App's own loop runs until it ends.
  return app_->run();
}

void AppFixture::startWithoutPrefs() {
  QFile::remove(prefsPath());
  startWithPrefsAsTheyAre();
}

void AppFixture::startWithPrefsAsTheyAre() {
  // Keeps start() and run() from later writing default bytes over whatever the test left in place.
  noPrefs_ = true;
  prefsWritten_ = false;
  createApp();
  app_->start();
  processEvents();
}

void AppFixture::startInTable(CharacterTable table) {
  // Welcome and default characters off, and the table's two flags set. The file is written before
  // the App is (re)built, so that App reads it.
  writePrefs(prefsBytes(false, false, isSimplified(table), isUsual(table)));
  app_ ? restart() : start();
}

void AppFixture::restart() {
  // What was scripted for a modal window and not used yet applies to the next run.
  if (services_) {
    // Moved out now, because the services die with the App at the reset below.
    for (auto& action : services_->modalActions) pendingModalActions_.push_back(std::move(action));
    services_->modalActions.clear();
  }
  app_.reset();
  // The old App's deferred deletions run before the new App is built.
  processEvents();
  createApp();
  app_->start();
  processEvents();
}

Fpr& AppFixture::fpr() { return Fpr::get(); }

platform::Window* AppFixture::window(const QString& className) const {
  for (platform::Window* live : app_->liveWindows()) {
    // The first live window of that class wins; nullptr when none matches.
    if (live->className() == className) return live;
  }
  return nullptr;
}

platform::Control* AppFixture::find(const QString& name, const QString& windowClass) const {
  platform::Window* w = window(windowClass);
  return w ? w->findControl(name) : nullptr;
}

void AppFixture::press(const QString& name, const QString& windowClass) {
  platform::Control* target = find(name, windowClass);
  ASSERT_NE(target, nullptr) << "no control " << name.toStdString() << " in " << windowClass.toStdString();
  QTest::mouseClick(target->widget(), Qt::LeftButton, Qt::NoModifier, pressPoint(*target));
  processEvents();
}

QPoint AppFixture::pressPoint(const platform::Control& control) {
  QWidget* widget = control.widget();
  QStyle::SubElement indicator;
  if (qobject_cast<QCheckBox*>(widget)) {
    indicator = QStyle::SE_CheckBoxIndicator;
  } else if (qobject_cast<QRadioButton*>(widget)) {
    indicator = QStyle::SE_RadioButtonIndicator;
  } else {
    // Buttons, keys and other controls are clicked at their middle.
    return widget->rect().center();
  }
  QStyleOptionButton option;
  option.initFrom(widget);
  // The style reports where it draws the check box's box or the radio button's circle, and its
  // centre is used.
  return widget->style()->subElementRect(indicator, &option, widget).center();
}

void AppFixture::pressKeys(std::initializer_list<const char*> names) {
  for (const char* name : names) press(QString::fromLatin1(name));
}

void AppFixture::click(const QString& name, const QString& windowClass, int x, int y) {
  platform::Control* target = find(name, windowClass);
  ASSERT_NE(target, nullptr) << "no control " << name.toStdString() << " in " << windowClass.toStdString();
  QWidget* widget = target->widget();
  // A scroll area receives mouse events on its viewport, so x and y are in the viewport's
  // coordinates.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) widget = area->viewport();
  // A negative x means the middle and y is ignored: click("EFca") with the defaults -1, -1 hits
  // the centre.
  const QPoint at = x < 0 ? widget->rect().center() : QPoint(x, y);
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
  processEvents();
}

void AppFixture::type(const QString& text, const QString& fieldName, const QString& windowClass) {
  QWidget* field = nullptr;
  if (!fieldName.isEmpty()) {
    platform::Control* target = find(fieldName, windowClass);
    ASSERT_NE(target, nullptr) << "no control " << fieldName.toStdString() << " in " << windowClass.toStdString();
    field = target->widget();
  }
  // Walking code points sends a character beyond the BMP as one key and not as two surrogates.
  for (char32_t cp : texte::CodePoints(text)) {
    const QString one = QString::fromUcs4(&cp, 1);
    // A key that moves the focus sends the next one elsewhere, as on a real keyboard.
    QWidget* widget = field ? field : QApplication::focusWidget();
    ASSERT_NE(widget, nullptr) << "no widget has the focus for " << one.toStdString();
    // QTest::keyClicks turns a character into Latin-1, so the others go as a key with its text.
    if (cp < 0x80) {
      QTest::keyClicks(widget, one);
    } else {
      QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, one, Qt::NoModifier);
    }
    // Pumped after each character, so a focus change takes effect before the next one.
    processEvents();
  }
}

void AppFixture::commit(const QString& fieldName, const QString& text) {
  platform::Control* target = find(fieldName);
  ASSERT_NE(target, nullptr);
  // A preedit, then an event with no preedit that carries the commit string, as an input method
  // ends a composition.
  QInputMethodEvent preedit(text, {});
  QApplication::sendEvent(target->widget(), &preedit);
  QInputMethodEvent commitEvent;
  commitEvent.setCommitString(text);
  QApplication::sendEvent(target->widget(), &commitEvent);
  processEvents();
}

void AppFixture::paste(const QString& text) {
  QApplication::clipboard()->setText(text);
  // Goes through the menu, so the application's own paste handling and item enabling run.
  chooseMenu(QStringLiteral("EditPaste"));
}

platform::MenuItem* AppFixture::menuItem(const QString& itemName) const { return app_->menuBar()->lookup(itemName); }

void AppFixture::chooseMenu(const QString& itemName) {
  platform::MenuItem* item = menuItem(itemName);
  ASSERT_NE(item, nullptr) << "no menu item " << itemName.toStdString();
  // Opening the menu sets which items are enabled, as a click into the menu bar does.
  if (item->parent() && item->parent()->menu()) emit item->parent()->menu()->aboutToShow();
  // Triggering a disabled action would do nothing, so the test stops and names the item.
  ASSERT_TRUE(item->action()->isEnabled()) << itemName.toStdString() << " is disabled";
  item->action()->trigger();
  processEvents();
}

QString AppFixture::displayText() { return fpr().StaticText1->text(); }
QString AppFixture::echoText() { return fpr().StaticText11->text(); }
QString AppFixture::operatorText() { return fpr().STopera->text(); }
QString AppFixture::chineseField() { return fpr().EFca->text(); }
QString AppFixture::arabicField() { return fpr().EFcr->text(); }

bool AppFixture::noteShown() const {
  // False before any start, and when the note exists but is hidden.
  const fouimais* note = app_ ? app_->liveInstance<fouimais>() : nullptr;
  return note != nullptr && note->visible();
}

void AppFixture::processEvents() {
  // Three passes also run events posted while earlier ones were handled.
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

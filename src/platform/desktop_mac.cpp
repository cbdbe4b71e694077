/*
 * Carries out the desktop functions on macOS through Qt's desktop services, the open command, the
 * home folder and the system locale.
 */
#include <QDesktopServices>
#include <QDir>
#include <QLocale>
#include <QProcess>

#include "platform/desktop.h"

namespace platform {

void openWithDesktop(const QUrl& target, QObject& owner, std::function<void()> failed) {
  (void)owner;
  // openUrl reports failure at once, so failed runs inside this call and owner's lifetime plays no
  // part.
  if (!QDesktopServices::openUrl(target) && failed) failed();
}

void openDesktopLanguageSettings(std::function<void()> failed) {
  // Started detached, the settings window runs on after the application ends.
  const bool started = QProcess::startDetached(
      QStringLiteral("open"), {QStringLiteral("x-apple.systempreferences:com.apple.Localization-Settings")});
  if (!started && failed) failed();
}

QString desktopPreferencesFolder() { return QDir::homePath() + QStringLiteral("/Library/Preferences"); }

QStringList desktopUiLanguages() { return QLocale::system().uiLanguages(); }

// The system's UI face draws Latin text in the same face whatever the language.
QString desktopLatinFamily(const QString& family) { return family; }

}  // namespace platform

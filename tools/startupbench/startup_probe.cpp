// The application started as its executable starts it, quitting at the first idle moment once
// the main window has been drawn on the opened application: the start-up the benchmark
// measures beside the bare floors.

#include <QString>
#include <QWidget>

#include "app/App.h"
#include "app/launch.h"
#include "quit_when_idle.h"

int main(int argc, char* argv[]) {
  Launch launch(argc, argv);
  const App& application = launch.application();
  QuitWhenIdle timing([&application](const QWidget& painted) {
    return application.opened() && painted.window()->objectName() == QLatin1String("Fpr");
  });
  return launch.run();
}

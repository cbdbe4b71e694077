#pragma once
// The application as the desktop starts it: Qt's application object under the program's name,
// then the application on Qt's services. The executable runs it as it is; the start-up
// benchmark runs the same, with a watcher of its own beside it.

#include <QApplication>
#include <memory>

class App;

class Launch {
 public:
  // Qt's application object keeps argc: it must outlive the launch.
  Launch(int& argc, char* argv[]);
  ~Launch();

  App& application() { return *application_; }
  // Runs the application to its end; returns the exit code.
  int run();

 private:
  QApplication qtApplication_;
  std::unique_ptr<App> application_;
};

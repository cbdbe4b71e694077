/*
 * Builds and names Qt's application object, then creates the application on Qt services; run hands
 * control to it.
 */
#include "app/launch.h"

#include "app/App.h"
#include "platform/services.h"

Launch::Launch(int& argc, char* argv[]) : qtApplication_(argc, argv) {
  QApplication::setApplicationName(QStringLiteral("Calcimandarix"));
  application_ = std::make_unique<App>(std::make_unique<platform::QtServices>());
}

Launch::~Launch() = default;

int Launch::run() { return application_->run(); }

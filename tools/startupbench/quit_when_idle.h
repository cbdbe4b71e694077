#pragma once
// For a program the start-up benchmark starts: at the first moment its event loop waits for
// input once a widget it watches has been drawn, it writes the idle report (idle_report.h) and
// quits.

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <functional>

#include "idle_report.h"

class QuitWhenIdle : public QObject {
 public:
  // Watches every widget that `watched` accepts when it is painted.
  explicit QuitWhenIdle(std::function<bool(const QWidget&)> watched) : watched_(std::move(watched)) {
    QCoreApplication::instance()->installEventFilter(this);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] { idle(); });
  }
  // Watches the window and its widgets.
  explicit QuitWhenIdle(const QWidget& window)
      : QuitWhenIdle([&window](const QWidget& painted) { return painted.window() == &window; }) {}

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint && !drawn_) {
      const auto* widget = qobject_cast<const QWidget*>(object);
      drawn_ = widget && watched_(*widget);
    }
    return false;
  }

 private:
  void idle() {
    if (!drawn_ || done_) return;
    done_ = true;
    printIdleReport();
    QCoreApplication::exit(0);
  }

  std::function<bool(const QWidget&)> watched_;
  bool drawn_ = false;
  bool done_ = false;
};

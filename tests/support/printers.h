#pragma once
// QString in test messages: the text and its code points, since 〇, 零 and ○ look alike; and
// places and rectangles of windows and controls.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << "\" [";
  bool first = true;
  for (char32_t cp : text.toUcs4()) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%sU+%04X", first ? "" : " ", static_cast<unsigned>(cp));
    *os << buffer;
    first = false;
  }
  *os << ']';
}

// Rectangles as left, top, width × height.
inline void PrintTo(const QRect& r, std::ostream* os) {
  *os << r.left() << ", " << r.top() << ", " << r.width() << " x " << r.height();
}
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << p.x() << ", " << p.y(); }
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << " x " << s.height(); }
QT_END_NAMESPACE

#include "support/caption_ink.h"

#include <QAbstractButton>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {

// The pixels where the two pictures differ, in device pixels.
QRect differingPixels(const QImage& a, const QImage& b) {
  QRect differ;
  for (int y = 0; y < a.height() && y < b.height(); ++y) {
    for (int x = 0; x < a.width() && x < b.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) differ |= QRect(x, y, 1, 1);
    }
  }
  return differ;
}

}  // namespace

QRect paintedCaption(QAbstractButton& button) {
  const QString caption = button.text();
  if (caption.isEmpty()) return {};
  const QImage with = button.grab().toImage();
  button.setText(QString());
  const QImage without = button.grab().toImage();
  button.setText(caption);
  const QRect pixels = differingPixels(with, without);
  // grab() paints at the screen's pixel ratio.
  const qreal ratio = with.devicePixelRatio();
  if (ratio == 1) return pixels;
  return QRectF(QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio).toAlignedRect();
}

QSize uncutCaptionSize(QAbstractButton& button) {
  // Grown by an even number of pixels, the button keeps its caption at the same fraction of a
  // pixel from its middle and its left edge, so the caption paints the same pixels, uncut.
  const QSize size = button.size();
  const int room = 2 * (button.fontMetrics().horizontalAdvance(button.text()) + button.fontMetrics().height());
  button.resize(size + QSize(room, room));
  const bool grown = button.size() == size + QSize(room, room);
  const QSize uncut = paintedCaption(button).size();
  button.resize(size);
  return grown ? uncut : QSize();
}

TextInk paintedTextInk(QWidget& widget) {
  QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  // Without the window's background, each pixel's opacity is how much of it the text covers.
  widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  TextInk ink;
  QRect half;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int cover = qAlpha(image.pixel(x, y));
      ink.amount += cover / 255.0;
      if (cover >= 128) half |= QRect(x, y, 1, 1);
    }
  }
  ink.box = half.size();
  return ink;
}

#pragma once
// Where a button's caption shows, read from the button as its style paints it, and how much of
// it shows when nothing cuts it, so that a test can tell a caption shown whole from one cut off;
// and how much ink a label's text lays down, so that a test can tell a text that reads from a
// faint one.

#include <QRect>
#include <QSize>

class QAbstractButton;
class QWidget;

// The pixels that the caption paints, in the button's coordinates: where the button painted
// with its caption differs from the button painted without it. Empty without a caption.
QRect paintedCaption(QAbstractButton& button);

// The size of the caption's pixels when nothing cuts it: the same button, painted with room to
// spare on every side.
QSize uncutCaptionSize(QAbstractButton& button);

// The ink of a text as a widget paints it, alone on a clear ground: the box of the pixels that
// it covers at least half, and its amount in pixels of full cover (its strokes' length times
// their thickness).
struct TextInk {
  QSize box;
  double amount = 0;
};

TextInk paintedTextInk(QWidget& widget);

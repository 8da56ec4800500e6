#pragma once
class QColor;
class QWidget;

// Gives a top-level window's native surface a background colour of its own, so that the
// display server fills it from the moment it maps, before the toolkit's first paint (on X11
// a window without one shows black until then). Elsewhere it does nothing.
void setNativeBackground(QWidget &window, const QColor &colour);

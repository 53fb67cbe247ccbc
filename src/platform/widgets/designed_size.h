#pragma once
// Windows laid out with a designed size: the design's pixels hold for the
// design's font only, so a window is never made smaller than its controls
// need at the font it shows.

#include <QSize>

class QWidget;

namespace platform {

// Call once window's layout holds all its controls: the window never
// becomes smaller than least nor than its layout needs, and opens at
// designed, widened or heightened where the layout needs more.
void SetDesignedSize(QWidget& window, QSize least, QSize designed);

}  // namespace platform

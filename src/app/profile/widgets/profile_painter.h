#pragma once
// Paints a list of profile shapes with QPainter, on the window, a printer
// page or an image alike.

#include <QColor>
#include <vector>

#include "app/profile/profile_shapes.h"

class QPainter;

namespace app {

struct TProfileColors {
  QColor Foreground;  // lines, the wall and the text
  QColor Background;
};

// Uses the painter's current font for the text.
void PaintProfileShapes(QPainter& painter, const std::vector<TProfileShape>& shapes, const TProfileColors& colors);

}  // namespace app

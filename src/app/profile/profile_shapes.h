#pragma once
// The wall profile as a list of shapes in device pixels, in the order they
// are painted: the background (screen only), the soil layers with their
// labels when the options generate the earth pressure or the p-y curves
// (as the project would be saved: the modes are derived, not read), the wall,
// the ground lines, the restraint marks, the p-y arrows, the springs and
// the top view. The window and the printer paint the same list; the page
// variant spreads the drawing over the page with heavier pens.

#include <string>
#include <vector>

#include "app/profile/profile_geometry.h"

class TProgramData;
class TProjectTables;

namespace app {

enum class TProfileTarget { Screen, Page };

struct TProfileSurface {
  TProfileTarget Target = TProfileTarget::Screen;
  int Width = 0;  // the client area or the printable page, in pixels
  int Height = 0;
};

struct TProfileShape {
  enum Kind {
    Background,  // fill the rectangle Points[0]..Points[1] with the background colour
    Line,        // Points[0] to Points[1]
    Wall,        // a polygon through Points, filled with the drawing colour
    Circle,      // the ellipse in the box Points[0]..Points[1], filled white
    Label,       // Text with its top-left corner at Points[0], LinesDown text heights lower
  };
  Kind Shape = Line;
  int PenWidth = 1;
  std::vector<TPixel> Points;
  std::string Text;  // Windows-1252
  int LinesDown = 0;
};

// Reads the project and its tables afresh; a row or cell that cannot be
// read leaves its shape out. Empty while the view is empty or the surface
// has no size. Never raises for what the tables hold.
std::vector<TProfileShape> BuildProfileShapes(const TProgramData& project, const TProjectTables& tables,
                                              const TProfileGeometry& geometry, const TProfileSurface& surface);

}  // namespace app

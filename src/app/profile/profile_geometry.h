#pragma once
// The wall profile's world and its mappings. World coordinates are in the
// project's length unit: x to the right with the wall's centre line at 0,
// y downward. The wall top lies a tenth of the wall's length below y = 0.
// The world box is what must be seen; the view box is that box widened
// about the origin to the proportions of the window, and every mapping
// goes through it. Mapped coordinates round halves to even.

#include <optional>
#include <string>
#include <vector>

class TProgramData;

namespace app {

struct TWorldPoint {
  long double X = 0.0L;
  long double Y = 0.0L;
};

struct TWallOutline {
  TWorldPoint TopLeft;
  TWorldPoint TopRight;
  TWorldPoint BottomLeft;
  TWorldPoint BottomRight;
};

struct TPixel {
  int X = 0;
  int Y = 0;
  bool operator==(const TPixel&) const = default;
};

// The levels of the project's wall, in world y.
struct TWallLevels {
  long double Length = 0.0L;      // increments x increment length
  long double Top = 0.0L;         // 0.1 x the length
  long double Toe = 0.0L;         // the wall's length below the top
  long double Excavation = 0.0L;  // the free height below the top
  long double IncrementLength = 0.0L;
  long double NodeLevel(int node) const { return node * IncrementLength + Top; }
};

TWallLevels WallLevels(const TProgramData& project);

// A device coordinate: rounded half to even, held well inside what a
// painter can draw (far points keep their side of the device).
int ToPixel(long double value);

class TProfileGeometry {
 public:
  // True when the world box has no width or no height: nothing is drawn
  // and the depth is not read out.
  bool IsViewEmpty() const;

  // The wall as one bar a twentieth of the free height thick from the top
  // to the toe, and the world box around it and the origin, 5 per cent
  // larger. Without wall sections there is no bar and the box stays as it
  // was. A value too large to hold raises the arithmetic error.
  void Rebuild(const TProgramData& project, int sectionCount);

  // The view box for a client area of width by height pixels; nothing
  // changes while the view is empty or either size is zero.
  void FitView(int width, int height);

  // Nothing while the view is empty or the client area has no size.
  std::optional<TPixel> WorldToScreen(const TWorldPoint& point, int width, int height) const;
  std::optional<TWorldPoint> ScreenToWorld(int x, int y, int width, int height) const;
  // The page: its full width and the middle 80 per cent of its height,
  // with the window's view box.
  TPixel WorldToPage(const TWorldPoint& point, int pageWidth, int pageHeight) const;

  std::vector<TWallOutline> Outlines;
  long double WorldLeft = -10.0L;
  long double WorldRight = 10.0L;
  long double WorldTop = 0.0L;
  long double WorldBottom = 10.0L;
  long double ViewLeft = -10.0L;
  long double ViewRight = 10.0L;
  long double ViewTop = 0.0L;
  long double ViewBottom = 10.0L;
};

// The window caption while the pointer is at (x, y): "  Depth: " and the
// depth below the wall top with one decimal; nothing while the view is
// empty.
std::optional<std::string> DepthCaption(const TProfileGeometry& geometry, const TProgramData& project, int x, int y,
                                        int width, int height);

}  // namespace app

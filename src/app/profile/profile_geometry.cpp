/*
 * Derives the wall's levels from the project and builds the wall bar with the world box around it.
 * Fits a view box to the window's proportions and maps points between world, screen and printed
 * page through that box. Rebuild sets the world box, which FitView copies and widens; the mappings
 * read only the view box. After a project changes, both calls must therefore come before any
 * mapping. DepthCaption maps the pointer back to world y.
 */
#include "app/profile/profile_geometry.h"

#include <algorithm>
#include <cmath>

#include "common/checked_math.h"
#include "common/decimal_separator.h"
#include "common/number_text.h"
#include "common/utility.h"
#include "project/program_data.h"

namespace app {

namespace {

// Raster painters lose precision far beyond the device; this is far enough.
constexpr long double kPixelLimit = 16777216.0L;
// Each bound is multiplied, not padded, so the growth is measured from the origin: a box from -1
// to 20 becomes -1.05 to 21.
constexpr long double kBoxMargin = 1.05L;
// The bar is a twentieth of the free height thick.
constexpr long double kHalfThicknessDivisor = 40.0L;

}  // namespace

TWallLevels WallLevels(const TProgramData& project) {
  TWallLevels levels;
  // Example: 10 increments of 2 give Length 20, Top 2 and Toe 22; a free height of 8 puts the
  // excavation at 10.
  levels.Length = project.Increments * project.IncrementLength;
  levels.Top = 0.1L * levels.Length;
  levels.Toe = levels.Length + levels.Top;
  levels.Excavation = levels.Top + project.FreeHeight;
  levels.IncrementLength = project.IncrementLength;
  return levels;
}

int ToPixel(long double value) {
  // NaN has no side to keep and maps to 0; infinities clamp to the limit.
  if (std::isnan(value)) return 0;
  return static_cast<int>(RoundToInt64(std::clamp(value, -kPixelLimit, kPixelLimit)));
}

bool TProfileGeometry::IsViewEmpty() const { return WorldRight - WorldLeft == 0.0L || WorldTop - WorldBottom == 0.0L; }

void TProfileGeometry::Rebuild(const TProgramData& project, int sectionCount) {
  Outlines.clear();
  // Without sections Outlines stays empty and the World fields keep their previous values.
  if (sectionCount <= 0) return;
  const TWallLevels levels = WallLevels(project);
  // t is the bar's half thickness: a free height of 8 gives t = 0.2 and a bar 0.4 wide.
  const long double t = Checked(project.FreeHeight / kHalfThicknessDivisor);
  const long double top = Checked(levels.Top);
  const long double toe = Checked(levels.Toe);
  Outlines.push_back({{-t, top}, {t, top}, {-t, toe}, {t, toe}});

  // Starting every bound at zero keeps the origin inside the box. Scaling then keeps each bound's
  // sign.
  WorldLeft = WorldRight = WorldTop = WorldBottom = 0.0L;
  for (const TWallOutline& outline : Outlines) {
    WorldLeft = std::min({WorldLeft, outline.TopLeft.X, outline.BottomLeft.X});
    WorldRight = std::max({WorldRight, outline.TopRight.X, outline.BottomRight.X});
    WorldTop = std::min(WorldTop, outline.TopLeft.Y);
    WorldBottom = std::max(WorldBottom, outline.BottomLeft.Y);
  }
  // With the example above, x from -0.2 to 0.2 and y from 0 to 22 become -0.21 to 0.21 and 0 to
  // 23.1.
  for (long double* bound : {&WorldLeft, &WorldRight, &WorldTop, &WorldBottom}) *bound = Checked(*bound * kBoxMargin);
}

void TProfileGeometry::FitView(int width, int height) {
  if (IsViewEmpty() || width <= 0 || height <= 0) return;
  ViewLeft = WorldLeft;
  ViewRight = WorldRight;
  ViewTop = WorldTop;
  ViewBottom = WorldBottom;
  // a is the window's aspect divided by the world box's. At 1 or above, the x bounds are stretched
  // by a; below 1, the y bounds are divided by a. Example: a 400 by 200 window against the 0.42 by
  // 23.1 box gives a of about 110, so x then runs from about -23.1 to 23.1.
  const long double a =
      (static_cast<long double>(width) / height) / ((WorldRight - WorldLeft) / (WorldBottom - WorldTop));
  // On an overflow to infinity or an underflow to zero, the view keeps the unstretched world box
  // copied above.
  if (!std::isfinite(a) || a == 0.0L) return;
  if (a >= 1.0L) {
    ViewLeft *= a;
    ViewRight *= a;
  } else {
    ViewTop /= a;
    ViewBottom /= a;
  }
}

std::optional<TPixel> TProfileGeometry::WorldToScreen(const TWorldPoint& point, int width, int height) const {
  if (IsViewEmpty() || width == 0 || height == 0) return std::nullopt;
  // With the view from the FitView example, x = 0 in a 400-wide window maps to 400 × 23.1 / 46.2 =
  // 200, the middle.
  return TPixel{ToPixel(width * (point.X - ViewLeft) / (ViewRight - ViewLeft)),
                ToPixel(height * (point.Y - ViewTop) / (ViewBottom - ViewTop))};
}

std::optional<TWorldPoint> TProfileGeometry::ScreenToWorld(int x, int y, int width, int height) const {
  if (IsViewEmpty() || width == 0 || height == 0) return std::nullopt;
  // The inverse of WorldToScreen, without rounding, so a pointer position gives fractional world
  // coordinates.
  return TWorldPoint{static_cast<long double>(x) / width * (ViewRight - ViewLeft) + ViewLeft,
                     static_cast<long double>(y) / height * (ViewBottom - ViewTop) + ViewTop};
}

TPixel TProfileGeometry::WorldToPage(const TWorldPoint& point, int pageWidth, int pageHeight) const {
  // There is no empty-view check here. In y, ViewTop lands at a tenth of the page height and
  // ViewBottom at nine tenths: on a page 1000 high, at 100 and 900.
  return TPixel{ToPixel(pageWidth * (point.X - ViewLeft) / (ViewRight - ViewLeft)),
                ToPixel(0.8L * pageHeight * (point.Y - ViewTop) / (ViewBottom - ViewTop) + 0.1L * pageHeight)};
}

std::optional<std::string> DepthCaption(const TProfileGeometry& geometry, const TProgramData& project, int x, int y,
                                        int width, int height) {
  const auto world = geometry.ScreenToWorld(x, y, width, height);
  if (!world) return std::nullopt;
  // World y grows downward, so subtracting Top gives the depth below the wall top: y = 12 with Top
  // = 2 reads a depth of 10.
  return "  Depth: " + FormatFixed(world->Y - WallLevels(project).Top, 6, 1, DecimalSeparator());
}

}  // namespace app

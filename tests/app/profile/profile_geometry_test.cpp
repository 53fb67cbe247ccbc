// The profile's world box, its widening to the window and the mappings.

#include "app/profile/profile_geometry.h"

#include <gtest/gtest.h>

#include "common/decimal_separator.h"
#include "platform/errors.h"
#include "project/program_data.h"

using app::DepthCaption;
using app::ToPixel;
using app::TPixel;
using app::TProfileGeometry;
using app::TWallLevels;
using app::TWallOutline;
using app::WallLevels;

namespace {

// Each test starts from a new project, whose wall has no size, and from a fresh TProfileGeometry.
class ProfileGeometryTest : public ::testing::Test {
 protected:
  ProfileGeometryTest() { NewProject(); }

  // The example wall: 40 increments of 12 in, 240 in free height.
  static TProgramData& ExampleWall() {
    ProgramData->Increments = 40;
    ProgramData->IncrementLength = 12.0L;
    ProgramData->FreeHeight = 240.0L;
    return *ProgramData;
  }

  static void ExpectBox(const TProfileGeometry& g, long double left, long double right, long double top,
                        long double bottom) {
    // Compared as doubles within 1e-12, because expected values such as 6.3 and 554.4 are not
    // exact in binary.
    EXPECT_NEAR(static_cast<double>(g.WorldLeft), static_cast<double>(left), 1e-12);
    EXPECT_NEAR(static_cast<double>(g.WorldRight), static_cast<double>(right), 1e-12);
    EXPECT_NEAR(static_cast<double>(g.WorldTop), static_cast<double>(top), 1e-12);
    EXPECT_NEAR(static_cast<double>(g.WorldBottom), static_cast<double>(bottom), 1e-12);
  }

  TProfileGeometry geometry;
};

TEST_F(ProfileGeometryTest, TheWallIsOneBarFromTheTopToTheToeInsideABoxAboutTheOrigin) {
  const TWallLevels levels = WallLevels(ExampleWall());
  // The wall is 40 × 12 = 480 long. Its top lies a tenth of that below 0, at 48. The toe is at 48
  // + 480 = 528, the excavation 240 below the top at 288, and node 20 at 48 + 20 × 12 = 288.
  EXPECT_EQ(levels.Top, 48.0L);
  EXPECT_EQ(levels.Toe, 528.0L);
  EXPECT_EQ(levels.Excavation, 288.0L);
  EXPECT_EQ(levels.NodeLevel(20), 288.0L);

  geometry.Rebuild(*ProgramData, 1);
  ASSERT_EQ(geometry.Outlines.size(), 1u);
  const TWallOutline& bar = geometry.Outlines[0];
  for (const auto& [corner, x, y] :
       {std::tuple{bar.TopLeft, -6.0L, 48.0L}, std::tuple{bar.TopRight, 6.0L, 48.0L},
        std::tuple{bar.BottomLeft, -6.0L, 528.0L}, std::tuple{bar.BottomRight, 6.0L, 528.0L}}) {
    EXPECT_EQ(corner.X, x);
    EXPECT_EQ(corner.Y, y);
  }
  // The box is the bar widened by 5% away from the origin: 6 × 1.05 = 6.3 sideways and 528 × 1.05
  // = 554.4 down, with the top kept at 0.
  ExpectBox(geometry, -6.3L, 6.3L, 0.0L, 554.4L);
  EXPECT_FALSE(geometry.IsViewEmpty());
}

TEST_F(ProfileGeometryTest, WithoutSectionsThereIsNoBarAndTheBoxStays) {
  geometry.Rebuild(ExampleWall(), 0);
  EXPECT_TRUE(geometry.Outlines.empty());
  // With no sections the default box of ±10 across and 0 to 10 down remains.
  ExpectBox(geometry, -10.0L, 10.0L, 0.0L, 10.0L);

  geometry.Rebuild(*ProgramData, 1);
  ProgramData->FreeHeight = 400.0L;
  geometry.Rebuild(*ProgramData, 0);
  EXPECT_TRUE(geometry.Outlines.empty());
  // The box from the one-section build survives; the larger free height has no effect without a
  // bar.
  ExpectBox(geometry, -6.3L, 6.3L, 0.0L, 554.4L);
}

// A new project leaves nothing to draw; once the wall has a size the next
// build draws it again.
TEST_F(ProfileGeometryTest, AnEmptyBoxIsBuiltAnewOnceTheWallHasASize) {
  geometry.Rebuild(*ProgramData, 1);
  EXPECT_TRUE(geometry.IsViewEmpty());
  ExpectBox(geometry, 0.0L, 0.0L, 0.0L, 0.0L);
  geometry.FitView(400, 300);
  // With an all-zero box the view stays empty, and mapping gives nothing even after fitting to a
  // real window.
  EXPECT_FALSE(geometry.WorldToScreen({0.0L, 0.0L}, 400, 300));

  geometry.Rebuild(ExampleWall(), 1);
  EXPECT_FALSE(geometry.IsViewEmpty());
  ExpectBox(geometry, -6.3L, 6.3L, 0.0L, 554.4L);
}

TEST_F(ProfileGeometryTest, AWallTooLongToHoldRaisesTheArithmeticError) {
  ProgramData->Increments = 300;
  ProgramData->IncrementLength = 1e4930L;
  ProgramData->FreeHeight = 1.0L;
  // 300 × 1e4930 = 3e4932 is past the largest long double, so the rebuild throws EOverflow.
  EXPECT_THROW(geometry.Rebuild(*ProgramData, 1), EOverflow);
}

// The widening keeps the box's side that fits and stretches the other about
// the origin, so the x range stays symmetric and the top stays at 0.
TEST_F(ProfileGeometryTest, TheViewTakesTheWindowsProportionsAboutTheOrigin) {
  geometry.Rebuild(ExampleWall(), 1);
  struct Window {
    int width;
    int height;
    bool wider;
  };
  // The box is 12.6 by 554.4, about 0.023 wide per unit of height. A 4:3 window is wider, so the
  // height is kept and x stretches to 554.4 × 4/3 = 739.2. A 10 by 1000 window is narrower, so x
  // stays ±6.3 and the bottom stretches to 12.6 × 100 = 1260.
  for (const Window w : {Window{400, 300, true}, Window{10, 1000, false}}) {
    SCOPED_TRACE(w.width);
    geometry.FitView(w.width, w.height);
    const long double aspect = (geometry.ViewRight - geometry.ViewLeft) / (geometry.ViewBottom - geometry.ViewTop);
    EXPECT_NEAR(static_cast<double>(aspect), static_cast<double>(w.width) / w.height, 1e-12);
    EXPECT_EQ(geometry.ViewLeft, -geometry.ViewRight);
    EXPECT_EQ(geometry.ViewTop, 0.0L);
    if (w.wider) {
      EXPECT_EQ(geometry.ViewBottom, geometry.WorldBottom);
    } else {
      EXPECT_EQ(geometry.ViewRight, geometry.WorldRight);
      EXPECT_GT(geometry.ViewBottom, geometry.WorldBottom);
    }
  }
  // A client area without a size leaves the view as it was.
  const long double bottom = geometry.ViewBottom;
  for (const auto& [width, height] : {std::pair{0, 300}, std::pair{400, 0}}) {
    geometry.FitView(width, height);
    EXPECT_EQ(geometry.ViewBottom, bottom);
  }
  // Mapping in either direction gives nothing for a surface of zero width or height.
  EXPECT_FALSE(geometry.WorldToScreen({0.0L, 0.0L}, 0, 300));
  EXPECT_FALSE(geometry.ScreenToWorld(1, 1, 400, 0));
}

TEST_F(ProfileGeometryTest, MappingsRoundHalvesToEven) {
  // Only x is set, to 0..10 for both world and view. The screen results show y spans 0 to 10 as
  // well, so on a 10-pixel window one world unit is one pixel.
  geometry.WorldLeft = geometry.ViewLeft = 0.0L;
  geometry.WorldRight = geometry.ViewRight = 10.0L;
  struct Case {
    long double world;
    int screen;
    int page;  // on a page 10 wide and 1000 high
  };
  // Halves round to even: 2.5 → 2, 3.5 → 4, −0.5 → 0. On the page y is 0.8 × 1000 × world / 10 +
  // 100, so 2.5 gives 300 and 0.0625 gives 105.
  for (const Case c : {Case{2.5L, 2, 300}, Case{3.5L, 4, 380}, Case{-0.5L, 0, 60}, Case{0.0625L, 0, 105}}) {
    SCOPED_TRACE(static_cast<double>(c.world));
    const auto screen = geometry.WorldToScreen({c.world, c.world}, 10, 10);
    ASSERT_TRUE(screen);
    EXPECT_EQ(*screen, (TPixel{c.screen, c.screen}));
    EXPECT_EQ(geometry.WorldToPage({c.world, c.world}, 10, 1000), (TPixel{c.screen, c.page}));
  }
  // Pixel 5 of 20 and pixel 2 of 40 scale to 5/20 × 10 = 2.5 and 2/40 × 10 = 0.5.
  const auto world = geometry.ScreenToWorld(5, 2, 20, 40);
  ASSERT_TRUE(world);
  EXPECT_EQ(world->X, 2.5L);
  EXPECT_EQ(world->Y, 0.5L);
}

TEST_F(ProfileGeometryTest, PixelsStayInsideWhatAPainterDraws) {
  // Huge values clamp to ±16777216, which is 2^24; halves still round to even.
  EXPECT_EQ(ToPixel(1e30L), 16777216);
  EXPECT_EQ(ToPixel(-1e30L), -16777216);
  EXPECT_EQ(ToPixel(0.5L), 0);
  EXPECT_EQ(ToPixel(1.5L), 2);
}

TEST_F(ProfileGeometryTest, TheCaptionReadsTheDepthBelowTheWallTop) {
  geometry.Rebuild(ExampleWall(), 1);
  geometry.FitView(400, 300);
  const int wallTop = geometry.WorldToScreen({0.0L, 48.0L}, 400, 300)->Y;
  EXPECT_EQ(DepthCaption(geometry, *ProgramData, 200, wallTop, 400, 300), "  Depth: 0.0");
  // Row 300 is the view bottom at 554.4, and 554.4 − 48 = 506.4. Row 0 is world 0, which lies 48
  // above the wall top, so its depth is negative.
  EXPECT_EQ(DepthCaption(geometry, *ProgramData, 0, 300, 400, 300), "  Depth: 506.4");
  EXPECT_EQ(DepthCaption(geometry, *ProgramData, 0, 0, 400, 300), "  Depth: -48.0");

  // The caption follows the program's decimal separator. The old one is saved and put back so
  // other tests keep theirs.
  const char separator = DecimalSeparator();
  SetDecimalSeparator(',');
  EXPECT_EQ(DepthCaption(geometry, *ProgramData, 0, 300, 400, 300), "  Depth: 506,4");
  SetDecimalSeparator(separator);

  NewProject();
  geometry.Rebuild(*ProgramData, 1);
  // A new project's empty view gives no caption at all.
  EXPECT_FALSE(DepthCaption(geometry, *ProgramData, 0, 300, 400, 300));
}

}  // namespace

/*
 * Describes the numeric fields of the wall properties and wall configuration dialogs as
 * TNumericField data. Each entry binds a control name and caption to one project value through Get
 * and Set function pointers. An entry also carries bounds, an English scaling and an optional
 * Enabled predicate that decides when its control is usable. The free height is edited from both
 * lists through kFreeHeight, so both dialogs change the same value. WallPropertiesFields and
 * WallConfigurationFields return spans over the static arrays in display order.
 */
#include "app/dialogs/wall_fields.h"

#include <array>
#include <cmath>

#include "project/program_data.h"

namespace app {
namespace {

// Section type 4 has no widths or water tables to set.
bool WidthsEnabled(const TProgramData& project) { return project.SectionType != 4; }

// Increments is an int; the getter widens it so the generic long double field can hold it.
long double GetIncrements(const TProgramData& project) { return project.Increments; }
// The field accepts whole numbers from 1 to 300 only.
void SetIncrements(TProgramData& project, long double value) {
  // lround rounds to the nearest whole number, halves away from zero: 2.5 becomes 3 and -2.5
  // becomes -3. A value that is already whole is kept exactly.
  project.Increments = static_cast<int>(std::lround(value));
}

using enum TEnglishScale;

// No bounds are set, so both stay at the default. Under InchesAsFeet, a stored 240 inches shows as
// 20 feet in English units.
constexpr TNumericField kFreeHeight{.Name = "DeFH",
                                    .Caption = "Free Height of Wall",
                                    .UnitsCode = "L2",
                                    .Scale = InchesAsFeet,
                                    .Get = GetValue<&TProgramData::FreeHeight>,
                                    .Set = SetValue<&TProgramData::FreeHeight>};

// Only deNI is integer-only and ignores the unit system. The three length fields with code "L"
// carry no scale, so they show as stored.
constexpr std::array kPropertiesFields{
    TNumericField{.Name = "deNI",
                  .Caption = "&Increments (nodes)",
                  .UnitsCode = "",
                  .MinVal = 1.0L,
                  .MaxVal = 300.0L,
                  .IntegerOnly = true,
                  .FollowsUnits = false,
                  .DesignValue = 80.0L,
                  .Get = GetIncrements,
                  .Set = SetIncrements},
    TNumericField{.Name = "deXGS",
                  .Caption = "Increment Length",
                  .UnitsCode = "L",
                  .Get = GetValue<&TProgramData::IncrementLength>,
                  .Set = SetValue<&TProgramData::IncrementLength>},
    kFreeHeight,
    TNumericField{.Name = "deXLN",
                  .Caption = "Maximum Allowable Deflection for computation iteration",
                  .UnitsCode = "L",
                  .Get = GetValue<&TProgramData::MaxDeflection>,
                  .Set = SetValue<&TProgramData::MaxDeflection>},
    TNumericField{.Name = "deSlope",
                  .Caption = "Deflection Closure Tolerance",
                  .UnitsCode = "L",
                  .Get = GetValue<&TProgramData::ClosureTolerance>,
                  .Set = SetValue<&TProgramData::ClosureTolerance>},
};

// deHL reuses kFreeHeight's Get and Set, so both dialogs write the same project value. The two
// widths and the two water table depths are disabled for section type 4. deGw and beta do not
// follow units. deSP is scaled PsiAsPsf, so a stored 1 psi shows as 144 psf.
constexpr std::array kConfigurationFields{
    TNumericField{.Name = "deHL",
                  .Caption = "&Free Height of Wall, H",
                  .UnitsCode = "L2",
                  .MinVal = -1000000.0L,
                  .MaxVal = 1000000.0L,
                  .Scale = InchesAsFeet,
                  .Get = kFreeHeight.Get,
                  .Set = kFreeHeight.Set,
                  .Enabled = WallGroupEnabled},
    TNumericField{.Name = "deWidth",
                  .Caption = "&Width for Active Earth Press. Calculation, Wa",
                  .UnitsCode = "L",
                  .MaxVal = 1200.0L,
                  .Get = GetValue<&TProgramData::ActiveWidth>,
                  .Set = SetValue<&TProgramData::ActiveWidth>,
                  .Enabled = WidthsEnabled},
    TNumericField{.Name = "dePYW",
                  .Caption = "Width for Generating &p-y Soil Resistance, Wp",
                  .UnitsCode = "L",
                  .MaxVal = 120.0L,
                  .Get = GetValue<&TProgramData::PYWidth>,
                  .Set = SetValue<&TProgramData::PYWidth>,
                  .Enabled = WidthsEnabled},
    TNumericField{.Name = "deHW",
                  .Caption = "&Depth to the Water Table in backfill side, DWb",
                  .UnitsCode = "L2",
                  .MaxVal = 1000000.0L,
                  .Scale = InchesAsFeet,
                  .Get = GetElement<&TProgramData::WaterTableDepths, 0>,
                  .Set = SetElement<&TProgramData::WaterTableDepths, 0>,
                  .Enabled = WidthsEnabled},
    TNumericField{.Name = "DeHW2",
                  .Caption = "&Depth to the Water Table in excavation side, DWe",
                  .UnitsCode = "L2",
                  .MaxVal = 1000000.0L,
                  .Scale = InchesAsFeet,
                  .Get = GetElement<&TProgramData::WaterTableDepths, 1>,
                  .Set = SetElement<&TProgramData::WaterTableDepths, 1>,
                  .Enabled = WidthsEnabled},
    TNumericField{.Name = "deGw",
                  .Caption = "Modification Factor for Active Earth Pressure",
                  .UnitsCode = "",
                  .MaxVal = 1000.0L,
                  .FollowsUnits = false,
                  .DesignValue = 1.0L,
                  .Get = GetValue<&TProgramData::ActivePressureFactor>,
                  .Set = SetValue<&TProgramData::ActivePressureFactor>},
    TNumericField{.Name = "beta",
                  .Caption = "Slope of the backfill, Beta",
                  .UnitsCode = "deg.",
                  .MinVal = -45.0L,
                  .MaxVal = 45.0L,
                  .FollowsUnits = false,
                  .Get = GetValue<&TProgramData::BackfillSlope>,
                  .Set = SetValue<&TProgramData::BackfillSlope>},
    TNumericField{.Name = "deSP",
                  .Caption = "Uniform Distributed Load at the top of backfill side ",
                  .UnitsCode = "F/L2^2",
                  .MaxVal = 10000000.0L,
                  .Scale = PsiAsPsf,
                  .Get = GetValue<&TProgramData::BackfillSurcharge>,
                  .Set = SetValue<&TProgramData::BackfillSurcharge>},
};

}  // namespace

// Defined outside the anonymous namespace, so it has external linkage. deHL uses it as its Enabled
// predicate, which turns the field off only for section type 1.
bool WallGroupEnabled(const TProgramData& project) { return project.SectionType != 1; }

// Both spans view static arrays and stay valid for the program's lifetime.
std::span<const TNumericField> WallPropertiesFields() { return kPropertiesFields; }

std::span<const TNumericField> WallConfigurationFields() { return kConfigurationFields; }

}  // namespace app

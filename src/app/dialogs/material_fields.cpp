/*
 * Describes the four material property fields as TNumericField data and sets when each one is
 * enabled. Each field reads and writes one element of MaterialProperties through the Get and Set
 * aliases. No field sets a Scale, so values show as stored in every unit system. The concrete
 * fields need an analysis type other than 1 and a section type other than 5. The shell field needs
 * section types 3 to 5, and the steel modulus only needs a type other than 1.
 */
#include "app/dialogs/material_fields.h"

#include <array>

#include "project/program_data.h"

namespace app {
namespace {

// The basic analysis (type 1) designs no cross section; section type 5 has
// no concrete and reinforcement, only types 3 to 5 a shell or core.
bool ConcreteEnabled(const TProgramData& project) { return project.AnalysisType != 1 && project.SectionType != 5; }
// Example: analysis type 2 with section 4 enables it; section 2, or analysis type 1 with any
// section, disables it.
bool ShellEnabled(const TProgramData& project) {
  return project.AnalysisType != 1 && project.SectionType >= 3 && project.SectionType <= 5;
}
// Ignores the section type, unlike the other two.
bool SteelEnabled(const TProgramData& project) { return project.AnalysisType != 1; }

// Get<N> and Set<N> bind element N, so Get<0> to Get<3> address the four properties.
template <std::size_t Element>
constexpr auto Get = GetElement<&TProgramData::MaterialProperties, Element>;
template <std::size_t Element>
constexpr auto Set = SetElement<&TProgramData::MaterialProperties, Element>;

// No field sets MinVal, so each lower bound stays the default. The array order gives the span's
// order, matching elements 0 to 3.
constexpr std::array kFields{
    TNumericField{.Name = "deFC1",
                  .Caption = "Concrete Cylinder &Strength",
                  .UnitsCode = "F/L^2",
                  .MaxVal = 1000000000000.0L,
                  .DesignValue = 3000.0L,
                  .Get = Get<0>,
                  .Set = Set<0>,
                  .Enabled = ConcreteEnabled},
    TNumericField{.Name = "deBARFY1",
                  .Caption = "Yield Strength of &Reinforcement",
                  .UnitsCode = "F/L^2",
                  .MaxVal = 1000000000000000.0L,
                  .DesignValue = 60000.0L,
                  .Get = Get<1>,
                  .Set = Set<1>,
                  .Enabled = ConcreteEnabled},
    TNumericField{.Name = "deTUBEFY1",
                  .Caption = "Yield Strength of Shell or &Core",
                  .UnitsCode = "F/L^2",
                  .MaxVal = 1000000000000000.0L,
                  .DesignValue = 36000.0L,
                  .Get = Get<2>,
                  .Set = Set<2>,
                  .Enabled = ShellEnabled},
    TNumericField{.Name = "deEI1",
                  .Caption = "Modulus of &Elasticity of Steel",
                  .UnitsCode = "F/L^2",
                  .MaxVal = 1e30L,
                  .DesignValue = 29000000.0L,
                  .Get = Get<3>,
                  .Set = Set<3>,
                  .Enabled = SteelEnabled},
};

}  // namespace

// The span views the static array and stays valid for the program's lifetime.
std::span<const TNumericField> MaterialFields() { return kFields; }

}  // namespace app

#pragma once
// The four choices of "Analysis Type" and the project's analysis type and
// subtype they stand for.

#include <array>
#include <optional>

class TProgramData;

namespace app {

inline constexpr std::array<const char*, 4> kAnalysisItems{
    "Computations of Pile Response with User-Specified EI (Basic Modeling)",
    "Computations of Ultimate Bending Moment of Cross Section (Section Design)",
    "Computations of Ultimate Bending Moment and Pile Response Using Nonlinear EI",
    "Computations of Ultimate Bending Moment and Pile Response with User-Specified EI",
};

// The item that the project's type and subtype select; none for any other
// combination (type 3 with a subtype the option menus set, 2 to 4).
std::optional<int> AnalysisItem(const TProgramData& project);

// Sets the type (and, for items 2 and 3, the subtype) of item; true when
// either changed.
bool ApplyAnalysisItem(TProgramData& project, int item);

}  // namespace app

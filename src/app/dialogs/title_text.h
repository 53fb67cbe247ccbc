#pragma once
// The title memo: the title is one line of the project data file, of at
// most 80 characters.

#include <string>
#include <string_view>

class TProgramData;

namespace app {

inline constexpr std::size_t kTitleLength = 80;

// typed (Windows-1252) as the memo keeps it: its first 80 characters, every
// control character a blank (a line break would shift every later line of
// the file, and a " Stage No : " line would cut the project into stages).
std::string TypedTitle(std::string_view typed);

// The title becomes memo when it differs (exactly, case included); true
// when it changed.
bool CommitTitle(TProgramData& project, const std::string& memo);

}  // namespace app

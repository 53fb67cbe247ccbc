/*
 * TypedTitle keeps at most the first 80 characters (substr takes shorter input whole) before
 * TitleLine.
 */
#include "app/dialogs/title_text.h"

#include "project/program_data.h"

namespace app {

std::string TypedTitle(std::string_view typed) { return TitleLine(std::string(typed.substr(0, kTitleLength))); }

bool CommitTitle(TProgramData& project, const std::string& memo) {
  if (memo == project.Title) return false;
  project.Title = memo;
  return true;
}

}  // namespace app

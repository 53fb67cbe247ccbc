/*
 * Keeps the recent files in a fixed array of ten strings, where empty strings are free slots.
 * Update moves a name to the front by shifting the entries before it down one place.
 */
#include "app/shell/recent_files.h"

#include <algorithm>

#include "project/project_file_names.h"

namespace app {
namespace {

// An empty entry never matches, even an empty name.
bool SameFile(const std::string& entry, const std::string& absoluteName) {
  return !entry.empty() && AbsoluteFileName(entry) == absoluteName;
}

}  // namespace

int TRecentFiles::Count() const {
  return static_cast<int>(
      std::count_if(entries_.begin(), entries_.end(), [](const std::string& e) { return !e.empty(); }));
}

bool TRecentFiles::Update(const std::string& fileName) {
  const std::string name = AbsoluteFileName(fileName);
  if (SameFile(entries_[0], name)) return false;
  auto found =
      std::find_if(entries_.begin() + 1, entries_.end(), [&](const std::string& e) { return SameFile(e, name); });
  // When the name is not found, the shift runs to the last slot, whose name drops out. When it is
  // found at 3, entries 0 to 2 move to 1 to 3.
  if (found == entries_.end()) found = entries_.end() - 1;
  std::move_backward(entries_.begin(), found, found + 1);
  entries_[0] = name;
  return true;
}

}  // namespace app

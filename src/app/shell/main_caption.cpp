#include "app/shell/main_caption.h"

#include "project/project_file_names.h"

namespace app {

std::string MainCaption(const std::string& fileName) { return kCaptionPrefix + GetDisplayName(fileName); }

std::string RecentFileCaption(int entry, const std::string& fileName, const std::string& currentFolder) {
  std::string name = fileName;
  std::string folder = currentFolder;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  // Below the root a name shortened to its last part would look relative.
  const bool shortened = folder.size() > 1 && name.size() > folder.size() && name.starts_with(folder);
  if (shortened) name.erase(0, folder.size());
  return std::to_string(entry + 1) + " " + name;
}

}  // namespace app

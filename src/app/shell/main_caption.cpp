#include "app/shell/main_caption.h"

#include "project/project_file_names.h"

namespace app {

std::string MainCaption(const std::string& fileName) { return kCaptionPrefix + GetDisplayName(fileName); }

std::string RecentFileCaption(int entry, const std::string& fileName, const std::string& currentFolder) {
  std::string name = fileName;
  std::string folder = currentFolder;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  if (!folder.empty() && name.size() > folder.size() && name.compare(0, folder.size(), folder) == 0)
    name.erase(0, folder.size());
  return std::to_string(entry + 1) + " " + name;
}

}  // namespace app

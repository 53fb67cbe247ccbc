/*
 * Answers where the program may write: a folder's writability is asked of the system through a
 * check that can be replaced, and the user's work folder is built on the data home, which falls
 * back to the home folder.
 */
#include "platform/folders.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace platform {
namespace {

int SystemFolderCheck(const std::string& folder) {
  return faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0 ? 0 : errno;
}

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  const passwd* user = getpwuid(geteuid());
  return user && user->pw_dir ? user->pw_dir : "/tmp";
}

std::string DataHome() {
  // A relative XDG_DATA_HOME is ignored, so the work folder never depends on the current
  // directory.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data && data[0] == '/') return data;
  return HomeFolder() + "/.local/share";
}

}  // namespace

TFolderCheck& FolderCheck() {
  static TFolderCheck check = &SystemFolderCheck;
  return check;
}

// An empty folder stands for the current one, so a bare file name is checked where it would be
// made.
int FolderWriteRefusal(const std::string& folder) { return FolderCheck()(folder.empty() ? "." : folder); }

std::string UserWorkFolder() { return DataHome() + "/Talvik/KORVEN"; }

}  // namespace platform

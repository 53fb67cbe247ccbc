#pragma once
// The main window's two settings: the external editor ("Word Processor")
// and the recent project files ("File1" to "File10").

#include <optional>
#include <string>

#include "app/shell/recent_files.h"

namespace app {

struct TMainSettings {
  std::string EditorPath;
  TRecentFiles::Entries RecentFiles;
};

// Missing values read as empty; nothing when the settings cannot be read.
std::optional<TMainSettings> ReadMainSettings();
// Errors are ignored.
void WriteMainSettings(const TMainSettings& settings);

}  // namespace app

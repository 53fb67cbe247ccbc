#pragma once
// Texts the main window shows for project files: its caption and the
// recent-file entries of the File menu. Like the names in them they are in
// the file system's encoding.

#include <string>

namespace app {

inline constexpr const char* kCaptionPrefix = "KORVEN 2012.4.2 - ";

// "KORVEN 2012.4.2 - " and the display name.
std::string MainCaption(const std::string& fileName);

// "3 wall.kv4d" for entry 2: the entry's number from 1 and its name,
// shortened to the part below currentFolder when it lies there (not below
// the root, "/").
std::string RecentFileCaption(int entry, const std::string& fileName, const std::string& currentFolder);

}  // namespace app

/*
 * Turns project file names into the names the program shows, opens and writes: display names,
 * command-line names, absolute paths, the engine's sibling files and the reader format a name asks
 * for. The older extension is compared in Windows-1252 upper case for display but in ASCII lower
 * case for format choices. A start folder held in a function-local static is set by SetStartFolder
 * and read by NewProjectFileName and IsUnnamedProject; until it is set it is empty, so the new
 * name resolves against the current folder.
 */
#include "project/project_file_names.h"

#include <filesystem>

#include "platform/ansi_text.h"
#include "project/project_format.h"

namespace {

char AnsiUpperChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u >= 'a' && u <= 'z') return static_cast<char>(u - 0x20);
  if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 0x20);
  switch (u) {
    case 0x9A: return static_cast<char>(0x8A);  // š
    case 0x9C: return static_cast<char>(0x8C);  // œ
    case 0x9E: return static_cast<char>(0x8E);  // ž
    case 0xFF: return static_cast<char>(0x9F);  // ÿ
    default: return c;
  }
}

std::string AsciiLowerCase(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 0x20);
  return text;
}

// The bytes of the first UTF-8 character, taken from its first byte.
std::size_t FirstCharacterSize(const std::string& text) {
  // A lead byte from 0xC0 up gives 2 to 4 bytes, anything lower 1; for example 0xC3 gives 2.
  if (text.empty()) return 0;
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// The open dialog's default extension; older projects carry it.
constexpr const char* kOlderExtension = ".kvd";

}  // namespace

std::string AnsiUpperCase(std::string text) {
  for (char& c : text) c = AnsiUpperChar(c);
  return text;
}

std::string GetDisplayName(const std::string& fileName) {
  std::string name = ExtractFileName(fileName);
  // Erases from the first dot, not the extension's: "my.wall.kvd" shows as "my".
  if (AnsiUpperCase(ExtractFileExt(name)) == AnsiUpperCase(kOlderExtension)) name.erase(name.find('.'));
  // The name is the file system's UTF-8: the first character, one or two
  // bytes for every letter Windows-1252 has a capital of, is upper-cased
  // in the code page and put back.
  const std::size_t first = FirstCharacterSize(name);
  // A one-character name is left as it is, and so is a first character of three or four bytes.
  if (name.size() > first && first <= 2) {
    const std::string ansi = platform::SystemToAnsi(name.substr(0, first));
    // A character that converts to more than one byte keeps its first byte, so upper equals it and
    // the name is not touched.
    const char upper = ansi.size() == 1 ? AnsiUpperChar(ansi[0]) : ansi[0];
    if (upper != ansi[0]) name.replace(0, first, platform::AnsiToSystem(std::string(1, upper)));
  }
  return name;
}

std::string CommandLineFileName(const std::string& argument) {
  // Any dot, even one in a folder part, leaves the argument unchanged; "wall" becomes "wall.kv4d".
  return argument.find('.') == std::string::npos ? argument + ".kv4d" : argument;
}

std::string AbsoluteFileName(const std::string& fileName) {
  if (fileName.empty()) return fileName;
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(fileName, error);
  // When absolute() fails, the name comes back unchanged and may stay relative.
  return error ? fileName : absolute.lexically_normal().string();
}

bool IsOlderProjectFile(const std::string& fileName) {
  return AsciiLowerCase(ExtractFileExt(fileName)) == kOlderExtension;
}

std::string SaveAsPresetName(const std::string& fileName) {
  return IsOlderProjectFile(fileName) ? ChangeFileExt(fileName, ".kv4d") : fileName;
}

std::string PlotFileName(const std::string& fileName) { return ChangeFileExt(fileName, ".kv4p"); }
std::string OutputFileName(const std::string& fileName) { return ChangeFileExt(fileName, ".kv4o"); }
std::string RunNotesFileName(const std::string& fileName) { return ChangeFileExt(fileName, ".kv4r"); }

namespace {

std::string& StartFolder() {
  // A function-local static is built on first use, whatever order globals are set up in.
  static std::string folder;
  return folder;
}

}  // namespace

void SetStartFolder(const std::string& folder) { StartFolder() = AbsoluteFileName(folder); }

std::string NewProjectFileName() {
  return AbsoluteFileName((std::filesystem::path(StartFolder()) / kNewProjectName).string());
}

bool IsUnnamedProject(const std::string& fileName) {
  // Matches both the bare default name and the absolute one in the start folder.
  return fileName == kNewProjectName || fileName == NewProjectFileName();
}

int ReaderFormat(const std::string& fileName, std::optional<int> dialogFilterIndex) {
  if (!dialogFilterIndex) return IsOlderProjectFile(fileName) ? kVersion3Format : kCurrentFormat;
  if (*dialogFilterIndex >= kCurrentFormat && *dialogFilterIndex <= kVersion2Format) return *dialogFilterIndex;
  // Reached for the all-files filter and any other index outside the three formats: "x.kvd" is
  // read as version 2.0 here, not 3.0.
  return AsciiLowerCase(ExtractFileExt(fileName)) == ".kv4d" ? kCurrentFormat : kVersion2Format;
}

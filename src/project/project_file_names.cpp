#include "project/project_file_names.h"

#include <filesystem>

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

// The open dialog's default extension; older projects carry it.
constexpr const char* kOlderExtension = ".kvd";

}  // namespace

std::string AnsiUpperCase(std::string text) {
  for (char& c : text) c = AnsiUpperChar(c);
  return text;
}

std::string GetDisplayName(const std::string& fileName) {
  std::string name = ExtractFileName(fileName);
  if (AnsiUpperCase(ExtractFileExt(name)) == AnsiUpperCase(kOlderExtension)) name.erase(name.find('.'));
  if (name.size() > 1) name[0] = AnsiUpperChar(name[0]);
  return name;
}

std::string CommandLineFileName(const std::string& argument) {
  return argument.find('.') == std::string::npos ? argument + ".kv4d" : argument;
}

std::string AbsoluteFileName(const std::string& fileName) {
  if (fileName.empty()) return fileName;
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(fileName, error);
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
  static std::string folder;
  return folder;
}

}  // namespace

void SetStartFolder(const std::string& folder) { StartFolder() = AbsoluteFileName(folder); }

std::string NewProjectFileName() {
  if (StartFolder().empty()) return AbsoluteFileName(kNewProjectName);
  return (std::filesystem::path(StartFolder()) / kNewProjectName).lexically_normal().string();
}

bool IsUnnamedProject(const std::string& fileName) {
  return fileName == kNewProjectName || fileName == NewProjectFileName();
}

int ReaderFormat(const std::string& fileName, std::optional<int> dialogFilterIndex) {
  if (!dialogFilterIndex) return IsOlderProjectFile(fileName) ? kVersion3Format : kCurrentFormat;
  if (*dialogFilterIndex >= kCurrentFormat && *dialogFilterIndex <= kVersion2Format) return *dialogFilterIndex;
  return AsciiLowerCase(ExtractFileExt(fileName)) == ".kv4d" ? kCurrentFormat : kVersion2Format;
}

#pragma once
// Every modal question the program asks goes through one Prompter, so the
// plain core can ask without a window and tests can answer from a script.
// Texts are Windows-1252 byte strings; a lone CR breaks a line. File names
// are the file system's own bytes.

#include <optional>
#include <string>

namespace platform {

enum class Answer { Ok, Yes, No, Cancel };

struct FileDialogRequest {
  std::string title;
  std::string filter;      // "Text|*.kv4d|All Files|*.*" pairs, as the program's filters
  int filterIndex = 1;     // 1-based, as chosen before the dialog opens
  std::string defaultExt;  // without the dot
  std::string initialDir;
  std::string fileName;  // preset name
};

struct FileChoice {
  std::string fileName;  // absolute path
  int filterIndex = 1;   // the filter chosen when the dialog closed
};

class Prompter {
 public:
  virtual ~Prompter() = default;
  // Information icon with OK.
  virtual void Information(const std::string& text) = 0;
  // Plain box without an icon, OK.
  virtual void Plain(const std::string& text) = 0;
  // Confirmation with Yes and No; answers Yes or No.
  virtual Answer YesNo(const std::string& text) = 0;
  // Confirmation with Yes, No and Cancel.
  virtual Answer YesNoCancel(const std::string& text) = 0;
  virtual std::optional<FileChoice> OpenFile(const FileDialogRequest& request) = 0;
  virtual std::optional<FileChoice> SaveFile(const FileDialogRequest& request) = 0;
};

// The registered prompter; until one is registered, a silent one that
// answers No or Cancel to every question and cancels every file dialog.
Prompter& Prompt();
void SetPrompter(Prompter* prompter);

}  // namespace platform

#pragma once
// The prompter of the running program: QMessageBox and QFileDialog.

#include <QStringList>

#include "platform/prompt.h"

namespace platform {

class QtPrompter final : public Prompter {
 public:
  void Information(const std::string& text) override;
  void Plain(const std::string& text) override;
  Answer YesNo(const std::string& text) override;
  Answer YesNoCancel(const std::string& text) override;
  std::optional<FileChoice> OpenFile(const FileDialogRequest& request) override;
  std::optional<FileChoice> SaveFile(const FileDialogRequest& request) override;
};

// "Text (*.txt)|*.txt|All|*.*" into Qt's filter list "Text (*.txt)", "All (*)":
// each pattern shown once, and "*.*" as every file.
QStringList QtFilters(const std::string& filter);

}  // namespace platform

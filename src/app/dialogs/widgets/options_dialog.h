#pragma once
// TDlgOptions, "Control Options": the external text editor's path, a setting
// of the main window (which writes it at shut-down), not of the project.

#include <functional>
#include <string>

#include "app/dialogs/widgets/input_dialog.h"

class QLineEdit;
class QPushButton;

namespace app {

// How the dialog reaches the main window's editor path.
struct TEditorPathAccess {
  std::function<std::string()> Get;
  std::function<void(const std::string&)> Set;
};

class TDlgOptions final : public TInputDialog {
  Q_OBJECT

 public:
  explicit TDlgOptions(TEditorPathAccess editorPath);

  // The file dialog, preset to the path shown; a confirmed choice is shown
  // and committed with the rest.
  void BtnBrowseClick();

  QLineEdit* EdtWord = nullptr;
  QPushButton* BtnBrowse = nullptr;

 protected:
  void LoadFields() override;
  // Marks nothing: the path is no part of the project.
  bool CommitFields() override;

 private:
  TEditorPathAccess editorPath_;
};

}  // namespace app

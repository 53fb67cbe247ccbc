#pragma once
// "Legend": renames the curves. It edits a list of names, one per main
// curve, and writes the list back however it closes; the caller uses it
// only after OK. A name is never left empty.

#include <QDialog>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;

inline constexpr const char* kLineNeedsNameText = "The line must have a name!";

class TfrmLineNames final : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmLineNames(std::vector<std::string>& curveNames, QWidget* parent = nullptr);

  void done(int result) override;

  QListWidget* lbLines = nullptr;
  QLineEdit* edLine = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

 private:
  // The field shows the selected name in its curve's colour.
  void ShowSelected();
  // The field's text becomes the selected name; an empty one is refused.
  void StoreName();

  std::vector<std::string>& curveNames_;
};

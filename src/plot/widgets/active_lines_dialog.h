#pragma once
// "Active Curves": chooses which curves are listed, and so drawn. It edits
// the flags beside the names, one per main curve; the caller applies them
// only after OK.

#include <QDialog>
#include <string>
#include <vector>

class QListWidget;
class QPushButton;

class TfrmActiveLines final : public QDialog {
  Q_OBJECT

 public:
  TfrmActiveLines(const std::vector<std::string>& curveNames, std::vector<std::string>& curveActiveFlags,
                  QWidget* parent = nullptr);

  // Entry i from the two lists.
  void SetLineNames(int i);
  // Flag i to the other one.
  void SetKodeLines(int i);

  QListWidget* lbLines = nullptr;
  QPushButton* ActivateDesactivateButton = nullptr;
  QPushButton* ActivateButton = nullptr;
  QPushButton* DesactivateButton = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

 private:
  void Toggle(int i);
  void SetAll(const char* flag);
  void ActivateDesactivateSelected();

  const std::vector<std::string>& curveNames_;
  std::vector<std::string>& curveActiveFlags_;
};

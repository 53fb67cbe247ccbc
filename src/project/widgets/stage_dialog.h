#pragma once
// TDlgStaged, "Staged Construction Options": turns staged construction on or
// off and sets the number of stages. OK commits the active child's edits,
// then applies the count to the project and its stage files; the dialog
// shows the project's count again each time it becomes the active window
// after another window was. While long-term analysis is on nothing can be
// staged, as in the Options menu.

#include <QDialog>

#include "project/project_notice.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class TDataEdit;

class TDlgStaged final : public QDialog {
  Q_OBJECT

 public:
  explicit TDlgStaged(QWidget* owner);

  void FormActivate();
  void StageAnalysisClick();
  // up: the up arrow, else the down arrow.
  void UpDown1Click(bool up);
  void Button1Click();
  void Button2Click();

  QGroupBox* GroupBox1 = nullptr;
  QCheckBox* StageAnalysis = nullptr;
  QLabel* Label5 = nullptr;
  TDataEdit* deStage = nullptr;
  QToolButton* UpDown1Up = nullptr;
  QToolButton* UpDown1Down = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;

 protected:
  bool event(QEvent* event) override;

 private:
  void EnableCount(bool enabled);
  // Staging is offered while long-term analysis is off.
  void OfferStaging();

  // The window that took over when it was last deactivated was one of its
  // own (a message box over it).
  bool lostToOwnWindow_ = false;
  TProjectSubscription notices_;
};

// Shows the one dialog, made owned by owner when there is none; modal from
// the Options menu, an ordinary window from the toolbar.
void ShowStagedDialog(QWidget* owner, bool modal);
// The dialog while it exists, or nullptr.
TDlgStaged* StagedDialog();

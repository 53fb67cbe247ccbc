#pragma once
// TDataCombo: the combo-box sibling of TDataEdit. Its text is evaluated as a
// number and checked on leaving it like TDataEdit's, but an accepted text is
// not rewritten; a list item may stand for the number text at the same index
// of Values. Only the characters of a plain number can be typed.

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <string>
#include <vector>

#include "common/numeric_entry.h"

class TDataCombo : public QComboBox, public NumericEntry {
  Q_OBJECT

 public:
  explicit TDataCombo(QWidget* parent = nullptr);

  QLabel* EditLabel() const { return label_; }
  void SetEditLabel(QLabel* label);
  // Number texts, one for each item of the list.
  std::vector<std::string>& Values() { return values_; }

  void UpdateLabel() override;
  void DoExit();

  // Runs the control's exit validation and tells whether it accepted the
  // entry; it never raises.
  static bool IsValid(TDataCombo* control);

 signals:
  void exited();

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

  void FireExit() override { emit exited(); }
  // An item's text is first replaced by its value.
  std::string EntryText() override;
  void ShowText(const std::string& text) override;
  std::string ValueText(long double value) const override;
  std::string BoundText(long double bound) const override;
  void AcceptEntry(long double) override {}
  std::string UnitNames() const override;

 private:
  QPointer<QLabel> label_;
  std::vector<std::string> values_;
};

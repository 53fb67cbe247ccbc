#pragma once
// TDataEdit: the numeric field of the input dialogs. Its text may be a
// number or an expression; leaving the field or pressing Enter evaluates it,
// tests it against the field's rules and rewrites it as a plain number, or
// reports the error and keeps the focus in the field. A label next to it
// shows the caption with the unit name of the current unit system.

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <string>

#include "common/numeric_entry.h"

class TDataEdit : public QLineEdit, public NumericEntry {
  Q_OBJECT

 public:
  explicit TDataEdit(QWidget* parent = nullptr);

  QLabel* EditLabel() const { return label_; }
  // The label's accelerator then focuses this field.
  void SetEditLabel(QLabel* label);
  bool Hex() const { return hex_; }
  void SetHex(bool value) { hex_ = value; }

  // UnitsString with its codes named for Units.
  std::string ExpandUnits() const;
  void UpdateLabel() override;

  // The exit validation, run on leaving the field, on Enter and by
  // IsDataEditValid.
  void DoExit();

 signals:
  // Fired at the start of every exit validation, EntryValid already false.
  void exited();

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

  void FireExit() override { emit exited(); }
  std::string EntryText() override;
  void ShowText(const std::string& text) override;
  std::string ValueText(long double value) const override;
  std::string BoundText(long double bound) const override;
  void AcceptEntry(long double value) override;
  std::string UnitNames() const override;

 private:
  QPointer<QLabel> label_;
  bool hex_ = false;
};

// Runs the field's exit validation (its messages appear) and tells whether
// it accepted the entry; it never raises.
bool IsDataEditValid(TDataEdit* field);

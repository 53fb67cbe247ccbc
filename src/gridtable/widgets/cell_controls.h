#pragma once
// The drop-down boxes and push buttons that lie over the cells of enum and
// table columns. The column owns the control; the widget lives on the editing
// window and goes with whichever of the two is freed first.

#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <string>
#include <vector>

#include "gridtable/table_editor.h"

// A drop-down list that tells when it takes the focus. The wheel does not
// give it the focus.
class TCellComboBox final : public QComboBox {
  Q_OBJECT

 public:
  explicit TCellComboBox(QWidget* parent);
  std::function<void()> OnFocused;
};

class TQtComboControl final : public TComboControl {
 public:
  TQtComboControl(QWidget* parent, const std::vector<std::string>& items, std::function<void(TComboControl&)> onPick,
                  std::function<void(TComboControl&)> onFocus);
  ~TQtComboControl() override;

  void SetBounds(int left, int top, int width, int height) override;
  void SetVisible(bool visible) override;
  void BringToFront() override;
  void SetItemIndex(int index) override;
  int ItemIndex() const override;

  TCellComboBox* Widget() const { return box_; }

 private:
  QPointer<TCellComboBox> box_;
};

class TQtButtonControl final : public TButtonControl {
 public:
  TQtButtonControl(QWidget* parent, std::function<void(TButtonControl&)> onClick);
  ~TQtButtonControl() override;

  void SetBounds(int left, int top, int width, int height) override;
  void SetVisible(bool visible) override;
  void BringToFront() override;
  void SetCaption(const std::string& caption) override;

  QPushButton* Widget() const { return button_; }

 private:
  QPointer<QPushButton> button_;
};

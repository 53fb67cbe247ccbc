/*
 * Qt widgets behind the abstract combo and button controls of the table editor. Each wrapper
 * creates its widget hidden on the window and routes the widget's signal through GuardedCall to
 * the column's callback. It holds the widget in a QPointer, so every method does nothing once the
 * window has already deleted the widget.
 */
#include "gridtable/widgets/cell_controls.h"

#include "platform/guarded_call.h"
#include "platform/widgets/ansi.h"

namespace {

// The widget may be inside one of its own signals: let it go later.
void Dispose(QWidget* widget) {
  if (widget == nullptr) return;
  // Disconnecting first stops any further signal from calling into the wrapper being destroyed.
  // deleteLater defers the free until the current handler returns.
  widget->disconnect();
  widget->hide();
  widget->deleteLater();
}

}  // namespace

TCellComboBox::TCellComboBox(QWidget* parent) : QComboBox(parent) {
  // A box the pointer merely passes over keeps its item.
  setFocusPolicy(Qt::StrongFocus);
}

TQtComboControl::TQtComboControl(QWidget* parent, const std::vector<std::string>& items,
                                 std::function<void(TComboControl&)> onPick,
                                 std::function<void(TComboControl&)> onFocus)
    : box_(new TCellComboBox(parent)) {
  box_->setEditable(false);
  box_->setMaxVisibleItems(11);
  for (const std::string& item : items) box_->addItem(platform::FromAnsi(item));
  box_->hide();
  // The box is the connection's context, so the connection goes with the widget. The lambda
  // captures this, and the destructor's disconnect keeps the lambda from outliving the wrapper.
  QObject::connect(box_, &QComboBox::activated, box_,
                   [this, onPick = std::move(onPick)](int) { platform::GuardedCall([&] { onPick(*this); }); });
  box_->OnFocused = [this, onFocus = std::move(onFocus)] { onFocus(*this); };
}

TQtComboControl::~TQtComboControl() {
  // OnFocused captures this and is called from the window's focus handler rather than through a
  // signal, so disconnect alone would not clear it.
  if (box_) box_->OnFocused = nullptr;
  Dispose(box_);
}

void TQtComboControl::SetBounds(int left, int top, int width, int height) {
  if (box_) box_->setGeometry(left, top, width, height);
}

void TQtComboControl::SetVisible(bool visible) {
  if (box_) box_->setVisible(visible);
}

void TQtComboControl::BringToFront() {
  if (box_) box_->raise();
}

void TQtComboControl::SetItemIndex(int index) {
  // An index outside 0..count-1, such as -1, clears the shown item.
  if (box_) box_->setCurrentIndex(index >= 0 && index < box_->count() ? index : -1);
}

int TQtComboControl::ItemIndex() const { return box_ ? box_->currentIndex() : -1; }

TQtButtonControl::TQtButtonControl(QWidget* parent, std::function<void(TButtonControl&)> onClick)
    : button_(new QPushButton(parent)) {
  button_->hide();
  QObject::connect(button_, &QPushButton::clicked, button_,
                   [this, onClick = std::move(onClick)] { platform::GuardedCall([&] { onClick(*this); }); });
}

TQtButtonControl::~TQtButtonControl() { Dispose(button_); }

void TQtButtonControl::SetBounds(int left, int top, int width, int height) {
  if (button_) button_->setGeometry(left, top, width, height);
}

void TQtButtonControl::SetVisible(bool visible) {
  if (button_) button_->setVisible(visible);
}

void TQtButtonControl::BringToFront() {
  if (button_) button_->raise();
}

void TQtButtonControl::SetCaption(const std::string& caption) {
  if (button_) button_->setText(platform::FromAnsi(caption));
}

/*
 * Paints a drawing routine over white at whatever size the widget is given, and reports its
 * DPI-scaled design size as its size hint.
 */
#include "app/dialogs/widgets/picture_box.h"

#include <QPainter>

namespace app {

TPictureBox::TPictureBox(pictures::TDraw draw, QSize size, QWidget* parent)
    : QWidget(parent), draw_(draw), size_(size * (logicalDpiX() / 96.0)) {
  setMinimumSize(size_);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TPictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  draw_(painter, QRectF(rect()));
}

}  // namespace app

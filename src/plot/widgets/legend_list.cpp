#include "plot/widgets/legend_list.h"

#include <QMouseEvent>

#include "plot/plot_layout.h"

namespace plotwidgets {

TLegendList::TLegendList(QWidget* parent) : QListWidget(parent) {
  setObjectName(QStringLiteral("Legend"));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameShape(QFrame::Box);
  setLineWidth(1);
  setUniformItemSizes(true);
  // The plot keeps the focus; the legend only shows.
  setFocusPolicy(Qt::NoFocus);
}

void TLegendList::mousePressEvent(QMouseEvent* event) {
  QListWidget::mousePressEvent(event);
  dragging_ = true;
  grab_ = viewport()->mapTo(this, event->position().toPoint());
}

void TLegendList::mouseMoveEvent(QMouseEvent* event) {
  if (!dragging_ || !parentWidget()) return;
  const QPoint mouse = parentWidget()->mapFromGlobal(event->globalPosition().toPoint());
  const QWidget& client = *parentWidget();
  move(KeptInside(mouse.x() - grab_.x(), width(), client.width()),
       KeptInside(mouse.y() - grab_.y(), height(), client.height()));
}

void TLegendList::mouseReleaseEvent(QMouseEvent* event) {
  dragging_ = false;
  QListWidget::mouseReleaseEvent(event);
}

void TLegendList::mouseDoubleClickEvent(QMouseEvent* event) {
  QListWidget::mouseDoubleClickEvent(event);
  const QList<QListWidgetItem*> selected = selectedItems();
  if (selected.size() == 1) emit entryToggled(row(selected.front()));
}

}  // namespace plotwidgets

#include "plot/widgets/legend_list.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "plot/plot_layout.h"

namespace {

// Each entry in its curve's colour on white, its text from four pixels in;
// the selected entry keeps its colour and shows a dotted frame instead.
class TLegendEntryDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    constexpr int kTextIndent = 4;
    painter->save();
    painter->setClipRect(option.rect);
    painter->fillRect(option.rect, Qt::white);
    painter->setFont(option.font);
    painter->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
    painter->drawText(option.rect.adjusted(kTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    if (option.state.testFlag(QStyle::State_Selected)) {
      painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
      painter->setBrush(Qt::NoBrush);
      painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
  }
};

}  // namespace

TLegendList::TLegendList(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new TLegendEntryDelegate(this));
  setObjectName(QStringLiteral("Legend"));
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A plain one-pixel frame leaves the entries all the height they were given.
  setFrameShape(QFrame::Box);
  setFrameShadow(QFrame::Plain);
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

#pragma once
// The legend box of a graph window: one entry per listed curve in its
// colour (the selected one too), dragged about the window by any button and
// kept inside it; a double click toggles the selected entry's curve.

#include <QListWidget>
#include <QPoint>

class TLegendList final : public QListWidget {
  Q_OBJECT

 public:
  explicit TLegendList(QWidget* parent);

  bool Dragging() const { return dragging_; }

 signals:
  // The selected entry's position, on a double click with one selected.
  void entryToggled(int entry);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool dragging_ = false;
  // Where the box was taken, inside it.
  QPoint grab_;
};

#pragma once
// A picture of a dialog, drawn anew to fill its frame.

#include <QWidget>

#include "app/dialogs/widgets/dialog_pictures.h"

namespace app {

class TPictureBox final : public QWidget {
  Q_OBJECT

 public:
  // size: the frame at 96 pixels per inch, scaled to the screen's.
  TPictureBox(pictures::TDraw draw, QSize size, QWidget* parent);

  QSize sizeHint() const override { return size_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  pictures::TDraw draw_;
  QSize size_;
};

}  // namespace app

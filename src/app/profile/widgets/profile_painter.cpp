/*
 * Paints the shapes in list order with one QPainter, so later shapes cover earlier ones. Each
 * shape gets a round-capped, round-joined pen of its own width in the foreground colour. The
 * painter's state is saved before the list and restored after it, so the caller's pen and brush
 * survive.
 */
#include "app/profile/widgets/profile_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include "platform/widgets/ansi.h"

namespace app {

namespace {

QPoint ToPoint(const TPixel& pixel) { return {pixel.X, pixel.Y}; }

// Turns Points[0]..Points[1] into a rectangle and needs at least two points. For example, (10,20)
// to (110,70) gives width 100 and height 50.
QRect Box(const TProfileShape& shape) {
  const TPixel& from = shape.Points[0];
  const TPixel& to = shape.Points[1];
  return QRect(from.X, from.Y, to.X - from.X, to.Y - from.Y);
}

}  // namespace

void PaintProfileShapes(QPainter& painter, const std::vector<TProfileShape>& shapes, const TProfileColors& colors) {
  painter.save();
  // The metrics are taken once from the font the painter holds on entry.
  const QFontMetrics metrics = painter.fontMetrics();
  for (const TProfileShape& shape : shapes) {
    painter.setPen(QPen(colors.Foreground, shape.PenWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (shape.Shape) {
      case TProfileShape::Background: painter.fillRect(Box(shape), colors.Background); break;
      case TProfileShape::Line: painter.drawLine(ToPoint(shape.Points[0]), ToPoint(shape.Points[1])); break;
      case TProfileShape::Wall: {
        QPolygon polygon;
        for (const TPixel& corner : shape.Points) polygon << ToPoint(corner);
        // The brush stays set for later shapes until a Circle sets white; lines and text do not
        // use it.
        painter.setBrush(colors.Foreground);
        painter.drawPolygon(polygon);
        break;
      }
      case TProfileShape::Circle:
        painter.setBrush(Qt::white);
        painter.drawEllipse(Box(shape));
        break;
      case TProfileShape::Label: {
        const TPixel& at = shape.Points[0];
        // Points[0] is the text's top-left corner, so the baseline lies one ascent lower plus
        // LinesDown line heights. With ascent 12 and height 16, LinesDown 1 puts the baseline 28
        // pixels below the point.
        painter.drawText(QPoint(at.X, at.Y + metrics.ascent() + shape.LinesDown * metrics.height()),
                         platform::FromAnsi(shape.Text));
        break;
      }
    }
  }
  painter.restore();
}

}  // namespace app

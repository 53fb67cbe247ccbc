#pragma once
// The strokes the dialogs' pictures are drawn with. A sketch is drawn in a
// space of its own (its logical size) that is fitted into the target frame,
// so one routine serves the screen, a printer and an image alike.

#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace app::sketch {

// Maps the logical space of size into frame (kept in proportion, centred)
// while it lives, with the pen and font the sketches start from.
class TCanvas {
 public:
  TCanvas(QPainter& painter, const QRectF& frame, QSizeF size);
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  QPainter& Painter() { return painter_; }

  void Line(QPointF from, QPointF to);
  // A line with a filled head at to.
  void Arrow(QPointF from, QPointF to);
  // A measure between a and b: a thin line with heads at both ends and its
  // label beside the middle.
  void Dimension(QPointF a, QPointF b, const QString& label);
  // The wall (or a wall unit) as a filled section.
  void Wall(const QRectF& section);
  // A ground surface from a to b, hatched on the side of normal.
  void Ground(QPointF a, QPointF b, QPointF normal);
  // The water table mark (an inverted triangle on a short line) at level.
  void WaterTable(QPointF at);
  // A coil spring from a to b.
  void Spring(QPointF a, QPointF b);
  // A spiral spring around centre.
  void RotationalSpring(QPointF centre, qreal radius);
  // An arc with a head at its end: a moment turning counter-clockwise
  // from startDegrees through spanDegrees (negative: clockwise).
  void Moment(QPointF centre, qreal radius, qreal startDegrees, qreal spanDegrees);
  // A lateral pressure diagram against the face at x: depth from top to
  // bottom, the pressure at a depth given by shape (0 .. 1) times width,
  // with arrows towards the face.
  void Pressure(qreal x, qreal top, qreal bottom, qreal width, qreal (*shape)(qreal depth));
  // Text centred on at, or starting at it.
  void Label(QPointF at, const QString& text, bool centred = true);
  void Caption(const QString& text);

 private:
  QPainter& painter_;
  QSizeF size_;
};

}  // namespace app::sketch

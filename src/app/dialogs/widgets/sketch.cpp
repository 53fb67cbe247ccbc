/*
 * Draws the strokes of the dialog pictures. TCanvas saves the painter, maps a logical drawing
 * space into a frame, and restores the painter when it is destroyed, so every stroke method works
 * in logical units. Arrow is the building block that Dimension, Moment and Pressure reuse. Strokes
 * that change the pen or brush save and restore the painter around the change, so the defaults set
 * in the constructor hold between calls. Any painter state set through Painter() is undone when
 * the canvas is destroyed.
 */
#include "app/dialogs/widgets/sketch.h"

#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace app::sketch {
namespace {

constexpr qreal kHead = 7.0;       // arrow head length
constexpr qreal kFontSize = 11.0;  // logical units
const QColor kWallColor(150, 150, 150);
const QColor kWaterColor(30, 90, 200);

}  // namespace

TCanvas::TCanvas(QPainter& painter, const QRectF& frame, QSizeF size) : painter_(painter), size_(size) {
  painter_.save();
  // The smaller ratio makes the whole sketch fit with its proportions kept. For example, a 340 by
  // 300 frame and a 170 by 100 size give min(2, 3) = 2, and the 100 spare units of height are
  // split above and below.
  const qreal scale = std::min(frame.width() / size.width(), frame.height() / size.height());
  // Order matters: move to the frame centre, scale, then shift so the logical centre lands on that
  // point.
  painter_.translate(frame.center());
  painter_.scale(scale, scale);
  painter_.translate(-size.width() / 2.0, -size.height() / 2.0);
  painter_.setRenderHint(QPainter::Antialiasing);
  painter_.setPen(QPen(Qt::black, 1.2));
  painter_.setBrush(Qt::NoBrush);
  QFont font = painter_.font();
  // A pixel size in logical units, so the text scales with the strokes.
  font.setPixelSize(static_cast<int>(kFontSize));
  painter_.setFont(font);
}

TCanvas::~TCanvas() { painter_.restore(); }

void TCanvas::Line(QPointF from, QPointF to) { painter_.drawLine(from, to); }

void TCanvas::Arrow(QPointF from, QPointF to) {
  painter_.drawLine(from, to);
  // The shaft runs from the tip back towards the tail, so the head's sides point backwards from
  // to.
  const QLineF shaft(to, from);
  // A zero-length arrow has no direction, so only its line is drawn.
  if (shaft.length() <= 0.0) return;
  QLineF side = shaft.unitVector();
  side.setLength(kHead);
  QLineF left = side;
  // Each side is 7 units long and turned 22 degrees off the shaft.
  left.setAngle(shaft.angle() + 22.0);
  QLineF right = side;
  right.setAngle(shaft.angle() - 22.0);
  painter_.save();
  // The head is filled in the pen's colour.
  painter_.setBrush(painter_.pen().color());
  painter_.drawPolygon(QPolygonF({to, left.p2(), right.p2()}));
  painter_.restore();
}

void TCanvas::Dimension(QPointF a, QPointF b, const QString& label) {
  painter_.save();
  painter_.setPen(QPen(Qt::black, 0.8));
  const QPointF middle = (a + b) / 2.0;
  // Two arrows from the middle outwards put heads at both ends.
  Arrow(middle, a);
  Arrow(middle, b);
  painter_.restore();
  // Beside a vertical measure, above a horizontal one.
  const bool vertical = std::abs(b.x() - a.x()) < std::abs(b.y() - a.y());
  Label(middle + (vertical ? QPointF(4.0, 4.0) : QPointF(0.0, -10.0)), label, !vertical);
}

void TCanvas::Wall(const QRectF& section) {
  painter_.save();
  painter_.setBrush(kWallColor);
  painter_.drawRect(section);
  painter_.restore();
}

void TCanvas::Ground(QPointF a, QPointF b, QPointF normal) {
  painter_.drawLine(a, b);
  painter_.save();
  painter_.setPen(QPen(Qt::black, 0.7));
  const QLineF surface(a, b);
  const qreal length = surface.length();
  // The normal is scaled to a 6-unit tick. Each tick also leans 4 units along the surface, and
  // ticks are spaced every 8 units starting 4 units in.
  const QPointF tick = normal / std::hypot(normal.x(), normal.y()) * 6.0;
  // A zero-length surface skips the loop, so pointAt never divides by zero.
  for (qreal s = 4.0; s < length; s += 8.0) {
    const QPointF at = surface.pointAt(s / length);
    painter_.drawLine(at, at + tick + (b - a) / length * 4.0);
  }
  painter_.restore();
}

void TCanvas::WaterTable(QPointF at) {
  painter_.save();
  painter_.setPen(QPen(kWaterColor, 1.0));
  painter_.drawLine(at + QPointF(-14.0, 0.0), at + QPointF(14.0, 0.0));
  painter_.drawLine(at + QPointF(-8.0, 3.0), at + QPointF(8.0, 3.0));
  painter_.drawPolygon(QPolygonF({at + QPointF(-5.0, -8.0), at + QPointF(5.0, -8.0), at}));
  painter_.restore();
}

void TCanvas::Spring(QPointF a, QPointF b) {
  const QLineF axis(a, b);
  const qreal length = axis.length();
  // A zero-length spring draws nothing.
  if (length <= 0.0) return;
  const QPointF along = (b - a) / length;
  // The zigzag offset, 5 units perpendicular to the axis.
  const QPointF across(-along.y() * 5.0, along.x() * 5.0);
  QPolygonF coil;
  // Straight leads fill the first and last 20 percent, and the coil fills the middle 60.
  coil << a << a + along * (length * 0.2);
  constexpr int kTurns = 6;
  for (int i = 0; i < kTurns; ++i) {
    // The zigzag points fall at the middles of six equal steps: i = 0 gives 0.25 of the length,
    // and i = 5 gives 0.75.
    const qreal s = length * (0.2 + 0.6 * (i + 0.5) / kTurns);
    coil << a + along * s + (i % 2 == 0 ? across : -across);
  }
  coil << a + along * (length * 0.8) << b;
  painter_.drawPolyline(coil);
}

void TCanvas::RotationalSpring(QPointF centre, qreal radius) {
  QPainterPath spiral(centre);
  constexpr int kSteps = 48;
  for (int i = 1; i <= kSteps; ++i) {
    // Two and a half turns over 48 steps, with the radius growing linearly from zero.
    const qreal turn = 2.5 * 2.0 * M_PI * i / kSteps;
    const qreal r = radius * i / kSteps;
    // y grows downwards, so a negative sine makes rising angles turn counter-clockwise on screen.
    spiral.lineTo(centre + QPointF(r * std::cos(turn), -r * std::sin(turn)));
  }
  painter_.drawPath(spiral);
}

void TCanvas::Moment(QPointF centre, qreal radius, qreal startDegrees, qreal spanDegrees) {
  const QRectF box(centre - QPointF(radius, radius), QSizeF(2.0 * radius, 2.0 * radius));
  // drawArc takes its angles in sixteenths of a degree.
  painter_.drawArc(box, qRound(startDegrees * 16.0), qRound(spanDegrees * 16.0));
  auto point = [&](qreal degrees) {
    const qreal a = degrees * M_PI / 180.0;
    return centre + QPointF(radius * std::cos(a), -radius * std::sin(a));
  };
  const qreal end = startDegrees + spanDegrees;
  // The head's tail sits 12 degrees back along the arc; copysign keeps it behind the end for
  // clockwise spans. For example, start 90 and span -180 end at -90 with the tail at -78.
  Arrow(point(end - std::copysign(12.0, spanDegrees)), point(end));
}

void TCanvas::Pressure(qreal x, qreal top, qreal bottom, qreal width, qreal (*shape)(qreal depth)) {
  constexpr int kSteps = 24;
  QPolygonF outline;
  outline << QPointF(x, top);
  for (int i = 0; i <= kSteps; ++i) {
    const qreal depth = static_cast<qreal>(i) / kSteps;
    // The sign of width decides which side of the face the diagram lies on.
    outline << QPointF(x + width * shape(depth), top + (bottom - top) * depth);
  }
  outline << QPointF(x, bottom);
  painter_.save();
  painter_.setPen(QPen(Qt::black, 0.8));
  painter_.setBrush(QColor(255, 220, 160));
  painter_.drawPolygon(outline);
  // Samples depth steps 2, 6, ..., 22; outline[i + 1] is depth i / 24, because outline[0] is the
  // extra point on the face. Arrows are drawn only where the diagram stands more than 9 units off
  // the face, so a 7-unit head fits.
  for (int i = 2; i < kSteps; i += 4) {
    const QPointF edge = outline[i + 1];
    if (std::abs(edge.x() - x) > kHead + 2.0) Arrow(edge, QPointF(x, edge.y()));
  }
  painter_.restore();
}

void TCanvas::Label(QPointF at, const QString& text, bool centred) {
  // A box wide enough for any label; the text is not clipped to it.
  constexpr qreal kHalfWidth = 200.0;
  // A 400-unit-wide box, 22 units high, centred vertically on at.
  const QRectF box(centred ? at.x() - kHalfWidth : at.x(), at.y() - kFontSize, 2.0 * kHalfWidth, 2.0 * kFontSize);
  const Qt::Alignment alignment = (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
  painter_.drawText(box, static_cast<int>(alignment.toInt()), text);
}

void TCanvas::Caption(const QString& text) {
  painter_.save();
  QFont font = painter_.font();
  font.setBold(true);
  painter_.setFont(font);
  // A band 22 units high along the bottom of the logical space, drawn bold.
  painter_.drawText(QRectF(0.0, size_.height() - 2.0 * kFontSize, size_.width(), 2.0 * kFontSize), Qt::AlignCenter,
                    text);
  painter_.restore();
}

}  // namespace app::sketch

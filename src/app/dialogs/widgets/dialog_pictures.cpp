/*
 * Draws the dialog and help pictures on a sketch::TCanvas, each in its own fixed design space (for
 * example 300 by 250) that the canvas fits to the given frame. Coordinates below are in those
 * design units, with y growing down the picture. The pressure diagrams take their profile from a
 * shape function of depth (0 to 1), passed to TCanvas::Pressure. EarthPressure also marks the
 * points of kEnteredPressure on that diagram and numbers them from 1.
 */
#include "app/dialogs/widgets/dialog_pictures.h"

#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

#include "app/dialogs/widgets/sketch.h"

namespace app::pictures {
namespace {

using sketch::TCanvas;

// The side argument of Ground for horizontal ground lines; vertical ones pass (1, 0) or (-1, 0)
// instead.
const QPointF kDown(0.0, 1.0);

// Lateral pressure shapes over the depth (0 top .. 1 bottom), peaking at 1.
qreal PointLoadShape(qreal d) { return 6.75 * d * (1.0 - d) * (1.0 - d); }
// The point-load curve above peaks at d = 1/3 (6.75 × 1/3 × 4/9 = 1); this one peaks at d = 0.5 (4
// × 0.5 × 0.5 = 1).
qreal LineLoadShape(qreal d) { return 4.0 * d * (1.0 - d); }
// Rises linearly until d = 0.4, where the min reaches 1, then falls with (1 − 0.7d): 0.72 at d =
// 0.4, 0.3 at the bottom.
qreal StripLoadShape(qreal d) { return std::min(1.0, 2.5 * d) * (1.0 - 0.7 * d); }

// The pressure entered point by point: straight between the table's rows.
constexpr std::array<QPointF, 4> kEnteredPressure{{{0.0, 0.0}, {0.35, 0.55}, {0.7, 1.0}, {1.0, 0.8}}};
// Linear interpolation on the segment whose end holds d, e.g. d = 0.5 on (0.35, 0.55)–(0.7, 1.0)
// gives 0.55 + 0.45 × 0.15 / 0.35 ≈ 0.74; past the last row it returns 0.8.
qreal EnteredShape(qreal d) {
  for (std::size_t i = 1; i < kEnteredPressure.size(); ++i) {
    const QPointF a = kEnteredPressure[i - 1];
    const QPointF b = kEnteredPressure[i];
    if (d <= b.x()) return a.y() + (b.y() - a.y()) * (d - a.x()) / (b.x() - a.x());
  }
  return kEnteredPressure.back().y();
}

// A circle of diameter across centred on (x, y): a wall unit in plan.
void Unit(TCanvas& canvas, qreal x, qreal y, qreal across) {
  QPainter& p = canvas.Painter();
  // save and restore keep the grey brush from reaching later drawing.
  p.save();
  p.setBrush(QColor(150, 150, 150, 200));
  p.drawEllipse(QPointF(x, y), across / 2.0, across / 2.0);
  p.restore();
}

}  // namespace

// Wall top at y 60 and excavation at 170, so H spans 110 units; both water-table depths run down
// from the wall top, DWb to 110 and DWe to 205.
void WallElevation(QPainter& painter, const QRectF& frame) {
  TCanvas c(painter, frame, {300.0, 250.0});
  const qreal top = 60.0;
  const qreal excavation = 170.0;
  c.Wall({140.0, top, 12.0, 170.0});
  // Backfill on the left, rising at the angle beta.
  c.Ground({140.0, top}, {20.0, top - 32.0}, kDown);
  QPainter& p = c.Painter();
  p.save();
  p.setPen(QPen(Qt::black, 0.7, Qt::DashLine));
  p.drawLine(QPointF(140.0, top), QPointF(70.0, top));
  p.drawLine(QPointF(152.0, top), QPointF(290.0, top));
  // Qt angles are in 1/16 degree: an arc centred on the wall top at (140, 60), from 180° turning
  // 15° down the backfill line, which rises 32 over 120 (about 15°).
  p.drawArc(QRectF(80.0, top - 60.0, 120.0, 120.0), 180 * 16, -15 * 16);
  p.restore();
  c.Label({68.0, top - 8.0}, QStringLiteral("\u03B2"));
  c.Ground({152.0, excavation}, {290.0, excavation}, kDown);
  c.Dimension({172.0, top}, {172.0, excavation}, QStringLiteral("H"));
  c.WaterTable({55.0, 110.0});
  c.Dimension({100.0, top}, {100.0, 110.0}, QStringLiteral("DWb"));
  c.WaterTable({215.0, 205.0});
  c.Dimension({255.0, top}, {255.0, 205.0}, QStringLiteral("DWe"));
  c.Label({70.0, 225.0}, QStringLiteral("Backfill side"));
  c.Label({225.0, 235.0}, QStringLiteral("Excavation side"));
}

// Three panels centred at x 100, 300 and 500. Separate units are 24 across with centres 60 apart
// (Wp one diameter, Wa centre to centre). Four sheet-pile units of width 40 touch (x 220 to 340).
// Five overlapping units are 36 across with centres 30 apart, so neighbours overlap by 6.
void WallPlans(QPainter& painter, const QRectF& frame) {
  TCanvas c(painter, frame, {600.0, 140.0});
  const qreal y = 65.0;
  c.Label({100.0, 15.0}, QStringLiteral("Separate wall units"));
  for (qreal x : {40.0, 100.0, 160.0}) Unit(c, x, y, 24.0);
  c.Dimension({28.0, y + 28.0}, {52.0, y + 28.0}, QStringLiteral("Wp"));
  c.Dimension({100.0, y + 28.0}, {160.0, y + 28.0}, QStringLiteral("Wa"));

  c.Label({300.0, 15.0}, QStringLiteral("Sheet-pile wall"));
  for (qreal x = 220.0; x < 380.0; x += 40.0) c.Wall({x, y - 8.0, 40.0, 16.0});
  c.Dimension({260.0, y + 28.0}, {300.0, y + 28.0}, QStringLiteral("Wa = Wp"));

  c.Label({500.0, 15.0}, QStringLiteral("Overlapping units"));
  for (qreal x = 440.0; x <= 560.0; x += 30.0) Unit(c, x, y, 36.0);
  c.Dimension({422.0, y + 32.0}, {458.0, y + 32.0}, QStringLiteral("Wp"));
  c.Dimension({500.0, y + 32.0}, {530.0, y + 32.0}, QStringLiteral("Wa"));
  c.Caption(QStringLiteral("Plan views"));
}

void SurchargeLoads(QPainter& painter, const QRectF& frame) {
  TCanvas c(painter, frame, {600.0, 230.0});
  struct TPanel {
    const char* Title;
    qreal (*Shape)(qreal);
    const char* Load;
  };
  constexpr std::array<TPanel, 3> kPanels{
      {{"Point Load", PointLoadShape, "Q"}, {"Line Load", LineLoadShape, "q"}, {"Strip Load", StripLoadShape, "q"}}};
  // Each panel is 200 wide, offset by x0; the pressure runs from top 55 to 190, at most 45 wide.
  for (std::size_t i = 0; i < kPanels.size(); ++i) {
    const qreal x0 = 200.0 * static_cast<qreal>(i);
    const qreal face = x0 + 58.0;
    const qreal top = 55.0;
    // Excavation on the left, backfill on the right with the load on it.
    c.Wall({x0 + 50.0, top, 8.0, 145.0});
    c.Ground({face, top}, {x0 + 195.0, top}, kDown);
    c.Ground({x0 + 10.0, 155.0}, {x0 + 50.0, 155.0}, kDown);
    c.Dimension({x0 + 30.0, top}, {x0 + 30.0, 155.0}, QStringLiteral("H"));
    c.Pressure(face, top, 190.0, 45.0, kPanels[i].Shape);
    const qreal load = x0 + 135.0;
    // Point and line loads are one arrow; the strip is five arrows at 10 spacing across w = 40,
    // and X runs from the wall face to the strip's near edge.
    if (i < 2) {
      c.Arrow({load, 12.0}, {load, top - 2.0});
      c.Dimension({face, top - 12.0}, {load, top - 12.0}, QStringLiteral("X"));
    } else {
      c.Line({load - 20.0, 12.0}, {load + 20.0, 12.0});
      for (qreal x = load - 20.0; x <= load + 20.0; x += 10.0) c.Arrow({x, 12.0}, {x, top - 2.0});
      c.Dimension({face, top - 12.0}, {load - 20.0, top - 12.0}, QStringLiteral("X"));
      c.Dimension({load - 20.0, top + 12.0}, {load + 20.0, top + 12.0}, QStringLiteral("w"));
    }
    c.Label({load + 24.0, 20.0}, QString::fromLatin1(kPanels[i].Load), false);
    c.Label({x0 + 100.0, 215.0}, QString::fromLatin1(kPanels[i].Title));
  }
}

void Springs(QPainter& painter, const QRectF& frame) {
  TCanvas c(painter, frame, {300.0, 300.0});
  c.Wall({90.0, 40.0, 12.0, 220.0});
  // The wall spans x 90 to 102, so the rotational spring sits on its axis at the top and the
  // lateral springs start at its face.
  c.RotationalSpring({96.0, 40.0}, 16.0);
  c.Line({112.0, 40.0}, {140.0, 40.0});
  c.Ground({140.0, 28.0}, {140.0, 52.0}, {1.0, 0.0});
  c.Label({152.0, 40.0}, QStringLiteral("Rotational spring"), false);
  for (qreal y : {120.0, 190.0}) {
    c.Spring({102.0, y}, {175.0, y});
    c.Ground({175.0, y - 12.0}, {175.0, y + 12.0}, {1.0, 0.0});
  }
  c.Label({188.0, 155.0}, QStringLiteral("Lateral springs"), false);
  c.Caption(QStringLiteral("Sample of springs on a retaining wall"));
}

void ConcentratedLoads(QPainter& painter, const QRectF& frame) {
  TCanvas c(painter, frame, {340.0, 300.0});
  const QPointF head(166.0, 90.0);
  c.Wall({head.x() - 6.0, head.y(), 12.0, 170.0});
  c.Arrow({head.x(), 20.0}, {head.x(), head.y() - 2.0});
  c.Label({head.x() + 8.0, 30.0}, QStringLiteral("Axial load (+)"), false);
  // The lateral load points to the right and ends 8 units short of the wall axis, 10 below the
  // head.
  c.Arrow({head.x() - 86.0, head.y() + 10.0}, {head.x() - 8.0, head.y() + 10.0});
  c.Label({head.x() - 126.0, head.y() - 2.0}, QStringLiteral("Lateral load (+)"), false);
  c.Moment(head, 34.0, 20.0, -90.0);
  c.Label({head.x() + 40.0, head.y() + 40.0}, QStringLiteral("Moment (+)"), false);
  c.Caption(QStringLiteral("Sample of concentrated loads on a retaining wall"));
}

void EarthPressure(QPainter& painter, const QRectF& frame) {
  TCanvas c(painter, frame, {360.0, 260.0});
  const qreal top = 40.0;
  const qreal bottom = 220.0;
  const qreal face = 250.0;
  c.Wall({face, top, 10.0, 200.0});
  c.Ground({60.0, top}, {face, top}, kDown);
  // A width of -120 draws the pressure to the left of the face, where the numbered points are.
  c.Pressure(face, top, bottom, -120.0, EnteredShape);
  QPainter& p = c.Painter();
  int row = 1;
  for (const QPointF& point : kEnteredPressure) {
    // Depth maps down from top 40 to bottom 220, and pressure to the left of the face, e.g. row 3
    // (0.7, 1.0) lands at (130, 166).
    const QPointF at(face - 120.0 * point.y(), top + (bottom - top) * point.x());
    p.drawEllipse(at, 2.5, 2.5);
    c.Label(at + QPointF(-10.0, 0.0), QString::number(row++));
  }
  c.Arrow({30.0, top}, {30.0, bottom + 10.0});
  c.Label({30.0, bottom + 25.0}, QStringLiteral("Depth measured from the top of the wall"), false);
  c.Label({190.0, top - 25.0}, QStringLiteral("Lateral distributed line load"));
}

void TieBack(QPainter& painter, const QRectF& frame) {
  TCanvas c(painter, frame, {420.0, 260.0});
  const qreal top = 40.0;
  // The wall held by two tie-back anchors into the backfill ...
  c.Wall({170.0, top, 10.0, 190.0});
  c.Ground({20.0, top}, {170.0, top}, kDown);
  c.Ground({180.0, 160.0}, {240.0, 160.0}, kDown);
  QPainter& p = c.Painter();
  // Each anchor runs from the wall face down to (40, y + 45); the thick rounded part covers its
  // last 30% at the far end.
  for (qreal y : {80.0, 125.0}) {
    const QPointF start(170.0, y);
    const QPointF end(40.0, y + 45.0);
    c.Line(start, end);
    p.save();
    p.setPen(QPen(Qt::darkGray, 7.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(end, end + (start - end) * 0.3);
    p.restore();
  }
  c.Label({95.0, 215.0}, QStringLiteral("Tie-back anchors"));
  // ... and the lateral springs at the nodes that stand for them.
  c.Wall({330.0, top, 6.0, 190.0});
  for (qreal y : {80.0, 125.0}) {
    c.Spring({270.0, y}, {330.0, y});
    c.Ground({270.0, y - 12.0}, {270.0, y + 12.0}, {-1.0, 0.0});
  }
  c.Label({330.0, 245.0}, QStringLiteral("Lateral springs at the nodes"));
  c.Arrow({245.0, 100.0}, {262.0, 100.0});
}

}  // namespace app::pictures

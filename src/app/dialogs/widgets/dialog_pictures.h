#pragma once
// The pictures of the input dialogs and the help pictures of two kinds of
// table, each drawn into any frame (screen, printer or image) with QPainter.

#include <QPainter>
#include <QRectF>

namespace app::pictures {

using TDraw = void (*)(QPainter& painter, const QRectF& frame);

// Wall configuration: the elevation (backfill slope, free height, the two
// water tables measured from the top of the wall) ...
void WallElevation(QPainter& painter, const QRectF& frame);
// ... and the plan views of separate, sheet-pile and overlapping units.
void WallPlans(QPainter& painter, const QRectF& frame);
// A point, a line and a strip load on the backfill and the lateral
// pressure each causes on the wall.
void SurchargeLoads(QPainter& painter, const QRectF& frame);
// A wall with a rotational spring at its top and two lateral springs.
void Springs(QPainter& painter, const QRectF& frame);
// A wall with an axial load, a moment and a lateral load at its top, each
// in its positive direction.
void ConcentratedLoads(QPainter& painter, const QRectF& frame);
// Help of the distributed earth-pressure tables: the pressure entered point
// by point against the depth from the top of the wall.
void EarthPressure(QPainter& painter, const QRectF& frame);
// Help of the spring table: tie-back anchors and the lateral springs at the
// nodes that stand for them.
void TieBack(QPainter& painter, const QRectF& frame);

}  // namespace app::pictures

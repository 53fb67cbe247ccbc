#include "plot/widgets/soil_patterns.h"

#include <QImage>
#include <QPainter>
#include <array>
#include <functional>
#include <map>
#include <utility>

namespace {

using TileArt = std::function<void(QPainter&, int w, int h)>;

// A tile of w x h pixels; what the art draws across an edge comes in again
// at the opposite edge, so the tiles join without seams.
QImage DrawTile(int w, int h, const TileArt& art) {
  QImage tile(w, h, QImage::Format_RGB32);
  tile.fill(Qt::white);
  QPainter painter(&tile);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::NoBrush);
  for (int dy : {-h, 0, h})
    for (int dx : {-w, 0, w}) {
      painter.save();
      painter.translate(dx, dy);
      art(painter, w, h);
      painter.restore();
    }
  return tile;
}

// Lines rising to the right, eight across the tile.
void RisingLines(QPainter& painter, int w, int h) {
  const int step = w / 8;
  for (int c = 0; c <= w + h; c += step) painter.drawLine(c, 0, c - h, h);
}

// Rows of small squares, every other row shifted by half a step.
void StaggeredDots(QPainter& painter, int w, int h) {
  const int step = w / 8;
  const int size = std::max(2, step / 5);
  for (int row = 0; row < h / step; ++row)
    for (int x = (row % 2) * step / 2; x < w; x += step)
      painter.fillRect(x, row * step + step / 2, size, size, Qt::black);
}

// Six rows of two dashes across the tile, every other row shifted by half
// a dash period so that the dashes stagger.
void StaggeredDashes(QPainter& painter, int w, int h) {
  for (int row = 0; row < 6; ++row) {
    const int y = row * h / 6 + h / 12;
    const int shift = (row % 2) * w / 4;
    for (int x = shift; x < w + shift; x += w / 2) painter.drawLine(x + w / 12, y, x + w / 2 - w / 12, y);
  }
}

// Six courses of bricks half the tile wide, joints staggered by a quarter.
void Bricks(QPainter& painter, int w, int h, bool stroke) {
  for (int course = 0; course < 6; ++course) {
    const int top = course * h / 6;
    const int bottom = (course + 1) * h / 6;
    painter.drawLine(0, top, w, top);
    for (int x = (course % 2) * w / 4; x < w; x += w / 2) {
      painter.drawLine(x, top, x, bottom);
      if (stroke) painter.drawLine(x, bottom, x + w / 2, top);
    }
  }
}

// Stones, as fractions of the tile: centre and radii.
struct Stone {
  double x, y, rx, ry;
};
constexpr std::array<Stone, 5> kStones{{{0.22, 0.2, 0.14, 0.08},
                                        {0.7, 0.3, 0.11, 0.09},
                                        {0.4, 0.58, 0.16, 0.1},
                                        {0.85, 0.78, 0.1, 0.07},
                                        {0.12, 0.86, 0.09, 0.06}}};

void Stones(QPainter& painter, int w, int h, bool dots) {
  for (const Stone& stone : kStones) painter.drawEllipse(QPointF(stone.x * w, stone.y * h), stone.rx * w, stone.ry * h);
  if (!dots) return;
  constexpr std::array<std::pair<double, double>, 8> kDots{
      {{0.5, 0.1}, {0.05, 0.45}, {0.62, 0.82}, {0.9, 0.5}, {0.3, 0.38}, {0.78, 0.08}, {0.45, 0.95}, {0.2, 0.65}}};
  for (const auto& [x, y] : kDots) painter.fillRect(QRectF(x * w, y * h, 2, 2), Qt::black);
}

struct TileSizes {
  QSize screen;
  QSize printer;
  TileArt art;
};

const std::map<int32_t, TileSizes>& PictureTiles() {
  static const std::map<int32_t, TileSizes> tiles{
      {1, {{80, 80}, {96, 96}, RisingLines}},
      {7, {{80, 80}, {96, 96}, StaggeredDots}},
      {8, {{30, 42}, {96, 69}, StaggeredDashes}},
      {9, {{30, 42}, {96, 69}, [](QPainter& p, int w, int h) { Bricks(p, w, h, false); }}},
      {10, {{30, 42}, {96, 69}, [](QPainter& p, int w, int h) { Bricks(p, w, h, true); }}},
      {11, {{80, 80}, {96, 192}, [](QPainter& p, int w, int h) { Stones(p, w, h, true); }}},
      {12, {{80, 80}, {96, 192}, [](QPainter& p, int w, int h) { Stones(p, w, h, false); }}},
  };
  return tiles;
}

const QImage& PictureTile(int32_t code, bool printer) {
  static std::map<std::pair<int32_t, bool>, QImage> drawn;
  auto found = drawn.find({code, printer});
  if (found != drawn.end()) return found->second;
  const TileSizes& sizes = PictureTiles().at(code);
  const QSize size = printer ? sizes.printer : sizes.screen;
  return drawn.emplace(std::pair{code, printer}, DrawTile(size.width(), size.height(), sizes.art)).first->second;
}

}  // namespace

QBrush SoilPatternBrush(int32_t code, bool printer) {
  switch (code) {
    case 2: return QBrush(Qt::black, Qt::FDiagPattern);
    case 3: return QBrush(Qt::black, Qt::CrossPattern);
    case 4: return QBrush(Qt::black, Qt::DiagCrossPattern);
    case 5: return QBrush(Qt::black, Qt::HorPattern);
    case 6: return QBrush(Qt::black, Qt::VerPattern);
    default: break;
  }
  if (PictureTiles().count(code) == 0) return QBrush(Qt::NoBrush);
  return QBrush(PictureTile(code, printer));
}

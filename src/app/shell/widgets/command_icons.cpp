/*
 * Paints the toolbar and program icons with QPainter instead of loading image files. Each drawing
 * uses coordinates on a 32-by-32 grid, and Picture scales the painter so the same drawing fills a
 * pixmap of any requested size. HasOwnPicture lists exactly the commands that Draw paints, so the
 * two switches have to stay in step. CommandIcon returns the drawing, ThemeIcon returns a desktop
 * theme icon only for those same commands, and ProgramIcon reuses one drawing at three sizes.
 */
#include "app/shell/widgets/command_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include "platform/widgets/ansi.h"

namespace app {
namespace {

// The grid every coordinate below refers to. A 64-pixel icon is drawn with the painter scaled by
// 2.
constexpr int kSize = 32;

const QColor kInk(40, 40, 40);
const QColor kPaper(250, 250, 245);
const QColor kCurve(200, 30, 30);

// A sheet with its top-right corner folded. The polyline then draws the fold's crease over the
// outline.
void Page(QPainter& p) {
  p.setPen(QPen(kInk, 1.5));
  p.setBrush(kPaper);
  p.drawPolygon(QPolygonF({{7, 3}, {20, 3}, {26, 9}, {26, 29}, {7, 29}}));
  p.drawPolyline(QPolygonF({{20, 3}, {20, 9}, {26, 9}}));
}

// Axes of a graph, depth downwards as the result graphs draw it.
void Axes(QPainter& p) {
  // The horizontal axis runs along the top at y 5 and the vertical one through the middle at x 16,
  // so curves below it go down in depth.
  p.setPen(QPen(kInk, 1.5));
  p.drawLine(4, 5, 28, 5);
  p.drawLine(16, 3, 16, 29);
}

void Curve(QPainter& p, const QPolygonF& points) {
  p.setPen(QPen(kCurve, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(points);
}

void Draw(TCommand command, QPainter& p) {
  switch (command) {
    case TCommand::FileNew: Page(p); break;
    case TCommand::FileOpen:
      p.setPen(QPen(kInk, 1.5));
      p.setBrush(QColor(230, 190, 90));
      // The folder's back, with its tab, goes first so that the front flap drawn next covers its
      // lower part.
      p.drawPolygon(QPolygonF({{3, 8}, {12, 8}, {15, 11}, {29, 11}, {29, 27}, {3, 27}}));
      p.setBrush(QColor(245, 210, 120));
      p.drawPolygon(QPolygonF({{3, 27}, {8, 15}, {31, 15}, {29, 27}}));
      break;
    case TCommand::FileSave:
      p.setPen(QPen(kInk, 1.5));
      p.setBrush(QColor(60, 90, 160));
      p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
      p.setBrush(kPaper);
      p.drawRect(QRectF(9, 4, 14, 9));
      p.drawRect(QRectF(8, 18, 16, 10));
      break;
    case TCommand::CompRun:
      p.setPen(QPen(QColor(20, 100, 20), 1.5));
      p.setBrush(QColor(60, 170, 60));
      p.drawPolygon(QPolygonF({{9, 5}, {27, 16}, {9, 27}}));
      break;
    case TCommand::CompOutput:
      Page(p);
      p.setPen(QPen(kInk, 1.2));
      // Four text lines at y 13, 17, 21 and 25.
      for (int y = 13; y <= 25; y += 4) p.drawLine(10, y, 23, y);
      break;
    case TCommand::SpeedButton7:
      p.setPen(QPen(kInk, 1.2));
      for (int step = 0; step < 4; ++step) {
        p.setBrush(QColor::fromHsv(30 + step * 25, 120, 230));
        // Bars rise 5.5 units per step from the base at y 26. Step 0 is 5.5 tall and step 3 is 22
        // tall, with x starting at 4, 10, 16 and 22.
        p.drawRect(QRectF(4 + step * 6, 26 - (step + 1) * 5.5, 6, (step + 1) * 5.5));
      }
      break;
    case TCommand::SpeedButton6:
      p.setPen(Qt::NoPen);
      for (int layer = 0; layer < 3; ++layer) {
        // Each lower band is more saturated and darker than the one above.
        p.setBrush(QColor::fromHsv(35, 80 + layer * 50, 220 - layer * 40));
        p.drawRect(QRectF(3, 12 + layer * 6.5, 26, 6.5));
      }
      p.setBrush(QColor(120, 120, 130));
      // The grey bar is drawn last, so it crosses over all three bands.
      p.drawRect(QRectF(14, 4, 4, 26));
      break;
    case TCommand::Comppy:
      p.setPen(QPen(kInk, 1.5));
      // Unlike Axes, the p-y axes cross at the centre so the curve can pass through it.
      p.drawLine(3, 16, 29, 16);
      p.drawLine(16, 3, 16, 29);
      Curve(p, QPolygonF({{4, 26}, {10, 24}, {14, 20}, {18, 12}, {22, 8}, {28, 6}}));
      break;
    case TCommand::CompDef:
      Axes(p);
      Curve(p, QPolygonF({{24, 5}, {21, 12}, {18, 19}, {16, 24}, {15, 28}}));
      break;
    case TCommand::CompMom:
      Axes(p);
      Curve(p, QPolygonF({{16, 5}, {22, 10}, {25, 16}, {21, 23}, {16, 28}}));
      break;
    case TCommand::CompShear:
      Axes(p);
      Curve(p, QPolygonF({{16, 5}, {23, 11}, {9, 18}, {20, 24}, {16, 28}}));
      break;
    case TCommand::CompSoil:
      Axes(p);
      Curve(p, QPolygonF({{16, 5}, {16, 12}, {9, 17}, {24, 24}, {16, 28}}));
      break;
    case TCommand::DefMomShear:
      p.setPen(QPen(kInk, 1.2));
      // Three panes, 8 units wide, starting at x 2, 12 and 22, each holding one curve.
      for (int pane = 0; pane < 3; ++pane) p.drawRect(QRectF(2 + pane * 10, 4, 8, 24));
      p.setPen(QPen(kCurve, 1.8));
      p.drawPolyline(QPolygonF({{8, 6}, {6, 16}, {5, 26}}));
      p.drawPolyline(QPolygonF({{13, 6}, {18, 16}, {13, 26}}));
      p.drawPolyline(QPolygonF({{26, 6}, {23, 14}, {28, 22}, {26, 26}}));
      break;
    case TCommand::CompLD:
      Axes(p);
      p.setPen(QPen(kCurve, 1.5));
      p.setBrush(QColor(240, 170, 160));
      p.drawPolygon(QPolygonF({{16, 5}, {27, 28}, {16, 28}}));
      break;
    default: break;
  }
}

bool HasOwnPicture(TCommand command) {
  switch (command) {
    case TCommand::FileNew:
    case TCommand::FileOpen:
    case TCommand::FileSave:
    case TCommand::CompRun:
    case TCommand::CompOutput:
    case TCommand::SpeedButton7:
    case TCommand::SpeedButton6:
    case TCommand::Comppy:
    case TCommand::CompDef:
    case TCommand::CompMom:
    case TCommand::CompShear:
    case TCommand::CompSoil:
    case TCommand::DefMomShear:
    case TCommand::CompLD: return true;
    default: return false;
  }
}

// The command's picture drawn at each of sizes.
QIcon Picture(TCommand command, std::initializer_list<int> sizes) {
  QIcon icon;
  for (const int size : sizes) {
    QPixmap picture(size, size);
    // A new QPixmap's content is undefined, so it is cleared before painting.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / static_cast<qreal>(kSize), size / static_cast<qreal>(kSize));
    Draw(command, painter);
    // Painting is finished before the pixmap is copied into the icon.
    painter.end();
    icon.addPixmap(picture);
  }
  return icon;
}

}  // namespace

// A command without a drawing gets a null icon.
QIcon CommandIcon(TCommand command) { return HasOwnPicture(command) ? Picture(command, {kSize}) : QIcon(); }

QIcon ThemeIcon(TCommand command) {
  const std::string_view name = CommandInfo(command).Icon;
  // A theme icon is sought only for commands drawn here, with a named icon in the command's info
  // and an active theme. Otherwise the result is a null icon.
  if (!HasOwnPicture(command) || name.empty() || QIcon::themeName().isEmpty()) return {};
  const QString themed = platform::FromAnsi(name);
  return QIcon::hasThemeIcon(themed) ? QIcon::fromTheme(themed) : QIcon();
}

// SpeedButton6's drawing at 16, 32 and 64 pixels, so one icon serves both small and large uses.
QIcon ProgramIcon() { return Picture(TCommand::SpeedButton6, {16, 32, 64}); }

}  // namespace app

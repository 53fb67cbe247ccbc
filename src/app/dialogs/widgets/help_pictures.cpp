/*
 * Renders a picture function into a white PNG and registers PNG makers as help pictures on three
 * project tables.
 */
#include "app/dialogs/widgets/help_pictures.h"

#include <QBuffer>
#include <QImage>

#include "gridtable/grid_table.h"
#include "project/project_tables.h"

namespace app {
namespace {

// 3780 × 0.0254 ≈ 96.01 dots per inch.
constexpr int kDotsPerMetre = 3780;  // 96 per inch

}  // namespace

std::string HelpPictureBytes(pictures::TDraw draw, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.setDotsPerMeterX(kDotsPerMetre);
  image.setDotsPerMeterY(kDotsPerMetre);
  image.fill(Qt::white);
  {
    // The painter must end, here at the close of its scope, before the image is saved.
    QPainter painter(&image);
    draw(painter, QRectF(0.0, 0.0, width, height));
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

void SetTableHelpPictures() {
  TProjectTables& tables = ProjectTables();
  // One maker serves both pressure tables; the sizes equal the design sizes the pictures give
  // their canvases.
  const auto pressure = [] { return HelpPictureBytes(pictures::EarthPressure, 360, 260); };
  tables.DistLoad.SetHelpPictureMaker(pressure);
  tables.LongDist.SetHelpPictureMaker(pressure);
  tables.SoilStrength.SetHelpPictureMaker([] { return HelpPictureBytes(pictures::TieBack, 420, 260); });
}

}  // namespace app

// The dialogs' pictures and the tables' help pictures: drawn within their
// frame at any size, the wall where it belongs, on screen, image and PDF.

#include "app/dialogs/widgets/dialog_pictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPrinter>

#include "app/dialogs/widgets/help_pictures.h"
#include "gridtable/grid_table.h"
#include "project/project_tables.h"
#include "support/fixtures.h"

namespace {

namespace pictures = app::pictures;

// One drawing checked at several scales; inWall is scaled along with size to probe the wall's
// colour.
struct Picture {
  const char* name;
  pictures::TDraw draw;
  QSizeF size;     // its own proportions
  QPointF inWall;  // a point inside the wall, in those proportions
};

const Picture kPictures[] = {
    {"elevation", pictures::WallElevation, {300, 250}, {146, 150}},
    {"plans", pictures::WallPlans, {600, 140}, {320, 65}},
    {"surcharge", pictures::SurchargeLoads, {600, 230}, {254, 190}},
    {"springs", pictures::Springs, {300, 300}, {96, 240}},
    {"loads", pictures::ConcentratedLoads, {340, 300}, {166, 200}},
    {"pressure", pictures::EarthPressure, {360, 260}, {255, 230}},
    {"tie-back", pictures::TieBack, {420, 260}, {175, 220}},
};

bool White(QRgb pixel) { return qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255; }

// Draws the picture at the given scale into a white image with a 40 by 30 margin on the left and
// top and the same again on the right and bottom, so that strokes leaving the frame land on white
// and can be counted; frame receives the drawn rectangle. Example: elevation at 2.0 gives a 600 by
// 500 frame in a 680 by 560 image.
QImage Render(const Picture& picture, qreal scale, QRectF* frame) {
  const QSizeF size = picture.size * scale;
  QImage image((size + QSizeF(80, 60)).toSize(), QImage::Format_RGB32);
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  image.fill(Qt::white);
  *frame = QRectF(QPointF(40, 30), size);
  QPainter painter(&image);
  picture.draw(painter, *frame);
  return image;
}

}  // namespace

TEST(DialogPictures, EachDrawsWithinItsFrameWithTheWallWhereItBelongs) {
  for (const Picture& picture : kPictures) {
    for (qreal scale : {0.5, 1.0, 2.0}) {
      QRectF frame;
      const QImage image = Render(picture, scale, &frame);
      int inside = 0;
      int outside = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
          if (White(image.pixel(x, y))) continue;
          (frame.adjusted(-1, -1, 1, 1).contains(QPointF(x + 0.5, y + 0.5)) ? inside : outside)++;
        }
      EXPECT_GT(inside, 0) << picture.name << " at " << scale;
      EXPECT_EQ(outside, 0) << picture.name << " at " << scale;
      // The wall point scales with the picture and must be exactly grey 150; toPoint rounds to the
      // nearest pixel.
      const QPoint wall = (frame.topLeft() + picture.inWall * scale).toPoint();
      EXPECT_EQ(QColor(image.pixel(wall)), QColor(150, 150, 150)) << picture.name << " at " << scale;
    }
  }
}

// Checks only that drawing onto a high-resolution PDF printer over its page's paint rectangle
// yields a PDF header and more than 1000 bytes.
TEST(DialogPictures, APrinterTakesTheSameDrawing) {
  testsupport::TempDir dir;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(dir.File("springs.pdf")));
  {
    QPainter painter(&printer);
    pictures::Springs(painter, QRectF(printer.pageLayout().paintRectPixels(printer.resolution())));
  }
  const std::string pdf = testsupport::ReadBytes(dir.File("springs.pdf"));
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_GT(pdf.size(), 1000u);
}

// The distributed-load and long distributed tables share one picture, soil strength has another
// and the pile section table has none; each picture decodes to an image 260 pixels high whose
// top-left pixel is white.
TEST(HelpPictures, TheDistributedLoadAndSpringTablesGetTheirPictures) {
  TProjectTables& tables = ProjectTables();
  app::SetTableHelpPictures();
  EXPECT_EQ(tables.DistLoad.HelpPicture(), tables.LongDist.HelpPicture());
  EXPECT_NE(tables.DistLoad.HelpPicture(), tables.SoilStrength.HelpPicture());
  EXPECT_TRUE(tables.PileSect.HelpPicture().empty());
  for (TGridTable* table : {&tables.DistLoad, &tables.SoilStrength}) {
    const std::string& bytes = table->HelpPicture();
    const QImage image = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
    ASSERT_FALSE(image.isNull()) << table->Caption();
    EXPECT_EQ(image.height(), 260);
    EXPECT_TRUE(White(image.pixel(0, 0)));
  }
}

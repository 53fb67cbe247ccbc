/*
 * TPlotText keeps a font, its metrics and a reading-direction flag for one painter.
 * SelectScaledFont sets all three and must run before TextExtent or TextOut read the metrics; the
 * constructor runs it once at scale 10.
 */
#include "plot/widgets/plot_text.h"

#include <QPainter>
#include <algorithm>

#include "platform/widgets/ansi.h"

TPlotText::TPlotText(QPainter& painter, int fontHeight) : painter_(painter), fontHeight_(fontHeight) {
  SelectScaledFont(0, kWeightNormal, 10);
}

void TPlotText::SelectScaledFont(int escapement, int weight, int scale) {
  font_ = QFont(QStringLiteral("Times New Roman"));
  // For example, fontHeight 20 at scale 8 gives 16 pixels; the result is never below 1.
  font_.setPixelSize(std::max(1, fontHeight_ * scale / 10));
  font_.setWeight(static_cast<QFont::Weight>(weight));
  // Any escapement other than 900 writes across.
  upward_ = escapement == kEscapementUp;
  painter_.setFont(font_);
  metrics_.emplace(font_, painter_.device());
}

QSize TPlotText::TextExtent(const std::string& text) const {
  return {metrics_->horizontalAdvance(platform::FromAnsi(text)), metrics_->height()};
}

void TPlotText::TextOut(int x, int y, const std::string& text) {
  const int ascent = metrics_->ascent();
  if (!upward_) {
    // drawText places the baseline, so adding the ascent puts the text's top at y.
    painter_.drawText(x, y + ascent, platform::FromAnsi(text));
    return;
  }
  painter_.save();
  painter_.translate(x, y);
  // After this rotation the text runs up the page, and the ascent offset moves right of x, keeping
  // (x, y) as the corner where the text starts.
  painter_.rotate(-90.0);
  painter_.drawText(0, ascent, platform::FromAnsi(text));
  painter_.restore();
}

#include "plot/widgets/plot_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "platform/widgets/ansi.h"

namespace plotwidgets {

TPlotText::TPlotText(QPainter& painter, int fontHeight) : painter_(painter), fontHeight_(fontHeight) {}

void TPlotText::SelectScaledFont(int escapement, int weight, int scale) {
  font_ = QFont(QStringLiteral("Times New Roman"));
  font_.setPixelSize(std::max(1, fontHeight_ * scale / 10));
  font_.setWeight(static_cast<QFont::Weight>(weight));
  upward_ = escapement == kEscapementUp;
  painter_.setFont(font_);
}

QSize TPlotText::TextExtent(const std::string& text) const {
  const QFontMetrics metrics(font_, painter_.device());
  return {metrics.horizontalAdvance(platform::FromAnsi(text)), metrics.height()};
}

void TPlotText::TextOut(int x, int y, const std::string& text) {
  const int ascent = QFontMetrics(font_, painter_.device()).ascent();
  if (!upward_) {
    painter_.drawText(x, y + ascent, platform::FromAnsi(text));
    return;
  }
  painter_.save();
  painter_.translate(x, y);
  painter_.rotate(-90.0);
  painter_.drawText(0, ascent, platform::FromAnsi(text));
  painter_.restore();
}

}  // namespace plotwidgets

#include "plot/graph_plot.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "common/decimal_separator.h"
#include "common/number_text.h"
#include "platform/errors.h"
#include "plot/plot_window.h"

namespace {

size_t CountOf(int32_t count) { return count < 0 ? 0 : static_cast<size_t>(count); }

TPlotWindowFactory* windowFactory = nullptr;

}  // namespace

void RegisterPlotWindowFactory(TPlotWindowFactory* factory) { windowFactory = factory; }

TPlotWindowFactory* PlotWindowFactory() { return windowFactory; }

TLine::TLine(TGraphPlot& owner) : owner_(&owner) { Renew(); }

void TLine::Renew() {
  points_.clear();
  SetPointCount(owner_->PointCount());
  Number = owner_->LineCount() + 1;
  Name.clear();
  Drawn = true;
  Listed = true;
}

// Points are added as copies of a block of zeros, which moves whole blocks
// of memory: made one by one, each long double is stored and read back.
void TLine::SetPointCount(int32_t count) {
  static const std::array<TFloatPoint, 256> kOrigins{};
  const size_t wanted = CountOf(count);
  if (wanted <= points_.size()) points_.resize(wanted);
  // Room made once: grown block by block, the vector would move every
  // point it holds, one by one, each time it outgrows its room.
  if (wanted > points_.capacity()) points_.reserve(std::max(wanted, points_.capacity() + points_.capacity() / 2));
  while (points_.size() < wanted) {
    const size_t added = std::min(wanted - points_.size(), kOrigins.size());
    points_.insert(points_.end(), kOrigins.begin(), kOrigins.begin() + static_cast<std::ptrdiff_t>(added));
  }
}

std::string TLine::GetName() const {
  if (!Name.empty()) return Name;
  return owner_->CurveName + FormatGeneral(Number, 15, DecimalSeparator());
}

void TLineList::SetPointCount(int32_t count) {
  for (size_t i = 0; i < count_; ++i) lines_[i]->SetPointCount(count);
}

void TLineList::SetLineCount(int32_t count, TGraphPlot& owner) {
  const size_t wanted = CountOf(count);
  if (count_ > wanted) count_ = wanted;
  // Each line is renewed or made before it counts, as it takes its number
  // and points from the lines already there.
  for (; count_ < wanted; ++count_) {
    if (count_ < lines_.size())
      lines_[count_]->Renew();
    else
      lines_.push_back(std::make_unique<TLine>(owner));
  }
}

TGraphPlot::TGraphPlot() = default;

TGraphPlot::~TGraphPlot() {
  if (TPlotWindow* window = std::exchange(plotForm_, nullptr)) window->Free();
}

void TGraphPlot::SetUnits(int32_t units) { units_ = units < 1 ? 1 : units > 3 ? 3 : units; }

void TGraphPlot::Execute() {
  if (!plotForm_) {
    if (!windowFactory) throw EAssertionFailed("No graph window can be made");
    plotForm_ = windowFactory->CreatePlotWindow(*this);
    if (!plotForm_) return;
  }
  plotForm_->Show();
}

void TGraphPlot::Changed() {
  if (plotForm_) plotForm_->GraphChanged();
}

void TGraphPlot::PlotFormClosed(const TPlotWindow* window) {
  if (window == plotForm_) plotForm_ = nullptr;
}

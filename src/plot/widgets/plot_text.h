#pragma once
// Text of a graph drawing: the scaled fonts and text written from its
// top-left corner, across or reading upward, in the device's pixels.

#include <QFont>
#include <QFontMetrics>
#include <QSize>
#include <optional>
#include <string>

class QPainter;

inline constexpr int kWeightNormal = 400;
inline constexpr int kWeightBold = 700;
// Tenths of a degree: text reading upward.
inline constexpr int kEscapementUp = 900;

class TPlotText {
 public:
  // fontHeight: the device font's height in pixels at scale 10.
  TPlotText(QPainter& painter, int fontHeight);

  // Times New Roman of the device font's height x scale / 10 pixels, the
  // weight given (400 normal, 700 bold), written across (escapement 0) or
  // upward (900); the font for what follows.
  void SelectScaledFont(int escapement, int weight, int scale);
  // Along the text (cx) and across it (cy), in the selected font.
  QSize TextExtent(const std::string& text) const;
  // The text's top-left corner, as the text reads, at (x, y).
  void TextOut(int x, int y, const std::string& text);

 private:
  QPainter& painter_;
  int fontHeight_;
  QFont font_;
  // Of the selected font, on the painter's device.
  std::optional<QFontMetrics> metrics_;
  bool upward_ = false;
};

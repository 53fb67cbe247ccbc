#pragma once
// The axis ranges a graph window starts with, from the points of one line set.

#include <cstdint>
#include <optional>

#include "plot/plot_geometry.h"

class TLineList;

// The ceiling of a positive value, otherwise the floor. Values beyond the
// 32-bit range are held at its ends.
int32_t RoundAwayFromZero(long double value);

// Ranges that hold 0 and every finite point of every line (listed or not),
// widened to a round step on each axis; a flat axis spans 0.02 about its
// value. Nothing when an axis gets no usable step (its span is too small
// or too large to be drawn).
std::optional<TPlotRanges> CalcExtents(const TLineList& lines);

// 10 to the power n, by repeated multiplication (divided into 1 for n < 0),
// so that round steps come out the same every time.
long double PowerOfTen(int32_t n);

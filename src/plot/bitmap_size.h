#pragma once
// The size in pixels of a saved bitmap: inches times pixels per inch.

#include <cstdint>
#include <optional>

struct TBitmapSize {
  int32_t Width = 0;
  int32_t Height = 0;
  bool operator==(const TBitmapSize&) const = default;
};

// Each side Round(ppi x inches), half to even. Nothing when a side is not
// a whole count of pixels from 1 to the largest 32-bit one: no image of
// that size can be had.
std::optional<TBitmapSize> BitmapSize(long double widthInches, long double heightInches, int32_t ppi);

#pragma once
// The program's version and release date.

namespace app {

inline constexpr const char* kVersion = "2012.4.2";
inline constexpr const char* kProductVersion = "KORVEN;2012.4.2";
// Month/day/year, read the same way wherever the program runs.
inline constexpr const char* kReleaseDateText = "12/11/12";

struct TCalendarDate {
  int Year;
  int Month;
  int Day;
};
// kReleaseDateText as a date.
inline constexpr TCalendarDate kReleaseDate{2012, 12, 11};

}  // namespace app

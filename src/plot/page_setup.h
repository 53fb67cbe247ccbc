#pragma once
// The page set-up a graph window keeps: the margins with their minimums,
// the unit they are in and the paper size the last accepted dialog gave.
// The dialog itself is the window layer's.

#include <cstdint>
#include <initializer_list>

#include "plot/plot_geometry.h"

enum class TPageSetupFlag : uint16_t {
  poDefaultMinMargins = 1 << 0,
  poDisableMargins = 1 << 1,
  poMargins = 1 << 2,
  poMinMargins = 1 << 3,
  poDisableOrientation = 1 << 4,
  poDisablePaper = 1 << 5,
  poDisablePrinter = 1 << 6,
  poHundredthsOfMillimeters = 1 << 7,
  poThousandthsOfInches = 1 << 8,
};

// A set of TPageSetupFlag.
class TPageOptions {
 public:
  constexpr TPageOptions() = default;
  constexpr TPageOptions(std::initializer_list<TPageSetupFlag> flags) {
    for (TPageSetupFlag flag : flags) bits_ |= static_cast<uint16_t>(flag);
  }
  constexpr bool Has(TPageSetupFlag flag) const { return (bits_ & static_cast<uint16_t>(flag)) != 0; }
  constexpr void Remove(TPageSetupFlag flag) { bits_ &= static_cast<uint16_t>(~static_cast<uint16_t>(flag)); }
  constexpr bool operator==(const TPageOptions&) const = default;

 private:
  uint16_t bits_ = 0;
};

class TPageSetupDialog {
 public:
  // Margins in hundredths of a millimetre until Options say otherwise.
  TPageSetupDialog();

  const TPageOptions& Options() const { return options_; }
  // Of each pair (the two kinds of minimum margins, the two units) the
  // member newly added wins; both added at once, the first of the pair.
  void SetOptions(TPageOptions options);
  bool InThousandthsOfInches() const { return options_.Has(TPageSetupFlag::poThousandthsOfInches); }

  // A margin is never below its minimum, a minimum never above its margin.
  int32_t MarginLeft() const { return margin_.Left; }
  int32_t MarginTop() const { return margin_.Top; }
  int32_t MarginRight() const { return margin_.Right; }
  int32_t MarginBottom() const { return margin_.Bottom; }
  void SetMarginLeft(int32_t value);
  void SetMarginTop(int32_t value);
  void SetMarginRight(int32_t value);
  void SetMarginBottom(int32_t value);
  int32_t MinMarginLeft() const { return min_.Left; }
  int32_t MinMarginTop() const { return min_.Top; }
  int32_t MinMarginRight() const { return min_.Right; }
  int32_t MinMarginBottom() const { return min_.Bottom; }
  void SetMinMarginLeft(int32_t value);
  void SetMinMarginTop(int32_t value);
  void SetMinMarginRight(int32_t value);
  void SetMinMarginBottom(int32_t value);
  // All four through their setters.
  void SetMargins(const TPageMargins& margins);
  TPageMargins Margins() const { return margin_; }

  // The paper of the last accepted dialog, in the margins' unit.
  int32_t PaperLength() const { return paperLength_; }
  int32_t PaperWidth() const { return paperWidth_; }
  void SetPaper(int32_t width, int32_t length);

 private:
  TPageOptions options_;
  TPageMargins margin_{0, 0, 0, 0};
  TPageMargins min_{0, 0, 0, 0};
  int32_t paperLength_ = 0;
  int32_t paperWidth_ = 0;
};

// A graph window's page set-up: thousandths of an inch with the platform's
// own minimum margins, one inch on every side.
TPageSetupDialog GraphPageSetup();

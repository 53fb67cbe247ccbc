/*
 * Keeps a graph window's page set-up: option pairs that exclude each other, and margins tied to
 * their minimums. SetOptions judges what is newly added against the options held before the call.
 */
#include "plot/page_setup.h"

#include <algorithm>

namespace {

using enum TPageSetupFlag;

// When `added` is newly in next, `other` goes.
void NewcomerWins(TPageOptions& next, const TPageOptions& current, TPageSetupFlag added, TPageSetupFlag other) {
  if (next.Has(added) && !current.Has(added)) next.Remove(other);
}

}  // namespace

TPageSetupDialog::TPageSetupDialog() : options_{poDefaultMinMargins, poHundredthsOfMillimeters} {}

void TPageSetupDialog::SetOptions(TPageOptions options) {
  // When both members of a pair are newly added, this first call removes the second member, so the
  // second call finds nothing new to act on.
  NewcomerWins(options, options_, poDefaultMinMargins, poMinMargins);
  NewcomerWins(options, options_, poMinMargins, poDefaultMinMargins);
  NewcomerWins(options, options_, poHundredthsOfMillimeters, poThousandthsOfInches);
  NewcomerWins(options, options_, poThousandthsOfInches, poHundredthsOfMillimeters);
  options_ = options;
}

void TPageSetupDialog::SetMarginLeft(int32_t value) { margin_.Left = std::max(value, min_.Left); }
void TPageSetupDialog::SetMarginTop(int32_t value) { margin_.Top = std::max(value, min_.Top); }
void TPageSetupDialog::SetMarginRight(int32_t value) { margin_.Right = std::max(value, min_.Right); }
void TPageSetupDialog::SetMarginBottom(int32_t value) { margin_.Bottom = std::max(value, min_.Bottom); }
// With the margin at 1000, SetMinMarginLeft(1200) leaves the minimum at 1000, so to lift a minimum
// above its margin, raise the margin first.
void TPageSetupDialog::SetMinMarginLeft(int32_t value) { min_.Left = std::min(value, margin_.Left); }
void TPageSetupDialog::SetMinMarginTop(int32_t value) { min_.Top = std::min(value, margin_.Top); }
void TPageSetupDialog::SetMinMarginRight(int32_t value) { min_.Right = std::min(value, margin_.Right); }
void TPageSetupDialog::SetMinMarginBottom(int32_t value) { min_.Bottom = std::min(value, margin_.Bottom); }

void TPageSetupDialog::SetMargins(const TPageMargins& margins) {
  SetMarginLeft(margins.Left);
  SetMarginTop(margins.Top);
  SetMarginRight(margins.Right);
  SetMarginBottom(margins.Bottom);
}

void TPageSetupDialog::SetPaper(int32_t width, int32_t length) {
  paperWidth_ = width;
  paperLength_ = length;
}

TPageSetupDialog GraphPageSetup() {
  TPageSetupDialog dialog;
  // Thousandths of an inch are newly added here, so the constructor's hundredths of a millimetre
  // are dropped, and 1000 is then one inch.
  dialog.SetOptions({poDefaultMinMargins, poThousandthsOfInches});
  dialog.SetMargins({1000, 1000, 1000, 1000});
  return dialog;
}

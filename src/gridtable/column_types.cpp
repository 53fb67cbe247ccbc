/*
 * Implements the enum, integer, float and string column kinds. Each reads and writes its
 * definition with the base part first and its own settings after, and each clones by copying those
 * settings onto the fresh column from TColumn::Clone. Typed text goes through EvaluateEntry except
 * in string columns, and setters write the whole row group when Grouped. A float column marked
 * TopDepth pairs with the float column right after it, so one row's top value mirrors the previous
 * row's bottom value. Enum cells can be shown as combo boxes created by a table editor.
 */
#include "gridtable/column_types.h"

#include <algorithm>
#include <cmath>

#include "common/checked_math.h"
#include "common/decimal_separator.h"
#include "common/evaluator.h"
#include "common/list_index_error.h"
#include "common/number_text.h"
#include "common/string_helpers.h"
#include "common/unit_system.h"
#include "common/utility.h"
#include "gridtable/cell_entry.h"
#include "gridtable/component_stream.h"
#include "gridtable/grid_table.h"
#include "gridtable/table_editor.h"
#include "gridtable/units_codes.h"
#include "platform/errors.h"

namespace {

// Written just before the units code. A definition without it carries the units code in that place
// and no Default.
constexpr const char* kFloatColumnMarker = "FLOATCOLUMN2";

template <class C>
std::unique_ptr<TColumn> CreateColumn(TGridTable* table) {
  return std::make_unique<C>(table);
}

// Nearest integer, halves to the even neighbour; x lies in the 32-bit range.
int RoundToInt(long double x) { return static_cast<int>(RoundToInt64(x)); }

}  // namespace

// --- TEnumColumn -----------------------------------------------------------

namespace {
// Reads the stream in the order that WriteDefinition writes it: the base part, then the item list.
std::unique_ptr<TColumn> ReadEnumColumn(TGridTable* table, TStreamReader& reader) {
  auto column = std::make_unique<TEnumColumn>(table);
  column->ReadBaseDefinition(reader);
  std::vector<std::string> items;
  reader.ReadListBegin();
  while (!reader.EndOfList()) items.push_back(reader.ReadString());
  reader.ReadListEnd();
  column->SetItems(std::move(items));
  return column;
}
}  // namespace

// The registry compares classes by address, so each kind has exactly one Class object.
const TColumnClass TEnumColumn::Class{&CreateColumn<TEnumColumn>, &ReadEnumColumn};

TEnumColumn::TEnumColumn(TGridTable* table) : TValueColumn(table) {}

TEnumColumn::~TEnumColumn() = default;

void TEnumColumn::SetItems(std::vector<std::string> items) {
  items_ = std::move(items);
  if (OnItemsChange) OnItemsChange(*this);
}

int TEnumColumn::GetInteger(int row) const { return Value(row); }

// Values are 1-based item numbers, and a combo's item index is value - 1. Rows that already hold
// the value are skipped, so they get no change notice and no combo update.
void TEnumColumn::SetInteger(int row, int value) {
  CheckRow(row);
  const auto [first, last] = GroupRange(row);
  for (int r = first; r < last; ++r) {
    int& stored = cellValues_[static_cast<std::size_t>(r)];
    if (stored == value) continue;
    stored = value;
    for (const auto& combo : combos_)
      if (combo->Tag == r) combo->SetItemIndex(value - 1);
    Changed(r);
  }
}

std::string TEnumColumn::GetText(int row) const { return IntText(GetInteger(row)); }

// Only whole numbers pass. The value is not checked against the number of items.
void TEnumColumn::SetText(int row, const std::string& text) {
  const long double value = EvaluateEntry(text);
  if (!IsWholeNumber(value)) throw EAssignError("Value must be an integer.");
  SetInteger(row, RoundToInt(value));
}

int TEnumColumn::GetWidth(const TTextMetrics& canvas) const {
  // The column is at least one and a half inches wide, for example 144 pixels at 96 pixels per
  // inch. It is also wide enough for the longest item's drop-down.
  int width = std::max(TColumn::GetWidth(canvas), 3 * canvas.PixelsPerInch() / 2);
  for (const std::string& item : items_) width = std::max(width, canvas.DropDownWidth(item));
  return width;
}

void TEnumColumn::WriteDefinition(TStreamWriter& writer) const {
  TColumn::WriteDefinition(writer);
  writer.WriteListBegin();
  for (const std::string& item : items_) writer.WriteString(item);
  writer.WriteListEnd();
}

std::unique_ptr<TColumn> TEnumColumn::Clone(TGridTable* table) const {
  auto copy = TColumn::Clone(table);
  static_cast<TEnumColumn&>(*copy).items_ = items_;
  return copy;
}

TCellControl* TEnumColumn::GetControl(int index) {
  if (index < 0 || index >= static_cast<int>(combos_.size())) RaiseListIndexError(index);
  return combos_[static_cast<std::size_t>(index)].get();
}

// The parent stays fixed until FreeControls. Existing combos are reused, extra ones are dropped,
// and missing ones are created. Combo i is tagged with row topRow + i. For example, topRow 10 and
// count 3 give tags 10 to 12. A row past the end shows no selection.
void TEnumColumn::AllocateControls(TTableEditor* parent, int topRow, int count) {
  if (controlParent_ != nullptr && controlParent_ != parent)
    throw Exception("Error attempt to change parent with controls already allocated");
  if (parent == nullptr) throw Exception("null parent");
  controlParent_ = parent;
  combos_.resize(std::min(combos_.size(), static_cast<std::size_t>(std::max(count, 0))));
  while (static_cast<int>(combos_.size()) < count)
    combos_.push_back(parent->CreateCombo(
        items_, [this](TComboControl& combo) { ComboPicked(combo); },
        [this](TComboControl& combo) {
          if (OnSelect) OnSelect(*this, combo.Tag);
        }));
  for (int i = 0; i < count; ++i) {
    TComboControl& combo = *combos_[static_cast<std::size_t>(i)];
    const int row = topRow + i;
    combo.Tag = row;
    combo.SetVisible(false);
    combo.SetItemIndex(row >= 0 && row < RowCount() ? GetInteger(row) - 1 : -1);
    combo.BringToFront();
  }
}

void TEnumColumn::ComboPicked(TComboControl& combo) {
  const int row = combo.Tag;
  if (row < 0 || row >= RowCount()) throw Exception("Unexpected row for combobox");
  // The item index is turned back into a 1-based value. SetInteger runs only on a real change, so
  // reselecting the same item fires no OnChange.
  const int value = combo.ItemIndex() + 1;
  if (GetInteger(row) != value) SetInteger(row, value);
}

void TEnumColumn::FreeControls() {
  // Clearing the parent lets a later AllocateControls take a different editor.
  controlParent_ = nullptr;
  combos_.clear();
}

// --- TIntColumn ------------------------------------------------------------

namespace {
// Default, MinValue and MaxValue are read in the order that WriteDefinition writes them.
std::unique_ptr<TColumn> ReadIntColumn(TGridTable* table, TStreamReader& reader) {
  auto column = std::make_unique<TIntColumn>(table);
  column->ReadBaseDefinition(reader);
  column->Default = reader.ReadInteger();
  column->MinValue = reader.ReadInteger();
  column->MaxValue = reader.ReadInteger();
  return column;
}
}  // namespace

const TColumnClass TIntColumn::Class{&CreateColumn<TIntColumn>, &ReadIntColumn};

// The owning table is kept so that SetText can tell whether the table is being edited.
TIntColumn::TIntColumn(TGridTable* table) : TValueColumn(table), ownerTable_(table) {}

int TIntColumn::GetInteger(int row) const { return Value(row); }

// There is no range check here. Every row of the group is written and notified, even when its
// value is unchanged.
void TIntColumn::SetInteger(int row, int value) {
  CheckRow(row);
  const auto [first, last] = GroupRange(row);
  for (int r = first; r < last; ++r) {
    cellValues_[static_cast<std::size_t>(r)] = value;
    Changed(r);
  }
}

// Stores the group's values without any change notice, for bulk loading.
void TIntColumn::LoadInteger(int row, int value) {
  CheckRow(row);
  const auto [first, last] = GroupRange(row);
  std::fill(cellValues_.begin() + first, cellValues_.begin() + last, value);
}

std::string TIntColumn::GetText(int row) const { return IntText(GetInteger(row)); }

void TIntColumn::SetText(int row, const std::string& text) {
  const long double value = EvaluateEntry(text);
  int low = -2147483647 - 1;
  int high = 2147483647;
  // Outside editing, any value in the 32-bit range is taken and rounded, so "2.5" stores 2. While
  // editing, a fraction is rejected and the range narrows to MinValue..MaxValue.
  if (ownerTable_ != nullptr && ownerTable_->IsEditing()) {
    if (std::fabs(FracOf(value)) > 1e-10L) throw EAssignError("Entry must be an integer.");
    low = MinValue;
    high = MaxValue;
  }
  // Outside the 32-bit range the rounding would be undefined.
  if (!(value >= low && value <= high)) throw EAssignError(BetweenText(low, high));
  SetInteger(row, RoundToInt(value));
}

int TIntColumn::GetWidth(const TTextMetrics& canvas) const {
  return std::max(TColumn::GetWidth(canvas), canvas.PixelsPerInch() / 2);
}

void TIntColumn::WriteDefinition(TStreamWriter& writer) const {
  TColumn::WriteDefinition(writer);
  writer.WriteInteger(Default);
  writer.WriteInteger(MinValue);
  writer.WriteInteger(MaxValue);
}

std::unique_ptr<TColumn> TIntColumn::Clone(TGridTable* table) const {
  auto copy = TColumn::Clone(table);
  auto& column = static_cast<TIntColumn&>(*copy);
  column.Default = Default;
  column.MinValue = MinValue;
  column.MaxValue = MaxValue;
  return copy;
}

// --- TFloatColumn ----------------------------------------------------------

namespace {
// A stream without the marker holds the units code in that string, so Default keeps its
// constructor value.
std::unique_ptr<TColumn> ReadFloatColumn(TGridTable* table, TStreamReader& reader) {
  auto column = std::make_unique<TFloatColumn>(table);
  column->ReadBaseDefinition(reader);
  column->TopDepth = reader.ReadBoolean();
  std::string text = reader.ReadString();
  if (text == kFloatColumnMarker) {
    column->UnitsCode = reader.ReadString();
    column->Default = reader.ReadFloat();
  } else {
    column->UnitsCode = std::move(text);
  }
  return column;
}
}  // namespace

const TColumnClass TFloatColumn::Class{&CreateColumn<TFloatColumn>, &ReadFloatColumn};

TFloatColumn::TFloatColumn(TGridTable* table) : TValueColumn(table), ownerTable_(table) {}

namespace {

// The float column at index of table; nullptr for another kind or none.
// Asked for every stored value, so by kind rather than by a cast.
TFloatColumn* FloatColumnAt(const TGridTable& table, int index) {
  if (index < 0 || index >= table.ColumnCount()) return nullptr;
  TColumn& column = table.Columns(index);
  return &column.ClassType() == &TFloatColumn::Class ? static_cast<TFloatColumn*>(&column) : nullptr;
}

}  // namespace

// Only a TopDepth column has a bottom partner: the float column right after it. The partner is
// looked up again on each call.
TFloatColumn* TFloatColumn::PairedBottom() const {
  if (!TopDepth || ownerTable_ == nullptr) return nullptr;
  const int index = ownerTable_->IndexOfColumn(this);
  return index < 0 ? nullptr : FloatColumnAt(*ownerTable_, index + 1);
}

// Only the neighbour is cached. Whether that neighbour is TopDepth is checked on each call,
// because TopDepth can change.
TFloatColumn* TFloatColumn::PairedTop() const {
  // The column before stays the same once this one is in its table.
  if (!previousKnown_) {
    if (ownerTable_ == nullptr) return nullptr;
    const int index = ownerTable_->IndexOfColumn(this);
    if (index < 0) return nullptr;
    previous_ = FloatColumnAt(*ownerTable_, index - 1);
    previousKnown_ = true;
  }
  return previous_ != nullptr && previous_->TopDepth ? previous_ : nullptr;
}

void TFloatColumn::InsertRows(TGridTable* table, int index, int count) {
  const TFloatColumn* bottom = PairedBottom();
  // A TopDepth column may be the last column. Otherwise the column after it must be a float
  // column.
  if (TopDepth && bottom == nullptr && ownerTable_ != nullptr &&
      ownerTable_->IndexOfColumn(this) + 1 < ownerTable_->ColumnCount())
    throw Exception("If column if a topdepth then the next column must be a float column");
  TValueColumn::InsertRows(table, index, count);
  // A new layer starts where the one above ends, or ends where the one below
  // starts.
  const TFloatColumn* top = PairedTop();
  for (int r = index; r < index + count; ++r) {
    auto& value = cellValues_[static_cast<std::size_t>(r)];
    // For a top column, new row r takes bottom row r - 1. For example, inserting at 2 copies
    // bottom row 1. A bottom column's new row takes top row r + 1 instead.
    if (bottom != nullptr && r >= 1 && r <= bottom->RowCount() - 1)
      value = bottom->cellValues_[static_cast<std::size_t>(r - 1)];
    else if (top != nullptr && top->RowCount() > r + 1)
      value = top->cellValues_[static_cast<std::size_t>(r + 1)];
  }
}

void TFloatColumn::DeleteRow(int row) {
  CheckRow(row);
  const TFloatColumn* bottom = PairedBottom();
  // Before a middle top row is removed, the row after it takes the bottom of the row before. This
  // keeps the layers contiguous once the erase shifts that row up.
  if (bottom != nullptr && row > 0 && row < RowCount() - 1 && row - 1 < bottom->RowCount())
    cellValues_[static_cast<std::size_t>(row + 1)] = bottom->cellValues_[static_cast<std::size_t>(row - 1)];
  TValueColumn::DeleteRow(row);
}

std::string TFloatColumn::GetCaption(int index) const {
  std::string line = TColumn::GetCaption(index);
  // Only the last caption line gets the units text. It uses English units when there is no table,
  // and ends with two spaces that count in the column's width.
  if (index == CaptionCount() - 1 && !UnitsCode.empty())
    line += " (" + UnitsText(UnitsCode, ownerTable_ != nullptr ? ownerTable_->Units() : kEnglishUnits) + ")  ";
  return line;
}

long double TFloatColumn::GetFloat(int row) const { return Value(row); }

// The value is mirrored into the paired column: top row r goes to bottom row r - 1, and bottom row
// r goes to top row r + 1. The partner and pairedRow are returned so the caller decides whether to
// notify. pairedRow is left untouched when there is no partner.
TFloatColumn* TFloatColumn::Store(int row, long double value, int& pairedRow) {
  cellValues_[static_cast<std::size_t>(row)] = value;
  if (TFloatColumn* bottom = PairedBottom(); bottom != nullptr && row >= 1 && row - 1 < bottom->RowCount()) {
    pairedRow = row - 1;
    bottom->cellValues_[static_cast<std::size_t>(pairedRow)] = value;
    return bottom;
  }
  if (TFloatColumn* top = PairedTop(); top != nullptr && row + 1 < top->RowCount()) {
    pairedRow = row + 1;
    top->cellValues_[static_cast<std::size_t>(pairedRow)] = value;
    return top;
  }
  return nullptr;
}

void TFloatColumn::SetFloat(int row, long double value) {
  CheckRow(row);
  // Checked runs before anything is stored. A grouped column writes its group without mirroring
  // into a paired column.
  Checked(value);
  if (Grouped) {
    const auto [first, last] = GroupRange(row);
    for (int r = first; r < last; ++r) {
      cellValues_[static_cast<std::size_t>(r)] = value;
      Changed(r);
    }
    return;
  }
  int pairedRow = 0;
  // The paired column is notified first, then this row.
  if (TFloatColumn* paired = Store(row, value, pairedRow)) paired->Changed(pairedRow);
  Changed(row);
}

// Finite values skip Checked. Nothing sends change notices here, not even for the paired column.
void TFloatColumn::LoadAnyFloat(int row, long double value) {
  CheckRow(row);
  if (!std::isfinite(value)) Checked(value);
  if (Grouped) {
    const auto [first, last] = GroupRange(row);
    std::fill(cellValues_.begin() + first, cellValues_.begin() + last, value);
    return;
  }
  int pairedRow = 0;
  Store(row, value, pairedRow);
}

// The value is formatted with precision 8 and the current decimal separator.
std::string TFloatColumn::GetText(int row) const { return FormatGeneral(GetFloat(row), 8, DecimalSeparator()); }

void TFloatColumn::SetText(int row, const std::string& text) { SetFloat(row, EvaluateEntry(text)); }

std::vector<long double> TFloatColumn::ConvertedValues(int system) const {
  // No value, no factor to work out: new projects switch empty tables.
  if (cellValues_.empty()) return {};
  const int from = ownerTable_ != nullptr ? ownerTable_->Units() : kEnglishUnits;
  // One factor serves the whole column unless RowUnitsCode gives a units code per row.
  const long double factor = UnitsFactor(from, system, UnitsCode);
  std::vector<long double> converted = cellValues_;
  for (std::size_t r = 0; r < converted.size(); ++r) {
    const long double rowFactor = RowUnitsCode ? UnitsFactor(from, system, RowUnitsCode(static_cast<int>(r))) : factor;
    // Each product goes through Checked before anything is assigned. A conversion it rejects
    // therefore leaves the column as it was, which is why CheckUnits can be a dry run.
    converted[r] = Checked(converted[r] * rowFactor);
  }
  return converted;
}

void TFloatColumn::SetUnits(int system) {
  cellValues_ = ConvertedValues(system);
  // Every row is notified after the whole column has been converted.
  for (int r = 0; r < RowCount(); ++r) Changed(r);
}

void TFloatColumn::CheckUnits(int system) const { ConvertedValues(system); }

int TFloatColumn::GetWidth(const TTextMetrics& canvas) const {
  return std::max(TColumn::GetWidth(canvas), canvas.PixelsPerInch() / 2);
}

void TFloatColumn::WriteDefinition(TStreamWriter& writer) const {
  TColumn::WriteDefinition(writer);
  writer.WriteBoolean(TopDepth);
  writer.WriteString(kFloatColumnMarker);
  writer.WriteString(UnitsCode);
  writer.WriteFloat(Default);
}

std::unique_ptr<TColumn> TFloatColumn::Clone(TGridTable* table) const {
  auto copy = TColumn::Clone(table);
  auto& column = static_cast<TFloatColumn&>(*copy);
  column.TopDepth = TopDepth;
  column.UnitsCode = UnitsCode;
  column.Default = Default;
  return copy;
}

// --- TStringColumn ---------------------------------------------------------

namespace {
// Reads Default and then Width, in the order that WriteDefinition writes them.
std::unique_ptr<TColumn> ReadStringColumn(TGridTable* table, TStreamReader& reader) {
  auto column = std::make_unique<TStringColumn>(table);
  column->ReadBaseDefinition(reader);
  column->Default = reader.ReadString();
  column->Width = reader.ReadFloat();
  return column;
}
}  // namespace

const TColumnClass TStringColumn::Class{&CreateColumn<TStringColumn>, &ReadStringColumn};

TStringColumn::TStringColumn(TGridTable* table) : TValueColumn(table) {}

std::string TStringColumn::GetText(int row) const { return Value(row); }

// The text is stored as typed, with no evaluation. The whole group is written before any notice
// goes out, so handlers see it complete.
void TStringColumn::SetText(int row, const std::string& text) {
  CheckRow(row);
  const auto [first, last] = GroupRange(row);
  for (int r = first; r < last; ++r) cellValues_[static_cast<std::size_t>(r)] = text;
  for (int r = first; r < last; ++r) Changed(r);
}

int TStringColumn::GetWidth(const TTextMetrics& canvas) const {
  // Width is in inches. For example, 1.0 at 96 pixels per inch gives a minimum of 96 pixels.
  const int minimum = static_cast<int>(std::lround(static_cast<long double>(canvas.PixelsPerInch()) * Width));
  return std::max(TColumn::GetWidth(canvas), minimum);
}

void TStringColumn::WriteDefinition(TStreamWriter& writer) const {
  TColumn::WriteDefinition(writer);
  writer.WriteString(Default);
  writer.WriteFloat(Width);
}

std::unique_ptr<TColumn> TStringColumn::Clone(TGridTable* table) const {
  auto copy = TColumn::Clone(table);
  auto& column = static_cast<TStringColumn&>(*copy);
  column.Default = Default;
  column.Width = Width;
  return copy;
}

/*
 * Builds table columns in code. Each helper makes a column of its kind bound to the table, sets
 * its captions and kind-specific settings, and only then hands it to the table's AppendColumn. It
 * returns the reference that AppendColumn gives back, so the caller can go on setting the column
 * it now owns through the table.
 */
#include "gridtable/column_builder.h"

namespace {

// Captions are moved into the column before it is appended, so the table never holds a column
// without them.
template <class C>
std::unique_ptr<C> NewColumn(TGridTable& table, TCaptionLines captions) {
  auto column = std::make_unique<C>(&table);
  column->Captions() = std::move(captions);
  return column;
}

}  // namespace

TEnumColumn& AppendEnumColumn(TGridTable& table, TCaptionLines captions, std::vector<std::string> items) {
  auto column = NewColumn<TEnumColumn>(table, std::move(captions));
  // SetItems is used rather than a direct assignment, so an OnItemsChange handler set at this
  // point would run. A freshly built column has none yet.
  column->SetItems(std::move(items));
  return table.AppendColumn(std::move(column));
}

TIntColumn& AppendIntColumn(TGridTable& table, TCaptionLines captions, int defaultValue, int minValue, int maxValue) {
  auto column = NewColumn<TIntColumn>(table, std::move(captions));
  column->Default = defaultValue;
  column->MinValue = minValue;
  column->MaxValue = maxValue;
  return table.AppendColumn(std::move(column));
}

TFloatColumn& AppendFloatColumn(TGridTable& table, TCaptionLines captions, std::string unitsCode,
                                long double defaultValue) {
  auto column = NewColumn<TFloatColumn>(table, std::move(captions));
  column->UnitsCode = std::move(unitsCode);
  column->Default = defaultValue;
  return table.AppendColumn(std::move(column));
}

TTableColumn& AppendTableColumn(TGridTable& table, TCaptionLines captions, std::vector<int> templateIdentifiers) {
  auto column = NewColumn<TTableColumn>(table, std::move(captions));
  // The identifiers are added in order, so their position matches the enum value of column 0 that
  // they serve.
  for (int identifier : templateIdentifiers) column->Templates().AddIdentifier(identifier);
  return table.AppendColumn(std::move(column));
}

TStringColumn& AppendStringColumn(TGridTable& table, TCaptionLines captions, std::string defaultValue,
                                  long double widthInches) {
  auto column = NewColumn<TStringColumn>(table, std::move(captions));
  column->Default = std::move(defaultValue);
  column->Width = widthInches;
  return table.AppendColumn(std::move(column));
}

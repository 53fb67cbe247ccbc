#pragma once
// Building a table's columns in code, in the order they are shown. Each
// helper appends one column with its captions (top to bottom) and settings
// and returns it for further settings (Visible, Grouped ...).

#include <string>
#include <vector>

#include "gridtable/column_types.h"
#include "gridtable/grid_table.h"
#include "gridtable/table_column.h"

using TCaptionLines = std::vector<std::string>;

TEnumColumn& AppendEnumColumn(TGridTable& table, TCaptionLines captions, std::vector<std::string> items);
TIntColumn& AppendIntColumn(TGridTable& table, TCaptionLines captions, int defaultValue, int minValue, int maxValue);
TFloatColumn& AppendFloatColumn(TGridTable& table, TCaptionLines captions, std::string unitsCode,
                                long double defaultValue = 0.0L);
// templateIdentifiers: Identifier of the template per enum value of column 0
// (one entry when column 0 is no enum column); -1 for none.
TTableColumn& AppendTableColumn(TGridTable& table, TCaptionLines captions, std::vector<int> templateIdentifiers);
TStringColumn& AppendStringColumn(TGridTable& table, TCaptionLines captions, std::string defaultValue = {},
                                  long double widthInches = 1.0L);

#pragma once
// The definitions of the 25 project tables, as data, in component order:
// settings, comments and columns with their kinds, captions (trailing
// blanks count in the column width), limits, units codes, defaults, items
// and template identifiers.

#include <string>
#include <vector>

enum class TColumnDefinitionKind { Enum, Integer, Float, Table };

struct TColumnDefinition {
  TColumnDefinitionKind Kind;
  std::vector<std::string> Captions;
  std::vector<std::string> Items;  // enum
  int IntDefault = 0;              // integer
  int MinValue = 0;
  int MaxValue = 0;
  std::string UnitsCode;  // float
  long double FloatDefault = 0.0L;
  std::vector<int> Templates;  // table: identifier per enum value of column 0
};

struct TTableDefinition {
  const char* Name;  // the component name
  int Identifier;
  std::string Caption;
  int MinRows;
  int MaxRows;  // 0: no limit
  bool HardwiredButton;
  std::string TopLeft;
  std::string Comments;
  std::vector<TColumnDefinition> Columns;
};

// All 25, in component order.
const std::vector<TTableDefinition>& ProjectTableCatalog();

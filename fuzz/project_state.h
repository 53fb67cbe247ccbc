#pragma once
// Every value of the current project and its tables, in one fixed order, for
// comparing two projects value by value: the project's numbers and title,
// then each table's units, row count and cells, sub-tables included.

#include <string>
#include <vector>

struct TProjectState {
  std::vector<long double> Reals;
  std::vector<long long> Wholes;
  std::vector<std::string> Texts;
};

TProjectState CurrentProjectState();

// Empty when a and b hold the same values, reals within the relative
// tolerance and, below the smallest magnitude, as zero; else what differs.
std::string StateDifference(const TProjectState& a, const TProjectState& b, long double tolerance,
                            long double smallest);

#pragma once
// The seven soil types of a soil layer, numbered 1 to 7 as the soil tables'
// type column, the project data file and the plot data number them: what
// each is called, which parameter table a layer of it gets, where its
// parameters stand in the project data file and how the result graphs and
// the wall profile view label it.

#include <array>
#include <cstddef>

inline constexpr int kSoilTypeCount = 7;

// A parameter row of the project data file holds six values (two rows a
// layer); the version 2.0 layout holds the first five once a layer.
inline constexpr int kSoilFileValues = 6;
inline constexpr int kOldestSoilFileValues = 5;
// Where a value of a parameter row stands for nothing: a placeholder on
// writing, read and dropped on reading.
inline constexpr int kNoSoilColumn = -1;

// The strengths the wall profile view shows beside a layer of a type.
enum class TSoilStrengths { Clay, Sand, Silt, Rock };

struct TSoilType {
  const char* Name;          // item of the short-term soil table's type column
  const char* LongTermName;  // the long-term table's, which spells one differently
  int TemplateIdentifier;    // the parameter table a layer of this type gets
  // The parameter-table column of each value of a parameter row. The first
  // is always the unit weight, which English files hold per cubic inch.
  std::array<int, kSoilFileValues> FileColumns;
  int FileColumn(int value) const { return FileColumns[static_cast<std::size_t>(value)]; }
  // Which of those values is the cohesive strength, held per square inch in
  // English files; kNoSoilColumn when the type has none.
  int CohesionValue;
  // Version 2.0 files hold this type's parameters.
  bool InOldestLayout;
  const char* PlotLabel;    // in the soil column of the result graphs
  int PlotPattern;          // its fill
  const char* ProfileName;  // beside the layer in the wall profile view
  TSoilStrengths ProfileStrengths;
};

// Type t at index t - 1.
const std::array<TSoilType, kSoilTypeCount>& SoilTypes();
bool IsSoilType(int type);
// Raises EAssertionFailed for a type outside 1 to 7.
const TSoilType& SoilType(int type);

// What value `value` of a parameter row is multiplied by from the file to the
// table: in English files the unit weight by 1728 and the cohesive strength
// by 144; every other value by 1.
long double SoilFileFactor(const TSoilType& type, int value, bool english);

#pragma once
// Reads the project data file, current layout (format 1) or the version 3.0
// (2) and version 2.0 (any other) layouts, into a project and the project
// tables. Counts, choices and numbers from the file are checked: a count
// the file cannot fill, a stage count outside 1 to 5, a mode or a choice
// outside its values is an input/output error (EInOutError); a soil type
// outside 1 to 7 raises EProjectFileError. Both name the line.

#include <initializer_list>

#include "platform/errors.h"

class TGridTable;
class TProgramData;
class TProjectTables;
class TWordReader;

KORVEN_EXCEPTION(EProjectFileError, Exception);

class TProjectFileReader {
 public:
  TProjectFileReader(TProgramData& project, TProjectTables& tables, TWordReader& reader, int format);

  // Everything after the first open: the title, the short-term part and,
  // after a marker 9, the long-term block. Raises on the first error.
  void Read();

 private:
  bool CurrentFormat() const { return format_ == 1; }
  bool OldestFormat() const { return format_ != 1 && format_ != 2; }

  void ReadPart(bool longTerm);
  void ReadControlLine(bool longTerm);
  void ReadIterationLine();
  void ReadTableBlocks(bool longTerm);
  void ReadGeneratedBlock(bool longTerm);
  void ReadSoilLayers(TGridTable& soil);
  void ReadOldestSoilLayers(TGridTable& soil);
  void ReadExternalCurves();
  void ReadMomentCurves();

  int ReadCount(int wordsPerRow);
  int CheckedCount(int count, int wordsPerRow) const;
  int ReadRowCount(TGridTable& table, int wordsPerRow);
  int ReadInRange(int first, int last);
  int ReadSoilType();
  long double ReadFloat();
  long double ReadScaled(long double factor);
  void ReadFloats(TGridTable& table, int row, std::initializer_list<int> columns);
  void ReadIntegers(TGridTable& table, int row, std::initializer_list<int> columns);

  TProgramData& p_;
  TProjectTables& t_;
  TWordReader& r_;
  int format_;
  bool english_ = false;
};

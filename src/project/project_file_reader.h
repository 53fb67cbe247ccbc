#pragma once
// Reads the project data file, current layout (format 1) or the version 3.0
// (2) and version 2.0 (any other) layouts, into a project and the project
// tables. Counts, choices and numbers from the file are checked: a count
// above its table's row limit or one the file cannot fill, a stage count
// outside 1 to 5, a mode or a choice outside its values is an input/output
// error (EInOutError); a soil type
// outside 1 to 7 raises EProjectFileError. Both name the line. A file that
// cannot be read at all raises EFileReadError.

#include <initializer_list>
#include <string>

#include "platform/errors.h"
#include "project/project_format.h"

class TGridTable;
class TProgramData;
enum class TReadOutcome;
class TProjectTables;
class TWordReader;

KORVEN_EXCEPTION(EProjectFileError, Exception);

class TProjectFileReader {
 public:
  TProjectFileReader(TProgramData& project, TProjectTables& tables, TWordReader& reader, int format);

  // A project data file: the title, the short-term part and, after a
  // marker 9, the long-term block. Raises on the first error.
  void Read();
  // A stage file, over the stage shown before: its first line (the title,
  // the stage line from stage 2 on), which leaves the project's title as it
  // is, one part with the stage flag rules (the moment-EI
  // count, 0 included, sets the row count of MEICurves), and the stage
  // number that ends it. Never a long-term block. Format 1 or 2. A file
  // whose stage count is not the project's raises before anything is read.
  void ReadStage();

 private:
  enum class TPart { ShortTerm, LongTerm, Stage };

  bool CurrentFormat() const { return format_ == kCurrentFormat; }
  bool OldestFormat() const { return format_ != kCurrentFormat && format_ != kVersion3Format; }

  void CheckStageCount() const;
  void ReadPart(TPart part);
  void ReadControlLine(TPart part);
  void ReadIterationLine();
  void ReadTableBlocks(bool longTerm);
  void ReadGeneratedBlock(bool longTerm);
  void ReadSoilLayers(TGridTable& soil);
  void ReadOldestSoilLayers(TGridTable& soil);
  void ReadExternalCurves();
  void ReadMomentCurves();

  int CheckedCount(int count, const TGridTable& table, int wordsPerRow) const;
  int ReadRowCount(TGridTable& table, int wordsPerRow);
  int ReadInRange(int first, int last);
  int ReadSoilType();
  long double ReadFloat();
  long double ReadScaled(long double factor);
  void ReadFloats(TGridTable& table, int row, std::initializer_list<int> columns);
  // Every row of a curve: an x and a y value each.
  void ReadPoints(TGridTable& curve, int xColumn, int yColumn);
  void ReadIntegers(TGridTable& table, int row, std::initializer_list<int> columns);

  TProgramData& project_;
  TProjectTables& tables_;
  TWordReader& words_;
  int format_;
  bool english_ = false;
};

// Reads fileName with one of the entries above (format as for the
// constructor). An error that stops the reading is shown, after the line
// `about` when one is given (a file that cannot be read at all names itself
// in its error); then every project table is raised to its MinRows and the
// project is marked not modified. Values go into the tables without a
// notice per cell: the caller has an open window show them again
// (TGridTable::ValuesReplaced), as after any read that replaces them.
TReadOutcome ReadProjectFile(const std::string& fileName, int format, TProgramData& project,
                             void (TProjectFileReader::*entry)(), const std::string& about = {});
// The same from the text of a file held in memory.
TReadOutcome ReadProjectText(std::string text, int format, TProgramData& project, void (TProjectFileReader::*entry)(),
                             const std::string& about = {});

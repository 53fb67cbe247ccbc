#include "project/project_file_reader.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "common/unit_system.h"
#include "gridtable/column_types.h"
#include "gridtable/grid_table.h"
#include "platform/prompt.h"
#include "platform/whole_file.h"
#include "project/program_data.h"
#include "project/project_columns.h"
#include "project/project_modified.h"
#include "project/project_tables.h"
#include "project/soil_types.h"
#include "project/stage_files.h"
#include "project/word_reader.h"

namespace {

constexpr const char* kFloatExpected = "A floating point number was expected but not found.";

// Words a row needs at least, so a count can be checked against the file.
constexpr int kRestraintWords = 4;
constexpr int kStiffnessWords = 4;
constexpr int kLoadWords = 6;
constexpr int kSpringWords = 5;
constexpr int kModifierWords = 3;
constexpr int kDistributedWords = 2;
constexpr int kSurchargeWords = 4;
constexpr int kPointWords = 2;
constexpr int kMomentCurveWords = 3;

// The stage count's place on the control line.
constexpr int kStageCountValue = 8;

// What is left after an error: the part read so far when the word reader
// ran out or met a word that is not the value expected; nothing usable after
// a value the project cannot hold or an empty line among the values, nor
// when the file could not be read at all.
TReadOutcome Outcome(const Exception& error) {
  const bool partial = dynamic_cast<const EInOutError*>(&error) != nullptr &&
                       dynamic_cast<const EEmptyLineError*>(&error) == nullptr &&
                       dynamic_cast<const EFileReadError*>(&error) == nullptr;
  return partial ? TReadOutcome::Partial : TReadOutcome::Failed;
}

// The parameter table of a soil layer, told its layer number and given its
// own MinRows rows.
TGridTable& LayerParameters(TGridTable& soil, int layer) {
  TGridTable& parameters = *soil.Columns(SoilCol::Parameters).GetTable(layer);
  parameters.SetRowNumber(layer + 1);
  parameters.SetRowCount(parameters.MinRows());
  return parameters;
}

std::string RangeExpected(int first, int last) {
  return "A whole number from " + std::to_string(first) + " to " + std::to_string(last) +
         " was expected but not found.";
}

}  // namespace

TProjectFileReader::TProjectFileReader(TProgramData& project, TProjectTables& tables, TWordReader& reader, int format)
    : project_(project), tables_(tables), words_(reader), format_(format) {}

void TProjectFileReader::Read() {
  project_.Title = words_.ReadLine();
  ReadPart(TPart::ShortTerm);
  if (OldestFormat()) return;
  project_.LongTermMarker = words_.ReadInteger();
  if (project_.LongTermMarker != kLongTermMarker) return;
  words_.ReadLine();
  project_.LongTermAnalysis = true;
  project_.Title = words_.ReadLine();
  ReadPart(TPart::LongTerm);
  words_.ReadInteger();
}

void TProjectFileReader::ReadStage() {
  CheckStageCount();
  // The title is the project's, whatever stage is read: a later stage holds
  // its stage line in that place.
  words_.ReadLine();
  ReadPart(TPart::Stage);
  project_.LongTermMarker = words_.ReadInteger();
  project_.LongTermAnalysis = project_.LongTermMarker == kLongTermMarker;
}

// A stage file of another count (one of another project, or left from an
// earlier version of this one) is refused before anything is taken from
// it: the count, the eighth value of the control line, is looked up first.
void TProjectFileReader::CheckStageCount() const {
  TWordReader ahead = words_;
  ahead.ReadLine();
  for (int value = 1; value < kStageCountValue; ++value) ahead.ReadInteger();
  if (ahead.ReadInteger() != project_.StageCount)
    ahead.RejectWord("A stage count of " + std::to_string(project_.StageCount) + " was expected but not found.");
}

void TProjectFileReader::ReadPart(TPart part) {
  const bool longTerm = part == TPart::LongTerm;
  ReadControlLine(part);
  ReadIterationLine();
  ReadTableBlocks(longTerm);
  if (project_.EarthPressureMode > 1 || project_.PYCurveMode > 1) ReadGeneratedBlock(longTerm);
  ReadExternalCurves();
  if (project_.ApplyMEICurves) ReadMomentCurves();
}

void TProjectFileReader::ReadControlLine(TPart part) {
  const bool longTerm = part == TPart::LongTerm;
  if (part == TPart::Stage) {
    project_.ApplyRestraints = false;
    project_.ApplyConcentratedLoads = false;
  }
  project_.SetUnits(words_.ReadInteger());
  english_ = project_.Units == kEnglishUnits;
  const int restraints = ReadRowCount(tables_.SoilLayer, kRestraintWords);
  if (!longTerm)
    project_.ApplyRestraints = restraints > 0;
  else if (restraints > 0)
    project_.ApplyRestraints = true;
  if (longTerm && tables_.BoundCond.RowCount() > 0) project_.ApplyConcentratedLoads = true;
  ReadRowCount(tables_.PileSect, kStiffnessWords);
  const int modifiers = ReadRowCount(tables_.PYMod, kModifierWords);

  const int earth = ReadInRange(0, 3);
  const int py = ReadInRange(0, 2);
  project_.EarthPressureMode = earth;
  project_.PYCurveMode = py;
  if (part == TPart::ShortTerm) {
    if (earth > 1) project_.GenerateEarthPressure = 1;
    if (earth == 1) project_.GenerateEarthPressure = 0;
  } else {
    // A stage or long-term part writes a generated earth pressure as 2.
    if (earth == 2) project_.GenerateEarthPressure = 1;
    if (earth == 0 || earth == 1) project_.GenerateEarthPressure = 0;
  }
  if (!longTerm) {
    project_.EarthPressureOption = earth;
    project_.UserEarthPressure = earth == 1;
  } else {
    if (earth == 1) project_.UserEarthPressure = true;
    if (earth != 0 && earth != 1) project_.UserEarthPressure = false;
  }
  // Generated p-y curves follow the p-y mode alone, in both blocks, so that
  // what the writer wrote reads back to the same file.
  if (py == 2) project_.GeneratePYCurves = 1;
  if (py < 2) project_.GeneratePYCurves = 0;
  project_.ApplyPYModifiers = modifiers > 0;

  const int curveSets = ReadRowCount(tables_.PYCurves, CurrentFormat() ? 4 : 2);
  project_.ApplyExternalPYCurves = py == 1 || curveSets > 0;
  if (!OldestFormat()) {
    // A count refused is never stored: the project could not be saved.
    const int stages = words_.ReadInteger();
    if (stages < 1 || stages > kMaxStages) words_.RejectWord("A stage count from 1 to 5 was expected but not found.");
    // A stage file carries the project's count, checked before it was read.
    if (part != TPart::Stage) project_.StageCount = stages;
  }
  project_.MEICurveCount = CurrentFormat() ? words_.ReadInteger() : 0;
  // The long-term part reads the sets of the short-term part again.
  if (!longTerm) {
    tables_.MEICurves.SetRowCount(CheckedCount(project_.MEICurveCount, tables_.MEICurves, kMomentCurveWords));
    project_.ApplyMEICurves = tables_.MEICurves.RowCount() > 0;
  }
}

void TProjectFileReader::ReadIterationLine() {
  project_.Increments = words_.ReadInteger();
  project_.IncrementLength = ReadFloat();
  project_.MaxDeflection = ReadFloat();
  project_.ClosureTolerance = ReadFloat();
  project_.FreeHeight = ReadFloat();
}

void TProjectFileReader::ReadTableBlocks(bool longTerm) {
  if (project_.ApplyRestraints)
    for (int r = 0; r < tables_.SoilLayer.RowCount(); ++r) {
      tables_.SoilLayer.Columns(SoilLayerCol::Case).LoadInteger(r, ReadInRange(1, 2));
      ReadIntegers(tables_.SoilLayer, r, {SoilLayerCol::Node});
      ReadFloats(tables_.SoilLayer, r, {SoilLayerCol::Deflection, SoilLayerCol::Slope});
    }
  for (int r = 0; r < tables_.PileSect.RowCount(); ++r) {
    ReadIntegers(tables_.PileSect, r, {PileSectCol::FromNode, PileSectCol::ToNode});
    tables_.PileSect.Columns(PileSectCol::Interpolate).LoadInteger(r, ReadInRange(1, 2));
    ReadFloats(tables_.PileSect, r, {PileSectCol::Stiffness});
  }

  if (ReadRowCount(tables_.BoundCond, kLoadWords) > 0) project_.ApplyConcentratedLoads = true;
  for (int r = 0; r < tables_.BoundCond.RowCount(); ++r) {
    tables_.BoundCond.Columns(BoundCondCol::Interpolate).LoadInteger(r, ReadInRange(1, 2));
    ReadIntegers(tables_.BoundCond, r, {BoundCondCol::FromNode, BoundCondCol::ToNode});
    ReadFloats(tables_.BoundCond, r, {BoundCondCol::LateralLoad, BoundCondCol::Moment, BoundCondCol::AxialLoad});
  }

  if (ReadRowCount(tables_.SoilStrength, kSpringWords) > 0) project_.ApplyLateralSprings = true;
  for (int r = 0; r < tables_.SoilStrength.RowCount(); ++r) {
    ReadIntegers(tables_.SoilStrength, r, {SoilStrengthCol::FromNode, SoilStrengthCol::ToNode});
    tables_.SoilStrength.Columns(SoilStrengthCol::Interpolate).LoadInteger(r, ReadInRange(1, 2));
    ReadFloats(tables_.SoilStrength, r, {SoilStrengthCol::LateralSpring, SoilStrengthCol::RotationalSpring});
  }

  for (int r = 0; r < tables_.PYMod.RowCount(); ++r) {
    tables_.PYMod.Columns(PYModCol::Depth).LoadFloat(r, ReadScaled(english_ ? 1.0L / kInchesPerFoot : 1.0L));
    ReadFloats(tables_.PYMod, r, {PYModCol::PMultiplier, PYModCol::YMultiplier});
  }
  project_.ApplyPYModifiers = tables_.PYMod.RowCount() > 0;

  if (project_.EarthPressureMode != 1) return;
  TGridTable& loads = longTerm ? tables_.LongDist : tables_.DistLoad;
  const int count = ReadRowCount(loads, kDistributedWords);
  for (int r = 0; r < loads.RowCount(); ++r) {
    loads.Columns(DistLoadCol::Depth).LoadFloat(r, ReadScaled(english_ ? 1.0L / kInchesPerFoot : 1.0L));
    loads.Columns(DistLoadCol::Load).LoadFloat(r, ReadScaled(english_ ? kInchesPerFoot : 1.0L));
  }
  if (!longTerm) project_.EarthPressureOption = 1;
  project_.UserEarthPressure = count > 0;
}

void TProjectFileReader::ReadGeneratedBlock(bool longTerm) {
  project_.FreeHeight = ReadFloat();
  project_.ActiveWidth = ReadFloat();
  project_.PYWidth = ReadFloat();
  project_.WaterTableDepths[0] = ReadFloat();
  project_.WaterTableDepths[1] = ReadFloat();
  project_.ActivePressureFactor = ReadFloat();
  // The older layouts held 0.036 where the factor 1 is meant; a current file
  // or stage file holds the factor as the user typed it.
  if (!CurrentFormat() && project_.ActivePressureFactor == 0.036L) project_.ActivePressureFactor = 1.0L;
  project_.WallConfigCode = words_.ReadInteger();
  project_.BackfillSlope = ReadFloat();

  project_.BackfillSurcharge = ReadFloat();
  project_.SurchargeDistance = ReadFloat();
  project_.SurchargePointLoad = ReadFloat();
  project_.SurchargeLineLoad = ReadFloat();
  project_.SurchargeStripLoad = ReadFloat();
  project_.SurchargeStripWidth = ReadFloat();

  TGridTable& surcharge = tables_.SurchargeTable;
  if (CurrentFormat()) {
    if (ReadRowCount(surcharge, kSurchargeWords) > 0) project_.ApplySurcharge = true;
    for (int r = 0; r < surcharge.RowCount(); ++r) {
      surcharge.Columns(SurchargeCol::LoadType).LoadInteger(r, ReadInRange(1, 3));
      ReadFloats(surcharge, r, {SurchargeCol::Magnitude, SurchargeCol::Distance, SurchargeCol::StripWidth});
    }
  } else if (project_.SurchargeDistance > 0.0L) {
    // The single surcharge of the older layouts, one row per load type.
    surcharge.SetRowCount(3);
    const long double magnitudes[3] = {project_.SurchargePointLoad, project_.SurchargeLineLoad,
                                       project_.SurchargeStripLoad};
    for (int r = 0; r < 3; ++r) {
      surcharge.Columns(SurchargeCol::LoadType).LoadInteger(r, r + 1);
      surcharge.Columns(SurchargeCol::Magnitude).LoadFloat(r, magnitudes[r]);
      surcharge.Columns(SurchargeCol::Distance).LoadFloat(r, project_.SurchargeDistance);
      surcharge.Columns(SurchargeCol::StripWidth).LoadFloat(r, project_.SurchargeStripWidth);
    }
    project_.ApplySurcharge = true;
  }

  TGridTable& soil = longTerm ? tables_.LongSoil : tables_.NewSoil;
  if (OldestFormat())
    ReadOldestSoilLayers(soil);
  else
    ReadSoilLayers(soil);
}

// Two rows of six values per layer, laid out by soil type.
void TProjectFileReader::ReadSoilLayers(TGridTable& soil) {
  ReadRowCount(soil, 2 + 2 * kSoilFileValues);
  for (int i = 0; i < soil.RowCount(); ++i) {
    const int type = ReadSoilType();
    soil.Columns(SoilCol::Type).LoadInteger(i, type);
    soil.Columns(SoilCol::Depth).LoadFloat(i, ReadScaled(english_ ? 1.0L / kInchesPerFoot : 1.0L));
    TGridTable& parameters = LayerParameters(soil, i);
    const TSoilType& layout = SoilType(type);
    for (int row = 0; row < 2; ++row)
      for (int v = 0; v < kSoilFileValues; ++v) {
        const long double value = ReadScaled(SoilFileFactor(layout, v, english_));
        const int col = layout.FileColumn(v);
        if (col != kNoSoilColumn) parameters.Columns(col).LoadFloat(row, value);
      }
  }
}

// One set of values per layer, the same for its top and bottom; the file
// holds thicknesses, no unit conversion.
void TProjectFileReader::ReadOldestSoilLayers(TGridTable& soil) {
  ReadRowCount(soil, 2);
  for (int i = 0; i < soil.RowCount(); ++i) {
    const int type = ReadSoilType();
    soil.Columns(SoilCol::Type).LoadInteger(i, type);
    const long double thickness = ReadFloat();
    const long double above = i == 0 ? 0.0L : soil.Columns(SoilCol::Depth).GetFloat(i - 1);
    const long double depth = above + thickness;
    // An English depth is written back in inches: it must fit there too.
    if (!std::isfinite(english_ ? depth * kInchesPerFoot : depth)) words_.RejectWord(kFloatExpected);
    soil.Columns(SoilCol::Depth).LoadFloat(i, depth);
    const TSoilType& layout = SoilType(type);
    if (!layout.InOldestLayout) continue;
    TGridTable& parameters = LayerParameters(soil, i);
    for (int v = 0; v < kOldestSoilFileValues; ++v) {
      const long double value = ReadFloat();
      const int col = layout.FileColumn(v);
      if (col == kNoSoilColumn) continue;
      for (int row = 0; row < parameters.RowCount(); ++row) parameters.Columns(col).LoadFloat(row, value);
    }
  }
}

void TProjectFileReader::ReadExternalCurves() {
  TGridTable& sets = tables_.PYCurves;
  project_.ApplyExternalPYCurves = sets.RowCount() > 0;
  for (int r = 0; r < sets.RowCount(); ++r) {
    ReadIntegers(sets, r, {PYCurvesCol::Node});
    TGridTable& curve = *sets.Columns(PYCurvesCol::Curve).GetTable(r);
    ReadRowCount(curve, kPointWords);
    sets.Columns(PYCurvesCol::PMultiplier).LoadFloat(r, 1.0L);
    sets.Columns(PYCurvesCol::YMultiplier).LoadFloat(r, 1.0L);
    if (CurrentFormat()) ReadFloats(sets, r, {PYCurvesCol::PMultiplier, PYCurvesCol::YMultiplier});
    ReadPoints(curve, PYCurveCol::Deflection, PYCurveCol::Resistance);
  }
}

void TProjectFileReader::ReadMomentCurves() {
  TGridTable& sets = tables_.MEICurves;
  project_.ApplyMEICurves = sets.RowCount() > 0;
  for (int r = 0; r < sets.RowCount(); ++r) {
    ReadIntegers(sets, r, {MEICurvesCol::FromNode, MEICurvesCol::ToNode});
    TGridTable& curve = *sets.Columns(MEICurvesCol::Curve).GetTable(r);
    ReadRowCount(curve, kPointWords);
    ReadPoints(curve, RowsCol::Moment, RowsCol::Rigidity);
  }
}

// A count below 0 stands for none; one above the table's row limit, or one
// the rest of the file cannot fill, makes the file invalid before anything
// is allocated for it.
int TProjectFileReader::CheckedCount(int count, const TGridTable& table, int wordsPerRow) const {
  if (count <= 0) return 0;
  if ((table.MaxRows() > 0 && count > table.MaxRows()) ||
      static_cast<long long>(count) * wordsPerRow > static_cast<long long>(words_.WordsLeft()))
    throw EInOutError(kIncompleteFileText);
  return count;
}

int TProjectFileReader::ReadRowCount(TGridTable& table, int wordsPerRow) {
  const int count = CheckedCount(words_.ReadInteger(), table, wordsPerRow);
  table.SetRowCount(count);
  return count;
}

int TProjectFileReader::ReadInRange(int first, int last) {
  const int value = words_.ReadInteger();
  if (value < first || value > last) words_.RejectWord(RangeExpected(first, last));
  return value;
}

int TProjectFileReader::ReadSoilType() {
  const int type = words_.ReadInteger();
  if (!IsSoilType(type)) {
    try {
      words_.RejectWord("A soil type from 1 to 7 was expected but not found.");
    } catch (const EInOutError& error) {
      throw EProjectFileError(error.Message());
    }
  }
  return type;
}

long double TProjectFileReader::ReadFloat() { return words_.ReadFloat(); }

long double TProjectFileReader::ReadScaled(long double factor) {
  const long double value = words_.ReadFloat() * factor;
  if (!std::isfinite(value)) words_.RejectWord(kFloatExpected);
  return value;
}

void TProjectFileReader::ReadFloats(TGridTable& table, int row, std::initializer_list<int> columns) {
  // Float cells are most of a file: read straight into the float column's
  // own entry, with no call between that could make the value wait in
  // memory on the way.
  for (int col : columns) {
    TColumn& column = table.Columns(col);
    if (&column.ClassType() == &TFloatColumn::Class) {
      const long double value = words_.ReadFloat();
      static_cast<TFloatColumn&>(column).TFloatColumn::LoadFloat(row, value);
    } else {
      column.LoadFloat(row, words_.ReadFloat());
    }
  }
}

// Most values of a file are the points of curves: both columns and their
// kind are found once per curve.
void TProjectFileReader::ReadPoints(TGridTable& curve, int xColumn, int yColumn) {
  TColumn& x = curve.Columns(xColumn);
  TColumn& y = curve.Columns(yColumn);
  if (&x.ClassType() != &TFloatColumn::Class || &y.ClassType() != &TFloatColumn::Class) {
    for (int point = 0; point < curve.RowCount(); ++point) ReadFloats(curve, point, {xColumn, yColumn});
    return;
  }
  auto& xs = static_cast<TFloatColumn&>(x);
  auto& ys = static_cast<TFloatColumn&>(y);
  for (int point = 0; point < curve.RowCount(); ++point) {
    const long double xValue = words_.ReadFloat();
    xs.TFloatColumn::LoadFloat(point, xValue);
    const long double yValue = words_.ReadFloat();
    ys.TFloatColumn::LoadFloat(point, yValue);
  }
}

void TProjectFileReader::ReadIntegers(TGridTable& table, int row, std::initializer_list<int> columns) {
  for (int col : columns) table.Columns(col).LoadInteger(row, words_.ReadInteger());
}

namespace {

using TOpenReader = std::function<TWordReader()>;

// An error about the content, after the line about the file when there is
// one; a file that cannot be read at all names itself.
std::string ReadErrorText(const Exception& error, const std::string& about) {
  if (about.empty() || dynamic_cast<const EFileReadError*>(&error) != nullptr) return error.Message();
  return about + "\r" + error.Message();
}

// The word reader is made inside the guard, so that a file that cannot be
// read is shown like any other error.
TReadOutcome ReadGuarded(const TOpenReader& open, int format, TProgramData& project,
                         void (TProjectFileReader::*entry)(), const std::string& about = {}) {
  TProjectTables& tables = ProjectTables();
  TReadOutcome result = TReadOutcome::Complete;
  try {
    TWordReader reader = open();
    TProjectFileReader fileReader(project, tables, reader, format);
    (fileReader.*entry)();
  } catch (const Exception& error) {
    platform::Prompt().Information(ReadErrorText(error, about));
    result = Outcome(error);
  }
  for (auto* table : tables.All())
    if (table->RowCount() < table->MinRows()) table->SetRowCount(table->MinRows());
  SetProjectModified(false);
  return result;
}

// A whole project data file into a new project, whose tables are empty.
std::unique_ptr<TProgramData> ReadNewProject(std::unique_ptr<TProgramData> project, const TOpenReader& open, int format,
                                             TReadOutcome* outcome) {
  const TReadOutcome result = ReadGuarded(open, format, *project, &TProjectFileReader::Read);
  project->CurrentLayout = true;
  if (outcome) *outcome = result;
  return project;
}

}  // namespace

TReadOutcome ReadProjectFile(const std::string& fileName, int format, TProgramData& project,
                             void (TProjectFileReader::*entry)(), const std::string& about) {
  return ReadGuarded([&] { return TWordReader(fileName); }, format, project, entry, about);
}

TReadOutcome ReadProjectText(std::string text, int format, TProgramData& project, void (TProjectFileReader::*entry)(),
                             const std::string& about) {
  return ReadGuarded([&] { return TWordReader::FromText(std::move(text)); }, format, project, entry, about);
}

std::unique_ptr<TProgramData> TProgramData::CreateFromFile(const std::string& fileName, int format,
                                                           TReadOutcome* outcome) {
  std::unique_ptr<TProgramData> project(new TProgramData(TEmptyTables{}));
  project->FileName = fileName;
  return ReadNewProject(
      std::move(project), [&] { return TWordReader(fileName); }, format, outcome);
}

std::unique_ptr<TProgramData> TProgramData::CreateFromText(std::string text, int format, TReadOutcome* outcome) {
  return ReadNewProject(
      std::unique_ptr<TProgramData>(new TProgramData(TEmptyTables{})),
      [&] { return TWordReader::FromText(std::move(text)); }, format, outcome);
}

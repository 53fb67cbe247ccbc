// The project data file writer and the stage file writer: one layout, the
// engine's input, exact to the byte.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/unit_system.h"
#include "gridtable/grid_table.h"
#include "platform/atomic_file.h"
#include "platform/line_file.h"
#include "project/derived_modes.h"
#include "project/program_data.h"
#include "project/project_columns.h"
#include "project/project_modified.h"
#include "project/project_tables.h"
#include "project/soil_types.h"

namespace {

// Stands in for a soil value that has no column for its soil type; it carries its own two blanks,
// so WriteSoilParameterRow writes no separator after it.
constexpr std::string_view kPlaceholder = "0.0  ";

// The file's bytes as they are made: every number written straight into
// the one buffer, each line ended by CR LF. The buffer is kept longer than
// its text, with room for the longest number at the end, so that a value
// is written in place with no check of its own; Take cuts it to the text.
class TFileText {
 public:
  // std::to_chars writes the digits at the reserved room, and the pointer it returns marks the end
  // of the text; Written turns that pointer into the new length.
  void Put(int value) {
    char* const at = Room();
    Written(std::to_chars(at, at + kRoom, value).ptr);
  }
  // FloatTextTo writes the number's text at Room() and returns its end, so no pointer into the
  // buffer may be kept across a call that can grow it.
  void Put(long double value) { Written(FloatTextTo(Room(), value)); }
  // Room() has already reserved kRoom bytes past the text, so one character needs no check of its
  // own.
  void Put(char c) {
    *Room() = c;
    ++used_;
  }
  // Grows the buffer for the whole text plus the spare room, so a string of any length fits before
  // copy writes it.
  void Put(std::string_view text) {
    Reserve(text.size());
    text.copy(bytes_.data() + used_, text.size());
    used_ += text.size();
  }
  // The two bytes fit in the room that Room() reserves, so EndLine never grows the buffer itself.
  void EndLine() {
    char* at = Room();
    at[0] = '\r';
    at[1] = '\n';
    used_ += 2;
  }

  // A line holding one value, such as a count or a title.
  template <class Value>
  void Line(const Value& value) {
    Put(value);
    EndLine();
  }
  // One line of values, one separator between each two.
  template <class First, class... Rest>
  void Line(char separator, const First& first, const Rest&... rest) {
    // The fold puts the separator before each later value: Line(' ', 1, 2, 3) gives "1 2 3" and
    // then CR LF; an empty string as the last value leaves just a trailing separator.
    Put(first);
    ((Put(separator), Put(rest)), ...);
    EndLine();
  }

  // Resizing to used_ drops the spare room, so the string returned holds exactly the text; used_
  // goes back to zero for the next text.
  std::string Take() {
    bytes_.resize(used_);
    used_ = 0;
    return std::move(bytes_);
  }

 private:
  static constexpr std::size_t kRoom = kFloatTextSize;

  // Room for size more bytes past the text, and for a number after them.
  void Reserve(std::size_t size) {
    // Grows to twice the size or to what is needed, whichever is more, so repeated small Puts do
    // not resize each time; an empty buffer grows at once to kRoom bytes.
    if (bytes_.size() - used_ < size + kRoom) bytes_.resize(std::max(2 * bytes_.size(), used_ + size + kRoom));
  }
  char* Room() {
    Reserve(0);
    return bytes_.data() + used_;
  }
  // end must point into the current buffer, so nothing may resize bytes_ between Room() and this
  // call.
  void Written(const char* end) { used_ = static_cast<std::size_t>(end - bytes_.data()); }

  std::string bytes_;
  std::size_t used_ = 0;
};

// Reads one cell as a float; the column index comes from the column enums in project_columns.h.
long double Float(const TGridTable& table, int col, int row) { return table.Columns(col).GetFloat(row); }
int Int(const TGridTable& table, int col, int row) { return table.Columns(col).GetInteger(row); }

// One short-term or long-term block of the project data file; a stage file
// holds one such block too.
class TTermBlockWriter {
 public:
  // Holds references only: Write changes the project and its tables (row counts, derived modes),
  // not just the text.
  TTermBlockWriter(TProgramData& project, TProjectTables& tables, TFileText& out)
      : project_(project), tables_(tables), out_(out) {}

  // Option resets, the derived line-2 modes, lines 2 and 3 and blocks 4 to
  // 12. generatedAsTwo: a generated earth pressure is written as 2 (the
  // long-term block and stage files) instead of the Options choice.
  void Write(bool generatedAsTwo, const TGridTable& distributedLoads, const TGridTable& soilLayers) {
    ResetOptionTables();
    DeriveModes(generatedAsTwo ? 2 : project_.EarthPressureOption);
    WriteControlLines();
    WriteRestraints();
    WriteStiffness();
    WriteConcentratedLoads();
    WriteSprings();
    WriteModifiers();
    if (project_.EarthPressureMode == 1) WriteDistributedLoads(distributedLoads);
    if (project_.EarthPressureMode == 2 || project_.EarthPressureMode == 3 || project_.PYCurveMode == 2)
      WriteGenerated(soilLayers);
    WriteExternalCurves();
    WriteMomentCurves();
  }

 private:
  void ResetOptionTables() {
    if (!project_.ApplyConcentratedLoads) tables_.BoundCond.SetRowCount(0);
    if (!project_.ApplyRestraints) tables_.SoilLayer.SetRowCount(0);
    if (!project_.ApplyExternalPYCurves) tables_.PYCurves.SetRowCount(0);
  }

  // Takes the two modes and the generate flag from ::DeriveModes; the moment-EI count is the
  // MEICurves row count when that option is on, else 0.
  void DeriveModes(int generatedMode) {
    const TDerivedModes modes = ::DeriveModes(project_, generatedMode);
    project_.EarthPressureMode = modes.EarthPressureMode;
    project_.PYCurveMode = modes.PYCurveMode;
    project_.GenerateEarthPressure = modes.GenerateEarthPressure;
    project_.MEICurveCount = project_.ApplyMEICurves ? tables_.MEICurves.RowCount() : 0;
    if (project_.GenerateEarthPressure == 1 && project_.GeneratePYCurves == 1) project_.AnalysisSubtype = 4;
    if (!project_.ApplyPYModifiers) tables_.PYMod.SetRowCount(0);
  }

  void WriteControlLines() {
    out_.Put(project_.Units);
    out_.Put(' ');
    out_.Put(tables_.SoilLayer.RowCount());
    for (const int count :
         {tables_.PileSect.RowCount(), tables_.PYMod.RowCount(), project_.EarthPressureMode, project_.PYCurveMode}) {
      out_.Put('\t');
      out_.Put(count);
    }
    out_.Put(' ');
    out_.Line(' ', tables_.PYCurves.RowCount(), project_.StageCount, project_.MEICurveCount);
    out_.Put(project_.Increments);
    out_.Put(' ');
    out_.Line('\t', project_.IncrementLength, project_.MaxDeflection, project_.ClosureTolerance, project_.FreeHeight);
  }

  void WriteRestraints() {
    const TGridTable& t = tables_.SoilLayer;
    if (!project_.ApplyRestraints) return;
    for (int r = 0; r < t.RowCount(); ++r)
      out_.Line('\t', Int(t, SoilLayerCol::Case, r), Int(t, SoilLayerCol::Node, r),
                Float(t, SoilLayerCol::Deflection, r), Float(t, SoilLayerCol::Slope, r));
  }

  void WriteStiffness() {
    TGridTable& t = tables_.PileSect;
    if (t.RowCount() > 0) t.Columns(PileSectCol::Interpolate).SetInteger(t.RowCount() - 1, 1);
    for (int r = 0; r < t.RowCount(); ++r)
      out_.Line('\t', Int(t, PileSectCol::FromNode, r), Int(t, PileSectCol::ToNode, r),
                Int(t, PileSectCol::Interpolate, r), Float(t, PileSectCol::Stiffness, r));
  }

  void WriteConcentratedLoads() {
    TGridTable& t = tables_.BoundCond;
    // Emptied again when the option is off, so the count line below reads 0 and no rows follow.
    if (!project_.ApplyConcentratedLoads) t.SetRowCount(0);
    out_.Line(t.RowCount());
    for (int r = 0; r < t.RowCount(); ++r)
      out_.Line('\t', Int(t, BoundCondCol::Interpolate, r), Int(t, BoundCondCol::FromNode, r),
                Int(t, BoundCondCol::ToNode, r), Float(t, BoundCondCol::LateralLoad, r),
                Float(t, BoundCondCol::Moment, r), Float(t, BoundCondCol::AxialLoad, r));
  }

  void WriteSprings() {
    TGridTable& t = tables_.SoilStrength;
    if (!project_.ApplyLateralSprings) t.SetRowCount(0);
    out_.Line(t.RowCount());
    for (int r = 0; r < t.RowCount(); ++r)
      out_.Line('\t', Int(t, SoilStrengthCol::FromNode, r), Int(t, SoilStrengthCol::ToNode, r),
                Int(t, SoilStrengthCol::Interpolate, r), Float(t, SoilStrengthCol::LateralSpring, r),
                Float(t, SoilStrengthCol::RotationalSpring, r));
  }

  void WriteModifiers() {
    const TGridTable& t = tables_.PYMod;
    if (!project_.ApplyPYModifiers) return;
    // Depths are multiplied by kInchesPerFoot when this table's own units are English; the
    // multipliers are written unscaled.
    const long double depth = t.Units() == kEnglishUnits ? kInchesPerFoot : 1.0L;
    for (int r = 0; r < t.RowCount(); ++r)
      out_.Line('\t', Float(t, PYModCol::Depth, r) * depth, Float(t, PYModCol::PMultiplier, r),
                Float(t, PYModCol::YMultiplier, r));
  }

  void WriteDistributedLoads(const TGridTable& t) {
    // In English units the depth is multiplied by kInchesPerFoot and the load divided by it;
    // otherwise both are written as stored.
    const bool english = t.Units() == kEnglishUnits;
    out_.Line(t.RowCount());
    for (int r = 0; r < t.RowCount(); ++r) {
      const long double depth = t.Columns(DistLoadCol::Depth).GetFloat(r);
      const long double load = t.Columns(DistLoadCol::Load).GetFloat(r);
      out_.Line('\t', english ? depth * kInchesPerFoot : depth, english ? load / kInchesPerFoot : load);
    }
  }

  // Two fixed lines of project values, then the surcharge count and rows, then the soil layer
  // count with each layer's line and its parameter rows.
  void WriteGenerated(const TGridTable& soil) {
    out_.Line('\t', project_.FreeHeight, project_.ActiveWidth, project_.PYWidth, project_.WaterTableDepths[0],
              project_.WaterTableDepths[1], project_.ActivePressureFactor, project_.WallConfigCode,
              project_.BackfillSlope);
    out_.Line('\t', project_.BackfillSurcharge, project_.SurchargeDistance, project_.SurchargePointLoad,
              project_.SurchargeLineLoad, project_.SurchargeStripLoad, project_.SurchargeStripWidth);
    TGridTable& surcharge = tables_.SurchargeTable;
    if (!project_.ApplySurcharge) surcharge.SetRowCount(0);
    out_.Line(surcharge.RowCount());
    for (int r = 0; r < surcharge.RowCount(); ++r)
      out_.Line('\t', Int(surcharge, SurchargeCol::LoadType, r), Float(surcharge, SurchargeCol::Magnitude, r),
                Float(surcharge, SurchargeCol::Distance, r), Float(surcharge, SurchargeCol::StripWidth, r));

    out_.Line(soil.RowCount());
    // The soil depths follow the project's units, not the soil table's own Units().
    const bool english = project_.Units == kEnglishUnits;
    for (int r = 0; r < soil.RowCount(); ++r) {
      const int type = soil.Columns(SoilCol::Type).GetInteger(r);
      const long double depth = soil.Columns(SoilCol::Depth).GetFloat(r);
      // A blank after the depth too.
      out_.Line(' ', type, english ? depth * kInchesPerFoot : depth, std::string_view());
      // A layer whose type is not a known soil type keeps its own line but gets no parameter rows.
      if (!IsSoilType(type)) continue;
      const TGridTable& parameters = *soil.Columns(SoilCol::Parameters).GetTable(r);
      // Every known soil type writes two parameter rows, rows 0 and 1 of its parameter table.
      for (int row = 0; row < 2; ++row) WriteSoilParameterRow(SoilType(type), parameters, row, english);
    }
  }

  // Six values a row, laid out by soil type; a value is followed by a blank,
  // the placeholder by nothing more.
  void WriteSoilParameterRow(const TSoilType& type, const TGridTable& t, int r, bool english) {
    // Each of the kSoilFileValues slots maps to a parameter column through FileColumn, or to
    // kNoSoilColumn, for which the placeholder is written.
    for (int v = 0; v < kSoilFileValues; ++v) {
      const int col = type.FileColumn(v);
      if (col == kNoSoilColumn) {
        out_.Put(kPlaceholder);
        continue;
      }
      // The stored value is divided by the factor SoilFileFactor gives for this type, slot and
      // unit system.
      out_.Put(Float(t, col, r) / SoilFileFactor(type, v, english));
      out_.Put(' ');
    }
    out_.EndLine();
  }

  void WriteExternalCurves() {
    const TGridTable& t = tables_.PYCurves;
    if (!project_.ApplyExternalPYCurves) return;
    for (int r = 0; r < t.RowCount(); ++r) {
      const TGridTable& curve = *t.Columns(PYCurvesCol::Curve).GetTable(r);
      out_.Line('\t', Int(t, PYCurvesCol::Node, r), curve.RowCount(), Float(t, PYCurvesCol::PMultiplier, r),
                Float(t, PYCurvesCol::YMultiplier, r));
      for (int point = 0; point < curve.RowCount(); ++point)
        out_.Line('\t', Float(curve, PYCurveCol::Deflection, point), Float(curve, PYCurveCol::Resistance, point));
    }
  }

  void WriteMomentCurves() {
    const TGridTable& t = tables_.MEICurves;
    if (!project_.ApplyMEICurves) return;
    for (int r = 0; r < t.RowCount(); ++r) {
      const TGridTable& curve = *t.Columns(MEICurvesCol::Curve).GetTable(r);
      out_.Line('\t', Int(t, MEICurvesCol::FromNode, r), Int(t, MEICurvesCol::ToNode, r), curve.RowCount());
      for (int point = 0; point < curve.RowCount(); ++point)
        out_.Line('\t', Float(curve, RowsCol::Moment, point), Float(curve, RowsCol::Rigidity, point));
    }
  }

  TProgramData& project_;
  TProjectTables& tables_;
  TFileText& out_;
};

// Clearing the modified flag also clears the changed flag of every project table; CurrentLayout is
// set only after a write has returned.
void Finished(TProgramData& project) {
  SetProjectModified(false);
  project.CurrentLayout = true;
}

}  // namespace

// Control characters and DEL become blanks, so a title always stays one line: "A\tB" is written as
// "A B", and a CR or LF in the title cannot split the file's lines.
std::string TitleLine(const std::string& title) {
  std::string line = title;
  for (char& c : line)
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
  return line;
}

// The short-term block uses the Options choice for generated earth pressure; the long-term block,
// with the title repeated, writes it as 2 and reads LongDist and LongSoil. LongTermMarker is
// stored in the project as a side effect.
std::string TProgramData::SaveToText() {
  TProjectTables& tables = ProjectTables();
  TFileText text;
  text.Line(std::string_view(TitleLine(Title)));
  TTermBlockWriter block(*this, tables, text);
  block.Write(false, tables.DistLoad, tables.NewSoil);
  LongTermMarker = LongTermAnalysis ? kLongTermMarker : 0;
  text.Line(LongTermMarker);
  if (LongTermMarker == kLongTermMarker) {
    text.Line(std::string_view(TitleLine(Title)));
    block.Write(true, tables.LongDist, tables.LongSoil);
    text.Line(0);
  }
  return text.Take();
}

std::vector<std::string> TProgramData::SaveToLines() { return platform::SplitTextLines(SaveToText()); }

// Finished runs only after the write returns, so a write that raises leaves the project modified.
void TProgramData::SaveToFile() {
  platform::WriteFileAtomically(FileName, SaveToText());
  Finished(*this);
}

// Stage 1 starts with the title, a later stage with " Stage No : " and its number; the one block
// writes generated earth pressure as 2, and the stage number ends the file.
std::string TProgramData::StageText() {
  TProjectTables& tables = ProjectTables();
  TFileText text;
  if (CurrentStage == 1) {
    text.Line(std::string_view(TitleLine(Title)));
  } else {
    text.Put(" Stage No : ");
    text.Line(CurrentStage);
  }
  TTermBlockWriter(*this, tables, text).Write(true, tables.DistLoad, tables.NewSoil);
  text.Line(CurrentStage);
  return text.Take();
}

std::vector<std::string> TProgramData::StageLines() { return platform::SplitTextLines(StageText()); }

// As for SaveToFile: the modified state is cleared only once the stage file is written.
void TProgramData::WriteStageFile() {
  platform::WriteFileAtomically(StageFileName, StageText());
  Finished(*this);
}

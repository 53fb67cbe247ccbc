// The project data file writer and the stage file writer: one layout, the
// engine's input, exact to the byte.
#include <string>
#include <vector>

#include "common/unit_system.h"
#include "gridtable/grid_table.h"
#include "project/derived_modes.h"
#include "project/main_services.h"
#include "project/program_data.h"
#include "project/project_columns.h"
#include "project/project_tables.h"
#include "project/soil_types.h"
#include "project/stage_text_file.h"

namespace {

using Lines = std::vector<std::string>;

constexpr const char* kPlaceholder = "0.0  ";

std::string IntText(int value) { return std::to_string(value); }

std::string Float(const TGridTable& table, int col, int row) { return FloatText(table.Columns(col).GetFloat(row)); }
std::string Int(const TGridTable& table, int col, int row) { return IntText(table.Columns(col).GetInteger(row)); }

// Values joined by one separator each.
std::string Join(std::initializer_list<std::string> values, char separator = '\t') {
  std::string line;
  bool first = true;
  for (const auto& value : values) {
    if (!first) line += separator;
    line += value;
    first = false;
  }
  return line;
}

class TPartWriter {
 public:
  TPartWriter(TProgramData& project, TProjectTables& tables, Lines& out) : p_(project), t_(tables), out_(out) {}

  // Option resets, the derived line-2 modes, lines 2 and 3 and blocks 4 to
  // 12. generatedAsTwo: a generated earth pressure is written as 2 (the
  // long-term block and stage files) instead of the Options choice.
  void Write(bool generatedAsTwo, const TGridTable& distributedLoads, const TGridTable& soilLayers) {
    ResetOptionTables();
    DeriveModes(generatedAsTwo ? 2 : p_.EarthPressureOption);
    WriteControlLines();
    WriteRestraints();
    WriteStiffness();
    WriteConcentratedLoads();
    WriteSprings();
    WriteModifiers();
    if (p_.EarthPressureMode == 1) WriteDistributedLoads(distributedLoads);
    if (p_.EarthPressureMode == 2 || p_.EarthPressureMode == 3 || p_.PYCurveMode == 2) WriteGenerated(soilLayers);
    WriteExternalCurves();
    WriteMomentCurves();
  }

 private:
  void ResetOptionTables() {
    if (!p_.ApplyConcentratedLoads) t_.BoundCond.SetRowCount(0);
    if (!p_.ApplyRestraints) t_.SoilLayer.SetRowCount(0);
    if (!p_.ApplyExternalPYCurves) t_.PYCurves.SetRowCount(0);
  }

  void DeriveModes(int generatedMode) {
    const TDerivedModes modes = ::DeriveModes(p_, generatedMode);
    p_.EarthPressureMode = modes.EarthPressureMode;
    p_.PYCurveMode = modes.PYCurveMode;
    p_.GenerateEarthPressure = modes.GenerateEarthPressure;
    p_.MEICurveCount = p_.ApplyMEICurves ? t_.MEICurves.RowCount() : 0;
    if (p_.GenerateEarthPressure == 1 && p_.GeneratePYCurves == 1) p_.AnalysisSubtype = 4;
    if (!p_.ApplyPYModifiers) t_.PYMod.SetRowCount(0);
  }

  void WriteControlLines() {
    out_.push_back(IntText(p_.Units) + ' ' +
                   Join({IntText(t_.SoilLayer.RowCount()), IntText(t_.PileSect.RowCount()),
                         IntText(t_.PYMod.RowCount()), IntText(p_.EarthPressureMode), IntText(p_.PYCurveMode)}) +
                   ' ' +
                   Join({IntText(t_.PYCurves.RowCount()), IntText(p_.StageCount), IntText(p_.MEICurveCount)}, ' '));
    out_.push_back(IntText(p_.Increments) + ' ' +
                   Join({FloatText(p_.IncrementLength), FloatText(p_.MaxDeflection), FloatText(p_.ClosureTolerance),
                         FloatText(p_.FreeHeight)}));
  }

  void WriteRestraints() {
    const TGridTable& t = t_.SoilLayer;
    if (!p_.ApplyRestraints) return;
    for (int r = 0; r < t.RowCount(); ++r)
      out_.push_back(Join({Int(t, SoilLayerCol::Case, r), Int(t, SoilLayerCol::Node, r),
                           Float(t, SoilLayerCol::Deflection, r), Float(t, SoilLayerCol::Slope, r)}));
  }

  void WriteStiffness() {
    TGridTable& t = t_.PileSect;
    if (t.RowCount() > 0) t.Columns(PileSectCol::Interpolate).SetInteger(t.RowCount() - 1, 1);
    for (int r = 0; r < t.RowCount(); ++r)
      out_.push_back(Join({Int(t, PileSectCol::FromNode, r), Int(t, PileSectCol::ToNode, r),
                           Int(t, PileSectCol::Interpolate, r), Float(t, PileSectCol::Stiffness, r)}));
  }

  void WriteConcentratedLoads() {
    TGridTable& t = t_.BoundCond;
    if (!p_.ApplyConcentratedLoads) t.SetRowCount(0);
    out_.push_back(IntText(t.RowCount()));
    for (int r = 0; r < t.RowCount(); ++r)
      out_.push_back(Join({Int(t, BoundCondCol::Interpolate, r), Int(t, BoundCondCol::FromNode, r),
                           Int(t, BoundCondCol::ToNode, r), Float(t, BoundCondCol::LateralLoad, r),
                           Float(t, BoundCondCol::Moment, r), Float(t, BoundCondCol::AxialLoad, r)}));
  }

  void WriteSprings() {
    TGridTable& t = t_.SoilStrength;
    if (!p_.ApplyLateralSprings) t.SetRowCount(0);
    out_.push_back(IntText(t.RowCount()));
    for (int r = 0; r < t.RowCount(); ++r)
      out_.push_back(Join({Int(t, SoilStrengthCol::FromNode, r), Int(t, SoilStrengthCol::ToNode, r),
                           Int(t, SoilStrengthCol::Interpolate, r), Float(t, SoilStrengthCol::LateralSpring, r),
                           Float(t, SoilStrengthCol::RotationalSpring, r)}));
  }

  void WriteModifiers() {
    const TGridTable& t = t_.PYMod;
    if (!p_.ApplyPYModifiers) return;
    const long double depth = t.Units() == kEnglishUnits ? kInchesPerFoot : 1.0L;
    for (int r = 0; r < t.RowCount(); ++r)
      out_.push_back(Join({FloatText(t.Columns(PYModCol::Depth).GetFloat(r) * depth),
                           Float(t, PYModCol::PMultiplier, r), Float(t, PYModCol::YMultiplier, r)}));
  }

  void WriteDistributedLoads(const TGridTable& t) {
    const bool english = t.Units() == kEnglishUnits;
    out_.push_back(IntText(t.RowCount()));
    for (int r = 0; r < t.RowCount(); ++r) {
      const long double depth = t.Columns(DistLoadCol::Depth).GetFloat(r);
      const long double load = t.Columns(DistLoadCol::Load).GetFloat(r);
      out_.push_back(Join(
          {FloatText(english ? depth * kInchesPerFoot : depth), FloatText(english ? load / kInchesPerFoot : load)}));
    }
  }

  void WriteGenerated(const TGridTable& soil) {
    out_.push_back(Join({FloatText(p_.FreeHeight), FloatText(p_.ActiveWidth), FloatText(p_.PYWidth),
                         FloatText(p_.WaterTableDepths[0]), FloatText(p_.WaterTableDepths[1]),
                         FloatText(p_.ActivePressureFactor), IntText(p_.WallConfigCode), FloatText(p_.BackfillSlope)}));
    out_.push_back(
        Join({FloatText(p_.BackfillSurcharge), FloatText(p_.SurchargeDistance), FloatText(p_.SurchargePointLoad),
              FloatText(p_.SurchargeLineLoad), FloatText(p_.SurchargeStripLoad), FloatText(p_.SurchargeStripWidth)}));
    TGridTable& surcharge = t_.SurchargeTable;
    if (!p_.ApplySurcharge) surcharge.SetRowCount(0);
    out_.push_back(IntText(surcharge.RowCount()));
    for (int r = 0; r < surcharge.RowCount(); ++r)
      out_.push_back(
          Join({Int(surcharge, SurchargeCol::LoadType, r), Float(surcharge, SurchargeCol::Magnitude, r),
                Float(surcharge, SurchargeCol::Distance, r), Float(surcharge, SurchargeCol::StripWidth, r)}));

    out_.push_back(IntText(soil.RowCount()));
    const bool english = p_.Units == kEnglishUnits;
    for (int r = 0; r < soil.RowCount(); ++r) {
      const int type = soil.Columns(SoilCol::Type).GetInteger(r);
      const long double depth = soil.Columns(SoilCol::Depth).GetFloat(r);
      out_.push_back(IntText(type) + ' ' + FloatText(english ? depth * kInchesPerFoot : depth) + ' ');
      if (!IsSoilType(type)) continue;
      const TGridTable& parameters = *soil.Columns(SoilCol::Parameters).GetTable(r);
      for (int row = 0; row < 2; ++row) out_.push_back(SoilParameterRow(SoilType(type), parameters, row, english));
    }
  }

  // Six values a row, laid out by soil type; a value is followed by a blank,
  // the placeholder by nothing more.
  static std::string SoilParameterRow(const TSoilType& type, const TGridTable& t, int r, bool english) {
    std::string line;
    for (int v = 0; v < kSoilFileValues; ++v) {
      const int col = type.FileColumn(v);
      if (col == kNoSoilColumn)
        line += kPlaceholder;
      else
        line += FloatText(t.Columns(col).GetFloat(r) / SoilFileFactor(type, v, english)) + ' ';
    }
    return line;
  }

  void WriteExternalCurves() {
    const TGridTable& t = t_.PYCurves;
    if (!p_.ApplyExternalPYCurves) return;
    for (int r = 0; r < t.RowCount(); ++r) {
      const TGridTable& curve = *t.Columns(PYCurvesCol::Curve).GetTable(r);
      out_.push_back(Join({Int(t, PYCurvesCol::Node, r), IntText(curve.RowCount()),
                           Float(t, PYCurvesCol::PMultiplier, r), Float(t, PYCurvesCol::YMultiplier, r)}));
      for (int point = 0; point < curve.RowCount(); ++point)
        out_.push_back(
            Join({Float(curve, PYCurveCol::Deflection, point), Float(curve, PYCurveCol::Resistance, point)}));
    }
  }

  void WriteMomentCurves() {
    const TGridTable& t = t_.MEICurves;
    if (!p_.ApplyMEICurves) return;
    for (int r = 0; r < t.RowCount(); ++r) {
      const TGridTable& curve = *t.Columns(MEICurvesCol::Curve).GetTable(r);
      out_.push_back(
          Join({Int(t, MEICurvesCol::FromNode, r), Int(t, MEICurvesCol::ToNode, r), IntText(curve.RowCount())}));
      for (int point = 0; point < curve.RowCount(); ++point)
        out_.push_back(Join({Float(curve, RowsCol::Moment, point), Float(curve, RowsCol::Rigidity, point)}));
    }
  }

  TProgramData& p_;
  TProjectTables& t_;
  Lines& out_;
};

void Finished(TProgramData& project) {
  MainForm::SetModified(false);
  project.CurrentLayout = true;
}

}  // namespace

std::string TitleLine(const std::string& title) {
  std::string line = title;
  for (char& c : line)
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
  return line;
}

std::vector<std::string> TProgramData::SaveToLines() {
  TProjectTables& tables = ProjectTables();
  Lines lines{TitleLine(Title)};
  TPartWriter part(*this, tables, lines);
  part.Write(false, tables.DistLoad, tables.NewSoil);
  LongTermMarker = LongTermAnalysis ? kLongTermMarker : 0;
  lines.push_back(IntText(LongTermMarker));
  if (LongTermMarker == kLongTermMarker) {
    lines.push_back(TitleLine(Title));
    part.Write(true, tables.LongDist, tables.LongSoil);
    lines.push_back("0");
  }
  return lines;
}

void TProgramData::SaveToFile() {
  WriteTextLines(FileName, SaveToLines());
  Finished(*this);
}

std::vector<std::string> TProgramData::StageLines() {
  TProjectTables& tables = ProjectTables();
  Lines lines{CurrentStage == 1 ? TitleLine(Title) : " Stage No : " + IntText(CurrentStage)};
  TPartWriter(*this, tables, lines).Write(true, tables.DistLoad, tables.NewSoil);
  lines.push_back(IntText(CurrentStage));
  return lines;
}

void TProgramData::WriteStageFile() {
  WriteTextLines(StageFileName, StageLines());
  Finished(*this);
}

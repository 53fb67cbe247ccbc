#include "project/program_data.h"

#include "common/number_text.h"
#include "common/unit_system.h"
#include "gridtable/grid_table.h"
#include "project/main_services.h"
#include "project/project_file_names.h"
#include "project/project_notice.h"
#include "project/project_tables.h"

std::unique_ptr<TProgramData> ProgramData;

TResultArray::TResultArray() : values_(std::make_unique<std::array<Points, kResultCases>>()) {}

// Every field starts at its default (see the declarations); what remains is
// the tables and the modified state.
TProgramData::TProgramData() {
  SetUnits(kEnglishUnits);
  for (auto* table : ProjectTables().All()) {
    table->SetRowCount(0);
    table->SetRowCount(table->MinRows());
  }
  MainForm::SetModified(false);
}

void TProgramData::SetUnits(int newSystem) {
  newSystem = ClampUnitSystem(newSystem);
  long double length = 1.0L;
  long double force = 1.0L;
  if (Units == kEnglishUnits && newSystem == kSIUnits) {
    length = 0.0254L;
    force = 0.004448222468060650624L;  // 1 / 224.8089
  } else if (Units == kSIUnits && newSystem == kEnglishUnits) {
    length = 39.3701L;
    force = 224.8089L;
  }
  const long double forcePerArea = force / (length * length);
  for (long double* value :
       {&ClosureTolerance, &MaxDeflection, &ActiveWidth, &FreeHeight, &WaterTableDepths[0], &WaterTableDepths[1],
        &IncrementLength, &PYWidth, &SurchargeStripWidth, &SurchargeDistance})
    *value *= length;
  for (long double* value : {&MaterialProperties[0], &MaterialProperties[1], &MaterialProperties[2],
                             &MaterialProperties[3], &BackfillSurcharge, &SurchargeStripLoad})
    *value *= forcePerArea;
  SurchargePointLoad *= force;
  SurchargeLineLoad *= force / length;

  Units = newSystem;
  for (auto* table : ProjectTables().All()) table->SetUnits(newSystem);
  NotifyProjectChange(TProjectChange::UnitsChanged);
}

void NewProject() {
  MainForm::CloseAllChildren();
  auto project = std::make_unique<TProgramData>();
  project->FileName = NewProjectFileName();
  ProgramData = std::move(project);
  NotifyProjectChange(TProjectChange::Replaced);
}

TReadOutcome OpenProject(const std::string& fileName, int format) {
  MainForm::CloseAllChildren();
  TReadOutcome outcome = TReadOutcome::Complete;
  auto project = TProgramData::CreateFromFile(fileName, format, &outcome);
  ProgramData = std::move(project);
  NotifyProjectChange(TProjectChange::Read);
  return outcome;
}

std::string FloatText(long double value) { return FormatGeneral(value, 8, '.'); }

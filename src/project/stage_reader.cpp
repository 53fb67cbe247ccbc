#include "project/stage_reader.h"

#include "gridtable/grid_table.h"
#include "platform/prompt.h"
#include "project/main_services.h"
#include "project/program_data.h"
#include "project/project_file_reader.h"
#include "project/project_tables.h"
#include "project/word_reader.h"

namespace {

constexpr int kLongTermMarker = 9;

}  // namespace

// The project file reader reads a stage file as the short-term part of a
// project file; a stage goes over the stage shown before, so what that reader
// leaves to a fresh project is set here.
void ReadStageFile(const std::string& fileName) {
  TProgramData& project = *ProgramData;
  TProjectTables& tables = ProjectTables();
  const int generatedBefore = project.GenerateEarthPressure;
  project.ApplyRestraints = false;
  project.ApplyConcentratedLoads = false;
  // The stage's count of moment-EI curve sets, 0 included, is the table's.
  tables.MEICurves.SetRowCount(0);
  try {
    TWordReader reader(fileName);
    TProjectFileReader(project, tables, reader, project.CurrentLayout ? 1 : 2).Read();
  } catch (const EInOutError& error) {
    platform::Prompt().Information(error.Message());
  }
  // A stage file carries a generated earth pressure as 2; no mode of it
  // keeps the flag of the stage before except one it never holds.
  if (project.EarthPressureMode == 0 || project.EarthPressureMode == 1) project.GenerateEarthPressure = 0;
  if (project.EarthPressureMode == 2) project.GenerateEarthPressure = 1;
  if (project.EarthPressureMode > 2) project.GenerateEarthPressure = generatedBefore;
  project.LongTermAnalysis = project.LongTermMarker == kLongTermMarker;

  for (TGridTable* table : tables.All())
    if (table->RowCount() < table->MinRows()) table->SetRowCount(table->MinRows());
  MainForm::SetModified(false);
}

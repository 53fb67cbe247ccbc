/*
 * Reads a plot-data file into the held graphs and the current project, taking soil layers from its
 * NewSoil table, and records the outcome.
 */
#include "app/run/run_results.h"

#include "app/run/plot_data_reader.h"
#include "project/program_data.h"
#include "project/project_tables.h"

namespace app {

bool TRunResults::Read(const std::string& plotFileName, bool reportErrors) {
  loaded_ = ReadPlotFile(plotFileName, reportErrors, graphs_, *ProgramData, SoilLayersOf(ProjectTables().NewSoil));
  return loaded_;
}

}  // namespace app

#pragma once
// The results of the last analysis as the program holds them for its whole
// run: the main graphs, and whether the last read of a plot-data file
// succeeded.

#include <string>

#include "app/run/main_graphs.h"

namespace app {

class TRunResults {
 public:
  // Reads the engine's plot-data file into the graphs and the current
  // project's result arrays, with the project's soil layers; the outcome
  // becomes Loaded(). reportErrors: a failed read is reported.
  bool Read(const std::string& plotFileName, bool reportErrors);
  bool Loaded() const { return loaded_; }
  TMainGraphs& Graphs() { return graphs_; }

 private:
  bool loaded_ = false;
  TMainGraphs graphs_;
};

}  // namespace app

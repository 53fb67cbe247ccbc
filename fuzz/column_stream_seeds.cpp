// Writes the column definitions of every project table into the folder
// named by the argument, made when missing, one file per table: the seeds of
// the column-stream fuzz target.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "gridtable/component_stream.h"
#include "gridtable/grid_table.h"
#include "project/project_tables.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s folder\n", argv[0]);
    return 2;
  }
  std::filesystem::create_directories(argv[1]);
  int index = 0;
  for (const TGridTable* table : ProjectTables().All()) {
    TStreamWriter writer;
    table->WriteColumns(writer);
    const std::string path = std::string(argv[1]) + "/table" + std::to_string(index++) + ".col";
    std::ofstream(path, std::ios::binary) << writer.Bytes();
  }
  return 0;
}

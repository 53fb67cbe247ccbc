// The column-definition stream reader on any bytes: it must never crash,
// hang or allocate without bound, and columns it accepted must write a
// stream that reads back whole and writes again to the same bytes. The
// project's tables exist, so template identifiers can name real tables.
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_checks.h"
#include "gridtable/component_stream.h"
#include "gridtable/grid_table.h"
#include "project/project_tables.h"

namespace {

std::string Written(const TGridTable& table) {
  TStreamWriter writer;
  table.WriteColumns(writer);
  return writer.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ProjectTables();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The written stream names template tables by identifier, the table read
  // first among them: it stays while its copy reads back.
  TGridTable table;
  TStreamReader reader(std::string(reinterpret_cast<const char*>(data), size));
  try {
    table.ReadColumns(reader);
  } catch (const EReadError&) {
    return 0;
  }
  const std::string first = Written(table);
  TGridTable copy;
  TStreamReader again(first);
  try {
    copy.ReadColumns(again);
  } catch (const EReadError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    Fail("the written columns do not read back");
  }
  if (!again.AtEnd()) Fail("the written columns read back with bytes left over");
  if (Written(copy) != first) Fail("write, read and write again differ");
  return 0;
}

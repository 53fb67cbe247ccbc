#include "app/dialogs/editor_option.h"

#include "common/file_names.h"
#include "project/project_file_names.h"

namespace app {

// The extension is upper-cased, so "EDIT.Exe" also gives 1, the "Programs" filter.
int EditorFilterIndex(const std::string& path) {
  const std::string ext = AnsiUpperCase(ExtractFileExt(path));
  return ext == ".EXE" || ext == ".COM" ? 1 : 2;
}

}  // namespace app

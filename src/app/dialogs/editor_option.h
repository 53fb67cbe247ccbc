#pragma once
// The browse dialog of "Control Options", which picks the external text
// editor.

#include <string>

namespace app {

// "All Files" matches every name: programs here carry no extension, and
// "*.*" would hide them.
inline constexpr const char* kEditorFilter = "Programs|*.exe;*.com|All Files (*.*)|*";

// The filter the browse dialog opens on: "Programs" for a path that names
// one by its extension, else "All Files".
int EditorFilterIndex(const std::string& path);

}  // namespace app

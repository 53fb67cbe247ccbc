#pragma once
// Save and Save As as the project does them: whether the project is staged
// decides here, and only here, how its project data file is written.

#include <optional>
#include <string>

// Save must ask for a name first: the project was never named, was read
// from an older version's file, or keeps its stage files away from its own
// folder, which cannot be written.
bool SaveNeedsNewName();

// Writes the project data file under the project's own name (Save), or
// under newName (Save As), which the project then carries. A staged
// project's current stage goes to its stage file and the stage files are
// joined into the project data file; under a new name they move beside it.
// On failure raises EInOutError: the file on disk, the project's name and
// its modified state stay as they were.
void SaveProject(const std::optional<std::string>& newName = std::nullopt);

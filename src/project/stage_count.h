#pragma once
// Changing the number of construction stages (the OK of the stage-count
// dialog). Afterwards the stage files on disk are exactly those of stages 1
// to StageCount, or none for a single-stage project, each carrying the new
// count, and the stages notice has gone out.

// newCount 1 to 5. The change is worked out in memory before any stage file
// is written, and is all or nothing: when the project would have its own
// file among its stage files, another program holds its stage files, or a
// stage file cannot be written, EInOutError is raised; when a stage file
// cannot be read whole its message has been shown and the result is false.
// Either way the count, the current stage, the tables, the stage files and
// the modified state are as they were.
bool ApplyStageCount(int newCount);

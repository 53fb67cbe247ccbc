#pragma once
// Changing the number of construction stages (the OK of the stage-count
// dialog). Afterwards the stage files on disk are exactly those of stages 1
// to StageCount, or none for a single-stage project, each carrying the new
// count.

namespace Stages {

// newCount 1 to 5. Raises EInOutError before changing anything when a staged
// project would have its own file among its stage files, and when a stage
// file cannot be written (the files written so far carry the new count).
void ApplyStageCount(int newCount);

}  // namespace Stages

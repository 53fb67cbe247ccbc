#pragma once
// The unit switch the user asks for: the whole project, every stage of a
// staged project alike, or nothing.

// Switches to newSystem (limited to 1..3). A staged project has every stage
// read from its file, converted and written again; the current stage's
// edits go to its file first, as for a stage switch, and nothing else is
// written before every stage is converted. A value that would overflow, or
// a stage file that cannot be written, raises its error; a stage file that
// cannot be read has shown its message and gives false. Either way the
// project, its current stage, its stage files and its modified state are as
// they were. True when any stage changed its system. Marks nothing modified.
bool SwitchProjectUnits(int newSystem);

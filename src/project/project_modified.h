#pragma once
// Whether the project is modified: the main flag, or any project table
// reporting a change.

// Stores the main flag; false also clears the changed flag of every project
// table, sub-tables included.
void SetProjectModified(bool value);
bool IsProjectModified();

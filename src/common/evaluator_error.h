#pragma once
// The evaluator's entry errors: "Entry could not be evaluated:" CR detail.

[[noreturn]] void RaiseEntryError(const char* detail);

/*
 * Formats the index into the message and throws, never returning.
 */
#include "common/list_index_error.h"

#include "common/format_text.h"
#include "platform/errors.h"

void RaiseListIndexError(int index) { throw EListError(Format("List index out of bounds (%d)", index)); }

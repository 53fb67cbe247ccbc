/*
 * Holds the one registered factory in a file-level pointer: registering again replaces it, and
 * nullptr clears it.
 */
#include "gridtable/table_editor.h"

namespace {
TTableEditorFactory* registeredFactory = nullptr;
}

void SetTableEditorFactory(TTableEditorFactory* factory) { registeredFactory = factory; }

TTableEditorFactory* TableEditorFactory() { return registeredFactory; }

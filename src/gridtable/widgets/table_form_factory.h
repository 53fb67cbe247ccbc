#pragma once
// Table editing windows for the table model: registered once at start-up,
// they open as MDI children of the main window's area, as borderless
// children of a table's FormParent, or modally.

#include <QPointer>
#include <QWidget>

#include "gridtable/table_editor.h"

// A widget as a table's FormParent.
class TWidgetParent final : public TWindowParent {
 public:
  explicit TWidgetParent(QWidget* widget) : widget_(widget) {}
  QWidget* Widget() const { return widget_; }

 private:
  QPointer<QWidget> widget_;
};

class TTableFormFactory final : public TTableEditorFactory {
 public:
  TTableEditor* CreateEditor(TGridTable& table, TWindowParent* parent, bool modal) override;
};

// Makes every table open its editing window through TTableFormFactory.
void RegisterTableForms();

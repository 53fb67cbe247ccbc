/*
 * Creates the table editing window for a table and places it inside a widget parent, as a
 * top-level dialog, or as an MDI sub-window of the main area; the form itself is returned to the
 * table as its editor.
 */
#include "gridtable/widgets/table_form_factory.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "gridtable/widgets/table_form.h"
#include "platform/widgets/mdi_child.h"

namespace {

constexpr Qt::WindowFlags kBorderIcons =
    Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

}  // namespace

TTableEditor* TTableFormFactory::CreateEditor(TGridTable& table, TWindowParent* parent, bool modal) {
  auto* form = new TTableForm(table, modal);
  // A parent of another kind, or a widget parent whose widget is gone, falls through to the dialog
  // or MDI branches.
  auto* widgetParent = dynamic_cast<TWidgetParent*>(parent);
  QMdiArea* area = platform::MdiArea();
  if (widgetParent != nullptr && widgetParent->Widget() != nullptr) {
    form->setParent(widgetParent->Widget(), Qt::Widget | Qt::FramelessWindowHint);
    form->move(0, 0);
    form->setAttribute(Qt::WA_DeleteOnClose);
  } else if (modal || area == nullptr) {
    form->setParent(area != nullptr ? area->window() : nullptr, Qt::Dialog | kBorderIcons);
    if (modal) form->setWindowModality(Qt::ApplicationModal);
    form->setAttribute(Qt::WA_DeleteOnClose);
  } else {
    QMdiSubWindow* sub = area->addSubWindow(form, Qt::SubWindow | kBorderIcons);
    sub->setAttribute(Qt::WA_DeleteOnClose);
  }
  return form;
}

void RegisterTableForms() {
  static TTableFormFactory factory;
  SetTableEditorFactory(&factory);
}

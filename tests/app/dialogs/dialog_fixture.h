#pragma once
// The input dialogs in a shown main window on a new project, with the
// prompter answering, and the user's gestures on them.

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include "app/shell/main_form_fixture.h"
#include "common/widgets/data_edit.h"
#include "platform/widgets/ansi.h"
#include "project/project_modified.h"
#include "support/gui_steps.h"

class DialogTest : public MainFormTest {
 protected:
  DialogTest() {
    form->FormShow({});
    form->resize(1400, 1000);
    form->show();
    QApplication::setActiveWindow(form.get());
  }

  static QMdiSubWindow* Frame(QWidget* window) { return qobject_cast<QMdiSubWindow*>(window->parentWidget()); }

  QWidget* Active() const {
    QMdiSubWindow* active = form->MdiArea()->activeSubWindow();
    return active ? active->widget() : nullptr;
  }

  // A click into another child window.
  void Activate(QWidget* window) { form->MdiArea()->setActiveSubWindow(Frame(window)); }

  // The close box; true when the window went.
  static bool Close(QWidget* window) {
    QPointer<QWidget> alive(window);
    Frame(window)->close();
    testsupport::Settle();
    return alive.isNull();
  }

  // Typing over the whole text of field, which keeps the focus.
  static void Type(TDataEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
  }

  static std::string Text(const QLineEdit* field) { return platform::ToAnsi(field->text()); }
};

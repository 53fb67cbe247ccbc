#pragma once
// TdlgTitle, "Project Title": the one line that describes the project.

#include "app/dialogs/widgets/input_dialog.h"

class QPlainTextEdit;

namespace app {

class TdlgTitle final : public TInputDialog {
  Q_OBJECT

 public:
  TdlgTitle();

  QPlainTextEdit* TitleMemo = nullptr;

 protected:
  void LoadFields() override;
  bool CommitFields() override;
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  // Keeps what is typed or otherwise inserted to one line of 80
  // characters: added characters at position, as the document reports them.
  void TitleMemoChange(int position, int added);

  bool loading_ = false;
};

}  // namespace app

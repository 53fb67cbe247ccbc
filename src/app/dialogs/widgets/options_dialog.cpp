/*
 * Edits the external text editor's path. LoadFields reads the path through the Get callback and
 * decodes it for display. BtnBrowseClick lets the user put a chosen file into the field.
 * CommitFields encodes the field and writes it through Set. The dialog stores no path of its own;
 * the callbacks decide where the path lives.
 */
#include "app/dialogs/widgets/options_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/dialogs/editor_option.h"
#include "platform/guarded_call.h"
#include "platform/prompt.h"
#include "platform/widgets/ansi.h"

namespace app {

TDlgOptions::TDlgOptions(TEditorPathAccess editorPath)
    : TInputDialog("DlgOptions", "Control Options", TBorder::Single), editorPath_(std::move(editorPath)) {
  auto* label = new QLabel(QStringLiteral("&Text Editor:"), this);
  EdtWord = new QLineEdit(this);
  EdtWord->setObjectName(QStringLiteral("EdtWord"));
  // Wide enough for about 48 average characters.
  EdtWord->setMinimumWidth(EdtWord->fontMetrics().averageCharWidth() * 48);
  // The buddy lets the label's mnemonic move focus to the line edit.
  label->setBuddy(EdtWord);
  BtnBrowse = new QPushButton(QStringLiteral("&Browse..."), this);
  BtnBrowse->setObjectName(QStringLiteral("BtnBrowse"));

  auto* row = new QHBoxLayout;
  row->addWidget(EdtWord, 1);
  row->addWidget(BtnBrowse);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addLayout(row);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(BtnBrowse, &QPushButton::clicked, this, [this] { platform::GuardedCall([this] { BtnBrowseClick(); }); });
}

void TDlgOptions::LoadFields() { EdtWord->setText(platform::DecodeFileName(editorPath_.Get())); }

bool TDlgOptions::CommitFields() {
  // Written even when the text is unchanged.
  editorPath_.Set(platform::EncodeFileName(EdtWord->text()));
  return false;
}

void TDlgOptions::BtnBrowseClick() {
  platform::FileDialogRequest request;
  request.filter = kEditorFilter;
  request.fileName = platform::EncodeFileName(EdtWord->text());
  // The filter is preselected from the name now in the field.
  request.filterIndex = EditorFilterIndex(request.fileName);
  // A cancelled file dialog gives no choice, and the field stays as it was.
  if (const auto choice = platform::Prompt().OpenFile(request))
    EdtWord->setText(platform::DecodeFileName(choice->fileName));
}

}  // namespace app

#include "app/dialogs/widgets/title_dialog.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "app/dialogs/title_text.h"
#include "platform/guarded_call.h"
#include "platform/widgets/ansi.h"
#include "project/program_data.h"

namespace app {

TdlgTitle::TdlgTitle() : TInputDialog("dlgTitle", "Project Title", TBorder::Single) {
  auto* bevel = new QFrame(this);
  bevel->setFrameShape(QFrame::Box);
  bevel->setFrameShadow(QFrame::Sunken);
  auto* label = new QLabel(QStringLiteral("Enter text line for project description:"), bevel);
  TitleMemo = new QPlainTextEdit(bevel);
  TitleMemo->setObjectName(QStringLiteral("TitleMemo"));
  TitleMemo->setTabChangesFocus(true);
  TitleMemo->installEventFilter(this);
  label->setBuddy(TitleMemo);
  // Room for the whole title on two lines.
  const QFontMetrics metrics = TitleMemo->fontMetrics();
  TitleMemo->setFixedSize(metrics.averageCharWidth() * static_cast<int>(kTitleLength / 2 + 4),
                          metrics.lineSpacing() * 3 + 2 * TitleMemo->frameWidth() + 8);

  auto* inner = new QVBoxLayout(bevel);
  inner->addWidget(label);
  inner->addWidget(TitleMemo);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(bevel);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(TitleMemo->document(), &QTextDocument::contentsChange, this,
          [this](int position, int, int added) { platform::GuardedCall([&] { TitleMemoChange(position, added); }); });
}

void TdlgTitle::LoadFields() {
  loading_ = true;
  TitleMemo->setPlainText(platform::FromAnsi(ProgramData->Title));
  loading_ = false;
}

bool TdlgTitle::CommitFields() { return CommitTitle(*ProgramData, platform::ToAnsi(TitleMemo->toPlainText())); }

bool TdlgTitle::eventFilter(QObject* object, QEvent* event) {
  // Enter (with any modifier) adds no line.
  if (object == TitleMemo && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
  }
  return TInputDialog::eventFilter(object, event);
}

void TdlgTitle::TitleMemoChange(int position, int added) {
  if (loading_ || added <= 0) return;
  // Only what was just typed or pasted is mended: its control characters
  // become blanks and what does not fit in the 80 characters is refused, as
  // a full field refuses a key, so the rest of the title stays as it was.
  const QString all = TitleMemo->toPlainText();
  const QString inserted = all.mid(position, added);
  const qsizetype room = static_cast<qsizetype>(kTitleLength) - (all.size() - inserted.size());
  const QString kept = platform::FromAnsi(TypedTitle(platform::ToAnsi(inserted.left(std::max<qsizetype>(room, 0)))));
  if (kept == inserted) return;
  QTextCursor cursor(TitleMemo->document());
  cursor.setPosition(position);
  cursor.setPosition(position + added, QTextCursor::KeepAnchor);
  loading_ = true;
  cursor.insertText(kept);
  loading_ = false;
  TitleMemo->setTextCursor(cursor);
}

}  // namespace app

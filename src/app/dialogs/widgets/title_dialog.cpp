#include "app/dialogs/widgets/title_dialog.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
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
namespace {

// What fits of inserted where room characters are left, as one line: its
// control characters become blanks.
QString Mended(const QString& inserted, qsizetype room) {
  return platform::FromAnsi(TypedTitle(platform::ToAnsi(inserted.left(std::max<qsizetype>(room, 0)))));
}

// A paste or a drop replaces the selection by what fits of it. Handled here,
// where the selection is known: the document reports a change that splits
// or joins lines as one over the whole of them.
class TTitleMemo final : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  void insertFromMimeData(const QMimeData* source) override {
    if (source == nullptr || !source->hasText()) return;
    // A line break is one blank, however the text ends its lines.
    const QString pasted = source->text().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QTextCursor cursor = textCursor();
    const qsizetype kept = toPlainText().size() - (cursor.selectionEnd() - cursor.selectionStart());
    cursor.insertText(Mended(pasted, static_cast<qsizetype>(kTitleLength) - kept));
    setTextCursor(cursor);
    ensureCursorVisible();
  }
};

}  // namespace

TdlgTitle::TdlgTitle() : TInputDialog("dlgTitle", "Project Title", TBorder::Single) {
  auto* bevel = new QFrame(this);
  bevel->setFrameShape(QFrame::Box);
  bevel->setFrameShadow(QFrame::Sunken);
  auto* label = new QLabel(QStringLiteral("Enter text line for project description:"), bevel);
  TitleMemo = new TTitleMemo(bevel);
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
  // Only what was just typed or inserted is mended: its control characters
  // become blanks and what does not fit in the 80 characters is refused, as
  // a full field refuses a key, so the rest of the title stays as it was.
  // The document may count the end of its last line among what was added.
  const QString all = TitleMemo->toPlainText();
  const qsizetype start = std::min<qsizetype>(position, all.size());
  const qsizetype end = std::min<qsizetype>(start + added, all.size());
  const QString inserted = all.mid(start, end - start);
  const QString kept = Mended(inserted, static_cast<qsizetype>(kTitleLength) - (all.size() - inserted.size()));
  if (kept == inserted) return;
  QTextCursor cursor(TitleMemo->document());
  cursor.setPosition(static_cast<int>(start));
  cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
  loading_ = true;
  cursor.insertText(kept);
  loading_ = false;
  TitleMemo->setTextCursor(cursor);
}

}  // namespace app

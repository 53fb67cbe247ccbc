/*
 * Shows the program's message boxes and file dialogs with Qt widgets, each run modally over the
 * active window. Every message goes through Ask, which hands back the button pressed, and ToAnswer
 * maps that button onto Answer. Opening and saving share RunFileDialog, which turns the request's
 * filter string into Qt's list with QtFilters and converts the one-based filter index both ways.
 */
#include "platform/widgets/qt_prompt.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "platform/widgets/ansi.h"

namespace platform {
namespace {

// Every box and dialog built here takes the application's display name as its title.
QString Title() { return QApplication::applicationDisplayName(); }

QMessageBox::StandardButton Ask(QMessageBox::Icon icon, const std::string& text, QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, Title(), MessageText(text), buttons, QApplication::activeWindow());
  // A file name such as "<b>wall</b>.kv4d" is text, never markup.
  box.setTextFormat(Qt::PlainText);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

// Any button other than these three, including one that was not offered, comes back as Cancel.
Answer ToAnswer(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Ok: return Answer::Ok;
    default: return Answer::Cancel;
  }
}

std::optional<FileChoice> RunFileDialog(const FileDialogRequest& request, QFileDialog::AcceptMode mode) {
  QFileDialog dialog(QApplication::activeWindow(), FromAnsi(request.title), DecodeFileName(request.initialDir));
  dialog.setAcceptMode(mode);
  // Opening accepts only a file that already exists; saving accepts any name.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  const QStringList filters = QtFilters(request.filter);
  dialog.setNameFilters(filters);
  // The request counts filters from 1, so 0, a negative index or one past the list leaves Qt's own
  // choice in place.
  if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
    dialog.selectNameFilter(filters[request.filterIndex - 1]);
  if (!request.defaultExt.empty()) dialog.setDefaultSuffix(FromAnsi(request.defaultExt));
  if (!request.fileName.empty()) dialog.selectFile(DecodeFileName(request.fileName));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  FileChoice choice;
  choice.fileName = EncodeFileName(QFileInfo(dialog.selectedFiles().first()).absoluteFilePath());
  // indexOf gives -1 when the selected filter is not in the list; that becomes 0 here and is
  // raised to 1 below.
  choice.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
  if (choice.filterIndex < 1) choice.filterIndex = 1;
  return choice;
}

}  // namespace

// Worked example: "Data (*.a;*.b)|*.a;*.b" gives the patterns "*.a *.b". The raw "(*.a;*.b)" is
// cut from the end of the description, and Qt's "(*.a *.b)" is added, giving "Data (*.a *.b)". A
// last part without a partner is dropped.
QStringList QtFilters(const std::string& filter) {
  const QStringList parts = FromAnsi(filter).split(QChar('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(QChar(';'), QChar(' '));
    // "*.*" would pass over names without a dot, which are common here.
    const bool everything = patterns == QLatin1String("*.*");
    if (everything) patterns = QStringLiteral("*");
    QString description = parts[i];
    const QString shown = QStringLiteral("(%1)").arg(parts[i + 1]);
    if (description.endsWith(shown)) description.chop(shown.size());
    filters << QStringLiteral("%1 (%2)").arg(description.trimmed(), patterns);
  }
  return filters;
}

void QtPrompter::Information(const std::string& text) { Ask(QMessageBox::Information, text, QMessageBox::Ok); }

void QtPrompter::Plain(const std::string& text) { Ask(QMessageBox::NoIcon, text, QMessageBox::Ok); }

Answer QtPrompter::YesNo(const std::string& text) {
  return ToAnswer(Ask(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No));
}

Answer QtPrompter::YesNoCancel(const std::string& text) {
  return ToAnswer(Ask(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel));
}

std::optional<FileChoice> QtPrompter::OpenFile(const FileDialogRequest& request) {
  return RunFileDialog(request, QFileDialog::AcceptOpen);
}

std::optional<FileChoice> QtPrompter::SaveFile(const FileDialogRequest& request) {
  return RunFileDialog(request, QFileDialog::AcceptSave);
}

}  // namespace platform

/*
 * Reads and writes the main window's settings in the platform settings store, with the editor path
 * and each recent-file slot under its own key. Values pass through EncodeFileName when read and
 * DecodeFileName when written.
 */
#include "app/shell/widgets/main_settings.h"

#include "platform/widgets/ansi.h"
#include "platform/widgets/settings.h"

namespace app {
namespace {

const QString kEditorKey = QStringLiteral("Word Processor");

// Keys count from 1, so entry 0 is "File1" and entry 9 is "File10".
QString RecentKey(std::size_t entry) { return QStringLiteral("File%1").arg(entry + 1); }

}  // namespace

std::optional<TMainSettings> ReadMainSettings() {
  const auto settings = platform::OpenSettings();
  TMainSettings read;
  read.EditorPath = platform::EncodeFileName(settings->value(kEditorKey).toString());
  for (std::size_t i = 0; i < read.RecentFiles.size(); ++i)
    read.RecentFiles[i] = platform::EncodeFileName(settings->value(RecentKey(i)).toString());
  // The status is checked only after every read, so a failure at any key discards the whole
  // result.
  if (settings->status() != QSettings::NoError) return std::nullopt;
  return read;
}

void WriteMainSettings(const TMainSettings& settings) {
  // Writing checks no status, so a failed write goes unreported.
  const auto stored = platform::OpenSettings();
  stored->setValue(kEditorKey, platform::DecodeFileName(settings.EditorPath));
  for (std::size_t i = 0; i < settings.RecentFiles.size(); ++i)
    stored->setValue(RecentKey(i), platform::DecodeFileName(settings.RecentFiles[i]));
}

}  // namespace app

#include "platform/widgets/ansi.h"

#include <QFile>

#include "platform/ansi_text.h"

namespace platform {

QString FromAnsi(std::string_view text) {
  // Written in place: every byte is one UTF-16 unit. A table window makes
  // one of these for each of its cells.
  QString result(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
  QChar* out = result.data();
  for (char c : text) *out++ = QChar(AnsiToUnicode(static_cast<unsigned char>(c)));
  return result;
}

std::string ToAnsi(const QString& text) {
  std::string result;
  result.reserve(static_cast<size_t>(text.size()));
  for (char32_t c : text.toUcs4()) result.push_back(UnicodeToAnsi(c).value_or('?'));
  return result;
}

QString MessageText(std::string_view text) {
  QString result = FromAnsi(text);
  result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  result.replace(QChar('\r'), QChar('\n'));
  return result;
}

QString DecodeFileName(std::string_view fileName) {
  return QFile::decodeName(QByteArray(fileName.data(), static_cast<qsizetype>(fileName.size())));
}

std::string EncodeFileName(const QString& fileName) { return QFile::encodeName(fileName).toStdString(); }

}  // namespace platform

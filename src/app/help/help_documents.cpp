/*
 * Builds the paths of the help documents in the program folder, the message for a missing
 * document, and the update-check query text.
 */
#include "app/help/help_documents.h"

#include "app/help/release.h"
#include "platform/ansi_text.h"

namespace app {

const char* HelpDocumentName(THelpDocument document) {
  switch (document) {
    case THelpDocument::UsersManual: return "KORVEN 2012 Users Manual.pdf";
    case THelpDocument::TechnicalManual: return "KorvenTechnicalManual.bat";
    case THelpDocument::Contents: break;
  }
  return "KORVEN_2012.chm";
}

std::string HelpDocumentPath(const std::string& programFolder, THelpDocument document) {
  std::string path = programFolder;
  // Adds a separator unless one is already there; an empty folder gives the bare name.
  if (!path.empty() && path.back() != '/') path += '/';
  return path + HelpDocumentName(document);
}

std::string MissingHelpDocumentText(const std::string& path) {
  // The path is converted from the system encoding and placed after a carriage return.
  return "The help document was not found:\r" + platform::SystemToAnsi(path);
}

// kProductVersion, a semicolon, then kReleaseDateText.
std::string UpdateCheckQuery() { return std::string(kProductVersion) + ";" + kReleaseDateText; }

}  // namespace app

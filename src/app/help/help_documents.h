#pragma once
// The help documents in the program's own folder and the update-check page.

#include <string>

namespace app {

enum class THelpDocument { Contents, UsersManual, TechnicalManual };

// "KORVEN_2012.chm", "KORVEN 2012 Users Manual.pdf", "KorvenTechnicalManual.bat".
const char* HelpDocumentName(THelpDocument document);
// programFolder followed by the document's name.
std::string HelpDocumentPath(const std::string& programFolder, THelpDocument document);
// The message for a document that is not where it should be (path in the
// file system's encoding).
std::string MissingHelpDocumentText(const std::string& path);

inline constexpr const char* kUpdateCheckPath = "/checkupdates/check/check.php";
// Product and version, then the release date, joined by ";".
std::string UpdateCheckQuery();

}  // namespace app

// The layering of the sources, checked on every file under src/:
//   - a folder may include only its own layer and those below it, in the
//     order platform, common, gridtable, project, plot, app;
//   - inside app the features run, dialogs, profile and help include none of
//     each other nor the shell; the shell and the program's main include them;
//   - a plain half (a folder's own files, outside widgets/) includes no Qt
//     header and no widgets/ header. The program's main, directly in app/,
//     belongs to no half: it starts the application.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 6> kLayers{"platform", "common", "gridtable", "project", "plot", "app"};
constexpr std::array<const char*, 4> kLeafFeatures{"run", "dialogs", "profile", "help"};

std::vector<std::string> Parts(const std::string& path) {
  std::vector<std::string> parts;
  for (const auto& part : fs::path(path)) parts.push_back(part.string());
  return parts;
}

std::optional<int> LayerRank(const std::string& name) {
  const auto it = std::find(kLayers.begin(), kLayers.end(), name);
  if (it == kLayers.end()) return std::nullopt;
  return static_cast<int>(it - kLayers.begin());
}

bool IsLeafFeature(const std::string& name) {
  return std::find(kLeafFeatures.begin(), kLeafFeatures.end(), name) != kLeafFeatures.end();
}

bool InWidgets(const std::vector<std::string>& parts) {
  return std::find(parts.begin(), parts.end(), "widgets") != parts.end();
}

// The feature folder of an app file; empty for the program's own files.
std::string FeatureOf(const std::vector<std::string>& parts) { return parts.size() > 2 ? parts[1] : std::string(); }

bool IsProgram(const std::vector<std::string>& parts) { return parts[0] == "app" && FeatureOf(parts).empty(); }

bool IsQtHeader(const std::string& name) {
  return name.rfind('Q', 0) == 0 || name.rfind("qt", 0) == 0 || std::regex_match(name, std::regex("q[a-z0-9_]*\\.h"));
}

// What is wrong with one include of the file at path (relative to src/);
// empty when it keeps the rules.
std::string IncludeBreak(const std::string& path, char opener, const std::string& included) {
  const std::vector<std::string> from = Parts(path);
  const int fromRank = *LayerRank(from[0]);
  const bool plain = !InWidgets(from) && !IsProgram(from);
  if (opener == '<') return plain && IsQtHeader(included) ? "a Qt header in a plain half" : "";

  const std::vector<std::string> to = Parts(included);
  const std::optional<int> toRank = LayerRank(to[0]);
  if (!toRank) return "not a path from src/";
  if (*toRank > fromRank) return "a higher layer";
  if (plain && InWidgets(to)) return "a widgets/ header in a plain half";
  if (from[0] == "app" && to[0] == "app") {
    const std::string feature = FeatureOf(from);
    const std::string target = FeatureOf(to);
    if (IsLeafFeature(feature) && target != feature) return "another feature of app";
  }
  return "";
}

std::vector<std::string> RuleBreaks(const std::string& path, const std::string& text) {
  static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<std::string> breaks;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::smatch match;
    if (!std::regex_search(line, match, include)) continue;
    const std::string what = IncludeBreak(path, match[1].str()[0], match[2].str());
    if (!what.empty()) breaks.push_back(path + ":" + std::to_string(number) + ": " + match[2].str() + ": " + what);
  }
  return breaks;
}

TEST(IncludeRules, TellWhatBreaksThem) {
  struct Case {
    const char* file;
    const char* include;
    const char* breaks;  // empty: allowed
  };
  const Case cases[] = {
      {"common/a.cpp", "\"platform/errors.h\"", ""},
      {"common/a.cpp", "\"common/b.h\"", ""},
      {"common/a.cpp", "\"gridtable/grid_table.h\"", "a higher layer"},
      {"platform/a.h", "\"app/shell/b.h\"", "a higher layer"},
      {"plot/a.cpp", "\"project/program_data.h\"", ""},
      {"project/a.cpp", "\"plot/graph_plot.h\"", "a higher layer"},
      {"project/widgets/a.cpp", "\"gridtable/widgets/table_form.h\"", ""},
      {"project/widgets/a.cpp", "\"app/run/b.h\"", "a higher layer"},
      {"project/a.cpp", "\"project/widgets/stage_dialog.h\"", "a widgets/ header in a plain half"},
      {"project/a.cpp", "\"common/widgets/data_edit.h\"", "a widgets/ header in a plain half"},
      {"project/a.cpp", "<QString>", "a Qt header in a plain half"},
      {"project/a.cpp", "<QtCore/QString>", "a Qt header in a plain half"},
      {"project/a.cpp", "<qglobal.h>", "a Qt header in a plain half"},
      {"project/a.cpp", "<queue>", ""},
      {"project/widgets/a.cpp", "<QWidget>", ""},
      {"project/a.cpp", "\"stage_files.h\"", "not a path from src/"},
      {"app/run/a.cpp", "\"app/run/b.h\"", ""},
      {"app/run/a.cpp", "\"app/dialogs/b.h\"", "another feature of app"},
      {"app/dialogs/widgets/a.cpp", "\"app/shell/widgets/main_form.h\"", "another feature of app"},
      {"app/help/a.cpp", "\"app/profile/b.h\"", "another feature of app"},
      {"app/run/widgets/a.cpp", "\"app/run/b.h\"", ""},
      {"app/shell/widgets/a.cpp", "\"app/run/widgets/b.h\"", ""},
      {"app/shell/a.cpp", "\"app/dialogs/b.h\"", ""},
      {"app/shell/a.cpp", "\"app/dialogs/widgets/b.h\"", "a widgets/ header in a plain half"},
      {"app/main.cpp", "\"app/shell/widgets/main_form.h\"", ""},
      {"app/main.cpp", "<QApplication>", ""},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> breaks = RuleBreaks(c.file, std::string("#include ") + c.include + "\n");
    if (*c.breaks == '\0') {
      EXPECT_TRUE(breaks.empty()) << c.file << " " << c.include << ": " << (breaks.empty() ? "" : breaks[0]);
    } else {
      ASSERT_EQ(breaks.size(), 1u) << c.file << " " << c.include;
      EXPECT_EQ(breaks[0].substr(breaks[0].rfind(": ") + 2), c.breaks) << c.file << " " << c.include;
    }
  }
  // Only include lines count, with any spacing around the hash.
  EXPECT_EQ(RuleBreaks("common/a.cpp", "// #include \"app/x.h\"\n  #  include \"app/y.h\"\n").size(), 1u);
}

TEST(IncludeRules, HoldForEverySource) {
  const fs::path root(KORVEN_SOURCE_DIR);
  std::vector<std::string> breaks;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    ++files;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::vector<std::string> found = RuleBreaks(fs::relative(entry.path(), root).string(), text.str());
    breaks.insert(breaks.end(), found.begin(), found.end());
  }
  ASSERT_GT(files, 0) << "no sources under " << root;
  std::string listing;
  for (const auto& line : breaks) listing += line + "\n";
  EXPECT_TRUE(breaks.empty()) << listing;
}

}  // namespace

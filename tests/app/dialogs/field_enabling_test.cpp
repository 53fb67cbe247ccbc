// Which fields of the wall configuration and material dialogs a project's
// section and analysis types enable.

#include <gtest/gtest.h>

#include <string>

#include "app/dialogs/material_fields.h"
#include "app/dialogs/wall_fields.h"
#include "project/program_data.h"

namespace {

// The enabled fields, as a string of 1 and 0 in the dialog's order.
std::string Enabled(std::span<const app::TNumericField> fields, const TProgramData& project) {
  std::string flags;
  for (const auto& field : fields) flags += !field.Enabled || field.Enabled(project) ? '1' : '0';
  return flags;
}

struct Case {
  int analysisType;
  int sectionType;
  const char* wallGroup;  // the group box, then deHL .. deSP
  const char* materials;  // deFC1, deBARFY1, deTUBEFY1, deEI1
};

class FieldEnabling : public ::testing::TestWithParam<Case> {};

TEST_P(FieldEnabling, FollowsTheProjectTypes) {
  const Case& c = GetParam();
  TProgramData project;
  project.AnalysisType = c.analysisType;
  project.SectionType = c.sectionType;
  EXPECT_EQ((app::WallGroupEnabled(project) ? "1" : "0") + Enabled(app::WallConfigurationFields(), project),
            c.wallGroup);
  EXPECT_EQ(Enabled(app::MaterialFields(), project), c.materials);
}

INSTANTIATE_TEST_SUITE_P(Types, FieldEnabling,
                         ::testing::Values(Case{1, 2, "111111111", "0000"},  // a new project
                                           Case{1, 1, "001111111", "0000"}, Case{1, 4, "110000111", "0000"},
                                           Case{2, 2, "111111111", "1101"}, Case{3, 3, "111111111", "1111"},
                                           Case{2, 4, "110000111", "1111"}, Case{3, 5, "111111111", "0011"}));

}  // namespace

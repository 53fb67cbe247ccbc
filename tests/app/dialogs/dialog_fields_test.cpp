// Showing and storing the dialogs' numeric values: the English conversions
// between stored inches or psi and shown feet or psf, the other systems
// passing values through, and a commit that writes all or nothing.

#include "app/dialogs/dialog_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/dialogs/material_fields.h"
#include "app/dialogs/wall_fields.h"
#include "platform/errors.h"
#include "project/program_data.h"

namespace {

using app::TNumericField;

const TNumericField& Field(const std::string& name) {
  for (auto fields : {app::WallPropertiesFields(), app::WallConfigurationFields(), app::MaterialFields()})
    for (const TNumericField& field : fields)
      if (name == field.Name) return field;
  throw std::out_of_range(name);
}

struct Conversion {
  const char* field;
  int units;
  long double stored;
  long double shown;
};

class FieldConversion : public ::testing::TestWithParam<Conversion> {};

TEST_P(FieldConversion, ShowsAndStoresBothWays) {
  const Conversion& c = GetParam();
  const TNumericField& field = Field(c.field);
  TProgramData project;
  project.Units = c.units;
  field.Set(project, c.stored);
  EXPECT_EQ(app::ShownValue(field, project), c.shown);
  EXPECT_EQ(app::StoredValue(field, c.units, c.shown), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Fields, FieldConversion,
                         ::testing::Values(
                             // English: heights and depths stored in inches are shown in feet ...
                             Conversion{"DeFH", 1, 240.0L, 20.0L}, Conversion{"deHL", 1, 300.0L, 25.0L},
                             Conversion{"deHW", 1, 66.0L, 5.5L}, Conversion{"DeHW2", 1, -18.0L, -1.5L},
                             // ... the surcharge stored in psi is shown in psf ...
                             Conversion{"deSP", 1, 0.5L, 72.0L}, Conversion{"deSP", 1, 1.0L, 144.0L},
                             // ... and the rest as stored.
                             Conversion{"deWidth", 1, 36.0L, 36.0L}, Conversion{"deXGS", 1, 12.0L, 12.0L},
                             Conversion{"deGw", 1, 0.8L, 0.8L}, Conversion{"beta", 1, 12.5L, 12.5L},
                             Conversion{"deFC1", 1, 4000.0L, 4000.0L},
                             // SI and the generic system pass every value through.
                             Conversion{"deHL", 2, 6.1L, 6.1L}, Conversion{"deSP", 2, 10.0L, 10.0L},
                             Conversion{"DeFH", 3, 240.0L, 240.0L}, Conversion{"deSP", 3, 0.5L, 0.5L}));

TEST(CommitFields, WritesOnlyTheFieldsGivenAndTellsWhetherAnythingChanged) {
  const auto fields = app::WallConfigurationFields();
  TProgramData project;
  project.FreeHeight = 100.0L;  // 8.333... ft: no text gives it back exactly
  project.ActiveWidth = 30.0L;
  std::vector<std::optional<long double>> shown(fields.size());
  EXPECT_FALSE(app::CommitFields(fields, shown, project));
  EXPECT_EQ(project.FreeHeight, 100.0L);

  shown[1] = 30.0L;  // the width as it was
  EXPECT_FALSE(app::CommitFields(fields, shown, project));
  shown[1] = 40.0L;
  EXPECT_TRUE(app::CommitFields(fields, shown, project));
  EXPECT_EQ(project.ActiveWidth, 40.0L);
  EXPECT_EQ(project.FreeHeight, 100.0L);
}

TEST(CommitFields, AnOverflowWritesNothing) {
  const auto fields = app::WallPropertiesFields();
  TProgramData project;
  std::vector<std::optional<long double>> shown(fields.size());
  shown[1] = 5.0L;       // the increment length, before the free height
  shown[2] = 1.0E4932L;  // times 12 is beyond the largest real
  EXPECT_THROW(app::CommitFields(fields, shown, project), EOverflow);
  EXPECT_EQ(project.IncrementLength, 0.0L);
  EXPECT_EQ(project.FreeHeight, 0.0L);
}

TEST(CommitFields, TheIncrementCountIsStoredAsTheNearestWholeNumber) {
  const auto fields = app::WallPropertiesFields();
  TProgramData project;
  std::vector<std::optional<long double>> shown(fields.size());
  shown[0] = 120.0L;
  EXPECT_TRUE(app::CommitFields(fields, shown, project));
  EXPECT_EQ(project.Increments, 120);
  EXPECT_EQ(app::ShownValue(fields[0], project), 120.0L);
}

}  // namespace

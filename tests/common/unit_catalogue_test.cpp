/*
 * Checks the shared catalogue that UnitCatalogue returns. It holds six categories, each with a
 * base unit of factor 1 and both marks on the base. The catalogue rejects duplicate names and bad
 * indexes. For a standalone TCategory, the first added unit becomes the base, SetBase rescales
 * every factor by the new base's factor, and DeleteUnit moves the base and marks to follow the
 * units.
 */
#include "common/unit_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/near.h"

namespace {

// Linear search by symbol; -1 when no unit has it.
int IndexOf(const TCategory& category, const std::string& symbol) {
  for (int i = 0; i < category.UnitCount(); ++i)
    if (category.GetUnit(i)->Symbol == symbol) return i;
  return -1;
}

// Expects the symbol to exist; an absent one passes -1 to GetUnit.
long double Factor(const TCategory& category, const std::string& symbol) {
  return category.GetUnit(IndexOf(category, symbol))->Factor;
}

TEST(UnitCatalogue, IsBuiltAsListed) {
  const TCategories& catalogue = UnitCatalogue();
  ASSERT_EQ(catalogue.Count(), 6);
  struct Expected {
    const char* name;
    int units;
    const char* base;
    int baseIndex;
  };
  const Expected expected[] = {
      {"Length", 12, "m", 2},     {"Time", 13, "s", 2},   {"Force", 11, "N", 0},
      {"Temperature", 4, "C", 0}, {"Angle", 7, "deg", 4}, {"Computer Bits", 10, "B", 5},
  };
  for (int i = 0; i < 6; ++i) {
    const TCategory& category = catalogue.GetCategory(i);
    const Expected& e = expected[i];
    EXPECT_EQ(category.Name(), e.name);
    EXPECT_EQ(category.UnitCount(), e.units) << e.name;
    EXPECT_EQ(category.BaseIndex(), e.baseIndex) << e.name;
    EXPECT_EQ(category.GetUnit(e.baseIndex)->Symbol, e.base) << e.name;
    EXPECT_EQ(category.GetUnit(e.baseIndex)->Factor, 1.0L) << e.name;
    EXPECT_EQ(category.FirstMark(), e.baseIndex) << e.name;
    EXPECT_EQ(category.SecondMark(), e.baseIndex) << e.name;
  }
  const TCategory& length = catalogue.GetCategory(0);
  EXPECT_LONG_DOUBLE_NEAR(Factor(length, "ft"), 0.3048L, 1e-18L);
  EXPECT_LONG_DOUBLE_NEAR(Factor(length, "in"), 0.0254L, 1e-18L);
  // A looser tolerance, since the factor is about 1.5E11.
  EXPECT_LONG_DOUBLE_NEAR(Factor(length, "au"), 149597890000.0L, 1e-6L);
  EXPECT_EQ(Factor(catalogue.GetCategory(1), "hr"), 3600.0L);
  EXPECT_EQ(IndexOf(catalogue.GetCategory(1), "PH s"), -1);
  const TCategory& angle = catalogue.GetCategory(4);
  EXPECT_LONG_DOUBLE_NEAR(Factor(angle, "rad"), 180.0L / 3.14159265358979323846L, 1e-15L);
  EXPECT_EQ(Factor(angle, "rev"), 360.0L);
  EXPECT_EQ(Factor(catalogue.GetCategory(5), "b"), 0.125L);
}

// The catalogue is shared by every test, so the count must still be 6 after the rejected
// additions.
TEST(UnitCatalogue, RejectsDuplicatesAndBadIndexes) {
  TCategories& catalogue = UnitCatalogue();
  try {
    catalogue.GetCategory(0).AddUnit("m", "meters again", 1);
    FAIL();
  } catch (const eNameError& e) {
    EXPECT_EQ(e.Message(), "m already exists. A unit's symbol must be unique.");
  }
  try {
    catalogue.AddCategory("Force");
    FAIL();
  } catch (const eNameError& e) {
    EXPECT_EQ(e.Message(), "Force already exists.");
  }
  try {
    catalogue.GetCategory(7);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "7 Out of Range 0-6");
  }
  EXPECT_EQ(catalogue.Count(), 6);
}

// "a" is added first and becomes the base with factor 1. SetBase(1) divides every factor by b's 4,
// so a becomes 0.25 and d becomes 16/4 = 4.
TEST(UnitCategory, BaseAndMarksFollowDeletions) {
  TCategory category("Test");
  category.AddUnit("a", "a", 2);
  category.AddUnit("b", "b", 4);
  category.AddUnit("c", "c", 8);
  category.AddUnit("d", "d", 16);
  EXPECT_EQ(category.BaseIndex(), 0);
  EXPECT_EQ(category.GetUnit(1)->Factor, 4);  // added after the base: stored as given
  category.SetBase(1);
  EXPECT_EQ(category.GetUnit(0)->Factor, 0.25L);
  EXPECT_EQ(category.GetUnit(3)->Factor, 4);
  category.SetMarks(3);

  // Trace: after deleting a, the base b is at 0 and the marks move from 3 to 2. Deleting the last
  // unit moves the marks to the new last unit, 1. Deleting the base sets the base to -1.
  category.DeleteUnit(0);  // below everything: all shift down
  EXPECT_EQ(category.BaseIndex(), 0);
  EXPECT_EQ(category.FirstMark(), 2);
  category.DeleteUnit(2);  // the marks' own unit, the last one: they move to the new last
  EXPECT_EQ(category.FirstMark(), 1);
  EXPECT_EQ(category.SecondMark(), 1);
  category.DeleteUnit(0);  // the base
  EXPECT_EQ(category.BaseIndex(), -1);
  EXPECT_EQ(category.FirstMark(), 0);
  category.DeleteUnit(0);  // the only unit: a mark on it stays
  EXPECT_EQ(category.FirstMark(), 0);
  EXPECT_EQ(category.UnitCount(), 0);
  EXPECT_THROW(category.DeleteUnit(0), EListError);
}

}  // namespace

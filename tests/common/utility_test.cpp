/*
 * Checks the condition helpers. Require and RaiseIf raise EAssertionFailed, and Expect and Reject
 * raise the class they name, each only when its check fires. The Fmt forms also check the format
 * and its arguments every time, raising EConvertError whatever the condition. Also covered: the
 * integer and rounding helpers, IsInteger's 32-bit and hex rules, and TObjectList's ownership,
 * which destroys the items it holds.
 */
#include "common/utility.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/checks.h"
#include "common/misc.h"
#include "common/object_list.h"

namespace {

TEST(Checks, RaiseTheNamedClassOnlyWhenTheyFire) {
  try {
    Require(false, "x");
    FAIL();
  } catch (const EAssertionFailed& e) {
    EXPECT_EQ(e.Message(), "x");
  }
  EXPECT_NO_THROW(Require(true, "x"));
  EXPECT_NO_THROW(RaiseIf(false, "x"));
  EXPECT_THROW(Expect<EListError>(false, "x"), EListError);
  EXPECT_THROW(Reject<EConvertError>(true, "x"), EConvertError);
  try {
    RequireFmt<EListError>(false, "Entry must be between %d and %d.", 1, 10);
    FAIL();
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), "Entry must be between 1 and 10.");
  }
  try {
    RaiseIfFmt(true, "Error in %s\r%s", std::string("Wall"), "no data");
    FAIL();
  } catch (const EAssertionFailed& e) {
    EXPECT_EQ(e.Message(), "Error in Wall\rno data");
  }
}

TEST(Checks, BadFormatFailsWhateverTheCondition) {
  EXPECT_THROW(RequireFmt(true, "ATopRow %d"), EConvertError);           // missing argument
  EXPECT_THROW(RaiseIfFmt(false, "ATopRow %d", "text"), EConvertError);  // wrong kind
  EXPECT_THROW(ExpectFmt(true, "%x", 5), EConvertError);                 // unknown placeholder
  EXPECT_THROW(RejectFmt(false, "50%", 5), EConvertError);               // lone % at the end
  // %% writes one '%' and the extra argument 7 is ignored.
  EXPECT_EQ(Format("%d%% of %s", -5, "all", 7), "-5% of all");
}

TEST(IntegerHelpers, ChooseAndFold) {
  EXPECT_EQ(IntIfThen(true, 1, 2), 1);
  EXPECT_EQ(IfThen(false, 1, 2), 2);
  EXPECT_EQ(IntMax(-3, 2), 2);
  EXPECT_EQ(Min(-3, 2), -3);
  const std::vector<int> values{4, -2, 7, -2};
  EXPECT_EQ(IntMinOf(values), -2);
  const std::vector<int> one{9};
  // With one element the fold never calls the function, which would throw.
  EXPECT_EQ(FoldIntegers([](int, int) -> int { throw std::logic_error("called"); }, one), 9);
  // Folds left: (1*10+2)*10+3 = 123.
  EXPECT_EQ(FoldIntegers([](int a, int b) { return a * 10 + b; }, std::vector<int>{1, 2, 3}), 123);
  EXPECT_THROW(IntMinOf(std::vector<int>{}), EAssertionFailed);
  EXPECT_TRUE(IntInRange(3, 3, 5));
  EXPECT_FALSE(IntInRange(6, 3, 5));
}

TEST(NumericHelpers, FractionsAndRounding) {
  EXPECT_EQ(FracOf(-2.75L), -0.75L);
  // Ties go to even, INT64_MIN is exact, and 2^63 is out of range and raises EInvalidOp.
  EXPECT_EQ(RoundToInt64(2.5L), 2);
  EXPECT_EQ(RoundToInt64(3.5L), 4);
  EXPECT_EQ(RoundToInt64(-2.5L), -2);
  EXPECT_EQ(RoundToInt64(-9223372036854775808.0L), INT64_MIN);
  EXPECT_THROW(RoundToInt64(9223372036854775808.0L), EInvalidOp);
}

// Leading blanks are allowed but trailing ones are not. "$" and "0x" mark hex, and "-$10" negates
// it. Decimal text must fit 32 bits, while 32-bit hex wraps, so "$FFFFFFFF" is -1.
TEST(NumericHelpers, IsIntegerFollowsTheStandardConversion) {
  for (const char* good : {"0", "  42", "-2147483648", "2147483647", "+7", "$ff", "0x1F", "$FFFFFFFF", "-$10"})
    EXPECT_TRUE(IsInteger(good)) << good;
  for (const char* bad : {"", " ", "-", "2147483648", "-2147483649", "1 ", "1.0", "$", "0x", "$100000000", "12a"})
    EXPECT_FALSE(IsInteger(bad)) << bad;
  EXPECT_EQ(TryStrToInt("$FFFFFFFF"), -1);
  EXPECT_EQ(TryStrToInt("-2147483648"), INT32_MIN);
}

// Records the order in which objects are destroyed.
struct Tracked {
  Tracked(std::vector<int>& destroyed, int number) : log(destroyed), id(number) {}
  ~Tracked() { log.push_back(id); }
  std::vector<int>& log;
  int id;
};

// The list deletes its items last to first, both on destruction and on Clear. A null entry counts
// as an item but logs nothing, so 4 items give 3 entries. FreeListAndItems deletes a plain
// vector's items in the same order and accepts null.
TEST(ObjectList, OwnsAndDestroysLastToFirst) {
  std::vector<int> log;
  {
    TObjectList<Tracked> list;
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(list.Add(new Tracked(log, i)), i - 1);
    list.Add(nullptr);
    EXPECT_EQ(list.Count(), 4);
  }
  EXPECT_EQ(log, (std::vector<int>{3, 2, 1}));

  log.clear();
  TObjectList<Tracked> list;
  list.Add(new Tracked(log, 1));
  list.Add(new Tracked(log, 2));
  list.Clear();
  EXPECT_EQ(log, (std::vector<int>{2, 1}));
  EXPECT_EQ(list.Count(), 0);

  log.clear();
  std::vector<Tracked*>* plain = new std::vector<Tracked*>{new Tracked(log, 1), new Tracked(log, 2)};
  FreeListAndItems(plain);
  FreeListAndItems<std::vector<Tracked*>>(nullptr);
  EXPECT_EQ(log, (std::vector<int>{2, 1}));
}

TEST(ObjectList, EditsEntries) {
  std::vector<int> log;
  TObjectList<Tracked> list;
  auto* a = new Tracked(log, 1);
  auto* b = new Tracked(log, 2);
  auto* c = new Tracked(log, 3);
  list.Add(a);
  // Trace: [b,a], then inserting at 2, the count, appends to give [b,a,c]. Replacing slot 1 with a
  // new object destroys a (log 1); deleting slot 0 destroys b (log 2), which leaves c at 1.
  list.Insert(0, b);
  list.Insert(2, c);  // at Count appends
  EXPECT_EQ(list.IndexOf(b), 0);
  EXPECT_EQ(list.IndexOf(c), 2);
  list.SetItem(1, a);  // the same object: nothing destroyed
  EXPECT_TRUE(log.empty());
  list.SetItem(1, new Tracked(log, 4));
  EXPECT_EQ(log, (std::vector<int>{1}));
  EXPECT_EQ(list.IndexOf(a), -1);
  list.Delete(0);
  EXPECT_EQ(log, (std::vector<int>{1, 2}));
  EXPECT_EQ(list.GetItem(1), c);
}

// Out-of-range Get, Delete, Insert and SetItem raise EListError and neither change the count nor
// destroy anything. With one item, Insert accepts only 0 and 1.
TEST(ObjectList, BadIndexChangesNothing) {
  std::vector<int> log;
  TObjectList<Tracked> list;
  list.Add(new Tracked(log, 1));
  EXPECT_THROW(list.GetItem(1), EListError);
  EXPECT_THROW(list.GetItem(-1), EListError);
  EXPECT_THROW(list.Delete(1), EListError);
  EXPECT_THROW(list.Insert(2, nullptr), EListError);
  try {
    list.SetItem(5, nullptr);
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), "List index out of bounds (5)");
  }
  EXPECT_EQ(list.Count(), 1);
  EXPECT_TRUE(log.empty());
}

}  // namespace

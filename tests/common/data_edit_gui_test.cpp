/*
 * Exercises TDataEdit, a line edit whose text is an arithmetic expression. On exit it is
 * evaluated, checked against the integer flag and the min and max bounds, rewritten with the
 * result, or reported with exactly one Information prompt. The table test drives IsDataEditValid
 * directly. FocusForm puts real fields in an active window to show that Enter and leaving for
 * another control validate, while a focus change caused by validation itself or by another window
 * does not.
 */
#include "common/widgets/data_edit.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <optional>
#include <vector>

#include "common/evaluator.h"
#include "platform/widgets/ansi.h"
#include "support/scripted_prompt.h"

namespace {

std::string Text(const QLineEdit& edit) { return platform::ToAnsi(edit.text()); }

// The bounds are optional so that unset ones keep the field's default unbounded limits.
struct ExitCase {
  const char* typed;
  bool integerOnly;
  std::optional<long double> minVal, maxVal;
  const char* textAfter;
  const char* message;  // empty when accepted
};

TEST(DataEdit, ExitValidationPaths) {
  const char* noValue = "Entry could not be evaluated:\rinvalid character(s) in expression";
  // Accepted text is replaced by its value: 2*3 becomes 6, and 1/3 shows eighteen digits. 1E600
  // still fits in long double, but 1E4000 squared overflows. Both bounds are inclusive, so 2 and
  // 1200 pass. A value outside a bound is replaced by that bound, for example 1 becomes 2.
  const ExitCase cases[] = {
      {"2*3", false, {}, {}, "6", ""},
      {"1/3", false, {}, {}, "0.333333333333333333", ""},
      {"1E300*1E300", false, {}, {}, "1E600", ""},
      {"2.5", true, {}, {}, "2.5", "Entry must be an integer."},
      {"abc", true, {}, {}, "abc", "Entry must be a valid integer."},
      {"abc", false, {}, {}, "abc", noValue},
      {"1", false, 2.0L, {}, "2", "Entry must be greater than or equal to 2"},
      {"1E4", false, {}, 1200.0L, "1200", "Entry must be less than or equal to 1200"},
      {"0-0.5", false, -0.25L, 1.0L, "-0.25", "Entry must be greater than or equal to -0.25"},
      {"2", false, 2.0L, 1200.0L, "2", ""},
      {"1200", false, 2.0L, 1200.0L, "1200", ""},
      // arithmetic failures are reported like entry errors
      {"1/0", false, {}, {}, "1/0", "Floating point division by zero"},
      {"1E4000*1E4000", true, {}, {}, "1E4000*1E4000", "Floating point overflow"},
      {"sqrt(0-1)", false, {}, {}, "sqrt(0-1)", "Invalid floating point operation"},
  };
  for (const auto& c : cases) {
    testsupport::ScriptedPrompter prompt;
    TDataEdit edit;
    edit.SetIntegerOnly(c.integerOnly);
    if (c.minVal) edit.SetMinVal(*c.minVal);
    if (c.maxVal) edit.SetMaxVal(*c.maxVal);
    edit.setText(c.typed);
    bool valid = true;
    EXPECT_NO_THROW(valid = IsDataEditValid(&edit)) << c.typed;
    EXPECT_EQ(valid, *c.message == '\0') << c.typed;
    EXPECT_EQ(edit.EntryValid(), valid);
    EXPECT_EQ(Text(edit), c.textAfter) << c.typed;
    // A failure must raise exactly one prompt of the Information kind.
    if (*c.message) {
      ASSERT_EQ(prompt.shown.size(), 1u) << c.typed;
      EXPECT_EQ(prompt.shown[0].kind, testsupport::PromptRecord::Information);
      EXPECT_EQ(prompt.Last(), c.message) << c.typed;
    } else {
      EXPECT_TRUE(prompt.shown.empty()) << c.typed << ": " << prompt.Last();
    }
  }
}

TEST(DataEdit, ExitEventSeesTheEntryNotYetValid) {
  testsupport::ScriptedPrompter prompt;
  TDataEdit edit;
  ASSERT_TRUE(IsDataEditValid(&edit));
  std::vector<bool> seen;
  // exited is emitted before the entry is marked valid, so the slot records false even though "2"
  // passes.
  QObject::connect(&edit, &TDataEdit::exited, [&] { seen.push_back(edit.EntryValid()); });
  edit.setText("2");
  EXPECT_TRUE(IsDataEditValid(&edit));
  EXPECT_EQ(seen, std::vector<bool>{false});
}

TEST(DataEdit, HexShowsAtLeastFourDigits) {
  testsupport::ScriptedPrompter prompt;
  TDataEdit edit;
  // Hex output has a $ prefix and at least four digits, so 255 is $00FF. -1 shows all 64 bits set.
  // A $ in the input is read as hex, so $10000*2 gives $20000.
  edit.SetHex(true);
  edit.setText("255");
  EXPECT_TRUE(IsDataEditValid(&edit));
  EXPECT_EQ(Text(edit), "$00FF");
  edit.SetNumber(-1);
  EXPECT_EQ(Text(edit), "$FFFFFFFFFFFFFFFF");
  edit.setText("$10000*2");
  EXPECT_TRUE(IsDataEditValid(&edit));
  EXPECT_EQ(Text(edit), "$20000");
}

TEST(DataEdit, SettersClampAndKeepBoundsInOrder) {
  testsupport::ScriptedPrompter prompt;
  TDataEdit edit;
  EXPECT_EQ(Text(edit), "0");
  // A new field is unbounded on both sides and shows 0.
  EXPECT_EQ(edit.MaxVal(), NumericEntry::kNoBound);
  EXPECT_EQ(edit.MinVal(), -NumericEntry::kNoBound);

  edit.SetNumber(50);
  // Setting a bound clamps the current value, so 50 becomes 10.
  edit.SetMaxVal(10);  // the value follows the new bound
  EXPECT_EQ(Text(edit), "10");
  edit.SetMinVal(20);  // above MaxVal: lowered to it
  EXPECT_EQ(edit.MinVal(), 10);
  edit.SetMinVal(-5);
  // A maximum below the minimum is raised to it, and the value follows. SetNumber(100) is then
  // clamped to -5.
  edit.SetMaxVal(-8);  // below MinVal: raised to it
  EXPECT_EQ(edit.MaxVal(), -5);
  EXPECT_EQ(Text(edit), "-5");
  edit.SetNumber(100);
  EXPECT_EQ(Text(edit), "-5");
  edit.SetMaxVal(NumericEntry::kNoBound);
  // With the maximum unbounded again, a minimum of 3 lifts the value from -5 to 3.
  edit.SetMinVal(3);
  EXPECT_EQ(Text(edit), "3");

  TDataEdit whole;
  whole.SetMaxVal(1e12L);
  // Integer-only narrows both bounds to the 32-bit int range, overriding the 1e12 maximum.
  whole.SetIntegerOnly(true);
  EXPECT_EQ(whole.MaxVal(), 2147483647.0L);
  EXPECT_EQ(whole.MinVal(), -2147483648.0L);

  whole.setText("abc");  // a bound needs the current value
  // A bound is applied to the current value, so text that is not a number makes SetMaxVal throw.
  EXPECT_THROW(whole.SetMaxVal(5), EAssignError);

  // Units are clamped to 1 to 3, so 0 becomes 1 and 7 becomes 3. None of these setters prompts.
  whole.SetUnits(0);
  EXPECT_EQ(whole.Units(), 1);
  whole.SetUnits(7);
  EXPECT_EQ(whole.Units(), 3);
  EXPECT_TRUE(prompt.shown.empty());
}

TEST(DataEdit, LabelShowsTheUnitNames) {
  QLabel label;
  TDataEdit edit;
  edit.SetEditLabel(&label);
  // The label becomes the edit's buddy, so its mnemonic moves the focus to the field.
  EXPECT_EQ(label.buddy(), &edit);
  edit.SetCaption("&Free Height of Wall, H");
  EXPECT_EQ(label.text(), "&Free Height of Wall, H");
  // Units 1 names L2 as ft, units 2 as m, and units 3 leaves the code as written. The label's
  // enabled state follows the field.
  edit.SetUnitsString("L2");
  EXPECT_EQ(label.text(), "&Free Height of Wall, H (ft)");
  edit.SetUnits(2);
  EXPECT_EQ(label.text(), "&Free Height of Wall, H (m)");
  edit.SetUnits(3);
  EXPECT_EQ(label.text(), "&Free Height of Wall, H (L2)");
  edit.setEnabled(false);
  EXPECT_FALSE(label.isEnabled());
  edit.setEnabled(true);
  EXPECT_TRUE(label.isEnabled());
}

// A window with two fields and a plain line edit, shown and active.
class FocusForm : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&form);
    first = new TDataEdit;
    second = new TDataEdit;
    other = new QLineEdit;
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addWidget(other);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    first->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), first);
  }

  testsupport::ScriptedPrompter prompt;
  QWidget form;
  TDataEdit* first;
  TDataEdit* second;
  QLineEdit* other;
};

TEST_F(FocusForm, EnterValidatesThenAnOperatorAppends) {
  first->selectAll();
  // Return validates and selects the result. An operator typed next is appended to it rather than
  // replacing it.
  QTest::keyClicks(first, "2*3");
  QTest::keyClick(first, Qt::Key_Return);
  EXPECT_EQ(Text(*first), "6");
  EXPECT_EQ(first->selectedText(), "6");
  QTest::keyClicks(first, "*2");
  EXPECT_EQ(Text(*first), "6*2");
  QTest::keyClick(first, Qt::Key_Enter);
  EXPECT_EQ(Text(*first), "12");
  // A digit replaces the selected value, whereas the operator above extended it.
  QTest::keyClicks(first, "7");  // a digit replaces the selected value
  EXPECT_EQ(Text(*first), "7");
  EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(FocusForm, EnterOnABadEntryKeepsItSelected) {
  first->setText("1/0");
  // A failed Enter keeps the bad text selected for retyping.
  QTest::keyClick(first, Qt::Key_Return);
  EXPECT_EQ(prompt.Last(), "Floating point division by zero");
  EXPECT_FALSE(first->EntryValid());
  EXPECT_EQ(first->selectedText(), "1/0");
}

TEST_F(FocusForm, LeavingForAnotherControlValidatesAndKeepsTheFocus) {
  first->setText("abc");
  second->setText("xyz");
  // Moving to the second field validates the first and pulls the focus back. That return leaves
  // the second field, and its own bad text must not raise a second prompt.
  second->setFocus(Qt::TabFocusReason);
  // Putting the focus back leaves the second field; it must not validate.
  ASSERT_EQ(prompt.shown.size(), 1u);
  EXPECT_EQ(prompt.Last(), "Entry could not be evaluated:\rinvalid character(s) in expression");
  EXPECT_EQ(QApplication::focusWidget(), first);
  EXPECT_FALSE(first->EntryValid());

  first->setText("4/2");
  // Once the entry is valid, the focus may move on, and 4/2 is shown as 2.
  other->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(QApplication::focusWidget(), other);
  EXPECT_EQ(Text(*first), "2");
  EXPECT_TRUE(first->EntryValid());
  EXPECT_EQ(prompt.shown.size(), 1u);
}

TEST_F(FocusForm, AnotherWindowTakingTheFocusDoesNotValidate) {
  first->setText("abc");
  QWidget elsewhere;
  auto* box = new QLineEdit(&elsewhere);
  elsewhere.show();
  elsewhere.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
  // Losing the focus to another window neither validates nor rewrites the text.
  box->setFocus();
  EXPECT_TRUE(prompt.shown.empty());
  EXPECT_EQ(Text(*first), "abc");
}

}  // namespace

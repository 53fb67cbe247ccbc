/*
 * Exercises TDataCombo, a combo box whose entry is a number. An item's text can stand for a value
 * held in Values(), and keys are filtered to number characters. Exit validation evaluates the
 * text, applies the integer and bound rules and reports each failure through the prompter that
 * ScriptedPrompter records. ComboForm shows a real active window so that moving the focus triggers
 * validation. The plain tests call IsValid directly.
 */
#include "common/widgets/data_combo.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <vector>

#include "common/decimal_separator.h"
#include "platform/widgets/ansi.h"
#include "support/scripted_prompt.h"

namespace {

// Converts with ToAnsi so results compare with narrow string literals.
std::string Text(const QComboBox& combo) { return platform::ToAnsi(combo.currentText()); }

class ComboForm : public ::testing::Test {
 protected:
  // The layout parents both widgets to form. Waiting for the window to be active lets later focus
  // changes raise real focus events.
  void SetUp() override {
    auto* layout = new QVBoxLayout(&form);
    combo = new TDataCombo;
    other = new QLineEdit;
    layout->addWidget(combo);
    layout->addWidget(other);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    combo->setFocus(Qt::OtherFocusReason);
  }

  // Members are destroyed in reverse order, so the widgets go before the prompter that records
  // their messages.
  testsupport::ScriptedPrompter prompt;
  QWidget form;
  TDataCombo* combo;
  QLineEdit* other;
};

TEST_F(ComboForm, AnItemStandsForItsValue) {
  combo->addItems({"Small", "Large"});
  combo->Values() = {"10", "20"};
  combo->setCurrentIndex(1);
  // Leaving the combo replaces the item's text "Large" with its value "20".
  other->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(combo->Number(), 20);
  EXPECT_EQ(Text(*combo), "20");
  EXPECT_TRUE(combo->EntryValid());
  // "small" matches the item "Small" regardless of case and maps back to 10.
  combo->setEditText("small");  // compared without regard to case
  EXPECT_EQ(combo->Number(), 10);
  EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(ComboForm, OnlyNumberCharactersCanBeTyped) {
  combo->lineEdit()->clear();
  // x and Q are dropped and e is shown as E, giving "1.5E-3". Backspace then removes the 3. Return
  // neither validates nor adds an item.
  QTest::keyClicks(combo, "1x.5e-3Q");
  QTest::keyClick(combo, Qt::Key_Backspace);
  QTest::keyClick(combo, Qt::Key_Return);  // discarded, validates nothing
  EXPECT_EQ(Text(*combo), "1.5E-");
  EXPECT_TRUE(prompt.shown.empty());
  EXPECT_EQ(combo->count(), 0);
}

TEST_F(ComboForm, TheLocaleSeparatorIsTyped) {
  // With ',' as the separator, the typed '.' is refused. The separator is a shared setting, so it
  // is set back to '.' for the other tests.
  SetDecimalSeparator(',');
  combo->lineEdit()->clear();
  QTest::keyClicks(combo, "2,5.");
  EXPECT_EQ(Text(*combo), "2,5");
  EXPECT_EQ(combo->Number(), 2.5L);
  SetDecimalSeparator('.');
}

TEST_F(ComboForm, RejectedEntriesAreReportedAndKeepTheFocus) {
  // 150 exceeds the maximum. The message names the bound, the text is clamped to 100, the focus is
  // pulled back and the entry stays invalid.
  combo->SetMaxVal(100);
  combo->setEditText("150");
  other->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(prompt.Last(), "Entry must be less than or equal to 100");
  EXPECT_EQ(Text(*combo), "100");
  EXPECT_EQ(QApplication::focusWidget(), combo);
  EXPECT_FALSE(combo->EntryValid());
}

struct ComboCase {
  const char* typed;
  bool integerOnly;
  long double minVal;
  const char* textAfter;
  const char* message;
};

TEST(DataCombo, ExitValidationPaths) {
  // Unlike TDataEdit, an accepted combo entry keeps its typed text. A failed bound replaces the
  // text with the bound, so "0-8" becomes -5 and 4/3 is shown with eight significant digits.
  const ComboCase cases[] = {
      {"2*3", false, -NumericEntry::kNoBound, "2*3", ""},  // accepted text stays as typed
      {"2.5", true, -NumericEntry::kNoBound, "2.5", "Entry must be an integer."},
      {"x", true, -NumericEntry::kNoBound, "x", "Entry must be a valid integer."},
      {"x", false, -NumericEntry::kNoBound, "x", "Entry could not be evaluated:\rinvalid character(s) in expression"},
      {"1", false, 4.0L / 3, "1.3333333", "Entry must be greater than or equal to 1.3333333"},
      {"0-8", true, -5, "-5", "Entry must be greater than or equal to -5"},
      {"1/0", false, -NumericEntry::kNoBound, "1/0", "Floating point division by zero"},
  };
  for (const auto& c : cases) {
    testsupport::ScriptedPrompter prompt;
    TDataCombo combo;
    combo.SetIntegerOnly(c.integerOnly);
    combo.SetMinVal(c.minVal);
    combo.setEditText(c.typed);
    bool valid = true;
    // Evaluation failures, division by zero included, must come back as a message and false, never
    // as an exception.
    EXPECT_NO_THROW(valid = TDataCombo::IsValid(&combo)) << c.typed;
    EXPECT_EQ(valid, *c.message == '\0') << c.typed;
    EXPECT_EQ(Text(combo), c.textAfter) << c.typed;
    EXPECT_EQ(prompt.Last(), c.message) << c.typed;
  }
}

TEST(DataCombo, ExitEventSeesTheEntryNotYetValid) {
  testsupport::ScriptedPrompter prompt;
  TDataCombo combo;
  ASSERT_TRUE(TDataCombo::IsValid(&combo));
  std::vector<bool> seen;
  // exited is emitted while the entry is still marked invalid, so the slot sees false even though
  // validation then succeeds.
  QObject::connect(&combo, &TDataCombo::exited, [&] { seen.push_back(combo.EntryValid()); });
  EXPECT_TRUE(TDataCombo::IsValid(&combo));
  EXPECT_EQ(seen, std::vector<bool>{false});
}

TEST(DataCombo, NumberTextAndLabel) {
  TDataCombo combo;
  EXPECT_EQ(Text(combo), "0");
  // Numbers are shown with eight significant digits. Integer-only drops the fraction toward zero,
  // so -7.9 shows -7.
  combo.SetNumber(1.0L / 3);
  EXPECT_EQ(Text(combo), "0.33333333");
  combo.SetIntegerOnly(true);
  combo.SetNumber(-7.9L);
  EXPECT_EQ(Text(combo), "-7");

  QLabel label;
  combo.SetEditLabel(&label);
  combo.SetCaption("Load");
  // In combo labels the code letters become names but their digits stay. Units 2 gives SI names,
  // and an unknown units value such as 9 leaves the codes as written.
  combo.SetUnitsString("F1/L2");
  EXPECT_EQ(label.text(), "Load (lbs1/in2)");
  combo.SetUnits(2);
  EXPECT_EQ(label.text(), "Load (kN1/m2)");
  combo.SetUnits(9);
  EXPECT_EQ(label.text(), "Load (F1/L2)");
}

}  // namespace

/*
 * Tests the active-curves window, which shows each name after its flag and writes each change
 * straight back into the flag vector it was given. A double click toggles one row. The toggle
 * button flips only the selected rows and changes nothing when none is selected. The other two
 * buttons set every row off or on.
 */
#include "plot/widgets/active_lines_dialog.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <string>
#include <vector>

namespace {

TEST(ActiveCurvesWindow, TogglingOneSeveralOrNoEntries) {
  const std::vector<std::string> names{"a", "b", "c"};
  std::vector<std::string> flags{" yes : ", " no  : ", " yes : "};
  // The window writes into flags, so the checks below read the vector directly.
  TfrmActiveLines window(names, flags);
  ASSERT_EQ(window.lbLines->count(), 3);
  EXPECT_EQ(window.lbLines->item(1)->text(), QStringLiteral(" no  :    b"));

  window.lbLines->setCurrentRow(1);
  emit window.lbLines->itemDoubleClicked(window.lbLines->item(1));
  EXPECT_EQ(flags[1], " yes : ");
  EXPECT_EQ(window.lbLines->item(1)->text(), QStringLiteral(" yes :    b"));

  window.lbLines->clearSelection();
  // No row is selected, so nothing changes, even though row 1 is still the current row.
  window.ActivateDesactivateButton->click();
  EXPECT_EQ(flags, (std::vector<std::string>{" yes : ", " yes : ", " yes : "}));
  window.lbLines->item(0)->setSelected(true);
  window.lbLines->item(2)->setSelected(true);
  // Rows 0 and 2 are selected and flip; row 1 keeps its flag.
  window.ActivateDesactivateButton->click();
  EXPECT_EQ(flags, (std::vector<std::string>{" no  : ", " yes : ", " no  : "}));

  window.DesactivateButton->click();
  EXPECT_EQ(flags, (std::vector<std::string>{" no  : ", " no  : ", " no  : "}));
  window.ActivateButton->click();
  // The list text is rebuilt from the new flag, not only the vector.
  EXPECT_EQ(window.lbLines->item(2)->text(), QStringLiteral(" yes :    c"));
}

}  // namespace

// The editing window of LongDist, the one table without a row limit, at 100
// and 6400 rows (opening also at 64,000): opening it, a cursor move, a
// committed cell and an Add Row; each beside its floor, a plain QTableWidget of the same cells doing
// the same in the same MDI area. A move, a commit and an Add Row should cost
// the same at both row counts.

#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <memory>
#include <vector>

#include "bench_application.h"
#include "floor_ratio.h"
#include "gridtable/grid_table.h"
#include "gridtable/widgets/table_form.h"
#include "gridtable/widgets/table_form_factory.h"
#include "gridtable/widgets/table_grid.h"
#include "platform/widgets/mdi_child.h"
#include "project/program_data.h"
#include "project/project_tables.h"

namespace {

// Shown rows a move stays within, so that no move scrolls.
constexpr int kMoveSpan = 8;

void Settle() {
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

QMdiArea& Area() {
  static QMdiArea* area = [] {
    bench::EnsureApplication();
    RegisterTableForms();
    auto* made = new QMdiArea;
    made->resize(1200, 900);
    made->show();
    platform::SetMdiArea(made);
    return made;
  }();
  return *area;
}

long double Depth(int row) { return 0.5L * row + 0.125L; }
long double Load(int row) { return 100.0L + 0.25L * row; }

// LongDist with rows rows of distinct values.
TGridTable& LongDist(int rows) {
  Area();
  NewProject();
  TGridTable& table = ProjectTables().LongDist;
  table.SetRowCount(rows);
  for (int r = 0; r < rows; ++r) {
    table.Cells(0, r).SetFloat(Depth(r));
    table.Cells(1, r).SetFloat(Load(r));
  }
  return table;
}

TTableForm& Open(TGridTable& table) {
  table.Show();
  Settle();
  return *dynamic_cast<TTableForm*>(table.TableForm());
}

void Close(TGridTable& table) {
  table.Hide();
  Settle();
}

// The plain grid, its texts made from the same values as the window makes them.
QTableWidget* OpenPlainGrid(int rows) {
  auto* grid = new QTableWidget(rows, 2);
  grid->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::AnyKeyPressed);
  for (int r = 0; r < rows; ++r) {
    grid->setItem(r, 0, new QTableWidgetItem(QString::number(static_cast<double>(Depth(r)), 'g', 8)));
    grid->setItem(r, 1, new QTableWidgetItem(QString::number(static_cast<double>(Load(r)), 'g', 8)));
  }
  QMdiSubWindow* sub = Area().addSubWindow(grid);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->resize(400, 400);
  sub->show();
  Settle();
  return grid;
}

void ClosePlainGrid(QTableWidget* grid) {
  grid->parentWidget()->close();
  Settle();
}

void BM_OpenLongDist(benchmark::State& state) {
  TGridTable& table = LongDist(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Open(table);
    state.PauseTiming();
    Close(table);
    state.ResumeTiming();
  }
}

void BM_OpenPlainGrid(benchmark::State& state) {
  Area();
  for (auto _ : state) {
    QTableWidget* grid = OpenPlainGrid(static_cast<int>(state.range(0)));
    state.PauseTiming();
    ClosePlainGrid(grid);
    state.ResumeTiming();
  }
}

// Moves the cursor down the first shown rows and back to the top, typing
// text into each cell left when typed is set.
template <class Grid>
void MoveCursor(benchmark::State& state, Grid& grid, bool typed) {
  int row = 0;
  for (auto _ : state) {
    if (typed && grid.Editor() != nullptr) grid.Editor()->setText(QString::number(row + 0.5));
    row = (row + 1) % kMoveSpan;
    grid.setCurrentCell(row, 0);
    QApplication::processEvents();
  }
}

void WindowMoves(benchmark::State& state, bool typed) {
  TGridTable& table = LongDist(static_cast<int>(state.range(0)));
  TTableForm& form = Open(table);
  MoveCursor(state, *form.Grid(), typed);
  Close(table);
}

// QTableWidget with its open editor reachable as the window's grid has it.
class PlainGrid {
 public:
  explicit PlainGrid(QTableWidget* grid) : grid_(grid) {}
  QLineEdit* Editor() const { return grid_->findChild<QLineEdit*>(); }
  void setCurrentCell(int row, int col) { grid_->setCurrentCell(row, col); }

 private:
  QTableWidget* grid_;
};

void PlainMoves(benchmark::State& state, bool typed) {
  Area();
  QTableWidget* grid = OpenPlainGrid(static_cast<int>(state.range(0)));
  PlainGrid plain(grid);
  MoveCursor(state, plain, typed);
  ClosePlainGrid(grid);
}

void BM_LongDistCursorMove(benchmark::State& state) { WindowMoves(state, false); }
void BM_PlainGridCursorMove(benchmark::State& state) { PlainMoves(state, false); }
void BM_LongDistCommitCell(benchmark::State& state) { WindowMoves(state, true); }
void BM_PlainGridCommitCell(benchmark::State& state) { PlainMoves(state, true); }

void BM_LongDistAddRow(benchmark::State& state) {
  TGridTable& table = LongDist(static_cast<int>(state.range(0)));
  TTableForm& form = Open(table);
  for (auto _ : state) {
    form.BtnAdd()->click();
    QApplication::processEvents();
  }
  Close(table);
}

void BM_PlainGridAddRow(benchmark::State& state) {
  Area();
  QTableWidget* grid = OpenPlainGrid(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const int row = grid->rowCount();
    grid->insertRow(row);
    grid->setItem(row, 0, new QTableWidgetItem(QStringLiteral("0")));
    grid->setItem(row, 1, new QTableWidgetItem(QStringLiteral("0")));
    grid->scrollToBottom();
    QApplication::processEvents();
  }
  ClosePlainGrid(grid);
}

#define TABLE_BENCH(name) BENCHMARK(name)->Arg(100)->Arg(6400)->Unit(benchmark::kMillisecond)
TABLE_BENCH(BM_OpenLongDist)->Arg(64000);
TABLE_BENCH(BM_OpenPlainGrid)->Arg(64000);
TABLE_BENCH(BM_LongDistCursorMove);
TABLE_BENCH(BM_PlainGridCursorMove);
TABLE_BENCH(BM_LongDistCommitCell);
TABLE_BENCH(BM_PlainGridCommitCell);
TABLE_BENCH(BM_LongDistAddRow);
TABLE_BENCH(BM_PlainGridAddRow);

FLOOR_OF("BM_OpenLongDist/64000", "BM_OpenPlainGrid/64000", 1.5);
FLOOR_OF("BM_OpenLongDist/6400", "BM_OpenPlainGrid/6400", 2.0);
FLOOR_OF("BM_OpenLongDist/100", "BM_OpenPlainGrid/100", 0);
FLOOR_OF("BM_LongDistCursorMove/6400", "BM_PlainGridCursorMove/6400", 0);
FLOOR_OF("BM_LongDistCursorMove/100", "BM_PlainGridCursorMove/100", 0);
FLOOR_OF("BM_LongDistCommitCell/6400", "BM_PlainGridCommitCell/6400", 0);
FLOOR_OF("BM_LongDistCommitCell/100", "BM_PlainGridCommitCell/100", 0);
FLOOR_OF("BM_LongDistAddRow/6400", "BM_PlainGridAddRow/6400", 0);
FLOOR_OF("BM_LongDistAddRow/100", "BM_PlainGridAddRow/100", 0);

}  // namespace

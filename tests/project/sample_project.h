#pragma once
// Projects for the file tests and the benchmark: every option on, every
// table filled with distinct values, and the soil layers of every type.

#include <string>

#include "gridtable/grid_table.h"
#include "project/program_data.h"
#include "project/project_tables.h"

namespace sample {

// Distinct, non-round values, so a swapped column shows.
inline long double Value(int table, int row, int col) { return table * 100.0L + row * 1.25L + col * 0.125L + 0.5L; }

inline void FillFloats(TGridTable& t, int tableNumber, int firstCol) {
  for (int r = 0; r < t.RowCount(); ++r)
    for (int c = firstCol; c < t.ColumnCount(); ++c) t.Cells(c, r).SetFloat(Value(tableNumber, r, c));
}

// rows: rows of every top-level table, points: points of every curve; with
// toLimits every table and curve gets as many as its MaxRows allows instead
// (rows for a table without a limit).
inline void FillTables(TProjectTables& t, int rows, int points, bool toLimits = false) {
  auto count = [&](TGridTable& table, int n) {
    table.SetRowCount(toLimits && table.MaxRows() > 0 ? table.MaxRows() : n);
    return table.RowCount();
  };
  count(t.SoilLayer, rows);
  for (int r = 0; r < t.SoilLayer.RowCount(); ++r) {
    t.SoilLayer.Cells(0, r).SetInteger(1 + r % 2);
    t.SoilLayer.Cells(1, r).SetInteger(r * 3);
  }
  FillFloats(t.SoilLayer, 1, 2);

  for (int r = 0; r < count(t.PileSect, rows); ++r) {
    t.PileSect.Cells(0, r).SetInteger(r * 10);
    t.PileSect.Cells(1, r).SetInteger(r * 10 + 9);
    t.PileSect.Cells(2, r).SetInteger(2);
  }
  FillFloats(t.PileSect, 2, 3);

  for (TGridTable* table : {&t.BoundCond, &t.SoilStrength})
    for (int r = 0; r < count(*table, rows); ++r) {
      table->Cells(0, r).SetInteger(2 - r % 2);
      table->Cells(1, r).SetInteger(r + 1);
      table->Cells(2, r).SetInteger(r + 4);
    }
  FillFloats(t.BoundCond, 3, 3);
  FillFloats(t.SoilStrength, 4, 3);

  for (TGridTable* table : {&t.PYMod, &t.DistLoad, &t.LongDist}) count(*table, rows);
  FillFloats(t.PYMod, 5, 0);
  FillFloats(t.DistLoad, 6, 0);
  FillFloats(t.LongDist, 7, 0);

  for (int r = 0; r < count(t.SurchargeTable, rows); ++r) t.SurchargeTable.Cells(0, r).SetInteger(1 + r % 3);
  FillFloats(t.SurchargeTable, 8, 1);

  int tableNumber = 9;
  for (TGridTable* soil : {&t.NewSoil, &t.LongSoil}) {
    for (int r = 0; r < count(*soil, rows); ++r) {
      soil->Cells(0, r).SetInteger(1 + r % 7);
      soil->Cells(1, r).SetFloat(Value(tableNumber, r, 1));
      FillFloats(*soil->Cells(2, r).AsTable(), tableNumber + 1 + r, 0);
    }
    tableNumber += 20;
  }

  for (int r = 0; r < count(t.PYCurves, rows); ++r) {
    t.PYCurves.Cells(0, r).SetInteger(r * 2);
    TGridTable& curve = *t.PYCurves.Cells(1, r).AsTable();
    count(curve, points);
    FillFloats(curve, 60 + r, 0);
  }
  FillFloats(t.PYCurves, 59, 2);

  for (int r = 0; r < count(t.MEICurves, rows); ++r) {
    t.MEICurves.Cells(0, r).SetInteger(r);
    t.MEICurves.Cells(1, r).SetInteger(r + 5);
    TGridTable& curve = *t.MEICurves.Cells(2, r).AsTable();
    count(curve, points);
    FillFloats(curve, 80 + r, 0);
  }
}

inline void FillScalars(TProgramData& p) {
  p.Title = "Sheet pile wall, stage A";
  p.Increments = 120;
  p.IncrementLength = 1.5L;
  p.MaxDeflection = 12.0L;
  p.ClosureTolerance = 0.0001L;
  p.FreeHeight = 180.0L;
  p.ActiveWidth = 24.0L;
  p.PYWidth = 18.5L;
  p.WaterTableDepths = {60.0L, 96.0L};
  p.ActivePressureFactor = 0.85L;
  p.WallConfigCode = 2;
  p.BackfillSlope = 15.0L;
  p.BackfillSurcharge = 2.5L;
  p.SurchargeDistance = 36.0L;
  p.SurchargePointLoad = 1000.0L;
  p.SurchargeLineLoad = 50.0L;
  p.SurchargeStripLoad = 3.5L;
  p.SurchargeStripWidth = 48.0L;
}

inline void AllOptionsOn(TProgramData& p) {
  p.ApplyRestraints = true;
  p.ApplyConcentratedLoads = true;
  p.ApplyLateralSprings = true;
  p.ApplyPYModifiers = true;
  p.ApplyExternalPYCurves = true;
  p.ApplyMEICurves = true;
  p.ApplySurcharge = true;
  p.EarthPressureOption = 3;
  p.GeneratePYCurves = 1;
}

// The largest project the benchmarks read: every table at its row limit,
// every option on, short and long term.
inline void FillLargestProject(TProgramData& p) {
  FillScalars(p);
  FillTables(ProjectTables(), 100, 100, true);
  AllOptionsOn(p);
  p.LongTermAnalysis = true;
}

}  // namespace sample

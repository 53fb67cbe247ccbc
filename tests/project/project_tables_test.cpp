#include "project/project_tables.h"

#include <gtest/gtest.h>

#include "gridtable/column_types.h"
#include "gridtable/component_stream.h"
#include "gridtable/grid_table.h"
#include "gridtable/table_column.h"
#include "project/program_data.h"
#include "project/project_columns.h"
#include "project/project_table_catalog.h"

namespace {

class ProjectTablesTest : public testing::Test {
 protected:
  void SetUp() override { NewProject(); }
  TProjectTables& tables = ProjectTables();
};

std::string ColumnBytes(const TGridTable& table) {
  TStreamWriter writer;
  table.WriteColumns(writer);
  return writer.Bytes();
}

// The built tables hold exactly what the catalogue says.
TEST_F(ProjectTablesTest, EveryTableIsBuiltFromItsDefinition) {
  const auto& catalog = ProjectTableCatalog();
  ASSERT_EQ(catalog.size(), 25u);
  ASSERT_EQ(tables.All().size(), 25u);
  for (std::size_t i = 0; i < catalog.size(); ++i) {
    const TTableDefinition& d = catalog[i];
    const TGridTable& t = *tables.All()[i];
    SCOPED_TRACE(d.Name);
    EXPECT_EQ(t.Identifier(), d.Identifier);
    EXPECT_EQ(t.Caption(), d.Caption);
    EXPECT_EQ(t.MinRows(), d.MinRows);
    EXPECT_EQ(t.MaxRows(), d.MaxRows);
    EXPECT_EQ(t.HardwiredButton(), d.HardwiredButton);
    EXPECT_EQ(t.TopLeft(), d.TopLeft);
    EXPECT_EQ(t.Comments(), d.Comments);
    EXPECT_EQ(t.RowGroup(), 1);
    ASSERT_EQ(t.ColumnCount(), static_cast<int>(d.Columns.size()));
    for (int c = 0; c < t.ColumnCount(); ++c) {
      const TColumnDefinition& cd = d.Columns[static_cast<std::size_t>(c)];
      const TColumn& column = t.Columns(c);
      EXPECT_EQ(column.Captions(), cd.Captions) << "column " << c;
      EXPECT_TRUE(column.Visible);
      EXPECT_FALSE(column.Grouped);
      switch (cd.Kind) {
        case TColumnDefinitionKind::Enum: {
          auto* e = dynamic_cast<const TEnumColumn*>(&column);
          ASSERT_NE(e, nullptr) << "column " << c;
          EXPECT_EQ(e->Items(), cd.Items);
          break;
        }
        case TColumnDefinitionKind::Integer: {
          auto* n = dynamic_cast<const TIntColumn*>(&column);
          ASSERT_NE(n, nullptr) << "column " << c;
          EXPECT_EQ(n->Default, cd.IntDefault);
          EXPECT_EQ(n->MinValue, cd.MinValue);
          EXPECT_EQ(n->MaxValue, cd.MaxValue);
          break;
        }
        case TColumnDefinitionKind::Float: {
          auto* f = dynamic_cast<const TFloatColumn*>(&column);
          ASSERT_NE(f, nullptr) << "column " << c;
          EXPECT_EQ(f->UnitsCode, cd.UnitsCode);
          EXPECT_EQ(f->Default, cd.FloatDefault);
          EXPECT_FALSE(f->TopDepth);
          break;
        }
        case TColumnDefinitionKind::Table: {
          auto* tc = dynamic_cast<const TTableColumn*>(&column);
          ASSERT_NE(tc, nullptr) << "column " << c;
          ASSERT_EQ(tc->Templates().Count(), static_cast<int>(cd.Templates.size()));
          for (int k = 0; k < tc->Templates().Count(); ++k)
            EXPECT_EQ(tc->Templates().Tables(k)->Identifier(), cd.Templates[static_cast<std::size_t>(k)]);
          break;
        }
      }
    }
  }
}

TEST_F(ProjectTablesTest, EveryDefinitionRoundTripsThroughTheColumnStream) {
  for (const TGridTable* table : tables.All()) {
    SCOPED_TRACE(table->Caption());
    const std::string bytes = ColumnBytes(*table);
    TGridTable copy;
    TStreamReader reader(bytes);
    copy.ReadColumns(reader);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(ColumnBytes(copy), bytes);
    ASSERT_EQ(copy.ColumnCount(), table->ColumnCount());
    for (int c = 0; c < copy.ColumnCount(); ++c) {
      EXPECT_EQ(&copy.Columns(c).ClassType(), &table->Columns(c).ClassType());
      EXPECT_EQ(copy.Columns(c).Captions(), table->Columns(c).Captions());
    }
  }
}

TEST_F(ProjectTablesTest, TrailingBlanksOfCaptionsAndItemsAreKept) {
  EXPECT_EQ(tables.PileSect.Columns(2).Captions()[0], "Constant or Interpolate?" + std::string(34, ' '));
  EXPECT_EQ(tables.SoilLayer.Columns(0).Captions()[0], "Case" + std::string(43, ' '));
  EXPECT_EQ(tables.SoilStrength.Columns(0).Captions()[0], "Constant or Interpolate?" + std::string(38, ' '));
  EXPECT_EQ(dynamic_cast<TEnumColumn&>(tables.SoilStrength.Columns(0)).Items()[0],
            "Use Constant Values for all Nodes on this Line  ");
  EXPECT_EQ(tables.SoilLayers.Columns(0).Captions()[0], "Case" + std::string(41, ' '));
  EXPECT_EQ(dynamic_cast<TEnumColumn&>(tables.SoilLayers.Columns(0)).Items().size(), 3u);
  EXPECT_EQ(tables.NewSoil.Columns(0).Captions()[0], "Soil ");
  EXPECT_EQ(tables.LongSoil.Columns(0).Captions()[0], "Soil");
}

TEST_F(ProjectTablesTest, NewProjectRowsHoldTheColumnDefaults) {
  ASSERT_EQ(tables.PileSect.RowCount(), 1);
  EXPECT_EQ(tables.PileSect.Cells(0, 0).AsInteger(), 0);
  EXPECT_EQ(tables.PileSect.Cells(1, 0).AsInteger(), 1);
  EXPECT_EQ(tables.PileSect.Cells(2, 0).AsInteger(), 1);
  EXPECT_EQ(tables.PileSect.Cells(3, 0).AsFloat(), 0.0L);

  ASSERT_EQ(tables.PYMod.RowCount(), 2);
  for (int row = 0; row < 2; ++row) {
    EXPECT_EQ(tables.PYMod.Cells(0, row).AsFloat(), 0.0L);
    EXPECT_EQ(tables.PYMod.Cells(1, row).AsFloat(), 1.0L);
    EXPECT_EQ(tables.PYMod.Cells(2, row).AsFloat(), 1.0L);
  }

  ASSERT_EQ(tables.NewSoil.RowCount(), 1);
  TGridTable* soil = tables.NewSoil.Cells(2, 0).AsTable();
  ASSERT_NE(soil, nullptr);
  EXPECT_EQ(soil->Caption(), "Clay");
  EXPECT_EQ(soil->ColumnCount(), 4);
  ASSERT_EQ(soil->RowCount(), 2);
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 4; ++col) EXPECT_EQ(soil->Cells(col, row).AsFloat(), 0.0L);

  ASSERT_EQ(tables.PYCurves.RowCount(), 1);
  TGridTable* curve = tables.PYCurves.Cells(1, 0).AsTable();
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(curve->Caption(), "External p-y Curve");
  EXPECT_EQ(curve->RowCount(), 2);
  ASSERT_NE(tables.MEICurves.Cells(2, 0).AsTable(), nullptr);
  EXPECT_EQ(tables.MEICurves.Cells(2, 0).AsTable()->Caption(), "Moment and EI data");
}

TEST_F(ProjectTablesTest, SoilTypeChoosesTheParameterTable) {
  struct Case {
    int type;
    const char* caption;
    int columns;
  };
  for (const Case& c : {Case{2, "Clay", 4}, Case{4, "Sand", 3}, Case{5, "Silt", 5}, Case{6, "Strong Rock", 2},
                        Case{7, "Weak Rock", 5}, Case{1, "Clay", 4}}) {
    tables.NewSoil.Cells(0, 0).SetInteger(c.type);
    TGridTable* parameters = tables.NewSoil.Cells(2, 0).AsTable();
    ASSERT_NE(parameters, nullptr);
    EXPECT_EQ(parameters->Caption(), c.caption);
    EXPECT_EQ(parameters->ColumnCount(), c.columns);
    EXPECT_EQ(parameters->RowCount(), 2);
  }
}

// Each named index against the first caption line of the column it names.
TEST_F(ProjectTablesTest, NamedColumnsIndexTheirColumns) {
  struct Case {
    const TGridTable& table;
    int column;
    const char* caption;
  };
  TGridTable& clay = *tables.NewSoil.Cells(SoilCol::Parameters, 0).AsTable();
  const Case cases[] = {
      {tables.PileSect, PileSectCol::FromNode, "From Node"},
      {tables.PileSect, PileSectCol::ToNode, "To Node"},
      {tables.PileSect, PileSectCol::Interpolate, "Constant or Interpolate?"},
      {tables.PileSect, PileSectCol::Stiffness, "Flexural Stiffness"},
      {tables.SoilLayer, SoilLayerCol::Case, "Case"},
      {tables.SoilLayer, SoilLayerCol::Node, "Nodal No."},
      {tables.SoilLayer, SoilLayerCol::Deflection, "Deflection"},
      {tables.SoilLayer, SoilLayerCol::Slope, "Slope"},
      {tables.SoilStrength, SoilStrengthCol::Interpolate, "Constant or Interpolate?"},
      {tables.SoilStrength, SoilStrengthCol::FromNode, "From Node"},
      {tables.SoilStrength, SoilStrengthCol::ToNode, "To Node"},
      {tables.SoilStrength, SoilStrengthCol::LateralSpring, "Lateral Spring"},
      {tables.SoilStrength, SoilStrengthCol::RotationalSpring, "Rotational"},
      {tables.PYMod, PYModCol::Depth, "Depth"},
      {tables.PYMod, PYModCol::PMultiplier, "p-Multiplier"},
      {tables.PYMod, PYModCol::YMultiplier, "y-Multiplier"},
      {tables.PYCurves, PYCurvesCol::Node, "Nodal #"},
      {tables.PYCurves, PYCurvesCol::Curve, "Curve Sets"},
      {tables.PYCurves, PYCurvesCol::PMultiplier, "Multiplier for"},
      {tables.PYCurve, PYCurveCol::Deflection, "Deflection"},
      {tables.PYCurve, PYCurveCol::Resistance, "Soil Resistance"},
      {tables.DistLoad, DistLoadCol::Depth, "Depth"},
      {tables.LongDist, DistLoadCol::Load, "Lateral distributed"},
      {tables.BoundCond, BoundCondCol::Interpolate, "Constant or Interpolate?"},
      {tables.BoundCond, BoundCondCol::FromNode, "From Node"},
      {tables.BoundCond, BoundCondCol::ToNode, "To Node"},
      {tables.BoundCond, BoundCondCol::LateralLoad, "Lateral Load"},
      {tables.BoundCond, BoundCondCol::Moment, "Moment"},
      {tables.BoundCond, BoundCondCol::AxialLoad, "Axial Load"},
      {tables.NewSoil, SoilCol::Type, "Soil"},
      {tables.LongSoil, SoilCol::Depth, "Depth at Bottom"},
      {tables.LongSoil, SoilCol::Parameters, "Edit Soil"},
      {tables.SurchargeTable, SurchargeCol::LoadType, "Load Types"},
      {tables.SurchargeTable, SurchargeCol::Magnitude, "Load Magbnitude"},
      {tables.SurchargeTable, SurchargeCol::Distance, "Distance, X"},
      {tables.SurchargeTable, SurchargeCol::StripWidth, "Width of Strip Load"},
      {tables.MEICurves, MEICurvesCol::FromNode, "From Node"},
      {tables.MEICurves, MEICurvesCol::ToNode, "To Node"},
      {tables.Rows, RowsCol::Moment, "Bending moment"},
      {tables.Rows, RowsCol::Rigidity, "Flexural rigidity"},
      {clay, ClayCol::UnitWeight, "Total Unit"},
      {clay, ClayCol::Cohesion, "Cohesive"},
      {clay, ClayCol::E50, "E50"},
      {clay, ClayCol::K, "k(py)"},
      {tables.TblSand1, SandCol::FrictionAngle, "Friction"},
      {tables.TblSand1, SandCol::K, "k(py)"},
      {tables.TblSilt1, SiltCol::FrictionAngle, "Friction"},
      {tables.TblSilt1, SiltCol::Cohesion, "Cohesive"},
      {tables.TblSilt1, SiltCol::E50, "E50"},
      {tables.TblSilt1, SiltCol::K, "K(py)"},
      {tables.TblRock1, StrongRockCol::Compressive, "Uniaxial Compressive"},
      {tables.TblRock2, WeakRockCol::Compressive, "Uniaxial Compressive"},
      {tables.TblRock2, WeakRockCol::Krm, "krm"},
      {tables.TblRock2, WeakRockCol::Modulus, "Elastic"},
      {tables.TblRock2, WeakRockCol::RQD, "RQD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    ASSERT_LT(c.column, c.table.ColumnCount());
    EXPECT_EQ(c.table.Columns(c.column).Captions().front().rfind(c.caption, 0), 0u)
        << c.table.Columns(c.column).Captions().front();
  }
}

TEST_F(ProjectTablesTest, SurchargeHeadersInSI) {
  ProgramData->SetUnits(2);
  EXPECT_EQ(tables.SurchargeTable.Columns(2).GetCaption(0), "Distance, X (mm)  ");
  EXPECT_EQ(tables.SurchargeTable.Columns(1).GetCaption(0), "Load Magbnitude (SEE NOTES)  ");
  ProgramData->SetUnits(1);
  EXPECT_EQ(tables.SurchargeTable.Columns(2).GetCaption(0), "Distance, X (in)  ");
}

}  // namespace

/*
 * Checks the 25 tables that ProjectTables builds for a project. Each definition is compared with a
 * hand-written description produced by Describe. The tests then check the settings all tables
 * share, that column definitions survive a write and read through the column stream, and that
 * caption blanks are kept. They also check the rows a new project starts with, how the soil type
 * picks its parameter subtable, the named column indices and the unit text of the surcharge
 * captions; SetUp calls NewProject so each test starts from fresh tables.
 */
#include "project/project_tables.h"

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <string>
#include <utility>

#include "gridtable/column_types.h"
#include "gridtable/component_stream.h"
#include "gridtable/grid_table.h"
#include "gridtable/table_column.h"
#include "project/program_data.h"
#include "project/project_columns.h"

namespace {

class ProjectTablesTest : public testing::Test {
 protected:
  void SetUp() override { NewProject(); }
  // Bound in the constructor, before SetUp's NewProject, so it relies on ProjectTables giving the
  // same object afterwards.
  TProjectTables& tables = ProjectTables();
};

// Returns the bytes WriteColumns produces for the table, the form the round-trip test compares
// byte for byte.
std::string ColumnBytes(const TGridTable& table) {
  TStreamWriter writer;
  table.WriteColumns(writer);
  return writer.Bytes();
}

// Spells out trailing spaces so the expected captions show their widths as counts, e.g. Blanks(34)
// after 'Constant or Interpolate?'.
std::string Blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

// A table's settings and its columns, a line each: the kind, the caption
// lines and the kind's own settings.
std::string Describe(const TGridTable& t) {
  // The first line reads identifier, caption in quotes, row limits as min-max, ' button' only when
  // the table has a hardwired button, then the top-left text; e.g. 15 'Wall Stiffness' rows 1-10
  // button top 'Section'.
  std::ostringstream text;
  text << t.Identifier() << " '" << t.Caption() << "' rows " << t.MinRows() << '-' << t.MaxRows()
       << (t.HardwiredButton() ? " button" : "") << " top '" << t.TopLeft() << "'";
  // Comment text is written only when present, and its \r line breaks stay inside the quotes.
  if (!t.Comments().empty()) text << "\ncomments '" << t.Comments() << "'";
  for (int c = 0; c < t.ColumnCount(); ++c) {
    const TColumn& column = t.Columns(c);
    std::ostringstream captions;
    // Every caption line is quoted, empty ones too, so a column with an empty second line ('E50'
    // '') differs from one with a single line ('E50').
    for (const std::string& line : column.Captions()) captions << " '" << line << "'";
    // The kind is found by trying each column class in turn; a column matching none prints as
    // unknown kind, so an unexpected class fails the comparison rather than being skipped.
    if (const auto* e = dynamic_cast<const TEnumColumn*>(&column)) {
      text << "\nenum" << captions.str() << " items";
      for (const std::string& item : e->Items()) text << " '" << item << "'";
    } else if (const auto* n = dynamic_cast<const TIntColumn*>(&column)) {
      // Int columns show default and range, e.g. = 1 in 0..2147483647 for the wall's To Node.
      text << "\nint" << captions.str() << " = " << n->Default << " in " << n->MinValue << ".." << n->MaxValue;
    } else if (const auto* f = dynamic_cast<const TFloatColumn*>(&column)) {
      // Float columns show the units code and the default, the default passed through double so it
      // prints plainly, e.g. = 1 for a p-Multiplier.
      text << "\nfloat" << captions.str() << " code '" << f->UnitsCode << "' = " << static_cast<double>(f->Default);
    } else if (const auto* sub = dynamic_cast<const TTableColumn*>(&column)) {
      // Table columns list the identifier of each template in order; a column with no caption
      // lines, as in MEICurves, prints just 'table templates 27'.
      text << "\ntable" << captions.str() << " templates";
      for (int k = 0; k < sub->Templates().Count(); ++k) text << ' ' << sub->Templates().Tables(k)->Identifier();
    } else {
      text << "\nunknown kind" << captions.str();
    }
  }
  return text.str();
}

// The 25 tables in component order, each with its settings and columns
// written out here by hand, so that a slip in a definition shows.
TEST_F(ProjectTablesTest, EveryTableIsBuiltWithItsSettingsAndColumns) {
  // Shared by the three tables whose lines may interpolate between nodes: PileSect, SoilStrength
  // and BoundCond.
  const std::string interpolate =
      "Linear interpolation (when selected) is performed from START node of previous line to END node of the "
      "following line.";
  // Both soil layer tables hold this column; its templates are Clay (18) for the three clay types,
  // then Sand (17), Silt (29), Strong Rock (30) and Weak Rock (31), in the order of the Soil Type
  // items.
  const std::string soilTemplates = "table 'Edit Soil' 'Parameters' templates 18 18 18 17 29 30 31";
  // Clay, Sand and both rock tables share this line; Silt writes its own, its caption having a
  // trailing blank.
  const std::string unitWeight = "float 'Total Unit' 'Weight,' code 'F/L2^3' = 0";
  const std::string compressive = "float 'Uniaxial Compressive' 'Strength,' code 'F/L^2' = 0";
  // Listed in component order, the same order All() returns, with each table's caption lines and
  // enum items given with their exact blanks.
  const std::pair<const TGridTable*, std::string> expected[] = {
      {&tables.PileSect,
       "15 'Wall Stiffness' rows 1-10 button top 'Section'\n"
       "comments 'The nodal number at the top of the wall is set to be 0.\rValues of Flexural Stiffness (EI) must "
       "be specified for all nodes of the wall.\r" +
           interpolate +
           "'\n"
           "int 'From Node No. (Start)' = 0 in 0..2147483600\n"
           "int 'To Node No. (End)' = 1 in 0..2147483647\n"
           "enum 'Constant or Interpolate?" +
           Blanks(34) +
           "' items 'Use Constant Value for all Nodes on this Line' 'Linear Interpolate to End Node of Next Line'\n"
           "float 'Flexural Stiffness (EI)' code 'F-L^2' = 0"},
      {&tables.SoilLayer,
       "0 'Specify Deflection and Slope on Wall' rows 1-10 button top 'Layer'\n"
       "enum 'Case" +
           Blanks(43) +
           "' items 'Specify Deflection' 'Specify Slope'\n"
           "int 'Nodal No.' = 0 in 0..2147483600\n"
           "float 'Deflection' code 'L' = 0\n"
           "float 'Slope' code '' = 0"},
      {&tables.SoilStrength,
       "4 'Lateral Spring and Rotation Spring' rows 1-20 button top 'Point'\n"
       "comments 'The spring stiffnesses are applied at nodal points only (including the specified START and END "
       "nodes).\r" +
           interpolate +
           "'\n"
           "enum 'Constant or Interpolate?" +
           Blanks(38) +
           "' items 'Use Constant Values for all Nodes on this Line  ' 'Linear Interpolate to End Node of Next Line'\n"
           "int 'From Node No.' '     (Start)' = 0 in 0..2147483647\n"
           "int 'To Node No.' '   (End)' = 0 in -2147483648..2147483647\n"
           "float 'Lateral Spring' 'Stiffness' code 'F/L' = 0\n"
           "float 'Rotational Spr.' 'Stiff.' code 'F-L/RAD.' = 0"},
      {&tables.PYMod,
       "16 'p-y Modification Factors' rows 2-30 button top ''\n"
       "float 'Depth' code 'L2' = 0\n"
       "float 'p-Multiplier' code '' = 1\n"
       "float 'y-Multiplier' code '' = 1"},
      {&tables.PYCurves,
       "20 'Sets of Ext. p-y Curves' rows 1-30 button top ''\n"
       "int 'Nodal # ' = 0 in -2147483648..2147483647\n"
       "table 'Curve Sets' templates 21\n"
       "float 'Multiplier for' 'p-value' code '' = 0\n"
       "float 'Multiplier for' 'y-value' code '' = 0"},
      {&tables.DistLoad,
       "22 'Distributed Loads' rows 2-100 button top ''\n"
       "float 'Depth measured from the top of the wall,' code 'L2' = 0\n"
       "float 'Lateral distributed line load, ' code 'F/L2' = 0"},
      {&tables.BoundCond,
       "123 'Concentrated Loads on Wall' rows 1-20 button top ''\n"
       "comments 'The concentrated loads are applied at nodal points only (including the specified START and END "
       "nodes).\r" +
           interpolate +
           "'\n"
           "enum 'Constant or Interpolate?" +
           Blanks(34) +
           "' items 'Use Constant Values for all Nodes on this Line' 'Linear Interpolate to End Node of Next Line'\n"
           "int 'From Node No.' '(Start)' = 0 in 0..2147483600\n"
           "int 'To Node No.' '(End)' = 1 in 0..2147483647\n"
           "float 'Lateral Load' code 'F' = 0\n"
           "float 'Moment' code 'F-L' = 0\n"
           "float 'Axial Load' code 'F' = 0"},
      {&tables.LongDist,
       "104 'Distributed Load (Long-Term)' rows 1-0 top ''\n"
       "float 'Depth measured from the top of the wall,' code 'L2' = 0\n"
       "float 'Lateral distributed line load,' code 'F/L2' = 0"},
      {&tables.NewSoil,
       "19 'Soil Layers' rows 1-10 top ''\n"
       "enum 'Soil ' 'Type' items 'Soft Clay' 'Stiff Clay with Fee Water' 'Stiff Clay w/o Free Water' "
       "'Sand' 'Silt (c-phi soil)' 'Strong Rock' 'Weak Rock'\n"
       "float 'Depth at Bottom' 'of the Layer,' code 'L2' = 0\n" +
           soilTemplates},
      {&tables.LongSoil,
       "44 'Soil Layers (Long-Term)' rows 1-10 top ''\n"
       "enum 'Soil' 'Type' items 'Soft Clay' 'Stiff Clay with Free water' 'Stiff Clay w/o Free Water' 'Sand' "
       "'Silt (c-phi soil)' 'Strong Rock' 'Weak Rock'\n"
       "float 'Depth at Bottom' 'of the Layer,' code 'L2' = 0\n" +
           soilTemplates},
      {&tables.SurchargeTable,
       "23 'Surcharge Loads' rows 1-20 top ''\n"
       "comments 'The unit for point load is lbs or kN \rThe unit for line load is lbs/in. or kN/m \rThe unit for "
       "strip load is lbs/in^2 or kN/m^2 '\n"
       "enum 'Load Types' items 'Point Load' 'Line Load' 'Strip Load'\n"
       "float 'Load Magbnitude' code 'SEE NOTES' = 0\n"
       "float 'Distance, X' code 'L1' = 0\n"
       "float 'Width of Strip Load, W' code 'L1' = 0"},
      {&tables.MEICurves,
       "24 'Nonlinear Moment vs EI Curves' rows 1-20 top 'Section'\n"
       "int 'From Node No.' '(Start)' = 0 in 0..2147483647\n"
       "int 'To Node No.' '(End)' = 0 in 0..2147483647\n"
       "table templates 27"},
      {&tables.PYCurve,
       "21 'External p-y Curve' rows 2-17 button top 'Point'\n"
       "comments 'Lateral movement (y) should start from negative deflection and\r gradually increases to positive "
       "deflection for the range of the response.\rPositive soil resistance (p) should correspond to the negative "
       "soil movement (y)\rand negative soil resistance (p) should correspond to the positive soil movement (y).'\n"
       "float 'Deflection (use negative value for the deflection moving ' 'to the left and positive for the right "
       "side ), ' code 'L' = 0\n"
       "float 'Soil Resistance' code 'F/L' = 0"},
      {&tables.Rows,
       "27 'Moment and EI data' rows 1-100 button top 'Point'\n"
       "float 'Bending moment' '' code 'F-L' = 0\n"
       "float 'Flexural rigidity' '' code 'F-L^2' = 0"},
      {&tables.TblClay1, "18 'Clay' rows 2-2 top ''\n" + unitWeight +
                             "\n"
                             "float 'Cohesive' 'Strength,' code 'F/L2^2' = 0\n"
                             "float 'E50' '' code '' = 0\n"
                             "float 'k(py)' code 'F/L^3' = 0"},
      {&tables.TblSand1, "17 'Sand' rows 2-2 top ''\n" + unitWeight +
                             "\n"
                             "float 'Friction' 'Angle, deg.' code '' = 0\n"
                             "float 'k(py)' code 'F/L^3' = 0"},
      {&tables.TblSilt1,
       "29 'Silt' rows 2-2 top ''\n"
       "float 'Total Unit ' 'Weight,' code 'F/L2^3' = 0\n"
       "float 'Friction' 'Angle, deg.' code '' = 0\n"
       "float 'Cohesive' 'Strength,' code 'F/L2^2' = 0\n"
       "float 'E50' '' code '' = 0\n"
       "float 'K(py)' code 'F/L^3' = 0"},
      {&tables.TblRock1, "30 'Strong Rock' rows 2-2 top ''\n" + unitWeight + "\n" + compressive},
      {&tables.TblRock2,
       "31 'Weak Rock' rows 2-2 top ''\n"
       "comments '* krm is a strain constant that seve to establish the overall stiffness of the "
       "curves'\n" +
           unitWeight + "\n" + compressive +
           "\n"
           "float 'krm *' code '' = 0\n"
           "float 'Elastic' 'Modulus,' code 'F/L^2' = 0\n"
           "float 'RQD' '%' code '' = 0"},
      {&tables.SoilLayers,
       "2 'Specify Deflection & Slope Restrains' rows 1-10 button top 'Layer'\n"
       "enum 'Case" +
           Blanks(41) +
           "' items 'Specify Deflection' 'Specify Slope' ''\n"
           "int 'Nodal No.' = 0 in 0..2147483600\n"
           "float 'Deflection' code 'L' = 0\n"
           "float 'Slope' code '' = 0"},
      {&tables.SoilWeight,
       "3 'Soil Weight' rows 2-20 button top 'Point'\n"
       "float 'Depth' code 'L2' = 0\n"
       "float 'Unit Weight' code 'F/L2^3' = 0"},
      {&tables.TipRes,
       "124 'User-Specified Earth Pressure' rows 2-15 button top 'Point'\n"
       "float 'Depth' code 'L2' = 0\n"
       "float 'tip load' code 'F/L' = 0"},
      {&tables.PYOutpt,
       "25 'Printing Depths' rows 1-10 button top 'Curve No'\n"
       "float 'Depth' code 'L2' = 0"},
      {&tables.AxLoads,
       "26 'Soil Layer Data' rows 1-10 button top 'Number'\n"
       "enum 'Soil Type' items 'Soft clay' 'Stiff clay w/ free water' 'Stiff clay w/o free water' 'Sand' 'Silt' "
       "'Rock'\n"
       "float 'Layer' 'Thick.,' code 'L2' = 0\n"
       "float 'Total Unit' 'Wt,' code 'F/L2^3' = 0\n"
       "float 'Cohesion,' ' ' code 'F/L2^2' = 0\n"
       "float 'Friction' 'Angle (deg.)' code '' = 0\n"
       "float 'E50' code '' = 0\n"
       "float 'K,' '' code 'F/L^3' = 0"},
      {&tables.LongSoilOld,
       "105 'Soil Layers (Long-Term)' rows 1-10 top ''\n"
       "int 'Soil type' = 0 in 0..2147483647\n"
       "float 'Layer' 'thick.,' code 'L2' = 0\n"
       "float 'Total Unit' 'Wt,' code 'F/L2^3' = 0\n"
       "float 'Cohesion,' '' code 'F/L2^2' = 0\n"
       "float 'Friction' 'Angle (deg.)' code '' = 0\n"
       "float 'E50' code '' = 0\n"
       "float 'K,' '' code 'F/L^3' = 0"},
  };
  // The counts are compared first so that indexing All() in the loop cannot run past its end.
  ASSERT_EQ(tables.All().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const auto& [table, description] = expected[i];
    // Compares addresses, so each component position must hold that very table, not just one
    // described alike.
    EXPECT_EQ(tables.All()[i], table) << "component " << i;
    EXPECT_EQ(Describe(*table), description);
  }
}

// What every table shares, whatever its columns.
TEST_F(ProjectTablesTest, EveryTableGroupsRowsSinglyAndShowsEveryColumnUngrouped) {
  // Fixes the count at 25, so adding or removing a table must update this and the list in the test
  // above.
  ASSERT_EQ(tables.All().size(), 25u);
  // These settings are not part of Describe, so they are checked here for all tables at once.
  for (const TGridTable* table : tables.All()) {
    SCOPED_TRACE(table->Caption());
    EXPECT_EQ(table->RowGroup(), 1);
    for (int c = 0; c < table->ColumnCount(); ++c) {
      const TColumn& column = table->Columns(c);
      EXPECT_TRUE(column.Visible) << "column " << c;
      EXPECT_FALSE(column.Grouped) << "column " << c;
      // TopDepth is read only on float columns, hence the cast; other kinds are not checked for
      // it.
      if (const auto* f = dynamic_cast<const TFloatColumn*>(&column)) {
        EXPECT_FALSE(f->TopDepth) << "column " << c;
      }
    }
  }
}

TEST_F(ProjectTablesTest, EveryDefinitionRoundTripsThroughTheColumnStream) {
  // Each table's columns are written, read into an empty table and written again; equal bytes show
  // that reading restores everything writing stores.
  for (const TGridTable* table : tables.All()) {
    SCOPED_TRACE(table->Caption());
    const std::string bytes = ColumnBytes(*table);
    TGridTable copy;
    TStreamReader reader(bytes);
    copy.ReadColumns(reader);
    // The reader must be at its end, so the read left none of the written bytes behind.
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(ColumnBytes(copy), bytes);
    // Column counts are asserted equal before the loop indexes both tables by the same column.
    ASSERT_EQ(copy.ColumnCount(), table->ColumnCount());
    for (int c = 0; c < copy.ColumnCount(); ++c) {
      // Compares class descriptors by address, so each column is rebuilt as the same class, not
      // only with the same bytes.
      EXPECT_EQ(&copy.Columns(c).ClassType(), &table->Columns(c).ClassType());
      EXPECT_EQ(copy.Columns(c).Captions(), table->Columns(c).Captions());
    }
  }
}

// These pin the blanks exactly; NewSoil's 'Soil ' and LongSoil's 'Soil' differ by one trailing
// space.
TEST_F(ProjectTablesTest, TrailingBlanksOfCaptionsAndItemsAreKept) {
  EXPECT_EQ(tables.PileSect.Columns(2).Captions()[0], "Constant or Interpolate?" + std::string(34, ' '));
  EXPECT_EQ(tables.SoilLayer.Columns(0).Captions()[0], "Case" + std::string(43, ' '));
  EXPECT_EQ(tables.SoilStrength.Columns(0).Captions()[0], "Constant or Interpolate?" + std::string(38, ' '));
  EXPECT_EQ(dynamic_cast<TEnumColumn&>(tables.SoilStrength.Columns(0)).Items()[0],
            "Use Constant Values for all Nodes on this Line  ");
  EXPECT_EQ(tables.SoilLayers.Columns(0).Captions()[0], "Case" + std::string(41, ' '));
  // The third SoilLayers item is empty and still counts.
  EXPECT_EQ(dynamic_cast<TEnumColumn&>(tables.SoilLayers.Columns(0)).Items().size(), 3u);
  EXPECT_EQ(tables.NewSoil.Columns(0).Captions()[0], "Soil ");
  EXPECT_EQ(tables.LongSoil.Columns(0).Captions()[0], "Soil");
}

TEST_F(ProjectTablesTest, NewProjectRowsHoldTheColumnDefaults) {
  // The tables checked here start with as many rows as their minimum, each cell holding its
  // column's default; Cells takes the column first, then the row.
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
  // The parameters cell of the first soil row holds a Clay table, the first template of the soil
  // column, with the 2 rows its limits of 2-2 fix.
  TGridTable* soil = tables.NewSoil.Cells(2, 0).AsTable();
  ASSERT_NE(soil, nullptr);
  EXPECT_EQ(soil->Caption(), "Clay");
  EXPECT_EQ(soil->ColumnCount(), 4);
  ASSERT_EQ(soil->RowCount(), 2);
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 4; ++col) EXPECT_EQ(soil->Cells(col, row).AsFloat(), 0.0L);

  ASSERT_EQ(tables.PYCurves.RowCount(), 1);
  // Curve Sets cells hold an External p-y Curve, template 21, starting with the 2 rows its minimum
  // asks for.
  TGridTable* curve = tables.PYCurves.Cells(1, 0).AsTable();
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(curve->Caption(), "External p-y Curve");
  EXPECT_EQ(curve->RowCount(), 2);
  // The third MEICurves column, the one without captions, holds template 27, the moment and EI
  // table.
  ASSERT_NE(tables.MEICurves.Cells(2, 0).AsTable(), nullptr);
  EXPECT_EQ(tables.MEICurves.Cells(2, 0).AsTable()->Caption(), "Moment and EI data");
}

TEST_F(ProjectTablesTest, SoilTypeChoosesTheParameterTable) {
  struct Case {
    int type;
    const char* caption;
    int columns;
  };
  // With the soil column's templates 18 18 18 17 29 30 31, each type picks the entry at type minus
  // one: 4 gives 17, Sand, and 7 gives 31, Weak Rock. Type 1 comes last to show the cell goes back
  // to Clay after holding another table.
  for (const Case& c : {Case{2, "Clay", 4}, Case{4, "Sand", 3}, Case{5, "Silt", 5}, Case{6, "Strong Rock", 2},
                        Case{7, "Weak Rock", 5}, Case{1, "Clay", 4}}) {
    // Setting the type cell replaces the table in the parameters cell of the same row, which is
    // read back fresh for each case.
    tables.NewSoil.Cells(0, 0).SetInteger(c.type);
    TGridTable* parameters = tables.NewSoil.Cells(2, 0).AsTable();
    ASSERT_NE(parameters, nullptr);
    EXPECT_EQ(parameters->Caption(), c.caption);
    EXPECT_EQ(parameters->ColumnCount(), c.columns);
    // Every parameter table has row limits 2-2, so each new one has exactly 2 rows.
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
  // Clay is taken from the first soil row of the new project, which holds a Clay table; Sand, Silt
  // and the rocks are checked on their template tables.
  TGridTable& clay = *tables.NewSoil.Cells(SoilCol::Parameters, 0).AsTable();
  // Some indices serve two tables: DistLoadCol on LongDist and SoilCol on both soil layer tables,
  // which lay their columns out alike.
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
    // Guards the column lookup, so a bad index stops the test instead of reading outside the
    // table.
    ASSERT_LT(c.column, c.table.ColumnCount());
    // rfind from position 0 returns 0 only when the caption starts with the given text, so
    // trailing blanks, units and further words don't matter: 'Constant or Interpolate?' matches
    // its blank-padded caption.
    EXPECT_EQ(c.table.Columns(c.column).Captions().front().rfind(c.caption, 0), 0u)
        << c.table.Columns(c.column).Captions().front();
  }
}

TEST_F(ProjectTablesTest, SurchargeHeadersInSI) {
  // Units 2 gives SI: GetCaption adds the units of the column's code in parentheses and two
  // blanks, so code L1 shows as mm, while the code SEE NOTES is shown as it is.
  ProgramData->SetUnits(2);
  EXPECT_EQ(tables.SurchargeTable.Columns(2).GetCaption(0), "Distance, X (mm)  ");
  EXPECT_EQ(tables.SurchargeTable.Columns(1).GetCaption(0), "Load Magbnitude (SEE NOTES)  ");
  // Units 1 gives inches for the same L1 column.
  ProgramData->SetUnits(1);
  EXPECT_EQ(tables.SurchargeTable.Columns(2).GetCaption(0), "Distance, X (in)  ");
}

}  // namespace

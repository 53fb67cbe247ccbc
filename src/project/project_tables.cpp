/*
 * Builds every project grid table from its catalog definition and keeps them for the program's
 * lifetime in one TProjectTables object. The object owns the tables through unique pointers, keeps
 * a plain pointer list in catalog order, and binds each named reference by finding that name's
 * catalog index. owned_ and all_ are declared before the references, so they are filled before any
 * reference is bound. Once every table is bound, the constructor gives the surcharge magnitude
 * column a units code that it works out for each row. ProjectTables() builds the single instance
 * on its first call.
 */
#include "project/project_tables.h"

#include <string_view>

#include "gridtable/column_builder.h"
#include "gridtable/column_types.h"
#include "gridtable/grid_table.h"
#include "platform/errors.h"
#include "project/project_columns.h"
#include "project/project_table_catalog.h"

namespace {

// Passes on only the fields that belong to the column's kind, so the fields of other kinds are
// ignored.
void AppendColumn(TGridTable& table, const TColumnDefinition& c) {
  switch (c.Kind) {
    case TColumnDefinitionKind::Enum: AppendEnumColumn(table, c.Captions, c.Items); break;
    case TColumnDefinitionKind::Integer:
      AppendIntColumn(table, c.Captions, c.IntDefault, c.MinValue, c.MaxValue);
      break;
    case TColumnDefinitionKind::Float: AppendFloatColumn(table, c.Captions, c.UnitsCode, c.FloatDefault); break;
    case TColumnDefinitionKind::Table: AppendTableColumn(table, c.Captions, c.Templates); break;
  }
}

// Applies the definition's settings and then appends its columns in the order the catalog lists
// them.
std::unique_ptr<TGridTable> BuildTable(const TTableDefinition& d) {
  auto table = std::make_unique<TGridTable>();
  table->SetIdentifier(d.Identifier);
  table->SetCaption(d.Caption);
  table->SetMinRows(d.MinRows);
  table->SetMaxRows(d.MaxRows);
  table->SetHardwiredButton(d.HardwiredButton);
  table->SetTopLeft(d.TopLeft);
  table->SetComments(d.Comments);
  for (const auto& column : d.Columns) AppendColumn(*table, column);
  return table;
}

std::vector<std::unique_ptr<TGridTable>> BuildAll() {
  std::vector<std::unique_ptr<TGridTable>> tables;
  for (const auto& definition : ProjectTableCatalog()) tables.push_back(BuildTable(definition));
  return tables;
}

std::vector<TGridTable*> Pointers(const std::vector<std::unique_ptr<TGridTable>>& owned) {
  std::vector<TGridTable*> all;
  for (const auto& table : owned) all.push_back(table.get());
  return all;
}

// Works only because BuildAll builds owned_ from the same catalog in the same order, so owned_[i]
// is the table for catalog[i]. A name that is not in the catalog raises EAssertionFailed.
TGridTable& Named(const std::vector<std::unique_ptr<TGridTable>>& owned, std::string_view name) {
  const auto& catalog = ProjectTableCatalog();
  for (std::size_t i = 0; i < catalog.size(); ++i)
    if (catalog[i].Name == name) return *owned[i];
  throw EAssertionFailed("No project table " + std::string(name));
}

// A surcharge magnitude by its load type, as the table's note gives it:
// a point load is a force, a line load a force per length and a strip load
// a force per area. Any other type is left as it is.
std::string SurchargeMagnitudeCode(int loadType) {
  // For example, load type 2 gives "F/L", while 0 or 4 gives an empty code.
  switch (loadType) {
    case 1: return "F";
    case 2: return "F/L";
    case 3: return "F/L^2";
    default: return {};
  }
}

}  // namespace

TProjectTables::TProjectTables()
    : owned_(BuildAll()),
      all_(Pointers(owned_)),
      PileSect(Named(owned_, "PileSect")),
      SoilLayer(Named(owned_, "SoilLayer")),
      SoilStrength(Named(owned_, "SoilStrength")),
      PYMod(Named(owned_, "PYMod")),
      PYCurves(Named(owned_, "PYCurves")),
      DistLoad(Named(owned_, "DistLoad")),
      BoundCond(Named(owned_, "BoundCond")),
      LongDist(Named(owned_, "LongDist")),
      NewSoil(Named(owned_, "NewSoil")),
      LongSoil(Named(owned_, "LongSoil")),
      SurchargeTable(Named(owned_, "SurchargeTable")),
      MEICurves(Named(owned_, "MEICurves")),
      PYCurve(Named(owned_, "PYCurve")),
      Rows(Named(owned_, "Rows")),
      TblClay1(Named(owned_, "TblClay1")),
      TblSand1(Named(owned_, "TblSand1")),
      TblSilt1(Named(owned_, "TblSilt1")),
      TblRock1(Named(owned_, "TblRock1")),
      TblRock2(Named(owned_, "TblRock2")),
      SoilLayers(Named(owned_, "SoilLayers")),
      SoilWeight(Named(owned_, "SoilWeight")),
      TipRes(Named(owned_, "TipRes")),
      PYOutpt(Named(owned_, "PYOutpt")),
      AxLoads(Named(owned_, "AxLoads")),
      LongSoilOld(Named(owned_, "LongSoilOld")) {
  // The lambda reads the load type when it is called, so changing a row's type changes that row's
  // magnitude units. The dynamic_cast raises std::bad_cast if the magnitude column is not a
  // TFloatColumn.
  const TColumn& loadType = SurchargeTable.Columns(SurchargeCol::LoadType);
  dynamic_cast<TFloatColumn&>(SurchargeTable.Columns(SurchargeCol::Magnitude)).RowUnitsCode = [&loadType](int row) {
    return SurchargeMagnitudeCode(loadType.GetInteger(row));
  };
}

TProjectTables::~TProjectTables() = default;

// A function-local static is built on the first call, and that initialization is thread-safe.
TProjectTables& ProjectTables() {
  static TProjectTables tables;
  return tables;
}

#pragma once
// The 25 grid tables of a project, built in code with their identifiers,
// captions, limits, columns and templates. They belong to the main window
// in spirit; here one object owns them so the plain project code reaches
// them without a window. Table columns find their templates by identifier.

#include <memory>
#include <vector>

class TGridTable;

class TProjectTables {
 public:
  TProjectTables();
  ~TProjectTables();
  TProjectTables(const TProjectTables&) = delete;
  TProjectTables& operator=(const TProjectTables&) = delete;

  // Every table in component order, templates and unused tables included:
  // the order in which new projects reset them and unit switches reach them.
  const std::vector<TGridTable*>& All() const { return all_; }

 private:
  std::vector<std::unique_ptr<TGridTable>> owned_;
  std::vector<TGridTable*> all_;

 public:
  // Tables the user edits.
  TGridTable& PileSect;
  TGridTable& SoilLayer;
  TGridTable& SoilStrength;
  TGridTable& PYMod;
  TGridTable& PYCurves;
  TGridTable& DistLoad;
  TGridTable& BoundCond;
  TGridTable& LongDist;
  TGridTable& NewSoil;
  TGridTable& LongSoil;
  TGridTable& SurchargeTable;
  TGridTable& MEICurves;
  // Templates of the per-row sub-tables.
  TGridTable& PYCurve;
  TGridTable& Rows;
  TGridTable& TblClay1;
  TGridTable& TblSand1;
  TGridTable& TblSilt1;
  TGridTable& TblRock1;
  TGridTable& TblRock2;
  // Tables no command opens and no file holds; kept because new projects
  // and unit switches still go over them.
  TGridTable& SoilLayers;
  TGridTable& SoilWeight;
  TGridTable& TipRes;
  TGridTable& PYOutpt;
  TGridTable& AxLoads;
  TGridTable& LongSoilOld;
};

// The project's tables, built on first use; they live until the process ends.
TProjectTables& ProjectTables();

/*
 * Builds the definitions of the project tables and their sub-tables: each entry names a table,
 * gives its caption and notes, and lists its columns, made by four small builders, one per column
 * kind. Soil type names, long-term names and template identifiers come from SoilTypes() in one
 * pass, so the two soil type enums and the parameter templates share one order. The list is built
 * on the first call to ProjectTableCatalog and that same vector is returned on every call.
 */
#include "project/project_table_catalog.h"

#include "project/soil_types.h"

namespace {

using Lines = std::vector<std::string>;

// The items are set after the aggregate, so an enum column keeps zero integer bounds, no unit code
// and a zero float default.
TColumnDefinition Enum(Lines captions, Lines items) {
  TColumnDefinition c{TColumnDefinitionKind::Enum, std::move(captions), {}, 0, 0, 0, {}, 0.0L, {}};
  c.Items = std::move(items);
  return c;
}

// Takes the default value and then the lower and upper bounds; it has no unit code and no items.
TColumnDefinition Int(Lines captions, int defaultValue, int minValue, int maxValue) {
  return {TColumnDefinitionKind::Integer, std::move(captions), {}, defaultValue, minValue, maxValue, {}, 0.0L, {}};
}

// The code string is stored as given; the default is 0 unless a column gives one, as the p- and
// y-multiplier columns of PYMod give 1.
TColumnDefinition Float(Lines captions, std::string code, long double defaultValue = 0.0L) {
  return {TColumnDefinitionKind::Float, std::move(captions), {}, 0, 0, 0, std::move(code), defaultValue, {}};
}

// Holds only captions and the list of template numbers; PYCurves lists 21 and MEICurves 27, the
// numbers that the PYCurve and Rows entries carry.
TColumnDefinition Table(Lines captions, std::vector<int> templates) {
  return {TColumnDefinitionKind::Table, std::move(captions), {}, 0, 0, 0, {}, 0.0L, std::move(templates)};
}

// Pads a caption: "Case" + Blanks(43) is "Case" followed by 43 spaces.
std::string Blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

// Written as -2147483647 - 1 so that it stays an int: 2147483648 does not fit an int, so
// -2147483648 would negate a wider type.
constexpr int kIntMin = -2147483647 - 1;
constexpr int kIntMax = 2147483647;
// Upper bound of some node columns (the first node of PileSect and BoundCond, the node of
// SoilLayer and SoilLayers); the other node columns use kIntMax.
constexpr int kNodeMax = 2147483600;

// Added at the end of the notes of PileSect, SoilStrength and BoundCond; the notes mark their line
// breaks with CR.
const std::string kInterpolateComment =
    "Linear interpolation (when selected) is performed from START node of previous line to END node of the "
    "following line.";

std::vector<TTableDefinition> Build() {
  Lines soilTypes;
  Lines longSoilTypes;
  std::vector<int> soilTemplates;
  // One pass, so index i of each list belongs to the same soil type.
  for (const TSoilType& type : SoilTypes()) {
    soilTypes.push_back(type.Name);
    longSoilTypes.push_back(type.LongTermName);
    soilTemplates.push_back(type.TemplateIdentifier);
  }
  // Each soil table that lists one of these gets its own copy; Silt spells out its unit weight
  // column with its own caption.
  const TColumnDefinition unitWeight = Float({"Total Unit", "Weight,"}, "F/L2^3");
  const TColumnDefinition frictionAngle = Float({"Friction", "Angle, deg."}, "");
  const TColumnDefinition cohesion = Float({"Cohesive", "Strength,"}, "F/L2^2");
  const TColumnDefinition compressive = Float({"Uniaxial Compressive", "Strength,"}, "F/L^2");

  // clang-format off
  return {
      {"PileSect", 15, "Wall Stiffness", 1, 10, true, "Section",
       "The nodal number at the top of the wall is set to be 0.\rValues of Flexural Stiffness (EI) must be "
       "specified for all nodes of the wall.\r" + kInterpolateComment,
       {Int({"From Node No. (Start)"}, 0, 0, kNodeMax), Int({"To Node No. (End)"}, 1, 0, kIntMax),
        Enum({"Constant or Interpolate?" + Blanks(34)},
             {"Use Constant Value for all Nodes on this Line", "Linear Interpolate to End Node of Next Line"}),
        Float({"Flexural Stiffness (EI)"}, "F-L^2")}},
      {"SoilLayer", 0, "Specify Deflection and Slope on Wall", 1, 10, true, "Layer", "",
       {Enum({"Case" + Blanks(43)}, {"Specify Deflection", "Specify Slope"}), Int({"Nodal No."}, 0, 0, kNodeMax),
        Float({"Deflection"}, "L"), Float({"Slope"}, "")}},
      {"SoilStrength", 4, "Lateral Spring and Rotation Spring", 1, 20, true, "Point",
       "The spring stiffnesses are applied at nodal points only (including the specified START and END nodes).\r" +
           kInterpolateComment,
       {Enum({"Constant or Interpolate?" + Blanks(38)},
             {"Use Constant Values for all Nodes on this Line  ", "Linear Interpolate to End Node of Next Line"}),
        Int({"From Node No.", "     (Start)"}, 0, 0, kIntMax), Int({"To Node No.", "   (End)"}, 0, kIntMin, kIntMax),
        Float({"Lateral Spring", "Stiffness"}, "F/L"), Float({"Rotational Spr.", "Stiff."}, "F-L/RAD.")}},
      {"PYMod", 16, "p-y Modification Factors", 2, 30, true, "", "",
       {Float({"Depth"}, "L2"), Float({"p-Multiplier"}, "", 1.0L), Float({"y-Multiplier"}, "", 1.0L)}},
      {"PYCurves", 20, "Sets of Ext. p-y Curves", 1, 30, true, "", "",
       {Int({"Nodal # "}, 0, kIntMin, kIntMax), Table({"Curve Sets"}, {21}), Float({"Multiplier for", "p-value"}, ""),
        Float({"Multiplier for", "y-value"}, "")}},
      {"DistLoad", 22, "Distributed Loads", 2, 100, true, "", "",
       {Float({"Depth measured from the top of the wall,"}, "L2"),
        Float({"Lateral distributed line load, "}, "F/L2")}},
      {"BoundCond", 123, "Concentrated Loads on Wall", 1, 20, true, "",
       "The concentrated loads are applied at nodal points only (including the specified START and END nodes).\r" +
           kInterpolateComment,
       {Enum({"Constant or Interpolate?" + Blanks(34)},
             {"Use Constant Values for all Nodes on this Line", "Linear Interpolate to End Node of Next Line"}),
        Int({"From Node No.", "(Start)"}, 0, 0, kNodeMax), Int({"To Node No.", "(End)"}, 1, 0, kIntMax),
        Float({"Lateral Load"}, "F"), Float({"Moment"}, "F-L"), Float({"Axial Load"}, "F")}},
      {"LongDist", 104, "Distributed Load (Long-Term)", 1, 0, false, "", "",
       {Float({"Depth measured from the top of the wall,"}, "L2"),
        Float({"Lateral distributed line load,"}, "F/L2")}},
      {"NewSoil", 19, "Soil Layers", 1, 10, false, "", "",
       {Enum({"Soil ", "Type"}, soilTypes), Float({"Depth at Bottom", "of the Layer,"}, "L2"),
        Table({"Edit Soil", "Parameters"}, soilTemplates)}},
      {"LongSoil", 44, "Soil Layers (Long-Term)", 1, 10, false, "", "",
       {Enum({"Soil", "Type"}, longSoilTypes), Float({"Depth at Bottom", "of the Layer,"}, "L2"),
        Table({"Edit Soil", "Parameters"}, soilTemplates)}},
      {"SurchargeTable", 23, "Surcharge Loads", 1, 20, false, "",
       "The unit for point load is lbs or kN \rThe unit for line load is lbs/in. or kN/m \rThe unit for strip "
       "load is lbs/in^2 or kN/m^2 ",
       {Enum({"Load Types"}, {"Point Load", "Line Load", "Strip Load"}), Float({"Load Magbnitude"}, "SEE NOTES"),
        Float({"Distance, X"}, "L1"), Float({"Width of Strip Load, W"}, "L1")}},
      {"MEICurves", 24, "Nonlinear Moment vs EI Curves", 1, 20, false, "Section", "",
       {Int({"From Node No.", "(Start)"}, 0, 0, kIntMax), Int({"To Node No.", "(End)"}, 0, 0, kIntMax),
        Table({}, {27})}},

      {"PYCurve", 21, "External p-y Curve", 2, 17, true, "Point",
       "Lateral movement (y) should start from negative deflection and\r gradually increases to positive "
       "deflection for the range of the response.\rPositive soil resistance (p) should correspond to the "
       "negative soil movement (y)\rand negative soil resistance (p) should correspond to the positive soil "
       "movement (y).",
       {Float({"Deflection (use negative value for the deflection moving ",
               "to the left and positive for the right side ), "},
              "L"),
        Float({"Soil Resistance"}, "F/L")}},
      {"Rows", 27, "Moment and EI data", 1, 100, true, "Point", "",
       {Float({"Bending moment", ""}, "F-L"), Float({"Flexural rigidity", ""}, "F-L^2")}},
      {"TblClay1", 18, "Clay", 2, 2, false, "", "",
       {unitWeight, cohesion, Float({"E50", ""}, ""), Float({"k(py)"}, "F/L^3")}},
      {"TblSand1", 17, "Sand", 2, 2, false, "", "", {unitWeight, frictionAngle, Float({"k(py)"}, "F/L^3")}},
      {"TblSilt1", 29, "Silt", 2, 2, false, "", "",
       {Float({"Total Unit ", "Weight,"}, "F/L2^3"), frictionAngle, cohesion, Float({"E50", ""}, ""),
        Float({"K(py)"}, "F/L^3")}},
      {"TblRock1", 30, "Strong Rock", 2, 2, false, "", "", {unitWeight, compressive}},
      {"TblRock2", 31, "Weak Rock", 2, 2, false, "",
       "* krm is a strain constant that seve to establish the overall stiffness of the curves",
       {unitWeight, compressive, Float({"krm *"}, ""), Float({"Elastic", "Modulus,"}, "F/L^2"),
        Float({"RQD", "%"}, "")}},

      {"SoilLayers", 2, "Specify Deflection & Slope Restrains", 1, 10, true, "Layer", "",
       {Enum({"Case" + Blanks(41)}, {"Specify Deflection", "Specify Slope", ""}), Int({"Nodal No."}, 0, 0, kNodeMax),
        Float({"Deflection"}, "L"), Float({"Slope"}, "")}},
      {"SoilWeight", 3, "Soil Weight", 2, 20, true, "Point", "",
       {Float({"Depth"}, "L2"), Float({"Unit Weight"}, "F/L2^3")}},
      {"TipRes", 124, "User-Specified Earth Pressure", 2, 15, true, "Point", "",
       {Float({"Depth"}, "L2"), Float({"tip load"}, "F/L")}},
      {"PYOutpt", 25, "Printing Depths", 1, 10, true, "Curve No", "", {Float({"Depth"}, "L2")}},
      {"AxLoads", 26, "Soil Layer Data", 1, 10, true, "Number", "",
       {Enum({"Soil Type"},
             {"Soft clay", "Stiff clay w/ free water", "Stiff clay w/o free water", "Sand", "Silt", "Rock"}),
        Float({"Layer", "Thick.,"}, "L2"), Float({"Total Unit", "Wt,"}, "F/L2^3"),
        Float({"Cohesion,", " "}, "F/L2^2"), Float({"Friction", "Angle (deg.)"}, ""), Float({"E50"}, ""),
        Float({"K,", ""}, "F/L^3")}},
      {"LongSoilOld", 105, "Soil Layers (Long-Term)", 1, 10, false, "", "",
       {Int({"Soil type"}, 0, 0, kIntMax), Float({"Layer", "thick.,"}, "L2"), Float({"Total Unit", "Wt,"}, "F/L2^3"),
        Float({"Cohesion,", ""}, "F/L2^2"), Float({"Friction", "Angle (deg.)"}, ""), Float({"E50"}, ""),
        Float({"K,", ""}, "F/L^3")}},
  };
  // clang-format on
}

}  // namespace

// A function-local static, so the list is built once, on first use, and C++ makes that first
// initialization safe when threads race to it; the reference stays valid for the program's life.
const std::vector<TTableDefinition>& ProjectTableCatalog() {
  static const std::vector<TTableDefinition> catalog = Build();
  return catalog;
}

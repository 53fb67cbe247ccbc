/*
 * Builds the unit catalogue: categories own their units, and the catalogue owns the categories,
 * both through TObjectList. AddUnit rejects a duplicate symbol and makes the first unit the base.
 * SetBase divides every factor by the new base's factor, so the factors always count the current
 * base unit. Fill adds six categories from row tables, rebases each by symbol and sets its marks.
 * UnitCatalogue builds the whole catalogue once, on its first call.
 */
#include "common/unit_catalogue.h"

#include <cmath>
#include <initializer_list>

#include "common/format_text.h"

void TCategory::AddUnit(const std::string& symbol, const std::string& name, long double factor) {
  for (int i = 0; i < units_.Count(); ++i)
    if (units_.GetItem(i)->Symbol == symbol)
      throw eNameError(symbol + " already exists. A unit's symbol must be unique.");
  units_.Add(new TUnit(symbol, name, factor));
  // Because of this, the first unit added always has its factor replaced by 1, whatever the row
  // gave.
  if (units_.Count() == 1) SetBase(0);
}

void TCategory::SetBase(int index) {
  if (index == -1) {
    baseIndex_ = -1;
    return;
  }
  // The factors are relative to the current base, so rebasing in steps still works: with mm = 1
  // and m = 1000, SetBase on m gives mm 0.001, km 1000 and m 1. SetBase(-1) leaves every factor as
  // it is.
  const long double base = units_.GetItem(index)->Factor;
  for (int i = 0; i < units_.Count(); ++i)
    if (i != index) units_.GetItem(i)->Factor /= base;
  units_.GetItem(index)->Factor = 1.0L;
  baseIndex_ = index;
}

void TCategory::DeleteUnit(int index) {
  units_.GetItem(index);  // a bad index fails before anything changes
  // Deleting the base clears it, and the remaining factors stay relative to the removed unit; a
  // base above the deleted unit moves down one.
  if (index == baseIndex_) SetBase(-1);
  if (baseIndex_ > index) --baseIndex_;
  const int last = units_.Count() - 1;
  for (int& mark : marks_)
    if (mark > index || (mark == index && index == last && units_.Count() > 1)) --mark;
  units_.Delete(index);
}

TCategory& TCategories::AddCategory(const std::string& name) {
  for (int i = 0; i < categories_.Count(); ++i)
    if (categories_.GetItem(i)->Name() == name) throw eNameError(name + " already exists.");
  TCategory* category = new TCategory(name);
  categories_.Add(category);
  return *category;
}

TCategory& TCategories::GetCategory(int index) const {
  // Checked here so the error message carries the category range rather than the list's own index
  // error.
  if (index < 0 || index >= categories_.Count())
    throw EListError(Format("%d Out of Range 0-%d", index, categories_.Count()));
  return *categories_.GetItem(index);
}

namespace {

struct UnitRow {
  const char* symbol;
  const char* name;
  long double factor;  // relative to the first unit of the category
};

// Factors as added; the base is then set by symbol. A leading placeholder
// keeps the first unit from being the base and is deleted afterwards.
void AddFilled(TCategories& catalogue, const char* name, std::initializer_list<UnitRow> rows, const char* baseSymbol,
               bool placeholder) {
  // base is the unit count just before the add, which is the row's index; a base symbol that no
  // row has leaves base at -1, and SetBase(-1) then only clears the base.
  TCategory& category = catalogue.AddCategory(name);
  int base = -1;
  for (const UnitRow& row : rows) {
    if (std::string(row.symbol) == baseSymbol) base = category.UnitCount();
    category.AddUnit(row.symbol, row.name, row.factor);
  }
  category.SetBase(base);
  category.SetMarks(base);
  // The placeholder took the forced factor of 1. Without it, a first real unit such as "ns" (1e-9)
  // or "rad" would have been set to 1. Deleting index 0 shifts the base and both marks down by
  // one.
  if (placeholder) category.DeleteUnit(0);
}

void Fill(TCategories& catalogue) {
  AddFilled(catalogue, "Length",
            {{"mm", "millimeters", 1},
             {"cm", "centimeters", 10},
             {"m", "meters", 1000},
             {"km", "kilometers", 1000000},
             {"in", "inches", 25.4L},
             {"ft", "feet", 304.8L},
             {"yd", "yards", 914.4L},
             {"f", "fathoms", 1828.8L},
             {"mi", "miles, statute", 1609344},
             {"nmi", "nautical miles, U.S.", 1852000},
             {"league", "leagues, statute", 4828032},
             {"au", "astronomical units", 149597890000000.0L}},
            "m", false);
  AddFilled(catalogue, "Time",
            {{"PH s", "seconds", 1},
             {"ns", "nanoseconds", 1e-9L},
             {"ms", "milliseconds", 0.001L},
             {"s", "seconds", 1},
             {"mn", "minutes", 60},
             {"hr", "hours", 3600},
             {"day", "days", 86400},
             {"wk", "weeks", 604800},
             {"mth", "months", 2629800},
             {"yr", "years", 31557600},
             {"dec", "decades", 315576000},
             {"cen", "centuries", 3155760000.0L},
             {"mnm", "millenia", 31557600000.0L},
             {"eon", "eons", 31557600000000000.0L}},
            "s", true);
  AddFilled(catalogue, "Force",
            {{"N", "newtons", 1},
             {"kN", "kilonewtons", 1000},
             {"amu", "atomic mass units", 1.6284334591E-26L},
             {"mg", "milligrams", 9.80665E-6L},
             {"g", "grams force", 0.00980665L},
             {"kg", "kilograms force", 9.80665L},
             {"tn", "metric tons", 9806.65L},
             {"oz", "ounces force", 0.278016703710423659L},
             {"lb", "pounds force", 4.44826725936677855L},
             {"kip", "kilopounds", 4448.26725936677855L},
             {"ton", "U.S. Tons force, short", 8896.5345187335571L}},
            "N", false);
  AddFilled(catalogue, "Temperature",
            {{"C", "Celsius", 1}, {"F", "Fahrenheit", 1}, {"K", "Kelvin", 1}, {"R", "Rankine", 1}}, "C", false);
  // After rebasing on "deg" (1/360), "rev" becomes 360, "quad" 90 and "rad" about 57.3.
  AddFilled(catalogue, "Angle",
            {{"PH rev", "place holder", 1},
             {"rad", "radians", 0.159154943091895336L},
             {"sec", "seconds", 1.0L / 1296000},
             {"min", "minutes", 1.0L / 21600},
             {"gr", "grades", 0.0025L},
             {"deg", "degrees", 1.0L / 360},
             {"quad", "quadrants", 0.25L},
             {"rev", "revolutions", 1}},
            "deg", true);
  // Rebased on "B" (8), "b" becomes 1/8 and "KB" becomes 1024.
  AddFilled(catalogue, "Computer Bits",
            {{"b", "bits", 1},
             {"Kb", "kilobits", 1024},
             {"Mb", "megabits", std::ldexp(1.0L, 20)},
             {"Gb", "gigabits", std::ldexp(1.0L, 30)},
             {"Tb", "terabits", std::ldexp(1.0L, 40)},
             {"B", "bytes", 8},
             {"KB", "kilobytes", 8 * std::ldexp(1.0L, 10)},
             {"MB", "megabytes", 8 * std::ldexp(1.0L, 20)},
             {"GB", "gigabytes", 8 * std::ldexp(1.0L, 30)},
             {"TB", "terabytes", 8 * std::ldexp(1.0L, 40)}},
            "B", false);
}

}  // namespace

TCategories& UnitCatalogue() {
  // The local subclass lets the function-local static be filled by its constructor, so the
  // catalogue is built once, on the first call.
  struct Filled : TCategories {
    Filled() { Fill(*this); }
  };
  static Filled catalogue;
  return catalogue;
}

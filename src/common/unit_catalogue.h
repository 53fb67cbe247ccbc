#pragma once
// A catalogue of measurement units in categories (length, time, force,
// temperature, angle, computer bits), each unit with a factor relative to
// its category's base unit. Built once at start-up; nothing else in the
// program reads it (field, table and graph unit names come from the units
// codes).

#include <string>

#include "common/object_list.h"
#include "platform/errors.h"

// A duplicate category name or unit symbol.
KORVEN_EXCEPTION(eNameError, Exception);

class TUnit {
 public:
  TUnit(std::string symbol, std::string name, long double factor)
      : Symbol(std::move(symbol)), Name(std::move(name)), Factor(factor) {}

  std::string Symbol;  // unique within its category
  std::string Name;
  long double Factor;  // base units in one of this unit
};

class TCategory {
 public:
  explicit TCategory(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  // The first unit added becomes the base.
  void AddUnit(const std::string& symbol, const std::string& name, long double factor);
  // Rescales every factor to the unit at index; -1 only clears the base.
  void SetBase(int index);
  // Removes the unit; the base and the two marks shift with it.
  void DeleteUnit(int index);
  TUnit* GetUnit(int index) const { return units_.GetItem(index); }
  int UnitCount() const { return units_.Count(); }
  int BaseIndex() const { return baseIndex_; }

  // Two further unit indexes, set to the base once the category is filled.
  int FirstMark() const { return marks_[0]; }
  int SecondMark() const { return marks_[1]; }
  void SetMarks(int index) { marks_[0] = marks_[1] = index; }

 private:
  std::string name_;
  TObjectList<TUnit> units_;
  int baseIndex_ = -1;
  int marks_[2] = {-1, -1};
};

class TCategories {
 public:
  TCategory& AddCategory(const std::string& name);
  TCategory& GetCategory(int index) const;
  int Count() const { return categories_.Count(); }

 private:
  TObjectList<TCategory> categories_;
};

// The program's catalogue, built on first use; the program asks for it at
// start-up.
TCategories& UnitCatalogue();

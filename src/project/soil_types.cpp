/*
 * Holds the fixed data of the seven soil types and maps each position of a parameter row to the
 * column of its parameter table. Each type's FileColumns comes from one of the arrays below.
 * Position 0 is always the unit weight, and kNone marks a position the type does not use. SoilType
 * turns the 1-based type number into an array index. SoilFileFactor uses CohesionValue to pick the
 * value that is scaled.
 */
#include "project/soil_types.h"

#include <string>

#include "platform/errors.h"
#include "project/project_columns.h"

namespace {

constexpr int kNone = kNoSoilColumn;
using TFileColumns = std::array<int, kSoilFileValues>;
// Clay has no friction angle at position 2 and no value at position 5, so both are kNone.
constexpr TFileColumns kClay{ClayCol::UnitWeight, ClayCol::Cohesion, kNone, ClayCol::E50, ClayCol::K, kNone};
constexpr TFileColumns kSand{SandCol::UnitWeight, kNone, SandCol::FrictionAngle, kNone, SandCol::K, kNone};
constexpr TFileColumns kSilt{SiltCol::UnitWeight, SiltCol::Cohesion, SiltCol::FrictionAngle,
                             SiltCol::E50,        SiltCol::K,        kNone};
constexpr TFileColumns kStrongRock{StrongRockCol::UnitWeight, StrongRockCol::Compressive, kNone, kNone, kNone, kNone};
constexpr TFileColumns kWeakRock{WeakRockCol::UnitWeight, WeakRockCol::Compressive, kNone,
                                 WeakRockCol::Krm,        WeakRockCol::Modulus,     WeakRockCol::RQD};

}  // namespace

const std::array<TSoilType, kSoilTypeCount>& SoilTypes() {
  // Clay and silt set CohesionValue to 1, the cohesion position. Rock has its compressive strength
  // at position 1 but sets kNone, so that value is never scaled by 144.
  static constexpr std::array<TSoilType, kSoilTypeCount> types{{
      {"Soft Clay", "Soft Clay", 18, kClay, 1, true, " CLAY ", 1, "Soft clay", TSoilStrengths::Clay},
      {"Stiff Clay with Fee Water", "Stiff Clay with Free water", 18, kClay, 1, true, " CLAY ", 1,
       "Stiff clay w/free water", TSoilStrengths::Clay},
      {"Stiff Clay w/o Free Water", "Stiff Clay w/o Free Water", 18, kClay, 1, true, " CLAY ", 1,
       "Stiff clay w/o free water", TSoilStrengths::Clay},
      {"Sand", "Sand", 17, kSand, kNone, true, " SAND ", 7, "Sand", TSoilStrengths::Sand},
      {"Silt (c-phi soil)", "Silt (c-phi soil)", 29, kSilt, 1, true, " SILT ", 8, "Silt", TSoilStrengths::Silt},
      {"Strong Rock", "Strong Rock", 30, kStrongRock, kNone, true, "STRONG ROCK", 9, "Rock", TSoilStrengths::Rock},
      // Weak rock came after the version 2.0 layout.
      {"Weak Rock", "Weak Rock", 31, kWeakRock, kNone, false, "WEAK ROCK", 10, "Weak Rock", TSoilStrengths::Rock},
  }};
  return types;
}

bool IsSoilType(int type) { return type >= 1 && type <= kSoilTypeCount; }

const TSoilType& SoilType(int type) {
  if (!IsSoilType(type)) throw EAssertionFailed("Soil type " + std::to_string(type) + " outside 1 to 7");
  // Type 1 is at index 0 and type 7 at index 6.
  return SoilTypes()[static_cast<std::size_t>(type - 1)];
}

// In a metric file every factor is 1. In an English clay file, value 0 gives 1728 and value 1
// gives 144. In an English sand file, value 1 gives 1 because its CohesionValue is kNone.
long double SoilFileFactor(const TSoilType& type, int value, bool english) {
  if (!english) return 1.0L;
  if (value == 0) return 1728.0L;
  if (value == type.CohesionValue) return 144.0L;
  return 1.0L;
}

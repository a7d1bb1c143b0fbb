#pragma once
// The stand-in has no OPSBANK database: every OPSBANK name is given one of a
// few built-in records of its kind, chosen by words of the name. Their
// parameter lines are those of the sample installation's plant, operation,
// residue and initial-condition records (metric units, as in record files).

#include <optional>
#include <string>
#include <string_view>

namespace webstub {

enum class PlantKind { Corn, Soybean, SmallGrain };
enum class OperationKind { PrimaryTillage, SecondaryTillage, Planter, Drill, Light };

PlantKind plantKindFor(std::string_view opsbankName);
double rowWidth(PlantKind kind);  // m
// The lines of a plant record after its comments.
std::string plantParameters(PlantKind kind);

// An OPSBANK yield in kg/m2 (the model's unit); nothing for a unit it cannot convert.
std::optional<double> yieldInKgPerM2(std::string_view cropName, double yield, std::string_view unit);
// An OPSBANK residue amount (lb/ac) in kg/m2.
double residueInKgPerM2(double poundsPerAcre);

OperationKind operationKindFor(std::string_view opsbankName, bool beginsGrowth);
// The depth (m) and tillage type (1 primary, 2 secondary) of the operation's Tillage event.
struct TillageValues {
    double depth;
    int type;
};
TillageValues tillageOf(OperationKind kind);
std::string operationParameters(OperationKind kind);

// A residue addition of the amount (kg/m2) of the plant's residue, without an implement.
std::string residueAdditionParameters(double kgPerM2, const std::string& plantKey);
// Annual-crop residue conditions after the plant.
std::string initialConditionParameters(const std::string& plantKey);

}  // namespace webstub

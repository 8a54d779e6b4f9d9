// The unit-conversion library (libMurvell.so): one export, bound by name.
//
// Units are identified by a unit category and a unit number: exactly the
// CTG_ID and ITEM_ID of the unit rows of table VenderItemMaster. Categories
// 1000 to 1017 are the eighteen physical quantities (1000 + the engine's
// quantity kind); a unit's ITEM_ID is its 0-based position in the
// quantity's unit list, which is also the unit number the engine's own
// converter takes, so the same number means the same unit everywhere
// (unit menus, "Index.ini", UseUnitItemID, the converter window).
// Category 1020 is a quantity without unit choice: any of its unit numbers
// (0 to 9999) converts a value to itself. The calculators' own quantities
// follow the same numbering: 1021 time, 1022 free-air (ANR) flow (the
// units of 1001 under the same numbers), 1023 free-air (ANR) volume, 1024
// cost per free-air volume (the currency is part of the unit's name only),
// 1025 sonic conductance, 1031 annual cost, 1032 electricity rate, 1070
// steam mass flow, 1071 flow coefficient Av.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// The argument record: a unit and four numbers in that unit. Callers use
// Value for the number they convert and the three companions for related
// numbers (default, minimum, maximum) converted in the same call.
struct TCommonUnitConvRec {
    int32_t Category;
    int32_t Unit;
    double CompanionA;
    double Value;
    double CompanionB;
    double CompanionC;
};
#pragma pack(pop)

static_assert(sizeof(TCommonUnitConvRec) == 40);
static_assert(offsetof(TCommonUnitConvRec, Category) == 0);
static_assert(offsetof(TCommonUnitConvRec, Unit) == 4);
static_assert(offsetof(TCommonUnitConvRec, CompanionA) == 8);
static_assert(offsetof(TCommonUnitConvRec, Value) == 16);
static_assert(offsetof(TCommonUnitConvRec, CompanionB) == 24);
static_assert(offsetof(TCommonUnitConvRec, CompanionC) == 32);
// The result is a one-byte Boolean, as the callers read it.
static_assert(sizeof(bool) == 1);

extern "C" {
// Converts the four numbers of *source from its unit into the unit of
// *destination (same category) and writes them into the destination's
// number fields; its Category and Unit are only read. Returns false, and
// leaves *destination untouched, for a null pointer, an unknown category or
// unit, two different categories, or a result that is not finite.
bool CommonUnitConversion(const TCommonUnitConvRec* source, TCommonUnitConvRec* destination) noexcept;

// Function type for callers that resolve the export at run time.
using CommonUnitConversionFn = bool (*)(const TCommonUnitConvRec*, TCommonUnitConvRec*) noexcept;
}

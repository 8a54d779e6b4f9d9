#pragma once
// Internal to the unit controller: conversion through libMurvell's
// argument records and the numbers as the controller shows them, free of
// widgets.
#include <QString>

namespace vrx::frame {

// Every number the program writes (a converted, restored or computed
// value in a field, a result, a limit in a message) shows the item's
// decimals and at least this many significant digits, so that no value
// reads as a rounded stand-in (0.0002 for 0.000245) and retyping what is
// shown gives the same answer to that precision.
constexpr int kShownSignificant = 4;

// Converts (a, value, b, c) of `category` from one unit into another
// through the library's two records; false leaves `out` alone.
bool Convert4(int category, int fromUnit, int toUnit, const double (&in)[4], double (&out)[4]);
bool ConvertOne(int category, int fromUnit, int toUnit, double companion, double value, double& result);
// One item value into another unit: equal units copy; a refused
// conversion leaves `target` as it was.
void ConvertCopyingEqual(int category, int fromUnit, int toUnit, double value, double& target);

// Decimals that show at least `significant` significant digits of the value,
// however small it is.
int DecimalsFor(double value, int decimals, int significant);
// Significant digits written in a number text ("0.0500" has 3, "40" has 2).
int SignificantDigits(const QString& text);
// Value rounded half away from zero to `decimals` places, as the display
// writes it and reads it back.
double RoundForDisplay(double value, int decimals);

}  // namespace vrx::frame

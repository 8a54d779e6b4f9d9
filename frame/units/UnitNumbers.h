#pragma once
// Internal to the unit controller: conversion through libMurvell's
// argument records and the numbers as the controller shows them, free of
// widgets.
#include <QString>

namespace vrx::frame {

// Limits and values in messages: the item's decimals, at least 4 significant digits.
constexpr int kMessageSignificant = 4;

// Converts (a, value, b, c) of `category` from one unit into another
// through the library's two records; false leaves `out` alone.
bool Convert4(int category, int fromUnit, int toUnit, const double (&in)[4], double (&out)[4]);
bool ConvertOne(int category, int fromUnit, int toUnit, double companion, double value, double& result);
// One item value into another unit: equal units copy; a refused
// conversion leaves `target` as it was.
void ConvertCopyingEqual(int category, int fromUnit, int toUnit, double value, double& target);

// Decimals that show at least `significant` significant digits of the value.
int DecimalsFor(double value, int decimals, int significant);
// Significant digits written in a number text ("0.0500" has 3, "40" has 2).
int SignificantDigits(const QString& text);
// Value rounded half away from zero to `decimals` places, as the display
// writes it and reads it back.
double RoundForDisplay(double value, int decimals);

}  // namespace vrx::frame

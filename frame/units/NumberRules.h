#pragma once
// How the program writes a number for a user to read and states the limits
// of an input, and how a typed value is held against those limits: the one
// rule of every field, grid, list, message and report. Free of widgets.
#include "FrameExport.h"
#include <QString>

namespace vrx::frame {

// Text of a value shown with `decimals` decimals, or more where needed for
// `significant` significant digits (rounded half away from zero, no
// trailing zeros; a value that rounds to 0 shows unrounded). Never in
// exponent notation: a user reads 0.000004913, not 4.913E-6.
VRX_FRAME_EXPORT QString DisplayText(double value, int decimals, int significant = 0);
// A value written with every digit it has, up to fifteen significant ones,
// never in exponent notation: a number the program puts into a field as
// it stands (a default, a value handed over by another window).
VRX_FRAME_EXPORT QString PlainNumberText(double value);
// An item's limits as a message states them, "(min ~ max)": the item's
// decimals and at least four significant digits, each limit rounded
// toward the inside of the range (473.15 as a maximum reads 473.1), so
// that the number the message states is accepted when typed.
VRX_FRAME_EXPORT QString LimitsText(double min, double max, int decimals);
// Whether a value lies within an item's limits in the unit shown, each
// limit taken as its text of fifteen significant digits reads: the noise
// of a conversion (989.9999999999999 kPa for 0.99 MPa) never refuses the
// limit a message states.
VRX_FRAME_EXPORT bool WithinLimits(double value, double min, double max);

}  // namespace vrx::frame

#pragma once
// Number text as the desktop platform writes and reads it: one decimal
// separator for the whole process (taken from the user's locale at first use,
// settable for tests and for files that record their own separator).
// Display rounding is half away from zero; the engine rounds half to even.
#include "os/OsExport.h"
#include <QString>
#include <stdexcept>

namespace vrx::os {

VRX_OS_EXPORT QChar DecimalSeparator();
VRX_OS_EXPORT void SetDecimalSeparator(QChar separator);

// General text with up to 15 significant digits: fixed notation while the
// value has at most 15 integer digits and is at least 0.00001 in magnitude,
// otherwise scientific ("1.5E-7", "1E20"). Non-finite values give "NAN",
// "INF" and "-INF".
VRX_OS_EXPORT QString FloatToStr(double value);

// General text with `precision` significant digits (1 to 15), rounded half
// away from zero: fixed notation while the value has at most `precision`
// integer digits and is at least 0.0001 in magnitude, otherwise scientific
// with no plus sign and at least `expDigits` exponent digits (0 to 4):
// precision 6 gives "1.23457E10", "1E-5", "123457"; expDigits 2 "1E-05".
VRX_OS_EXPORT QString FloatToStrGeneral(double value, int precision, int expDigits = 0);

// Formats with a picture of '0' and '#' digit places, one '.' for the decimal
// point, ',' for thousands grouping, "E+"/"E-" exponents, quoted literals and
// up to three ';'-separated sections (positive;negative;zero). Rounding is
// half away from zero on the value's 15-significant-digit decimal form, so a
// value written as 1.005 rounds to 1.01 at two places.
VRX_OS_EXPORT QString FormatFloat(const QString& format, double value);

// Decimal text in the current separator, optional sign and exponent, blanks
// around it allowed. Refuses "inf", "nan", hexadecimal, thousands separators
// and values beyond the double range.
VRX_OS_EXPORT bool TryStrToFloat(const QString& text, double& value);
VRX_OS_EXPORT bool TryStrToInt(const QString& text, int& value);

// The platform's conversion error, raised by the throwing conversions.
class VRX_OS_EXPORT ConvertError : public std::runtime_error {
public:
    explicit ConvertError(const QString& message);
    // `text` was no number (no whole number when `wholeNumber`).
    ConvertError(const QString& text, bool wholeNumber);
    // The message in English; the user reads it in the language of the
    // program (the frame words it from text() and wholeNumber()).
    QString message() const;
    QString text() const { return text_; }
    bool wholeNumber() const { return wholeNumber_; }

private:
    QString text_;
    bool wholeNumber_ = false;
};

// Throws ConvertError "'text' is not a valid floating point value".
VRX_OS_EXPORT double StrToFloat(const QString& text);
// Throws ConvertError "'text' is not a valid integer value".
VRX_OS_EXPORT int StrToInt(const QString& text);

}  // namespace vrx::os

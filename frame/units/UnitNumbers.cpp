// Conversion through libMurvell and the numbers as the unit controller shows them.
#include "UnitNumbers.h"

#include "UnitControl.h"
#include "os/NumberText.h"

#include <algorithm>
#include <cmath>

namespace vrx::frame {

namespace {

// The two argument records, allocated on first use and kept while the
// library is loaded, as every conversion of the library reuses them.
TCommonUnitConvRec& SourceRec() {
    static TCommonUnitConvRec* rec = new TCommonUnitConvRec{};
    return *rec;
}
TCommonUnitConvRec& DestinationRec() {
    static TCommonUnitConvRec* rec = new TCommonUnitConvRec{};
    return *rec;
}

}  // namespace

bool Convert4(int category, int fromUnit, int toUnit, const double (&in)[4], double (&out)[4]) {
    TCommonUnitConvRec& src = SourceRec();
    TCommonUnitConvRec& dst = DestinationRec();
    src = {category, fromUnit, in[0], in[1], in[2], in[3]};
    dst = {category, toUnit, 0.0, 0.0, 0.0, 0.0};
    if (!CommonConvert(src, dst))
        return false;
    out[0] = dst.CompanionA;
    out[1] = dst.Value;
    out[2] = dst.CompanionB;
    out[3] = dst.CompanionC;
    return true;
}

bool ConvertOne(int category, int fromUnit, int toUnit, double companion, double value, double& result) {
    const double in[4] = {companion, value, companion, companion};
    double out[4];
    if (!Convert4(category, fromUnit, toUnit, in, out))
        return false;
    result = out[1];
    return true;
}

void ConvertCopyingEqual(int category, int fromUnit, int toUnit, double value, double& target) {
    if (fromUnit == toUnit) {
        target = value;
        return;
    }
    double v = 0;
    if (ConvertOne(category, fromUnit, toUnit, 1.0, value, v))
        target = v;
}

int DecimalsFor(double value, int decimals, int significant) {
    if (significant <= 0 || value == 0 || !std::isfinite(value))
        return decimals;
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // Enough places for the first significant digits of any finite double
    // (the least is about 4.9E-324).
    return std::clamp(std::max(decimals, significant - 1 - magnitude), 0, 340);
}

int SignificantDigits(const QString& text) {
    int digits = 0;
    bool leading = true;
    for (QChar c : text) {
        if (c == u'e' || c == u'E')
            break;
        if (!c.isDigit())
            continue;
        if (leading && c == u'0')
            continue;
        leading = false;
        ++digits;
    }
    return digits;
}

double RoundForDisplay(double value, int decimals) {
    const int d = std::clamp(decimals, 0, 15);
    const QString format = d == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(d, u'0');
    double r = value;
    if (!os::TryStrToFloat(os::FormatFloat(format, value), r))
        return value;
    return r;
}

bool CommonConvert(const TCommonUnitConvRec& source, TCommonUnitConvRec& destination) {
    // Load-time bound export of libMurvell.so.
    return CommonUnitConversion(&source, &destination);
}

bool TUnitControl::ConvertValue(int category, int fromUnit, int toUnit, double value, double& result) {
    double v = 0;
    if (ConvertOne(category, fromUnit, toUnit, 0.0, value, v)) {
        result = v;
        return true;
    }
    result = 0;
    return false;
}

}  // namespace vrx::frame

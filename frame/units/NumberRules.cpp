// How the program writes numbers for a user and states and checks limits.
#include "NumberRules.h"

#include "UnitNumbers.h"
#include "os/NumberText.h"

#include <QRegularExpression>
#include <cmath>

namespace vrx::frame {

namespace {

// A picture of `places` optional decimals: trailing zeros are not written.
QString OptionalPlaces(int places) {
    return places <= 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(places, u'#');
}

bool IsZeroText(const QString& text) {
    double v = 0;
    return os::TryStrToFloat(text, v) && v == 0;
}

// The decimal text of a number moved by one in its last place, away from
// zero ("0.19" -> "0.20", "9.9" -> "10.0", "-1.2" -> "-1.3").
QString OneMoreInLastPlace(const QString& text) {
    QString t = text;
    int i = t.size() - 1;
    for (; i >= 0; --i) {
        const QChar c = t.at(i);
        if (!c.isDigit())
            continue;
        if (c != u'9') {
            t[i] = QChar(c.unicode() + 1);
            return t;
        }
        t[i] = u'0';
    }
    // Every digit was a 9: a new leading digit after the sign.
    const int first = t.startsWith(u'-') ? 1 : 0;
    t.insert(first, u'1');
    return t;
}

// The text of a limit at `places` decimals, rounded up (a minimum) or down
// (a maximum) from its fifteen-significant-digit decimal form.
QString RoundedInward(double bound, int places, bool up) {
    const QString full = PlainNumberText(bound);
    const QChar sep = os::DecimalSeparator();
    const qsizetype point = full.indexOf(sep);
    if (point < 0 || full.size() - point - 1 <= places)
        return full;
    const QString cut = full.mid(point + 1 + places);
    QString kept = places == 0 ? full.left(point) : full.left(point + 1 + places);
    const bool negative = full.startsWith(u'-');
    // Cutting digits moves toward zero: up for a negative value, down for a
    // positive one; the other way needs one more in the last place.
    if (cut.contains(QRegularExpression(QStringLiteral("[1-9]"))) && up != negative)
        kept = OneMoreInLastPlace(kept);
    // The kept digits, without trailing zeros, as every number is written.
    double v = 0;
    if (!os::TryStrToFloat(kept, v))
        return full;
    return os::FormatFloat(OptionalPlaces(places), v);
}

// A limit as its text of fifteen significant digits reads back.
double AsWritten(double limit) {
    double v = limit;
    if (!std::isfinite(limit) || !os::TryStrToFloat(os::FloatToStr(limit), v))
        return limit;
    return v;
}

}  // namespace

QString DisplayText(double value, int decimals, int significant) {
    if (!std::isfinite(value))
        return os::FloatToStr(value);
    const QString text = os::FormatFloat(OptionalPlaces(DecimalsFor(value, decimals, significant)), value);
    return value != 0 && IsZeroText(text) ? PlainNumberText(value) : text;
}

QString PlainNumberText(double value) {
    if (!std::isfinite(value))
        return os::FloatToStr(value);
    return os::FormatFloat(OptionalPlaces(DecimalsFor(value, 0, 15)), value);
}

QString LimitsText(double min, double max, int decimals) {
    int placesMin = DecimalsFor(min, decimals, kShownSignificant);
    int placesMax = DecimalsFor(max, decimals, kShownSignificant);
    QString low = RoundedInward(min, placesMin, true);
    QString high = RoundedInward(max, placesMax, false);
    // A range narrower than the places shown: more places until the stated
    // limits are still in order (at fifteen digits they are the limits).
    double a = 0, b = 0;
    for (int more = 0; more < 15 && os::TryStrToFloat(low, a) && os::TryStrToFloat(high, b) && a > b; ++more) {
        low = RoundedInward(min, ++placesMin, true);
        high = RoundedInward(max, ++placesMax, false);
    }
    return QStringLiteral("(") + low + QStringLiteral(" ~ ") + high + QStringLiteral(")");
}

bool WithinLimits(double value, double min, double max) {
    return AsWritten(min) <= value && value <= AsWritten(max);
}

}  // namespace vrx::frame

/*
 * Keeps each result quantity's values in its calculation unit and converts on every read through
 * ConvertOne, so setUnit only changes unit and unitName after a probe conversion succeeds. text
 * takes the shown value and writes it by ShownNumber's digits rule, or with exactly `decimals`
 * places for a fixedDecimals quantity still in its calculation unit. Restoring a saved case goes
 * through takeShownTexts, which reads the texts back into the calculation unit. takeSavedValues
 * then puts a kept calculation-unit value in place of a text's value wherever that kept value,
 * shown in the current unit, lies within TextResolution of the number the text reads as.
 */
#include "ResultValues.h"

#include "UnitControl.h"
#include "UnitNumbers.h"
#include "os/NumberText.h"

#include <algorithm>
#include <cmath>

namespace vrx::frame {

namespace {

// Half a unit in the last place a number text shows: how far the value it
// was written from may lie from the number it reads as.
double TextResolution(const QString& text, double number) {
    const QString t = text.trimmed();
    // An exponent part after 'E' (either case) scales the last place; a leading '+' is dropped
    // before parsing, and an exponent that does not parse counts as 0.
    qsizetype e = t.indexOf(u'E', 0, Qt::CaseInsensitive);
    const QString mantissa = e < 0 ? t : t.left(e);
    int exponent = 0;
    if (e >= 0) {
        QString x = t.mid(e + 1);
        if (x.startsWith(u'+'))
            x.remove(0, 1);
        if (!os::TryStrToInt(x, exponent))
            exponent = 0;
    }
    const qsizetype point = mantissa.indexOf(os::DecimalSeparator());
    const int places = point < 0 ? 0 : static_cast<int>(mantissa.size() - point - 1);
    // Worked numbers: "12.35" has 2 places and exponent 0, giving 0.005; "1.5E3" has 1 place and
    // exponent 3, giving 0.5 × 10² = 50. The factor (1 + 1e-9) and the 1e-12 share of the number
    // widen the bound slightly, so floating-point noise right at the half-unit edge still counts
    // as a match.
    return 0.5 * std::pow(10.0, exponent - places) * (1 + 1e-9) + 1e-12 * std::fabs(number);
}

}  // namespace

QString ShownNumber(double value, int decimals, int significant) {
    return DisplayText(value, decimals, std::max(kShownSignificant, significant));
}

int ResultValues::add(const ResultQuantity& q) {
    quantities_.push_back(q);
    return count() - 1;
}

void ResultValues::setValues(int q, std::vector<std::optional<double>> base) {
    quantities_.at(static_cast<size_t>(q)).values = std::move(base);
}

void ResultValues::clearValues() {
    for (ResultQuantity& q : quantities_)
        std::fill(q.values.begin(), q.values.end(), std::nullopt);
}

std::optional<double> ResultValues::shown(int q, size_t i) const {
    const ResultQuantity& r = at(q);
    if (i >= r.values.size() || !r.values[i])
        return std::nullopt;
    if (r.unit == r.baseUnit)
        return r.values[i];
    double out = 0;
    if (!ConvertOne(r.category, r.baseUnit, r.unit, 1.0, *r.values[i], out))
        return std::nullopt;
    return out;
}

QString ResultValues::text(int q, size_t i) const {
    const std::optional<double> v = shown(q, i);
    if (!v)
        return {};
    const ResultQuantity& r = at(q);
    // Example: decimals 5 gives the picture "0.00000", so 0.12 is written "0.12000"; decimals are
    // clamped to 0..15, and 0 gives "0", which has no decimal point.
    if (r.fixedDecimals && r.unit == r.baseUnit) {
        const int d = std::clamp(r.decimals, 0, 15);
        return os::FormatFloat(d == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(d, u'0'), *v);
    }
    return ShownNumber(*v, r.decimals, r.significant);
}

bool ResultValues::setUnit(int q, int unit, const QString& name) {
    ResultQuantity& r = quantities_.at(static_cast<size_t>(q));
    double probe = 0;
    // A trial conversion of 1.0 proves the units convert before anything is changed; the
    // calculation unit itself needs no trial.
    if (unit != r.baseUnit && !ConvertOne(r.category, r.baseUnit, unit, 1.0, 1.0, probe))
        return false;
    r.unit = unit;
    r.unitName = name;
    return true;
}

void ResultValues::takeShownTexts(int q, const std::vector<QString>& texts) {
    ResultQuantity& r = quantities_.at(static_cast<size_t>(q));
    // Every slot starts empty and the vector takes the texts' count, so a text that is not a
    // finite number, or that cannot be converted, leaves an empty value.
    r.values.assign(texts.size(), std::nullopt);
    for (size_t i = 0; i < texts.size(); ++i) {
        double v = 0;
        if (!os::TryStrToFloat(texts[i].trimmed(), v) || !std::isfinite(v))
            continue;
        double base = v;
        if (r.unit != r.baseUnit && !ConvertOne(r.category, r.unit, r.baseUnit, 1.0, v, base))
            continue;
        r.values[i] = base;
    }
}

void ResultValues::takeSavedValues(int q, const std::vector<QString>& texts,
                                   const std::vector<std::optional<double>>& base) {
    // Example in the calculation unit: the text "12.35" with a kept 12.3456 differs by 0.0044,
    // which is within 0.005, so 12.3456 stands; a kept 12.36 differs by 0.01, so the text's 12.35
    // stays. Only indices present in both texts and base are compared.
    takeShownTexts(q, texts);
    ResultQuantity& r = quantities_.at(static_cast<size_t>(q));
    for (size_t i = 0; i < r.values.size() && i < base.size(); ++i) {
        if (!r.values[i] || !base[i] || !std::isfinite(*base[i]))
            continue;
        double kept = *base[i];
        if (r.unit != r.baseUnit && !ConvertOne(r.category, r.baseUnit, r.unit, 1.0, *base[i], kept))
            continue;
        double number = 0;
        if (os::TryStrToFloat(texts[i].trimmed(), number) &&
            std::fabs(kept - number) <= TextResolution(texts[i], number))
            r.values[i] = base[i];
    }
}

}  // namespace vrx::frame

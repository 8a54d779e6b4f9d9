#include "ResultValues.h"

#include "UnitControl.h"
#include "UnitNumbers.h"
#include "os/NumberText.h"

#include <algorithm>
#include <cmath>

namespace vrx::frame {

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
    if (r.fixedDecimals && r.unit == r.baseUnit) {
        const int d = std::clamp(r.decimals, 0, 15);
        return os::FormatFloat(d == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(d, u'0'), *v);
    }
    return ShownNumber(*v, r.decimals, r.significant);
}

bool ResultValues::setUnit(int q, int unit, const QString& name) {
    ResultQuantity& r = quantities_.at(static_cast<size_t>(q));
    double probe = 0;
    if (unit != r.baseUnit && !ConvertOne(r.category, r.baseUnit, unit, 1.0, 1.0, probe))
        return false;
    r.unit = unit;
    r.unitName = name;
    return true;
}

void ResultValues::takeShownTexts(int q, const std::vector<QString>& texts) {
    ResultQuantity& r = quantities_.at(static_cast<size_t>(q));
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

}  // namespace vrx::frame

/*
 * Builds declarations of a calculator's saved values and checks saved texts against them. The
 * CaseValue factories set the kind and bounds: each builds on Number and then changes what
 * differs. CaseKeysFault walks the declared keys in order, expands array names, converts each
 * text's decimal separator and checks it with CaseValueFault. It stops at the first fault and
 * returns it with the key's name in front.
 */
#include "CaseKeys.h"

#include "FormInfo.h"
#include "os/NumberText.h"

#include <cmath>

namespace vrx::frame {

CaseValue CaseValue::Number(double min, double max, bool emptyAllowed) {
    CaseValue v;
    v.kind = Kind::Number;
    v.min = min;
    v.max = max;
    v.emptyAllowed = emptyAllowed;
    return v;
}

CaseValue CaseValue::ItemNumber(int item, bool emptyAllowed) {
    // Bounds of ±kMaxCaseNumber keep out damaged values; the item's own limits are checked through
    // the ItemCheck at check time.
    CaseValue v = Number(-kMaxCaseNumber, kMaxCaseNumber, emptyAllowed);
    v.item = item;
    return v;
}

CaseValue CaseValue::Whole(int min, int max, bool emptyAllowed) {
    // The int bounds become the doubles Number keeps.
    CaseValue v = Number(min, max, emptyAllowed);
    v.kind = Kind::Whole;
    return v;
}

CaseValue CaseValue::Flag() { return Whole(0, 1); }

CaseValue CaseValue::Text(int maxChars) {
    CaseValue v;
    v.maxChars = maxChars;
    return v;
}

std::vector<QString> CaseKey::names() const {
    // Example: "Rate%1" with count 3 gives Rate1, Rate2 and Rate3; with count 0 it gives no names,
    // so nothing of the array is checked.
    if (!name.contains(QLatin1String("%1")))
        return {name};
    std::vector<QString> out;
    for (int n = 1; n <= count; ++n)
        out.push_back(name.arg(n));
    return out;
}

const CaseGrid* CaseKeys::grid(const QString& name) const {
    for (const CaseGrid& g : grids)
        if (g.name.compare(name, Qt::CaseInsensitive) == 0)
            return &g;
    return nullptr;
}

QString CaseValueFault(const CaseValue& v, const QString& text, const ItemCheck& takes) {
    // The length limit applies to every kind, before any other test.
    if (text.size() > v.maxChars)
        return QStringLiteral("text too long");
    // Text values and allowed empty texts pass without parsing.
    if (v.kind == CaseValue::Kind::Text || (v.emptyAllowed && text.isEmpty()))
        return {};
    if (v.kind == CaseValue::Kind::Whole || v.kind == CaseValue::Kind::Flag) {
        int whole = 0;
        // Example: Whole(1, 10) refuses "11", and also "2.5", which is no integer text.
        if (!os::TryStrToInt(text, whole) || whole < v.min || whole > v.max)
            return QStringLiteral("no whole number within bounds: ") + text;
        return {};
    }
    double number = 0;
    // The item check is asked only when an item is declared and a check is given; the NaN and
    // infinity tests come before the bounds.
    if (!os::TryStrToFloat(text, number) || !std::isfinite(number) || number < v.min || number > v.max ||
        (v.item != 0 && takes && !takes(v.item, number)))
        return QStringLiteral("no number within bounds: ") + text;
    return {};
}

QString CaseKeysFault(const SavedSection& s, const CaseKeys& keys, const ItemCheck& takes) {
    for (const CaseKey& k : keys.keys)
        for (const QString& name : k.names()) {
            // A missing optional key is skipped; a missing required one ends the check.
            if (!s.has(name)) {
                if (k.required)
                    return name + QStringLiteral(": missing");
                continue;
            }
            QString text = s.text(name, QString());
            // Converted as applySection converts texts, so a value is checked in the form it will
            // be read.
            ConvertDecimalSeparator(s.separator(), text);
            if (const QString fault = CaseValueFault(k.value, text, takes); !fault.isEmpty())
                return name + QStringLiteral(": ") + fault;
        }
    return {};
}

}  // namespace vrx::frame

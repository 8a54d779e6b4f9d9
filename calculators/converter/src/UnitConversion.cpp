/*
 * Free functions behind the converter window. They screen input keys and typed text for
 * separators, parse the text with '.' read as the current decimal separator, read unit names from
 * VenderItemMaster in the current language, and format a converted value for its grid cell.
 * Convert checks the typed value once against the source unit's range, then asks the engine for
 * each destination unit. Both engine records are function-local statics reused by every call.
 */
#include "UnitConversion.h"

#include "locale/TextHelpers.h"
#include "locale/SystemSettings.h"
#include "units/NumberRules.h"
#include "os/NumberText.h"
#include "tolvex/unit_convert.h"

#include <algorithm>

namespace vrx::converter {

namespace {

// The length of each kind's unit list in the engine, kinds 0 to 17.
constexpr int kEngineUnits[kCategoryCount] = {16, 7, 4, 8, 4, 5, 4, 8, 6, 6, 7, 6, 3, 2, 4, 5, 3, 5};

// The library's two conversion records, kept while the library is loaded.
TUnitConvertRec& SourceRecord() {
    static TUnitConvertRec rec{};
    return rec;
}
TUnitConvertRec& DestinationRecord() {
    static TUnitConvertRec rec{};
    return rec;
}

}  // namespace

bool IsCategoryTag(int tag) { return tag >= kFirstCategory && tag < kFirstCategory + kCategoryCount; }

// e.g. tag 1000 gives 16, tag 1013 gives 2, tag 999 gives 0.
int EngineUnitCount(int tag) { return IsCategoryTag(tag) ? kEngineUnits[tag - kFirstCategory] : 0; }

bool InputKeyAllowed(QChar key) {
    const char16_t k = key.unicode();
    return k == 8 || k == u'-' || k == u'.' || k == u',' || key == os::DecimalSeparator() ||
           (k >= u'0' && k <= u'9') || k == u'E' || k == u'e';
}

// With '.' as the separator, "1,5" is foreign. With ',' as the separator, "1.5" is not foreign,
// but "1.000,5" is.
bool HasForeignSeparator(const QString& text) {
    const QChar sep = os::DecimalSeparator();
    if (sep != u',' && text.contains(u','))
        return true;
    return sep != u'.' && text.contains(u'.') && text.contains(sep);
}

bool ParseInputValue(const QString& text, double& value) {
    if (HasForeignSeparator(text))
        return false;
    QString t = text;
    t.replace(u'.', os::DecimalSeparator());
    return os::TryStrToFloat(t, value);
}

QString ConvertedText(double value) {
    constexpr int kSignificant = 6;
    constexpr int kCellWidth = 34;
    // Written as every number a user reads, without an exponent; only a
    // value whose text would not fit the cell (beyond about 1E-27 or 1E33,
    // reached by typing an exponent) keeps the general format.
    QString text = frame::DisplayText(value, 0, kSignificant);
    // This applies only when the fixed text passes 34 characters; for a value above 1, a '+' goes
    // in after the E.
    if (text.size() > kCellWidth) {
        text = os::FloatToStrGeneral(value, kSignificant);
        if (value > 1) {
            if (const qsizetype e = text.indexOf(u'E'); e >= 0)
                text.insert(e + 1, u'+');
        }
    }
    return frame::PadLeftString(text, kCellWidth, u' ');
}

QStringList UnitNamesOfCategory(db::Query& query, int tag) {
    QStringList names;
    query.close();
    query.setSql(QStringLiteral("SELECT * FROM VenderItemMaster WHERE CTG_ID = :CTG_ID ORDER BY ITEM_ID ASC"));
    query.setParam(QStringLiteral("CTG_ID"), tag);
    query.open();
    const QString column = QStringLiteral("ITEM_NAME_") + frame::SafeLanguage(frame::Settings().languageName);
    for (; !query.eof(); query.next())
        names << query.field(column).asString();
    query.close();
    return names;
}

Conversion Convert(int tag, const QString& text, int unitNo, int unitCount) {
    Conversion c;
    if (HasForeignSeparator(text)) {
        c.outcome = Conversion::Outcome::ForeignSeparator;
        return c;
    }
    double value = 0;
    if (!ParseInputValue(text, value))
        return c;
    const int kind = tag - kFirstCategory;
    const int known = EngineUnitCount(tag);
    // Only units both in the combo and known to the engine convert. With 16 items and 16 engine
    // units, unitNo 0 .. 15 passes; an empty combo makes every unitNo fail.
    if (unitNo < 0 || unitNo >= std::min(unitCount, known)) {
        c.outcome = Conversion::Outcome::NoConversion;
        return c;
    }
    TUnitConvertRec& src = SourceRecord();
    src = TUnitConvertRec{};
    src.Value = value;
    src.UnitNo = unitNo;
    // Only the source value is range-checked; the destinations are not.
    if (!CHECK_CONVERTRANGE(&src, kind)) {
        c.outcome = Conversion::Outcome::OutOfRange;
        return c;
    }
    c.outcome = Conversion::Outcome::Converted;
    // Rows past the engine's list, and any unit for which the engine returns non-zero, stay
    // nullopt and so stay blank.
    c.values.assign(static_cast<size_t>(std::max(unitCount, 0)), std::nullopt);
    for (int n = 0; n < std::min(unitCount, known); ++n) {
        TUnitConvertRec& dst = DestinationRecord();
        dst = TUnitConvertRec{};
        dst.UnitNo = n;
        if (GET_UNITCONVERT(&src, &dst, kind) == 0)
            c.values[static_cast<size_t>(n)] = dst.Value;
    }
    return c;
}

}  // namespace vrx::converter

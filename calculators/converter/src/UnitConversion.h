#pragma once
// The rules of the unit converter without its window: the eighteen
// quantities (category tags 1000 to 1017, engine kind = tag - 1000), the
// typed number, the text of a converted value, the unit names of a
// quantity from the program database, and one conversion of a typed value
// into every unit of its quantity through the engine.
#include "db/Database.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vrx::converter {

// The window's form number (its text keys are 8000900nn).
constexpr int kFormNumber = 9;
constexpr int kFirstCategory = 1000;
constexpr int kCategoryCount = 18;

bool IsCategoryTag(int tag);
// The number of units the engine knows for the quantity of the tag; 0 for
// a tag that is no quantity.
int EngineUnitCount(int tag);

// Characters the input lets through: Backspace, '-', '.', ',', the current
// decimal separator, the digits and the exponent letter. A separator is
// never dropped: "1,5" must not become 15.
bool InputKeyAllowed(QChar key);
// A separator the number cannot be read with: a ',' that is not the
// current decimal separator (digit grouping, or another language's
// separator), or '.' and the current separator together.
bool HasForeignSeparator(const QString& text);
// The typed number: the current decimal separator and '.' alike, an
// optional exponent ("1e3"); "", "E" and "-" are no number, nor is a text
// with a foreign separator.
bool ParseInputValue(const QString& text, double& value);
// A converted value as its cell shows it: six significant digits (and
// every integer digit) without an exponent, right-aligned in 34
// characters; a value too long for that keeps the general format ("E+"
// in the exponent of values above 1).
QString ConvertedText(double value);

// The unit names of the quantity in ITEM_ID order, in the current
// language: the position of a name is its unit number for the engine. The
// query is closed afterwards.
QStringList UnitNamesOfCategory(db::Query& query, int tag);

struct Conversion {
    enum class Outcome {
        NotANumber,    // the text is no number: nothing to show
        ForeignSeparator,  // a separator the number cannot be read with
        NoConversion,  // no unit of the quantity to convert from
        OutOfRange,    // below the unit's minimum or above its maximum
        Converted,
    };
    Outcome outcome = Outcome::NotANumber;
    // One entry per unit row; empty where the engine gave no value.
    std::vector<std::optional<double>> values;
};

// Converts the typed text, in unit `unitNo` of the quantity of `tag`, into
// each of the quantity's `unitCount` unit rows: the range check once, then
// one conversion per row. No unit number beyond the engine's list reaches
// the engine.
Conversion Convert(int tag, const QString& text, int unitNo, int unitCount);

}  // namespace vrx::converter

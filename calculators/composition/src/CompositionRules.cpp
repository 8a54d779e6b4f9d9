/*
 * Holds the calculator's window-free rules. These map a pattern to its picture id, read and write
 * the hand-over record through drovin, trim the lists other calculators hand in, and declare and
 * check the keys of a saved case.
 */
#include "CompositionRules.h"

#include "persist/FormInfo.h"

#include <cmath>

namespace vrx::composition {

int PictureId(Pattern pattern, bool sonic) {
    return pattern == Pattern::Series ? (sonic ? 140001 : 140002) : (sonic ? 140003 : 140004);
}

QString HandOverFilePath() { return drovin::HandOverFilePath(); }

TCurParm ReadHandOverFile(const QString& path) {
    TCurParm r;
    // Only the hand-over part of the record is assigned; the P array keeps its zero
    // initialisation.
    static_cast<drovin::HandOverRecord&>(r) = drovin::ReadHandOverFile(path, 1);
    return r;
}

bool WriteHandOverFile(const QString& path, const TCurParm& record) { return drovin::WriteHandOverFile(path, record); }

// Models are cut to kMaxParts first, then lengths are cut to the models' count, so no length is
// left without a model; fewer lengths are kept as they are.
PartLists TakePartLists(QStringList models, QStringList lengths) {
    if (models.size() > kMaxParts)
        models = models.mid(0, kMaxParts);
    if (lengths.size() > models.size())
        lengths = lengths.mid(0, models.size());
    return {models, lengths};
}

frame::CaseKeys CompositionCaseKeys(const QString& prefix) {
    using frame::CaseValue;
    frame::CaseKeys keys;
    const CaseValue notNegative = CaseValue::Number(0, frame::kMaxCaseNumber);
    // Entries follow kArrayNames: CDisp and SDisp are flags, and P ranges from 0 up to the largest
    // double below 1, so 1 itself is refused. C and S range from 0 to kMaxCaseNumber.
    const CaseValue values[] = {CaseValue::Flag(), CaseValue::Flag(),
                                CaseValue::Number(0, std::nextafter(1.0, 0.0)), notNegative, notNegative};
    for (size_t i = 0; i < kArrayNames.size(); ++i)
        keys.keys.push_back({prefix + QLatin1String(kArrayNames[i]) + QStringLiteral("[%1]"), values[i], kMaxParts});
    // Columns as Column numbers them; a part given by S leaves C empty and
    // the reverse, the model and length are the search's.
    keys.grids.push_back({QStringLiteral("SgList"),
                          {CaseValue::Text(), CaseValue::ItemNumber(item::C, true), CaseValue::ItemNumber(item::S, true),
                           CaseValue::ItemNumber(item::B), CaseValue::Text(99),
                           CaseValue::Number(0, frame::kMaxCaseNumber, true)},
                          kMaxParts + 1});
    return keys;
}

QString CompositionCaseFault(const frame::SavedSection& section) {
    // The count includes the header row, so a missing RowCount (0) or a grid without parts is
    // refused before any key is checked.
    const int rows = section.integer(QStringLiteral("SgList.RowCount"), 0);
    if (rows < 2 || rows > kMaxParts + 1)
        return QStringLiteral("more parts than a composition holds");
    return frame::CaseKeysFault(section, CompositionCaseKeys(QString()), {});
}

}  // namespace vrx::composition

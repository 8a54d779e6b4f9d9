// The composition handed over in "Tmp_R.ini" by another calculator (or
// left there by anything else): whatever the bytes, reading ends with a
// row count of 1 to 10 (0 to 10 as handed back to a caller), and the record written and read back is read back
// the same once more (its text normalised by the first write). The same
// bytes as a saved composition case: a case the check passes has 1 to 10
// parts, each with C and S not negative and b from 0 up to 1; the arrays
// kept beside the grid, read and written again, read back the same.
#include "CompositionRules.h"
#include "SavedArrays.h"
#include "persist/FormInfo.h"
#include "os/IniFile.h"
#include "testing/FuzzSupport.h"

#include <cmath>

namespace fz = vrx::fuzz;
namespace cp = vrx::composition;

namespace {

bool Same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool Same(const cp::TCurParm& a, const cp::TCurParm& b) {
    if (a.IsDef != b.IsDef || a.RowCount != b.RowCount || !Same(a.ResC, b.ResC) || !Same(a.ResS, b.ResS) ||
        !Same(a.ResB, b.ResB))
        return false;
    for (size_t i = 0; i < cp::kMaxParts; ++i)
        if (a.CDisp[i] != b.CDisp[i] || a.SDisp[i] != b.SDisp[i] || !Same(a.C[i], b.C[i]) || !Same(a.S[i], b.S[i]) ||
            !Same(a.B[i], b.B[i]) || a.Model[i] != b.Model[i] || !Same(a.Length[i], b.Length[i]) ||
            a.IsNew[i] != b.IsNew[i])
            return false;
    return true;
}

// A case the check passes holds nothing a composition cannot.
bool PassedCaseHoldsParts(const QString& path) {
    for (const char* section : {"History", "RecordData"}) {
        const vrx::frame::SavedSection saved(vrx::os::IniFile(path).readSectionValues(QLatin1String(section)));
        if (!cp::CompositionCaseFault(saved).isEmpty())
            continue;
        const int rows = saved.integer(QStringLiteral("SgList.RowCount"), 0);
        if (rows < 2 || rows > cp::kMaxParts + 1)
            return false;
        for (int n = 1; n <= cp::kMaxParts; ++n) {
            const QString k = u'[' + QString::number(n) + u']';
            const double c = saved.number(QStringLiteral("C") + k, 0), s = saved.number(QStringLiteral("S") + k, 0);
            const double b = saved.number(QStringLiteral("P") + k, 0);
            if (!(c >= 0 && s >= 0 && b >= 0 && b < 1))
                return false;
        }
    }
    return true;
}

// Units as the window shows them by default: C in dm3/(s.bar), S in mm2.
class BaseUnits : public cp::GridUnits {
public:
    double toBase(cp::Column, double v) const override { return v; }
    double fromBase(cp::Column, double v) const override { return v; }
};

// The arrays of a case, under either prefix, are read and written again;
// the text written once reads back to the same text.
bool ArraysReadBackTheSame(const QString& path) {
    const cp::CompositionTable table;
    const BaseUnits units;
    for (const char* prefix : {"", "CurParm."}) {
        const vrx::frame::SavedSection saved(vrx::os::IniFile(path).readSectionValues(QStringLiteral("History")));
        const QStringList once = cp::HistoryArrayLines(cp::ReadSavedArrays(saved, QLatin1String(prefix), table, units));
        const QStringList twice =
            cp::HistoryArrayLines(cp::ReadSavedArrays(vrx::frame::SavedSection(once), QString(), table, units));
        if (once != twice)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fz::WriteFile(QStringLiteral("Tmp_R.ini"), fz::Bytes(data, size));
    // A composition handed back to a caller may have no part at all.
    const vrx::drovin::HandOverRecord back = vrx::drovin::ReadHandOverFile(path, 0);
    READER_CHECK(back.RowCount >= 0 && back.RowCount <= cp::kMaxParts);
    const cp::TCurParm first = cp::ReadHandOverFile(path);
    READER_CHECK(first.RowCount >= 1 && first.RowCount <= cp::kMaxParts);
    READER_CHECK(cp::WriteHandOverFile(path, first));
    const cp::TCurParm second = cp::ReadHandOverFile(path);
    READER_CHECK(cp::WriteHandOverFile(path, second));
    READER_CHECK(Same(second, cp::ReadHandOverFile(path)));
    const QString casePath = fz::WriteFile(QStringLiteral("History.ini"), fz::Bytes(data, size));
    READER_CHECK(PassedCaseHoldsParts(casePath));
    READER_CHECK(ArraysReadBackTheSame(casePath));
    return 0;
}

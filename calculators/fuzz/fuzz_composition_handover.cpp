// The composition handed over in "Tmp_R.ini" by another calculator (or
// left there by anything else), read from its text as the file's reader
// reads it: whatever the bytes, reading ends with a row count of 1 to 10
// (0 to 10 as handed back to a caller), and the record written and read
// back is read back the same once more (its text normalised by the first
// write). The same bytes as a saved composition case: a case the check
// passes has 1 to 10 parts, each with C and S not negative and b from 0
// up to 1; the arrays kept beside the grid, read and written again, read
// back the same.
#include "CompositionRules.h"
#include "SavedArrays.h"
#include "persist/FormInfo.h"
#include "os/IniText.h"
#include "testkit/FuzzSupport.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace fz = vrx::fuzz;
namespace cp = vrx::composition;
namespace dv = vrx::drovin;

namespace {

bool Same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool Same(const dv::HandOverRecord& a, const dv::HandOverRecord& b) {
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
bool PassedCaseHoldsParts(const vrx::os::IniText& text) {
    for (const char* section : {"History", "RecordData"}) {
        const vrx::frame::SavedSection saved(text.readSectionValues(QLatin1String(section)));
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

// Arrays alike to the bit: what is written of them is alike too.
bool SameBits(const cp::CompositionTable::Arrays& a, const cp::CompositionTable::Arrays& b) {
    return a.CDisp == b.CDisp && a.SDisp == b.SDisp && std::memcmp(a.P.data(), b.P.data(), sizeof a.P) == 0 &&
           std::memcmp(a.C.data(), b.C.data(), sizeof a.C) == 0 && std::memcmp(a.S.data(), b.S.data(), sizeof a.S) == 0;
}

// Units as the window shows them by default: C in dm3/(s.bar), S in mm2.
class BaseUnits : public cp::GridUnits {
public:
    double toBase(cp::Column, double v) const override { return v; }
    double fromBase(cp::Column, double v) const override { return v; }
};

// The arrays of a case, under either prefix, are read and written again;
// the text written once reads back to the same text.
bool ArraysReadBackTheSame(const vrx::frame::SavedSection& saved) {
    // A new window's table, the same for every input.
    static const cp::CompositionTable table;
    const BaseUnits units;
    std::vector<cp::CompositionTable::Arrays> checked;
    for (const char* prefix : {"", "CurParm."}) {
        const cp::CompositionTable::Arrays read = cp::ReadSavedArrays(saved, QLatin1String(prefix), table, units);
        // The same arrays (as a case without either prefix's keys gives)
        // give the same lines: checked once.
        if (std::any_of(checked.begin(), checked.end(), [&](const auto& a) { return SameBits(a, read); }))
            continue;
        checked.push_back(read);
        const QStringList once = cp::HistoryArrayLines(read);
        const QStringList twice =
            cp::HistoryArrayLines(cp::ReadSavedArrays(vrx::frame::SavedSection(once), QString(), table, units));
        if (once != twice)
            return false;
    }
    return true;
}

bool ArraysReadBackTheSame(const vrx::os::IniText& text) {
    // A text without the section gives a new window's arrays every time:
    // those are checked once.
    static const bool withoutSection = ArraysReadBackTheSame(vrx::frame::SavedSection(QStringList()));
    if (!text.sectionExists(QStringLiteral("History")))
        return withoutSection;
    return ArraysReadBackTheSame(vrx::frame::SavedSection(text.readSectionValues(QStringLiteral("History"))));
}

// The record as the file holds it once written, read back.
dv::HandOverRecord WrittenAndRead(const dv::HandOverRecord& record) {
    return dv::ReadHandOver(vrx::os::IniText(dv::HandOverText(record).bytes()), 1);
}

// The same for the record a text gives: one without the record's section
// gives the defaults every time, worked once.
dv::HandOverRecord WrittenAndRead(const vrx::os::IniText& text, const dv::HandOverRecord& record) {
    static const dv::HandOverRecord defaults = WrittenAndRead(dv::ReadHandOver(vrx::os::IniText(), 1));
    return text.sectionExists(QStringLiteral("RecordData")) ? WrittenAndRead(record) : defaults;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const vrx::os::IniText text(fz::Bytes(data, size));
    // A composition handed back to a caller may have no part at all.
    const dv::HandOverRecord back = dv::ReadHandOver(text, 0);
    READER_CHECK(back.RowCount >= 0 && back.RowCount <= cp::kMaxParts);
    // As the composition window takes it.
    const dv::HandOverRecord first = dv::ReadHandOver(text, 1);
    READER_CHECK(first.RowCount >= 1 && first.RowCount <= cp::kMaxParts);
    const dv::HandOverRecord second = WrittenAndRead(text, first);
    // A record that read back as it was written reads back so again.
    READER_CHECK(Same(second, first) || Same(second, WrittenAndRead(second)));
    READER_CHECK(PassedCaseHoldsParts(text));
    READER_CHECK(ArraysReadBackTheSame(text));
    return 0;
}

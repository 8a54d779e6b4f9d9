// The composition handed over in "Tmp_R.ini" by another calculator (or
// left there by anything else): whatever the bytes, reading ends with a
// row count of 1 to 10 (0 to 10 as handed back to a caller), and the record written and read back is read back
// the same once more (its text normalised by the first write).
#include "CompositionRules.h"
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
    return 0;
}

// The compositions a characteristic case keeps in "FormInfo.ini" or a
// history file (and the composition window's own arrays, read the same
// way through the saved section): whatever the bytes, reading ends, every
// value read is a finite number, and the keys written from what was read
// read back the same (to the 15 digits they are written with; exactly
// once written).
#include "CharacteristicRules.h"
#include "persist/FormInfo.h"
#include "os/IniText.h"
#include "testkit/FuzzSupport.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fz = vrx::fuzz;
namespace ch = vrx::charact;

namespace {

bool AllFinite(const std::array<ch::TCurParm, ch::kPipes>& pipes) {
    for (const ch::TCurParm& p : pipes)
        for (size_t i = 0; i < ch::kMaxParts; ++i)
            if (!std::isfinite(p.C[i]) || !std::isfinite(p.S[i]) || !std::isfinite(p.B[i]))
                return false;
    return true;
}

// Written with 15 significant digits, a value reads back within that
// rounding (a number stored with more digits loses the rest).
bool Near(double a, double b) {
    const double allowed = std::max(1e-14 * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<double>::denorm_min());
    return std::fabs(a - b) <= allowed;
}

bool Same(const std::array<ch::TCurParm, ch::kPipes>& a, const std::array<ch::TCurParm, ch::kPipes>& b,
          bool (*same)(double, double)) {
    for (size_t p = 0; p < a.size(); ++p)
        for (size_t i = 0; i < ch::kMaxParts; ++i)
            if (a[p].CDisp[i] != b[p].CDisp[i] || a[p].SDisp[i] != b[p].SDisp[i] || !same(a[p].C[i], b[p].C[i]) ||
                !same(a[p].S[i], b[p].S[i]) || !same(a[p].B[i], b[p].B[i]))
                return false;
    return true;
}

bool Equal(double a, double b) { return a == b; }

std::array<ch::TCurParm, ch::kPipes> Read(const QStringList& lines) {
    std::array<ch::TCurParm, ch::kPipes> pipes{};
    ch::ReadCompositionKeys(lines, pipes);
    return pipes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QStringList lines = vrx::os::IniText(fz::Bytes(data, size)).readSectionValues(QStringLiteral("History"));

    std::array<ch::TCurParm, ch::kPipes> pipes{};
    ch::ReadCompositionKeys(lines, pipes);
    READER_CHECK(AllFinite(pipes));
    const QStringList written = ch::CompositionKeyLines(pipes);
    const std::array<ch::TCurParm, ch::kPipes> again = Read(written);
    READER_CHECK(Same(pipes, again, Near));
    // Once written, the keys read back exactly: written again they are the
    // same text, or (a number finer than a double holds near zero) read
    // back the same.
    if (!Same(pipes, again, Equal)) {
        const QStringList rewritten = ch::CompositionKeyLines(again);
        READER_CHECK(rewritten == written || Same(again, Read(rewritten), Equal));
    }

    const vrx::frame::SavedSection saved(lines);
    for (const char* key : {"C[1]", "CurParm.S[10]", "P[3]", "CDisp[2]"})
        READER_CHECK(std::isfinite(saved.number(QString::fromLatin1(key), 0)));
    return 0;
}

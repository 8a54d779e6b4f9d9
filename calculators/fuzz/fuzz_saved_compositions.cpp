// The compositions a characteristic case keeps in "FormInfo.ini" or a
// history file (and the composition window's own arrays, read the same
// way through the saved section): whatever the bytes, reading ends, every
// value read is a finite number, and the keys written from what was read
// read back the same.
#include "CharacteristicRules.h"
#include "persist/FormInfo.h"
#include "os/IniText.h"
#include "testkit/FuzzSupport.h"

#include <cmath>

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

bool Same(const std::array<ch::TCurParm, ch::kPipes>& a, const std::array<ch::TCurParm, ch::kPipes>& b) {
    for (size_t p = 0; p < a.size(); ++p)
        for (size_t i = 0; i < ch::kMaxParts; ++i)
            if (a[p].CDisp[i] != b[p].CDisp[i] || a[p].SDisp[i] != b[p].SDisp[i] || a[p].C[i] != b[p].C[i] ||
                a[p].S[i] != b[p].S[i] || a[p].B[i] != b[p].B[i])
                return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QStringList lines = vrx::os::IniText(fz::Bytes(data, size)).readSectionValues(QStringLiteral("History"));

    std::array<ch::TCurParm, ch::kPipes> pipes{};
    ch::ReadCompositionKeys(lines, pipes);
    READER_CHECK(AllFinite(pipes));
    std::array<ch::TCurParm, ch::kPipes> again{};
    ch::ReadCompositionKeys(ch::CompositionKeyLines(pipes), again);
    READER_CHECK(Same(pipes, again));

    const vrx::frame::SavedSection saved(lines);
    for (const char* key : {"C[1]", "CurParm.S[10]", "P[3]", "CDisp[2]"})
        READER_CHECK(std::isfinite(saved.number(QString::fromLatin1(key), 0)));
    return 0;
}

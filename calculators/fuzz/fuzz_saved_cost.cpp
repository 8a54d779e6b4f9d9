// A cost case kept in "FormInfo.ini" or a history file (its [History]
// section): whatever the bytes, the check of its cost ends, it passes
// only a finite cost of 0 or more (any the window can work out), and a
// passed cost written back under its key reads back the same and passes
// again.
#include "CostRules.h"
#include "persist/FormInfo.h"
#include "os/IniText.h"
#include "testkit/FuzzSupport.h"

#include <cmath>

namespace fz = vrx::fuzz;
namespace ac = vrx::air_cost;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const vrx::frame::SavedSection saved(vrx::os::IniText(fz::Bytes(data, size)).readSectionValues(QStringLiteral("History")));
    if (!ac::CostCaseFault(saved).isEmpty())
        return 0;
    const double cost = saved.number(ac::ResultKey(), -1);
    READER_CHECK(std::isfinite(cost) && cost >= 0);
    const vrx::frame::SavedSection again({ac::ResultKeyLine(cost)});
    READER_CHECK(again.number(ac::ResultKey(), -1) == cost);
    READER_CHECK(ac::CostCaseFault(again).isEmpty());
    return 0;
}

#pragma once
// The air-consumption window as a user works it: entered through the
// library's export on the shared calculator host.
#include "testing/CalcHostTest.h"

#include <QTest>

extern "C" void ShowAirConsumptionCaclForm(uintptr_t host) noexcept;

namespace vrx::consumption::testing {

class FormHost : public vrx::testing::CalcHostTest {
protected:
    void Run(const std::function<void()>& user) {
        host->run(ShowAirConsumptionCaclForm, QStringLiteral("AirConsumptionForm"), user);
    }
};

}  // namespace vrx::consumption::testing

#pragma once
// A window's fixture that types back the limits its range messages state,
// unit by unit, as a user would.
#include "testhost/CalcHostTest.h"

#include <functional>
#include <initializer_list>

namespace vrx::testing {

// One unit of a limited field: what is typed past its limits, the message
// then shown, and the limits it states in the calculation unit.
struct StatedLimitCase {
    const char* entry;
    const char* over;
    const char* message;
    double low, high;
};
struct LimitedField {
    QString field, unitLabel, calculate, result;
};

template <class WindowFixture>
class StatedLimitsTest : public WindowFixture {
protected:
    // Each case inside a run of the window: the one message shown reads as
    // expected, and each limit it states, typed back, is accepted and
    // calculates `expected` of it (within `tolerance`).
    void ExpectTheStatedLimitsAccepted(const LimitedField& f, std::initializer_list<StatedLimitCase> cases,
                                       const std::function<double(double)>& expected, double tolerance) {
        for (const StatedLimitCase& c : cases) {
            SCOPED_TRACE(c.entry);
            this->host->boxes.clear();
            typename WindowFixture::StatedLimits got;
            this->Run([&] {
                got = this->TypeTheStatedLimits(f.field, f.unitLabel, c.entry, c.over, f.calculate, f.result);
            });
            EXPECT_EQ(this->host->boxes.size(), 1u) << this->host->lastBox().toStdString();
            EXPECT_EQ(got.message, QString::fromLatin1(c.message));
            EXPECT_NEAR(this->Number(got.atLow), expected(c.low), tolerance) << got.atLow.toStdString();
            EXPECT_NEAR(this->Number(got.atHigh), expected(c.high), tolerance) << got.atHigh.toStdString();
        }
    }
};

}  // namespace vrx::testing

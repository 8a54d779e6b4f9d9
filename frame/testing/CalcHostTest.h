#pragma once
// The shared calculator host as a GoogleTest fixture: a program folder of
// its own copied from the built one, the host, and failures of the host
// reported as test failures.
#include "testing/CalcHost.h"

#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vrx::testing {

class CalcHostTest : public ::testing::Test {
protected:
    std::unique_ptr<ProgramFolder> folder;
    std::unique_ptr<CalcHost> host;

    void SetUp() override {
        EnsureApplication();
        folder = std::make_unique<ProgramFolder>(QStringLiteral(VRX_APP_DIR_FOR_TESTS));
        host = std::make_unique<CalcHost>();
        host->fail = [](const QString& what) { ADD_FAILURE() << what.toStdString(); };
    }
    void TearDown() override {
        host.reset();
        folder.reset();
    }
    QString path(const QString& relative) const { return folder->path(relative); }
};

}  // namespace vrx::testing

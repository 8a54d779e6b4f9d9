#pragma once
// The flow window as a user works it: Fyndle entered through its export
// on the shared calculator host.
#include "testhost/CalcHostTest.h"
#include "testhost/ChartSeries.h"

#include <QAction>
#include <QTextEdit>
#include <cmath>

extern "C" void ShowFlowCaclForm(uintptr_t host) noexcept;

namespace vrx::flow::testing {

// The flow through C and b (dm3/min ANR), pressures MPa gauge, T degC.
inline double FlowThrough(double c, double b, double p1, double p2, double t) {
    const double r = (p2 + 0.1) / (p1 + 0.1);
    const double phi = r > b ? std::sqrt(1 - std::pow((r - b) / (1 - b), 2)) : 1;
    return 600 * c * (p1 + 0.1) * phi * std::sqrt(293 / (t + 273));
}

class FlowHost : public vrx::testing::CalcHostTest {
protected:
    const QString kWindow = QStringLiteral("FlowCaclForm");

    void SetUp() override {
        CalcHostTest::SetUp();
        host->closeButton = QStringLiteral("skbtnMain");
    }
    void Run(const std::function<void()>& user) { host->run(ShowFlowCaclForm, kWindow, user); }
    void Calculate() { Click("sbtnCalc"); }
    // The composition window, when it shows, confirmed or cancelled; what its
    // C field showed is kept in `composedShown`.
    QString composedShown;
    void AnswerComposition(bool ok) {
        host->dialogs["CompositionCaclForm"] = [this, ok](QWidget* d) {
            if (auto* c = qobject_cast<QTextEdit*>(vrx::testing::FindByName(d, "EdtC")))
                composedShown = c->toPlainText();
            QMetaObject::invokeMethod(vrx::testing::FindByName(d, ok ? "BtnOK" : "BtnCancle"), "click");
        };
    }
    // Picks a menu entry of the pick-up menu (shown by a search button).
    void Pick(const char* entry) {
        if (auto* a = host->find<QAction>(QLatin1String(entry)))
            a->trigger();
        QApplication::processEvents();
    }
};

}  // namespace vrx::flow::testing

#pragma once
// The flow window as a user works it: Fyndle entered through its export
// on the shared calculator host.
#include "testing/CalcHostTest.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QTextEdit>
#include <QXYSeries>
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
    bool Shown(const char* name) const {
        QWidget* w = host->widget(QLatin1String(name));
        return w && w->isVisible();
    }
    QRect Place(const char* name) const {
        QWidget* w = host->widget(QLatin1String(name));
        return w ? w->geometry() : QRect();
    }
    bool Checked(const char* name) const {
        auto* b = host->find<QAbstractButton>(QLatin1String(name));
        return b && b->isChecked();
    }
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
    // The points of a series of the chart (0 b, 1 operating ratio, 2 curve,
    // 3 operating point, 4 the part up to it).
    QList<QPointF> Series(int index) const {
        auto* view = host->find<QChartView>(QStringLiteral("Chart1"));
        if (!view || index >= view->chart()->series().size())
            return {};
        auto* s = qobject_cast<QXYSeries*>(view->chart()->series().at(index));
        return s ? s->points() : QList<QPointF>();
    }
};

}  // namespace vrx::flow::testing

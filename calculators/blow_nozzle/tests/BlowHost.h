#pragma once
// The air-blow nozzle window as a user works it: entered through the
// library's export on the shared calculator host; the section grid's
// columns and the charts' points as shown.
#include "testhost/CalcHostTest.h"

#include <QChartView>
#include <QXYSeries>

extern "C" void ShowCalcAirBlowNozzleForm(uintptr_t host) noexcept;

namespace vrx::blow::testing {

// The exported page of a single hole of 2 mm at 0.5 MPa over 100 mm,
// written by hand (golden/blow_page.html).
QByteArray GoldenPage();

class BlowHost : public vrx::testing::CalcHostTest {
protected:
    void SetUp() override {
        CalcHostTest::SetUp();
        host->closeButton = QStringLiteral("skbtnMain");
    }
    void Run(const std::function<void()>& user) {
        host->run(ShowCalcAirBlowNozzleForm, QStringLiteral("frmNewCalcAirBlowNozzle"), user);
    }
    // Rows 2 to 4 of a column of the section grid.
    QStringList Column(int col) {
        return {Cell("sgResult1", col, 2), Cell("sgResult1", col, 3), Cell("sgResult1", col, 4)};
    }
    // The points of a chart's series.
    QList<QPointF> Series(const char* chart, int index) {
        auto* view = host->find<QChartView>(QLatin1String(chart));
        if (!view || index >= view->chart()->series().size())
            return {};
        auto* s = qobject_cast<QXYSeries*>(view->chart()->series().at(index));
        return s ? s->points() : QList<QPointF>();
    }
};

}  // namespace vrx::blow::testing

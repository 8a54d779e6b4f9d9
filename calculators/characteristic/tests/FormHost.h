#pragma once
// The characteristic window as a user works it: entered through the
// library's export on the shared calculator host; the composition window
// it opens (Drovin2's) worked by name while it is up.
#include "PipingHostTest.h"
#include "os/IniFile.h"

#include <QAction>
#include <QChartView>
#include <QLineSeries>
#include <QTableWidget>
#include <cmath>
#include <tolvex/upper_pipe.h>

extern "C" void ShowCharacteristicForm(uintptr_t host) noexcept;

namespace vrx::charact::testing {

class FormHost : public piping::testing::PipingHostTest {
protected:
    const QString kWindow = QStringLiteral("CharacteristicForm");
    const QString kComposition = QStringLiteral("CompositionCaclForm");

    void Run(const std::function<void()>& user) { host->run(ShowCharacteristicForm, kWindow, user); }

    // The hand-over file's key, or "<none>".
    QString TmpR(const char* key) {
        return os::IniFile(path("Tmp_R.ini")).readString("RecordData", key, "<none>");
    }
    // The composition window, when it shows, gets `work`; it is left with
    // Cancel when `work` leaves it open.
    void WhenComposing(const std::function<void(QWidget*)>& work) {
        host->dialogs[kComposition] = [this, work](QWidget* w) {
            work(w);
            if (w->isVisible())
                if (QObject* cancel = vrx::testing::FindByName(w, "BtnCancle"))
                    QMetaObject::invokeMethod(cancel, "click");
        };
    }
    // The number of parts of the composition window stepped with its arrows.
    void StepParts(int steps) { host->step("SpdNumber", steps); }
    QList<QPointF> ChartLine(int series) {
        auto* view = host->find<QChartView>("Chart1");
        auto* line = view ? qobject_cast<QLineSeries*>(view->chart()->series().value(series)) : nullptr;
        return line ? line->points() : QList<QPointF>();
    }
    // The pressures of the result page against the engine's (Min. empty
    // with one end piping; P5 with five places).
    void ExpectResults(const TUpperPipeOutRec& e, bool branches) {
        const double max[] = {e.RES_PRESS, e.RES_MAIN_P, e.RES_EDA_MAX, e.RES_NOZZLE_MAX, e.RES_WORKP_MAX};
        const double min[] = {0, 0, e.RES_EDA_MIN, e.RES_NOZZLE_MIN, e.RES_WORKP_MIN};
        auto text = [](int row, double v) {
            return row == 5 ? QString::number(v, 'f', 5) : Digits(v, 3);
        };
        for (int r = 1; r <= 5; ++r) {
            EXPECT_EQ(Cell("StringGridResult", 2, r), text(r, max[r - 1])) << "P" << r;
            EXPECT_EQ(Cell("StringGridResult", 1, r), r >= 3 && branches ? text(r, min[r - 1]) : QString())
                << "P" << r << " min";
            EXPECT_EQ(Cell("StringGridResult", 3, r), "MPa(G)");
        }
        EXPECT_EQ(Cell("StringGridResult2", 1, 0), Digits(e.PressLoss, 3));
        EXPECT_EQ(Cell("StringGridResult2", 1, 1), Digits(e.ConductanceRatio, 2));
        EXPECT_EQ(Cell("StringGridResult2", 1, 2), Digits(e.Consumption, 1));
        EXPECT_EQ(Cell("StringGridResult2", 2, 1), "");
    }
};

// The window's defaults as the engine takes them: three end pipings of two
// nozzles, 2 mm nozzles 20 mm from the work, 0.5 MPa, every pipe C 5 and
// b 0.3, no regulator, symmetric.
inline TUpperPipeInRec DefaultIn(int endCount = 3) {
    TUpperPipeInRec in{};
    in.Distance = 20;
    in.NozzleDia = 2;
    in.PressKind2 = 1;
    in.SupplyPress = 0.5;
    in.NozzleB = in.UpperB = 0.5;
    in.Temp = 20;
    in.Symmetric = 1;
    in.EndCount = endCount;
    in.NozzlesPerEnd = 2;
    in.RES_MAINPIPE_C = 5;
    in.RES_EDAKANPIPE_C = endCount >= 2 ? 5 : 0;
    in.RES_EDAPIPE_C = 5;
    return in;
}
inline TUpperPipeOutRec DefaultOut(int endCount = 3) {
    TUpperPipeOutRec out{};
    out.MainB = out.EndB = 0.3;
    out.MidB = endCount >= 2 ? 0.3 : 0;
    return out;
}
// The engine's pressures for a circuit.
inline TUpperPipeOutRec Engine(TUpperPipeInRec in, TUpperPipeOutRec out) {
    EXPECT_EQ(GET_UPPERPIPE_SPCALC(&in, &out), 0);
    return out;
}

}  // namespace vrx::charact::testing

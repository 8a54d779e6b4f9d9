#pragma once
// The pipe selection window as a user works it: entered through the
// library's export on the shared calculator host; its lists, its pages,
// its default circuit walked and saved, and its result grid against the
// engine's pressures.
#include "PipingHostTest.h"

#include "testhost/HistoryFileText.h"

#include <QFile>
#include <QRegularExpression>
#include <QTableWidget>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <tolvex/upper_pipe.h>

extern "C" void ShowSelectionAirPipForm(uintptr_t host) noexcept;

namespace vrx::pipesel::testing {

class PipeHost : public piping::testing::PipingHostTest {
protected:
    void Run(const std::function<void()>& user) {
        host->run(ShowSelectionAirPipForm, QStringLiteral("SelectionAirPipForm"), user);
    }
    // The rows of a one-column list (series or models) as shown.
    QStringList Rows(const char* list) {
        QStringList out;
        if (QTableWidget* g = Grid(list))
            for (int r = 0; r < g->rowCount(); ++r)
                out << (g->item(r, 0) ? g->item(r, 0)->text() : QString());
        return out;
    }
    int CurrentRow(const char* list) {
        QTableWidget* g = Grid(list);
        return g ? g->currentRow() : -1;
    }
    // A row of a list picked with the mouse.
    void Pick(const char* list, int row) { ClickCell(list, 0, row); }
    QString Page() { return host->shownPage("Notebook1"); }
    QStringList Models() { return Rows("DbModel"); }
    QString ChosenModel() { return Models().value(CurrentRow("DbModel")); }
    // The pressures of the result grid (Min. as NaN when empty).
    void ExpectPressures(const TUpperPipeOutRec& e, bool branches) {
        const double max[] = {e.RES_PRESS, e.RES_MAIN_P, e.RES_EDA_MAX, e.RES_NOZZLE_MAX, e.RES_WORKP_MAX};
        const double min[] = {0, 0, e.RES_EDA_MIN, e.RES_NOZZLE_MIN, e.RES_WORKP_MIN};
        for (int r = 1; r <= 5; ++r) {
            EXPECT_NEAR(Number(Cell("StringGridResult", 2, r)), max[r - 1], 0.0005) << "P" << r;
            if (r >= 3 && branches)
                EXPECT_NEAR(Number(Cell("StringGridResult", 1, r)), min[r - 1], 0.0005) << "P" << r << " min";
            else
                EXPECT_EQ(Cell("StringGridResult", 1, r), "") << "P" << r;
            EXPECT_EQ(Cell("StringGridResult", 3, r), "MPa(G)");
        }
        EXPECT_NEAR(Number(Cell("StringGridResult2", 1, 0)), e.PressLoss, 0.0005);
        EXPECT_NEAR(Number(Cell("StringGridResult2", 1, 1)), e.ConductanceRatio, 0.005);
        EXPECT_NEAR(Number(Cell("StringGridResult2", 1, 2)), e.Consumption, 0.05);
    }
    // The default circuit walked to its result.
    void Walk() {
        host->click("BtnCalculation");
        for (int i = 0; i < 5; ++i)
            host->click("BtnStepNext");
    }
    // The text of the default circuit's case as the window saves it, the
    // eight result pressures then set to `pressures` (MPa(G)).
    QByteArray SavedCase(const std::array<double, 8>& pressures) {
        const QString file = path("case.H40");
        Run([&] {
            Walk();
            host->fileAnswers = {file};
            host->click("BtnSave");
        });
        host->boxes.clear();
        QByteArray text = vrx::testing::ReadHistoryFile(file);
        const char* keys[] = {"RES_PRESS",   "RES_MAIN_P",  "RES_EDA_MAX",    "RES_NOZZLE_MAX",
                              "RES_WORKP_MAX", "RES_EDA_MIN", "RES_NOZZLE_MIN", "RES_WORKP_MIN"};
        for (size_t i = 0; i < 8; ++i) {
            const QRegularExpression line(QStringLiteral("CalcParm2\\.%1=[^\r]*").arg(keys[i]));
            QString t = QString::fromUtf8(text);
            t.replace(line, QStringLiteral("CalcParm2.%1=%2").arg(keys[i]).arg(pressures[i]));
            text = t.toUtf8();
        }
        return text;
    }
};

}  // namespace vrx::pipesel::testing

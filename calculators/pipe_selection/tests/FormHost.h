/*
 * Test fixture that opens the pipe selection window through its exported entry on the shared
 * calculator host. Run hands the export and the form name to the host, together with the user's
 * actions. The helpers look up QTableWidgets and the notebook by object name, then read cells,
 * rows, the current row, the shown page or the title caption. A grid or cell that is missing reads
 * as an empty string or -1 instead of failing.
 */
#pragma once
// The pipe selection window as a user works it: entered through the
// library's export on the shared calculator host.
#include "testing/CalcHostTest.h"

#include <QTableWidget>

extern "C" void ShowSelectionAirPipForm(uintptr_t host) noexcept;

namespace vrx::pipesel::testing {

class FormHost : public vrx::testing::CalcHostTest {
protected:
    void Run(const std::function<void()>& user) {
        host->run(ShowSelectionAirPipForm, QStringLiteral("SelectionAirPipForm"), user);
    }
    QTableWidget* Table(const char* name) { return qobject_cast<QTableWidget*>(host->widget(name)); }
    QString Cell(const char* grid, int col, int row) {
        QTableWidget* g = Table(grid);
        // g->item() is null for a cell that was never filled, so it is checked before text() is
        // read.
        return g && g->item(row, col) ? g->item(row, col)->text() : QString();
    }
    QStringList Rows(const char* list) {
        QStringList out;
        if (QTableWidget* g = Table(list))
            for (int r = 0; r < g->rowCount(); ++r)
                out << (g->item(r, 0) ? g->item(r, 0)->text() : QString());
        return out;
    }
    int CurrentRow(const char* list) {
        QTableWidget* g = Table(list);
        return g ? g->currentRow() : -1;
    }
    // Moves a list to a row as the keyboard does.
    void Pick(const char* list, int row) {
        if (QTableWidget* g = Table(list))
            g->setCurrentCell(row, 0);
        // Processes the current-cell change, so the window's handlers have run before the test
        // reads anything back.
        QApplication::processEvents();
    }
    QString Page() {
        auto* pages = qobject_cast<QTabWidget*>(host->widget("Notebook1"));
        return pages && pages->currentWidget() ? pages->currentWidget()->objectName() : QString();
    }
    QString Title() { return host->widget("PlTitle")->property("caption").toString(); }
    void Check(const char* radio) { host->click(radio); }
};

}  // namespace vrx::pipesel::testing

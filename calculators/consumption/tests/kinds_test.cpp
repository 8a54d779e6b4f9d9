// The four kind buttons are one group: whatever the user clicks, and after
// a reset, an edited system, a history file and a new opening, exactly one
// is down and its page is the one shown.
#include "FormHost.h"

#include <QTabWidget>
#include <QToolButton>

namespace vrx::consumption::testing {
namespace {

const char* const kKinds[] = {"BtnCylinder", "BtnRotary", "BtnAirgripper", "BtnAirblow"};

class KindGroup : public ConsumptionWindow {
protected:
    // The buttons that are down, and the kind page shown.
    QString State() {
        QString down;
        for (int k = 0; k < 4; ++k)
            if (host->find<QToolButton>(kKinds[k])->isChecked())
                down += QString::number(k);
        return down + QStringLiteral(" page ") +
               QString::number(host->find<QTabWidget>("NtChangePage")->currentIndex());
    }
    static QString Only(int kind) { return QStringLiteral("%1 page %1").arg(kind); }
};

TEST_F(KindGroup, ExactlyOneKindIsDownAfterAnyClickSequence) {
    const std::vector<std::vector<int>> sequences = {
        {0, 0, 0}, {1, 1, 2, 2, 3, 3}, {3, 2, 1, 0}, {0, 3, 0, 3, 1}, {2, 0, 2, 1, 3, 1, 0}, {3, 3, 1, 2, 2, 0, 3},
    };
    Run([&] {
        EXPECT_EQ(State(), Only(0));
        for (const auto& clicks : sequences)
            for (int k : clicks) {
                host->click(kKinds[k]);
                EXPECT_EQ(State(), Only(k));
            }
    });
}

TEST_F(KindGroup, ExactlyOneKindIsDownAfterResetEditHistoryAndReopening) {
    const QString file = path("kinds.H16");
    QStringList states;
    Run([&] {
        host->click("BtnAirblow");
        host->click("BtnCalculation");
        host->click("BtnReturn");
        host->click("BtnRotary");
        host->answers = {QMessageBox::Yes};
        host->click("BtnReset");
        states << State();  // a reset keeps the kind
        host->click("BtnCalculation");
        Select(1);
        host->click("BtnEdit");
        states << State();  // the air blow edited
        host->click("BtnCalculation");
        host->fileAnswers = {file};
        host->click("BtnSave");
        host->click("BtnReturn");
        host->click("BtnCylinder");
    });
    host->boxes.clear();
    // Opened again: the first kind; then the saved case's kind.
    Run([&] {
        states << State();
        host->click("BtnAirgripper");
        host->fileAnswers = {file};
        host->click("BtnDispay");
        states << State();
        host->click("BtnReturn");
        host->click("BtnRotary");
        states << State();
    });
    EXPECT_EQ(states, (QStringList{Only(1), Only(3), Only(0), Only(3), Only(1)}));
}

}  // namespace
}  // namespace vrx::consumption::testing

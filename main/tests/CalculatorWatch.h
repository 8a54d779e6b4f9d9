#pragma once
// What a calculator's window showed while it ran from the main menu: the
// texts of some of its edits, its list of systems and the hand-over file
// as it found them.
#include "testhost/CalcHost.h"

#include <QApplication>
#include <QFile>
#include <QMap>
#include <QTableWidget>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>

namespace vrx::mainprog::testing {

// What the calculator's window showed while it ran.
struct Seen {
    bool shown = false;
    bool standIn = false;
    QString handOver;
    QMap<QString, QString> texts;
    QStringList rows;
};

// Reads the named edits and the list of systems of the calculator's window
// (any window of a calculator when no name is given) once it shows, and
// lets `act` work in it before it is closed.
inline void WatchCalculator(Seen& seen, const QString& windowName, const QString& historyIni, const QStringList& edits,
                            const std::function<void(QWidget*)>& act = {}) {
    vrx::testing::WhenWindowShows(
        [windowName](QWidget* t) {
            return windowName.isEmpty() ? vrx::testing::FindByName(t, "skbMax") && !t->property("vrxHandle").isValid()
                                        : t->objectName() == windowName;
        },
        [&seen, historyIni, edits, act](QWidget* calc) {
            seen.shown = true;
            seen.standIn = calc->objectName() == QLatin1String("frmStandIn");
            QApplication::processEvents();
            if (QFile f(historyIni); f.open(QIODevice::ReadOnly))
                seen.handOver = QString::fromUtf8(f.readAll());
            for (const QString& e : edits)
                if (auto* edit = qobject_cast<QTextEdit*>(vrx::testing::FindByName(calc, e)))
                    seen.texts[e] = edit->toPlainText();
            if (auto* grid = qobject_cast<QTableWidget*>(vrx::testing::FindByName(calc, "StringGridList")))
                for (int r = 1; r < grid->rowCount(); ++r)
                    seen.rows << (grid->item(r, 3) ? grid->item(r, 3)->text() : QString());
            if (act)
                act(calc);
            calc->close();
        },
        [] { ADD_FAILURE() << "the calculator's window never appeared"; });
}

}  // namespace vrx::mainprog::testing

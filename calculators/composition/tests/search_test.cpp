// The conductance search of Drovin2: a part picked for a row fills its
// model, C (or S), b and length from the catalogue and locks the row until
// it is cleared; a cancelled search leaves the row as it was.
#include "FormHost.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace vrx::composition::testing {
namespace {

using vrx::testing::FindByName;

class Search : public CompositionHost {
protected:
    // The search window answered with the first part whose model contains `model`.
    void Pick(const QString& model) {
        host->dialogs["frmConSearch"] = [model](QWidget* d) {
            qobject_cast<QLineEdit*>(FindByName(d, "EdtFind"))->setText(model);
            QMetaObject::invokeMethod(FindByName(d, "BtnSelect"), "click");
        };
    }
};

// (C 1, b 0.3) then the tube T0806-3 (C 1.5, b 0.35, 3 m) in series:
// x = 1/(1.5 x 0.3), a = 7/3: C = 0.902414, S = 4.512069, b = 0.194698.
TEST_F(Search, ARowTakesTheCataloguePartPickedForIt) {
    Pick("T0806-3");
    QStringList row, results, afterTyping, cleared;
    bool fieldsLocked = false, fieldsFree = false;
    QString model, length;
    Run2([&] {
        ClickCell(3, 2);
        host->click("F2");
        row = Row(2);
        results = Results();
        model = host->text("EdtModel");
        length = host->text("EdtLength");
        fieldsLocked = !host->enabled("EdtSonicCond") && !host->enabled("EdtCritPress") && !host->enabled("RbEffeArea");
        EXPECT_EQ(host->text("EdtSonicCond"), "1.5");  // shown, not typed
        EXPECT_EQ(host->text("EdtCritPress"), "0.35");
        Type(1, 2, "9");  // a catalogue part takes no typing
        afterTyping = Row(2);
        host->click("C2");
        cleared = Row(2);
        fieldsFree = host->enabled("EdtSonicCond") && host->enabled("EdtCritPress") && host->enabled("RbEffeArea");
    });
    EXPECT_EQ(row, (QStringList{"2", "1.5", "", "0.35", "T0806-3", "3"}));
    EXPECT_EQ(results, (QStringList{"0.902414", "4.512069", "0.194698"}));
    EXPECT_EQ(model, "T0806-3");
    EXPECT_EQ(length, "3");
    EXPECT_TRUE(fieldsLocked);
    EXPECT_EQ(afterTyping, row);
    EXPECT_EQ(cleared, (QStringList{"2", "1.5", "", "0.35", "", ""}));
    EXPECT_TRUE(fieldsFree);
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
}

TEST_F(Search, ARowGivenBySShowsThePartsS) {
    Pick("SV5-02");
    QStringList row;
    Run2([&] {
        ClickCell(2, 1);
        host->click("BtnFind");
        row = Row(1);
    });
    EXPECT_EQ(row, (QStringList{"1", "", "13", "0.28", "SV5-02", ""}));
}

TEST_F(Search, ACancelledSearchLeavesTheRowAsItWas) {
    host->dialogs["frmConSearch"] = [](QWidget* d) { QMetaObject::invokeMethod(FindByName(d, "BtnCancel"), "click"); };
    QStringList before, after;
    Run2([&] {
        Type(1, 1, "2");
        before = Row(1);
        host->click("F1");
        after = Row(1);
        EXPECT_TRUE(host->enabled("EdtSonicCond"));
    });
    EXPECT_EQ(after, before);
}

// The current row's find and clear buttons sit at the row's top, at x 847
// and 880 of the window (34 by 22), or at 879 and 913 (34 by 25) with the
// large fonts.
TEST_F(Search, TheRowButtonsSitAtTheCurrentRowInBothFontLayouts) {
    for (const int big : {0, 1}) {
        QString ini = QString::fromUtf8(folder->read("System.ini"));
        ini.replace(QRegularExpression("BigFont=\\d"), QStringLiteral("BigFont=%1").arg(big));
        folder->write("System.ini", ini.toUtf8());
        QRect find, clear;
        int rowTop = 0;
        Run2([&] {
            ClickCell(1, 2);
            auto* g = host->find<QTableWidget>("SgList");
            QWidget* w = host->window;
            rowTop = g->viewport()->mapTo(w, QPoint(0, g->rowViewportPosition(2))).y();
            for (auto [name, rect] : {std::pair{"F2", &find}, std::pair{"C2", &clear}}) {
                QWidget* b = host->find<QWidget>(name);
                *rect = QRect(b->mapTo(w, QPoint(0, 0)), b->size());
            }
        });
        EXPECT_EQ(find, QRect(big ? 879 : 847, rowTop, 34, big ? 25 : 22)) << big;
        EXPECT_EQ(clear, QRect(big ? 913 : 880, rowTop, 34, big ? 25 : 22)) << big;
        host->host().show();
    }
}

}  // namespace
}  // namespace vrx::composition::testing

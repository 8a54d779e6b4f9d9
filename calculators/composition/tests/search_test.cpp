// The conductance search of Drovin2: a part picked for a row fills its
// model, C (or S), b and length from the catalogue and locks the row until
// it is cleared; a cancelled search leaves the row as it was.
#include "CompositionFixture.h"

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
        ClickCell("SgList", 3, 2);
        host->click("F2");
        row = Row(2);
        results = Results();
        model = host->text("EdtModel");
        length = host->text("EdtLength");
        fieldsLocked = !host->enabled("EdtSonicCond") && !host->enabled("EdtCritPress") && !host->enabled("RbEffeArea");
        EXPECT_EQ(host->text("EdtSonicCond"), "1.5");  // shown, not typed
        EXPECT_EQ(host->text("EdtCritPress"), "0.35");
        host->typeCell("SgList", 1, 2, "9");  // a catalogue part takes no typing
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
        ClickCell("SgList", 2, 1);
        host->click("BtnFind");
        row = Row(1);
    });
    EXPECT_EQ(row, (QStringList{"1", "", "13", "0.28", "SV5-02", ""}));
}

TEST_F(Search, ACancelledSearchLeavesTheRowAsItWas) {
    host->dialogs["frmConSearch"] = [](QWidget* d) { QMetaObject::invokeMethod(FindByName(d, "BtnCancel"), "click"); };
    QStringList before, after;
    Run2([&] {
        host->typeCell("SgList", 1, 1, "2");
        before = Row(1);
        host->click("F1");
        after = Row(1);
        EXPECT_TRUE(host->enabled("EdtSonicCond"));
    });
    EXPECT_EQ(after, before);
}

// The current row's find and clear buttons sit beside the grid at the row's
// top, 34 by 22 (34 by 25 with the large fonts), in the grid's panel; they
// follow the row the user moves to and work from there.
TEST_F(Search, TheRowButtonsSitBesideTheCurrentRowInBothFontLayouts) {
    for (const int big : {0, 1}) {
        QString ini = QString::fromUtf8(folder->read("System.ini"));
        ini.replace(QRegularExpression("BigFont=\\d"), QStringLiteral("BigFont=%1").arg(big));
        folder->write("System.ini", ini.toUtf8());
        struct Seen {
            QRect grid, find, clear;
            int rowTop = 0;
            bool sameParent = false, othersHidden = false;
        };
        std::vector<Seen> seen;
        Run2([&] {
            for (int row : {2, 1, 2}) {
                ClickCell("SgList", 1, row);
                auto* g = host->find<QTableWidget>("SgList");
                QWidget* w = host->window;
                Seen s;
                s.grid = QRect(g->mapTo(w, QPoint(0, 0)), g->size());
                s.rowTop = g->viewport()->mapTo(w, QPoint(0, g->rowViewportPosition(row))).y();
                QWidget* f = host->find<QWidget>(QStringLiteral("F%1").arg(row));
                QWidget* c = host->find<QWidget>(QStringLiteral("C%1").arg(row));
                s.find = QRect(f->mapTo(w, QPoint(0, 0)), f->size());
                s.clear = QRect(c->mapTo(w, QPoint(0, 0)), c->size());
                s.sameParent = f->parentWidget() == g->parentWidget() && c->parentWidget() == g->parentWidget();
                s.othersHidden = !host->find<QWidget>(QStringLiteral("F%1").arg(3 - row))->isVisible() &&
                                 !host->find<QWidget>(QStringLiteral("C%1").arg(3 - row))->isVisible();
                seen.push_back(s);
            }
        });
        ASSERT_EQ(seen.size(), 3u);
        const int h = big ? 25 : 22;
        for (const Seen& s : seen) {
            EXPECT_EQ(s.find, QRect(s.grid.right() + 5, s.rowTop, 34, h)) << big;
            EXPECT_EQ(s.clear, QRect(s.find.left() + (big ? 34 : 33), s.rowTop, 34, h)) << big;
            EXPECT_TRUE(s.sameParent);
            EXPECT_TRUE(s.othersHidden);
        }
        EXPECT_LT(seen[1].rowTop, seen[0].rowTop);
        EXPECT_EQ(seen[2].rowTop, seen[0].rowTop);
        host->host().show();
    }
}

}  // namespace
}  // namespace vrx::composition::testing

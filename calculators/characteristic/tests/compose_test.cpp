// Composing a pipe in Drovin2's composition window: the rows handed over
// through "Tmp_R.ini" both ways, the composed C and b in the pipe's fields
// (in their units), the composition used by the calculation, Clear, and
// the hand-over file's life.
#include "FormHost.h"

#include <QDir>
#include <QMessageBox>
#include <QRadioButton>
#include <dlfcn.h>

namespace vrx::charact::testing {
namespace {

class Compose : public FormHost {
protected:
    // What the composition window showed: its parts and whether it had
    // Drovin2's Model and Length columns; its composed C and b.
    struct Seen {
        int parts = -1;
        bool modelColumns = false;
        QString c, b;
        std::map<QString, QString> file;  // keys of Tmp_R.ini as handed in
    };
    // Works the composition window: reads what it shows, lets `edit` change
    // it, calculates and confirms with OK (or cancels).
    void Composing(Seen& seen, const std::function<void()>& edit, bool confirm = true) {
        WhenComposing([this, &seen, edit, confirm](QWidget* w) {
            for (const char* key : {"IsDef", "RowCount", "ResC", "ResB", "C3", "Model1", "Length1"})
                seen.file[QString::fromLatin1(key)] = TmpR(key);
            auto* g = host->find<QTableWidget>("SgList");
            seen.modelColumns = g && !g->isColumnHidden(4) && !g->isColumnHidden(5);
            seen.parts = g ? g->rowCount() - 1 : -1;
            if (edit)
                edit();
            host->click("sbtnCalc");
            seen.c = host->text("EdtC");
            seen.b = host->text("EdtB");
            if (confirm)
                QMetaObject::invokeMethod(vrx::testing::FindByName(w, "BtnOK"), "click");
        });
    }
    // Three parts in series: two of C 1 (b 0.3) and one of C 2.5.
    void ThreeParts() {
        StepParts(1);
        host->typeCell("SgList", 1, 3, "2.5");
    }
};

TEST_F(Compose, ThePartsGoBothWaysThroughTheHandOverFileAndTheCompositionIsCalculated) {
    Seen first, second;
    QString sonic, crit, sonicAfterClear;
    bool editsEnabled = true, clearEnabled = false, editsAfterClear = false;
    QStringList grid;
    Run([&] {
        host->type("EdtSonic_A", "4");
        host->type("EdtCrit_A", "0.45");
        Composing(first, [&] { ThreeParts(); });
        host->click("BtnSerch_A");
        sonic = host->text("EdtSonic_A");
        crit = host->text("EdtCrit_A");
        editsEnabled = host->enabled("EdtSonic_A") || host->enabled("EdtCrit_A");
        clearEnabled = host->enabled("BtnClear_A");
        for (int r = 0; r < RowCount("StringGrid1"); ++r)
            grid << Cell("StringGrid1", 0, r) + u'|' + Cell("StringGrid1", 1, r) + u'|' + Cell("StringGrid1", 2, r);

        // The calculation takes the composed C and b.
        host->click("BtnCalculation");
        TUpperPipeInRec in = DefaultIn();
        in.RES_MAINPIPE_C = Number(first.c);
        TUpperPipeOutRec out = DefaultOut();
        out.MainB = Number(first.b);
        const TUpperPipeOutRec e = Engine(in, out);
        EXPECT_EQ(Cell("StringGridResult", 2, 2), Digits(e.RES_MAIN_P, 3));
        EXPECT_EQ(Cell("StringGridResult", 2, 4), Digits(e.RES_NOZZLE_MAX, 3));
        // The list of composed parts: a row that names the pipe, then its parts.
        EXPECT_EQ(RowCount("StringGridList"), 1 + 1 + 3);
        EXPECT_EQ(Cell("StringGridList", 0, 1), "");
        EXPECT_EQ(Cell("StringGridList", 0, 4), "3");

        // The next composition of the pipe starts from its rows; cancelled, nothing changes.
        host->click("SkinButton6");
        Composing(second, nullptr, false);
        host->click("BtnSerch_A");
        EXPECT_EQ(RowCount("StringGrid1"), 4);
        EXPECT_EQ(host->text("EdtSonic_A"), sonic);

        host->click("BtnClear_A");
        editsAfterClear = host->enabled("EdtSonic_A") && host->enabled("EdtCrit_A") && !host->enabled("BtnClear_A");
        sonicAfterClear = host->text("EdtSonic_A");
        EXPECT_EQ(RowCount("StringGrid1"), 1);
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();

    // Handed in: no rows yet, the typed C and b.
    EXPECT_EQ(first.file["IsDef"], "1");
    EXPECT_EQ(first.file["RowCount"], "0");
    EXPECT_EQ(first.file["ResC"], "4");
    EXPECT_EQ(first.file["ResB"], "0.45");
    EXPECT_TRUE(first.modelColumns);  // Drovin2's window
    EXPECT_EQ(first.parts, 2);        // its two default parts
    // Taken back: the composed C and b in the fields (shown by the digits
    // rule, the calculation above used them exactly), which are locked.
    EXPECT_NEAR(Number(sonic), Number(first.c), 0.0005);
    EXPECT_NEAR(Number(crit), Number(first.b), 0.00005);
    EXPECT_FALSE(editsEnabled);
    EXPECT_TRUE(clearEnabled);
    EXPECT_EQ(grid, (QStringList{"No.|Model number|Length(m)", "1||", "2||", "3||"}));
    // The second composition: the three parts with their values.
    EXPECT_EQ(second.file["IsDef"], "0");
    EXPECT_EQ(second.file["RowCount"], "3");
    EXPECT_EQ(second.file["C3"], "2.5");
    EXPECT_EQ(second.parts, 3);
    // Clear unlocks the fields, which keep the composed values.
    EXPECT_TRUE(editsAfterClear);
    EXPECT_EQ(sonicAfterClear, sonic);
}

// The composition window shows C in its own unit; the pipe's field may
// show another, and takes the value converted.
TEST_F(Compose, TheComposedCIsTakenInTheUnitOfThePipesField) {
    Seen seen;
    QString sonic;
    Run([&] {
        host->chooseUnit("BtnSonic_C", "n_1");  // L/(min.bar)
        Composing(seen, nullptr);
        host->click("BtnSerch_C");
        sonic = host->text("EdtSonic_C");
        host->click("BtnCalculation");
        TUpperPipeInRec in = DefaultIn();
        in.RES_EDAPIPE_C = Number(seen.c);
        TUpperPipeOutRec out = DefaultOut();
        out.EndB = Number(seen.b);
        const TUpperPipeOutRec e = Engine(in, out);
        EXPECT_EQ(Cell("StringGridResult", 2, 4), Digits(e.RES_NOZZLE_MAX, 3));
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
    // Two parts of C 1 and b 0.3 in series: C 0.757216 dm3/(s.bar), 45.433 L/(min.bar).
    EXPECT_EQ(seen.c, "0.757216");
    EXPECT_NEAR(Number(sonic), 0.757216 * 60, 0.0005);
}

// The main program loads Drovin, whose exports have the same names, before
// this library and Drovin2 (so does this test program); this library
// reaches Drovin2's window all the same.
TEST_F(Compose, WithDrovinLoadedFirstTheWindowIsStillDrovin2s) {
    // A lookup by the bare name finds Drovin's export first.
    Dl_info found{};
    void* bare = dlsym(RTLD_DEFAULT, "ShowCompositionCaclForm_GetValue_41");
    ASSERT_NE(bare, nullptr);
    ASSERT_NE(dladdr(bare, &found), 0);
    EXPECT_TRUE(QString::fromUtf8(found.dli_fname).endsWith("/libDrovin.so")) << found.dli_fname;
    Seen seen;
    Run([&] {
        Composing(seen, nullptr, false);
        host->click("BtnSerch_B");
    });
    EXPECT_TRUE(seen.modelColumns);
    EXPECT_EQ(seen.parts, 2);
}

TEST_F(Compose, TheHandOverFileStaysUntilMainMenuOnTheInputPage) {
    Seen seen;
    Run([&] {
        Composing(seen, nullptr);
        host->click("BtnSerch_A");
        host->click("BtnCalculation");
        host->click("SkinButton4");  // Main Menu of the result page
    });
    EXPECT_TRUE(QFile::exists(path("Tmp_R.ini")));
    Run([&] { host->window->close(); });
    EXPECT_TRUE(QFile::exists(path("Tmp_R.ini")));
    Run([&] { host->click("BtnMain"); });
    EXPECT_FALSE(QFile::exists(path("Tmp_R.ini")));
}

// The hand-over file cannot be written (a folder holds its name): the
// composition does not open on a file it could not have read.
TEST_F(Compose, AHandOverFileThatCannotBeWrittenIsReportedAndNothingOpens) {
    QDir(path("")).mkdir("Tmp_R.ini");
    bool opened = false;
    WhenComposing([&](QWidget*) { opened = true; });
    QString sonic;
    Run([&] {
        host->click("BtnSerch_A");
        sonic = host->text("EdtSonic_A");
    });
    EXPECT_FALSE(opened);
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_TRUE(host->boxes[0].text.startsWith("The work file Tmp_R.ini cannot be written"))
        << host->lastBox().toStdString();
    EXPECT_EQ(sonic, "5");
}

// Reset, confirmed: every input back to its default, the circuit as at
// opening, the compositions dropped.
TEST_F(Compose, ResetBringsBackTheDefaultsAndDropsTheCompositions) {
    Seen composed, after;
    QString sonicA, sonicB, sonicC, supply;
    bool notUsed = false, symmetric = false, middle = false, unlocked = false;
    int rows = -1;
    Run([&] {
        host->type("EdtSonic_A", "8");
        host->click("RbUsed");
        host->click("RbAsymmetry");
        host->type("EdtNumberPiping", "1");
        Composing(composed, [&] { ThreeParts(); });
        host->click("BtnSerch_C");
        host->answers = {QMessageBox::Yes};
        host->click("BtnReset");
        sonicA = host->text("EdtSonic_A");
        sonicB = host->text("EdtSonic_B");
        sonicC = host->text("EdtSonic_C");
        supply = Label("LblSupply");
        notUsed = host->find<QRadioButton>("RbNotUsed")->isChecked();
        symmetric = host->find<QRadioButton>("RbSymmetry")->isChecked();
        middle = host->enabled("EdtSonic_B") && host->enabled("BtnSerch_B");
        unlocked = host->enabled("EdtSonic_C") && !host->enabled("BtnClear_C");
        rows = RowCount("StringGrid3");
        Composing(after, nullptr, false);
        host->click("BtnSerch_C");
    });
    ASSERT_EQ(host->boxes.size(), 1u);  // the question
    EXPECT_EQ(std::make_tuple(sonicA, sonicB, sonicC), std::make_tuple(QString("5"), QString("5"), QString("5")));
    EXPECT_EQ(supply, "Supply pressure");
    EXPECT_TRUE(notUsed);
    EXPECT_TRUE(symmetric);
    EXPECT_TRUE(middle);
    EXPECT_TRUE(unlocked);
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(after.file["IsDef"], "1");
    EXPECT_EQ(after.file["RowCount"], "0");
    EXPECT_EQ(after.file["C3"], "1");
}

}  // namespace
}  // namespace vrx::charact::testing

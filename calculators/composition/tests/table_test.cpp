// The window's state without a window: parts, selection, typing, the
// switch between C and S, catalogue parts, unit changes, the check of the
// parts in use, the engine's record and the hand-over record.
#include "CompositionTable.h"

#include "os/NumberText.h"
#include "testkit/VrxTestApp.h"

#include <gtest/gtest.h>

namespace vrx::composition {
namespace {

// Units shown: each column's value times its factor is the calculation unit.
class FactorUnits : public GridUnits {
public:
    double c = 1, s = 1, length = 1;
    double toBase(Column col, double v) const override { return v * factor(col); }
    double fromBase(Column col, double v) const override { return v / factor(col); }

private:
    double factor(Column col) const { return col == ColC ? c : col == ColS ? s : length; }
};

QStringList Cells(const PartRow& p) { return {p.cells.begin(), p.cells.end()}; }

class TableTest : public ::testing::Test {
protected:
    CompositionTable t;
    FactorUnits units;
    const Limits cLimits{0.0001, 10000}, sLimits{0.0005, 50000}, bLimits{0.01, 0.99};
};

TEST_F(TableTest, ResetGivesTwoDefaultPartsGivenByC) {
    t.reset({2, 10, 0.25});
    EXPECT_EQ(t.count(), 2);
    EXPECT_EQ(t.current(), 1);
    EXPECT_TRUE(t.sonic());
    EXPECT_EQ(t.pattern(), Pattern::Series);
    for (int r = 1; r <= kMaxParts; ++r) {
        const PartRow& p = t.row(r);
        EXPECT_EQ(Cells(p), (QStringList{QString::number(r), "2", "", "0.25", "", ""})) << r;
        EXPECT_EQ(std::make_tuple(p.C, p.S, p.P, p.Length), std::make_tuple(2.0, 10.0, 0.25, 0.0));
        EXPECT_TRUE(p.CDisp && !p.SDisp && p.IsNew);
    }
}

TEST_F(TableTest, RaisingAndLoweringTheNumberAddsAndResetsTheLastPart) {
    t.reset({1, 5, 0.3});
    t.editCell(2, ColC, "4", units);
    t.row(3).cells[ColC] = "99";  // left over from before
    t.setCount(3);
    EXPECT_EQ(Cells(t.row(3)), (QStringList{"3", "1", "", "0.3", "", ""}));
    EXPECT_EQ(std::make_tuple(t.row(3).C, t.row(3).S, t.row(3).P), std::make_tuple(1.0, 5.0, 0.3));
    t.editCell(3, ColC, "7", units);
    t.select(3, ColB);
    t.setCount(2);
    EXPECT_EQ(t.count(), 2);
    EXPECT_EQ(t.current(), 2);  // the current part went away
    EXPECT_EQ(std::make_tuple(t.row(3).C, t.row(3).S, t.row(3).P), std::make_tuple(1.0, 5.0, 0.3));
    EXPECT_EQ(std::make_tuple(t.row(2).C, t.row(2).S), std::make_tuple(4.0, 20.0));
    t.setCount(0);
    EXPECT_EQ(t.count(), 1);
    t.setCount(25);
    EXPECT_EQ(t.count(), kMaxParts);
}

TEST_F(TableTest, SelectingTheCOrSCellMakesTheRowACOrSRow) {
    t.reset({1, 5, 0.3});
    t.editCell(1, ColC, "2", units);
    t.select(1, ColS);
    EXPECT_EQ(t.row(1).cells[ColC], "");
    EXPECT_EQ(t.row(1).cells[ColS], "10");
    EXPECT_FALSE(t.sonic());
    EXPECT_TRUE(t.row(1).SDisp && !t.row(1).CDisp && !t.row(1).IsNew);
    t.select(2, ColB);  // another column keeps the row as it is
    EXPECT_TRUE(t.sonic());
    EXPECT_EQ(t.current(), 2);
    EXPECT_TRUE(t.row(2).CDisp);
    t.select(1, ColModel);
    EXPECT_FALSE(t.sonic());
    t.select(1, ColC);
    EXPECT_EQ(t.row(1).cells[ColC], "2");
    EXPECT_EQ(t.row(1).cells[ColS], "");
    t.select(5, ColC);  // not in use: nothing changes
    EXPECT_EQ(t.current(), 1);
}

// C = 60 L/(min.bar) is 1 dm3/(s.bar); S shown in cm2 (1 cm2 = 100 mm2).
TEST_F(TableTest, TypingKeepsSFiveTimesCInTheCalculationUnits) {
    units.c = 1.0 / 60, units.s = 100;
    t.reset({60, 0.05, 0.3});
    EXPECT_TRUE(t.editCell(1, ColC, "120", units));
    EXPECT_DOUBLE_EQ(t.row(1).C, 120);
    EXPECT_DOUBLE_EQ(t.row(1).S, 0.1);  // 2 dm3/(s.bar) x 5 = 10 mm2
    t.select(1, ColS);
    EXPECT_TRUE(t.editCell(1, ColS, "0.5", units));
    EXPECT_DOUBLE_EQ(t.row(1).C, 600);  // 50 mm2 / 5 = 10 dm3/(s.bar)
    EXPECT_TRUE(t.editCell(1, ColB, "0.45", units));
    EXPECT_DOUBLE_EQ(t.row(1).P, 0.45);
    // A text on its way to a number, or emptied, is shown and changes nothing kept.
    for (const char* typed : {".", "", "1,2"}) {
        EXPECT_TRUE(t.editCell(1, ColS, typed, units));
        EXPECT_EQ(t.row(1).cells[ColS], typed);
        EXPECT_DOUBLE_EQ(t.row(1).S, 0.5);
    }
    // The number, the model and the length are never typed; nor a catalogue part's values.
    EXPECT_FALSE(t.editCell(1, ColNo, "9", units));
    EXPECT_FALSE(t.editCell(1, ColModel, "X", units));
    t.pickPart(1, 5, 0.3, "SV5-02", 0);
    EXPECT_FALSE(t.editCell(1, ColC, "3", units));
    EXPECT_DOUBLE_EQ(t.row(1).C, 1);
}

TEST_F(TableTest, SwitchingBetweenCAndSConvertsTheRowsValue) {
    t.reset({1, 5, 0.3});
    t.editField(ColC, "3", units);
    EXPECT_EQ(t.row(1).cells[ColC], "3");
    t.switchTo(false, units);
    EXPECT_EQ(t.row(1).cells[ColS], "15");
    EXPECT_EQ(t.row(1).cells[ColC], "");
    EXPECT_FALSE(t.sonic());
    t.editField(ColS, "20", units);
    t.switchTo(true, units);
    EXPECT_EQ(t.row(1).cells[ColC], "4");
    EXPECT_TRUE(t.row(1).CDisp && !t.row(1).SDisp);
    t.editField(ColC, "abc", units);  // not a number: nothing taken
    EXPECT_EQ(t.row(1).cells[ColC], "4");
}

TEST_F(TableTest, ACataloguePartLocksItsRowUntilCleared) {
    t.reset({1, 5, 0.3});
    t.select(2, ColS);
    t.pickPart(1.5, 7.5, 0.35, "T0806-3", 3);
    const PartRow& p = t.row(2);
    EXPECT_EQ(Cells(p), (QStringList{"2", "", "7.5", "0.35", "T0806-3", "3"}));
    EXPECT_TRUE(p.catalogue() && p.locked());
    EXPECT_EQ(std::make_tuple(p.C, p.S, p.P, p.Length), std::make_tuple(1.5, 7.5, 0.35, 3.0));
    t.clearPart();
    EXPECT_FALSE(t.row(2).locked());
    EXPECT_EQ(t.row(2).Length, 0);
    EXPECT_EQ(t.row(2).cells[ColS], "7.5");  // the values stay
    t.pickPart(2, 10, 0.3, "SV5-02", 0);     // no length: none shown
    EXPECT_EQ(t.row(2).cells[ColLength], "");
}

TEST_F(TableTest, AUnitChangeConvertsEachPartsOwnValue) {
    t.reset({1, 5, 0.3});
    t.setCount(3);
    t.select(1, ColS);
    t.editCell(1, ColS, "10", units);
    t.select(2, ColS);
    t.editCell(2, ColS, "25", units);
    // mm2 to cm2.
    t.convertColumn(ColS, [](double v, double& out) { return out = v / 100, true; });
    EXPECT_EQ(t.row(1).cells[ColS], "0.1");
    EXPECT_EQ(t.row(2).cells[ColS], "0.25");
    EXPECT_EQ(t.row(3).cells[ColS], "");  // a C row shows no S
    EXPECT_DOUBLE_EQ(t.row(3).S, 0.05);   // but keeps it in the new unit
    EXPECT_DOUBLE_EQ(t.defaults().S, 0.05);
    EXPECT_DOUBLE_EQ(t.row(9).S, 0.05);   // parts not in use take the new default
    // A refused conversion leaves everything as it was, a number typed
    // with more digits than the column shows too.
    t.editCell(2, ColS, "0.2512345", units);
    t.convertColumn(ColS, [](double, double&) { return false; });
    EXPECT_EQ(t.row(1).cells[ColS], "0.1");
    EXPECT_EQ(t.row(2).cells[ColS], "0.2512345");
    EXPECT_DOUBLE_EQ(t.row(3).S, 0.05);
}

// A cell the table writes shows its value by the digits rule (C with 4
// decimals here) and stands for the value kept, which a unit switched back
// and forth many times brings back unchanged; a number typed stands for
// itself.
TEST_F(TableTest, WrittenCellsStandForTheValuesKeptAndUnitChangesNeverDrift) {
    vrx::testing::EnsureApplication();
    os::SetDecimalSeparator(u'.');
    t.setDecimals({0, 4, 4, 3, 0, 3});
    t.reset({1, 5, 0.3});
    t.editCell(1, ColC, "1", units);
    t.select(2, ColS);
    t.editCell(2, ColS, "7", units);
    // dm3/(s.bar) to a unit three times as large, and back, 25 times.
    const auto third = [](double v, double& out) { return out = v / 3, true; };
    const auto triple = [](double v, double& out) { return out = v * 3, true; };
    t.convertColumn(ColC, third);
    EXPECT_EQ(t.row(1).cells[ColC], "0.3333");
    EXPECT_DOUBLE_EQ(*t.cellValue(1, ColC), 1.0 / 3);
    units.c = 3;
    TCondMixInRec rec = t.engineRecord(units);
    EXPECT_DOUBLE_EQ(rec.Elements[0].C, 1);  // the value kept, not 0.3333 x 3
    TCurParm out;
    t.writeRecord(out, units);
    EXPECT_DOUBLE_EQ(out.C[0], 1.0 / 3);
    for (int i = 0; i < 25; ++i) {
        t.convertColumn(ColC, triple);
        t.convertColumn(ColC, third);
    }
    t.convertColumn(ColC, triple);
    units.c = 1;
    EXPECT_EQ(t.row(1).cells[ColC], "1");
    EXPECT_NEAR(t.row(1).C, 1, 1e-12);
    EXPECT_NEAR(t.engineRecord(units).Elements[0].C, 1, 1e-12);
    // The S part kept its own value through it all.
    EXPECT_EQ(t.row(2).cells[ColS], "7");
    EXPECT_DOUBLE_EQ(t.engineRecord(units).Elements[1].S, 7);
    // Typed over, the cell stands for the number typed.
    t.convertColumn(ColC, third);
    t.editCell(1, ColC, "0.3333", units);
    EXPECT_DOUBLE_EQ(*t.cellValue(1, ColC), 0.3333);
    // S written for C 0.0123456 (5 x C = 0.061728): four significant digits.
    t.editCell(1, ColC, "0.0123456", units);
    t.select(1, ColS);
    EXPECT_EQ(t.row(1).cells[ColS], "0.06173");
}

TEST_F(TableTest, TheCheckFindsTheFirstCellTheEngineCannotTake) {
    struct Case {
        const char *c, *s, *b;
        CellProblem::Reason reason;
        Column col;
    } cases[] = {
        {"1", "", "0.3", CellProblem::None, ColC},       {"", "10", "0.5", CellProblem::None, ColC},
        {"", "", "0.3", CellProblem::Missing, ColC},     {"abc", "", "0.3", CellProblem::NotNumber, ColC},
        {"1", "", "", CellProblem::Missing, ColB},       {"1", "", "1", CellProblem::OutOfRange, ColB},
        {"1", "", "0", CellProblem::OutOfRange, ColB},   {"0", "", "0.3", CellProblem::OutOfRange, ColC},
        {"", "1e9", "0.3", CellProblem::OutOfRange, ColS}, {"1", "x", "0.3", CellProblem::NotNumber, ColS},
    };
    for (const Case& k : cases) {
        t.reset({1, 5, 0.3});
        PartRow& second = t.row(2);
        second.cells[ColC] = k.c, second.cells[ColS] = k.s, second.cells[ColB] = k.b;
        const CellProblem p = t.check(cLimits, sLimits, bLimits);
        EXPECT_EQ(p.reason, k.reason) << k.c << "|" << k.s << "|" << k.b;
        if (p) {
            EXPECT_EQ(p.row, 2);
            EXPECT_EQ(p.col, k.col);
        }
    }
    // Parts not in use are not looked at.
    t.reset({1, 5, 0.3});
    t.row(3).cells[ColC] = "bad";
    EXPECT_FALSE(t.check(cLimits, sLimits, bLimits));
}

TEST_F(TableTest, TheEngineGetsTheCellsInCalculationUnitsAndZerosElsewhere) {
    units.c = 1.0 / 60, units.s = 100;
    t.reset({60, 0.05, 0.3});
    t.setPattern(Pattern::Parallel);
    t.row(1).cells[ColC] = "60";
    t.row(2).cells[ColC].clear();
    t.row(2).cells[ColS] = "0.1";  // 10 mm2
    t.row(2).cells[ColB] = "0.5";
    const TCondMixInRec rec = t.engineRecord(units);
    EXPECT_EQ(std::make_tuple(rec.Pattern, rec.Mode, rec.Count), std::make_tuple(1, 0, 2));
    EXPECT_DOUBLE_EQ(rec.Elements[0].C, 1);
    EXPECT_EQ(rec.Elements[0].S, 0);
    EXPECT_DOUBLE_EQ(rec.Elements[0].b, 0.3);
    EXPECT_DOUBLE_EQ(rec.Elements[1].S, 10);
    EXPECT_DOUBLE_EQ(rec.Elements[1].C, 2);
    EXPECT_DOUBLE_EQ(rec.Elements[1].b, 0.5);
    for (int i = 2; i < kCondMixMaxElements; ++i)
        EXPECT_EQ(std::make_tuple(rec.Elements[i].S, rec.Elements[i].C, rec.Elements[i].b),
                  std::make_tuple(0.0, 0.0, 0.0));
    t.setPattern(Pattern::Series);
    EXPECT_EQ(t.engineRecord(units).Pattern, 0);
}

TEST_F(TableTest, TheHandOverRecordGoesBothWays) {
    TCurParm in;
    in.IsDef = false;
    in.RowCount = 4;
    for (int i = 0; i < kMaxParts; ++i)
        in.C[i] = 1, in.S[i] = 5, in.B[i] = 0.3, in.CDisp[i] = true, in.IsNew[i] = true;
    in.CDisp[1] = false, in.SDisp[1] = true, in.S[1] = 10, in.B[1] = 0.5;
    in.Model[2] = "FS-08-02", in.Length[2] = 0;
    in.Model[3] = "T0604-3", in.Length[3] = 3, in.C[3] = 0.62, in.B[3] = 0.33;
    in.C[6] = 42;  // beyond the parts in use
    t.readRecord(in);
    EXPECT_EQ(t.count(), 4);
    EXPECT_EQ(Cells(t.row(1)), (QStringList{"1", "1", "", "0.3", "", ""}));
    EXPECT_EQ(Cells(t.row(2)), (QStringList{"2", "", "10", "0.5", "", ""}));
    EXPECT_EQ(Cells(t.row(3)), (QStringList{"3", "1", "", "0.3", "FS-08-02", ""}));
    EXPECT_EQ(Cells(t.row(4)), (QStringList{"4", "0.62", "", "0.33", "T0604-3", "3"}));

    // Four parts lowered to three and confirmed: part 4 stays as read.
    t.setCount(3);
    TCurParm out = in;
    t.writeRecord(out, units);
    EXPECT_EQ(out.RowCount, 3);
    EXPECT_FALSE(out.IsDef);
    EXPECT_TRUE(out.CDisp[0] && !out.SDisp[0]);
    EXPECT_DOUBLE_EQ(out.S[0], 5);  // a C part comes back with S = 5 C
    EXPECT_TRUE(!out.CDisp[1] && out.SDisp[1]);
    EXPECT_DOUBLE_EQ(out.C[1], 2);  // an S part with C = S / 5
    EXPECT_EQ(out.Model[2], "FS-08-02");
    EXPECT_EQ(out.Length[2], 0);    // an empty length is 0
    EXPECT_EQ(out.Model[3], "T0604-3");
    EXPECT_EQ(out.Length[3], 3);
    EXPECT_EQ(out.C[6], 42);
}

TEST_F(TableTest, AnotherCalculatorsModelsAndLengthsGiveTheParts) {
    t.reset({1, 5, 0.3});
    t.openWithParts(TakePartLists({"A", "B", "C"}, {"1", "", "2.5", "9"}));
    EXPECT_EQ(t.count(), 3);
    EXPECT_EQ(Cells(t.row(3)), (QStringList{"3", "1", "", "0.3", "C", "2.5"}));
    EXPECT_EQ(t.row(3).Length, 2.5);
    EXPECT_EQ(t.row(1).cells[ColLength], "1");
    t.openWithParts(TakePartLists({"only"}, {}));
    EXPECT_EQ(t.count(), 2);
    EXPECT_EQ(t.row(1).cells[ColModel], "only");
    EXPECT_EQ(t.row(2).cells[ColModel], "");
    QStringList many;
    for (int i = 0; i < 14; ++i)
        many << QString::number(i);
    const PartLists cut = TakePartLists(many, many);
    EXPECT_EQ(cut.models.size(), 10);
    EXPECT_EQ(cut.lengths.size(), 10);
    EXPECT_EQ(TakePartLists({"a", "b"}, {"1", "2", "3"}).lengths, (QStringList{"1", "2"}));
}

TEST_F(TableTest, RestoredCellsAndArraysBecomeTheParts) {
    const QString cells[4][6] = {{"No.", "C", "S", "b", "Model", "Length"},
                                 {"1", "2", "", "0.4", "", ""},
                                 {"2", "", "15", "0.2", "SV5-03", ""},
                                 {"3", "1", "", "0.3", "T0425-1", "1"}};
    t.takeCells(4, [&](int c, int r) { return cells[r][c]; });
    EXPECT_EQ(t.count(), 3);
    EXPECT_TRUE(t.row(2).catalogue());
    EXPECT_EQ(t.row(3).Length, 1);
    CompositionTable::Arrays a = t.arrays();
    a.C[1] = 3, a.S[1] = 15, a.SDisp[1] = true, a.CDisp[1] = false;
    t.setArrays(a);
    EXPECT_EQ(t.arrays().C[1], 3);
    EXPECT_TRUE(t.row(2).SDisp);
}

}  // namespace
}  // namespace vrx::composition

// The arrays a composition case keeps beside its grid: the lines a history
// file gets, the keys the remembered inputs get, and their reading back
// (a missing key taken from the part's cells).
#include "SavedArrays.h"

#include "persist/FormInfo.h"

#include <gtest/gtest.h>

namespace vrx::composition {
namespace {

// Units shown: C in dm3/(s.bar), S in cm2 (100 mm2).
class ShownUnits : public GridUnits {
public:
    double toBase(Column col, double v) const override { return col == ColS ? v * 100 : v; }
    double fromBase(Column col, double v) const override { return col == ColS ? v / 100 : v; }
};

CompositionTable::Arrays Sample() {
    CompositionTable::Arrays a;
    for (int i = 0; i < kMaxParts; ++i) {
        a.CDisp[static_cast<size_t>(i)] = i % 2 == 0;
        a.SDisp[static_cast<size_t>(i)] = i % 2 == 1;
        a.P[static_cast<size_t>(i)] = 0.125 + 0.0625 * i;  // exact in binary
        a.C[static_cast<size_t>(i)] = 1.5 * (i + 1);
        a.S[static_cast<size_t>(i)] = 7.5 * (i + 1);
    }
    return a;
}

bool Same(const CompositionTable::Arrays& a, const CompositionTable::Arrays& b) {
    return a.CDisp == b.CDisp && a.SDisp == b.SDisp && a.P == b.P && a.C == b.C && a.S == b.S;
}

TEST(SavedArrays, AHistoryFileGetsFiveKeysAPartInItsOrder) {
    const QStringList lines = HistoryArrayLines(Sample());
    ASSERT_EQ(lines.size(), 5 * kMaxParts);
    EXPECT_EQ(lines.mid(0, 5), (QStringList{"CDisp[1]=1", "SDisp[1]=0", "P[1]=0.125", "C[1]=1.5", "S[1]=7.5"}));
    EXPECT_EQ(lines.mid(45, 5), (QStringList{"CDisp[10]=0", "SDisp[10]=1", "P[10]=0.6875", "C[10]=15", "S[10]=75"}));
}

TEST(SavedArrays, ReadBackAsWrittenInBothPlaces) {
    CompositionTable table;
    const ShownUnits units;
    const QStringList history = HistoryArrayLines(Sample());
    EXPECT_TRUE(Same(ReadSavedArrays(frame::SavedSection(history), QString(), table, units), Sample()));
    QStringList remembered;
    for (const auto& [key, value] : RememberedArrayKeys(Sample()))
        remembered << key + u'=' + value;
    EXPECT_EQ(remembered.mid(0, 5),
              (QStringList{"CurParm.C[1]=1.5", "CurParm.S[1]=7.5", "CurParm.CDisp[1]=1", "CurParm.SDisp[1]=0",
                           "CurParm.P[1]=0.125"}));
    EXPECT_TRUE(Same(ReadSavedArrays(frame::SavedSection(remembered), QStringLiteral("CurParm."), table, units),
                     Sample()));
    // The other place's keys are not these.
    EXPECT_FALSE(Same(ReadSavedArrays(frame::SavedSection(history), QStringLiteral("CurParm."), table, units),
                      Sample()));
}

TEST(SavedArrays, AMissingKeyIsTakenFromThePartsCells) {
    CompositionTable table;
    const ShownUnits units;
    table.reset({1, 0.05, 0.3});
    table.select(2, ColS);
    table.editCell(2, ColS, "0.2", units);  // 0.2 cm2 = 20 mm2: C = 4
    table.editCell(2, ColB, "0.4", units);
    const CompositionTable::Arrays a = ReadSavedArrays(frame::SavedSection({}), QString(), table, units);
    EXPECT_TRUE(a.CDisp[0] && !a.SDisp[0]);
    EXPECT_DOUBLE_EQ(a.C[0], 1.0);
    EXPECT_DOUBLE_EQ(a.S[0], 0.05);  // 5 x C, in cm2
    EXPECT_DOUBLE_EQ(a.P[0], 0.3);
    EXPECT_TRUE(!a.CDisp[1] && a.SDisp[1]);
    EXPECT_DOUBLE_EQ(a.C[1], 4.0);
    EXPECT_DOUBLE_EQ(a.S[1], 0.2);
    EXPECT_DOUBLE_EQ(a.P[1], 0.4);
    // A saved C of its own: S follows it, not the cells.
    const CompositionTable::Arrays b = ReadSavedArrays(frame::SavedSection({"C[2]=3"}), QString(), table, units);
    EXPECT_DOUBLE_EQ(b.C[1], 3.0);
    EXPECT_DOUBLE_EQ(b.S[1], 0.15);
}

}  // namespace
}  // namespace vrx::composition

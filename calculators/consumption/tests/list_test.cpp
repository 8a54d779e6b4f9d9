// The list of systems: numbering, deleting, renaming, overwriting, costs,
// totals and its XML form.
#include "SystemList.h"
#include "os/NumberText.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vrx::consumption {
namespace {

class SystemListTest : public ::testing::Test {
protected:
    void SetUp() override { os::SetDecimalSeparator(u'.'); }
    void TearDown() override { os::SetDecimalSeparator(u'.'); }

    static SystemRecord System(const QString& air, int kind = 0) {
        SystemRecord r;
        r.set(fld::Type_Index, QString::number(kind));
        r.set(fld::AirConsumption, air);
        r.set(fld::RESULT_AIR, air);
        r.set(fld::Ambient, QStringLiteral("20"));
        return r;
    }
    static QStringList Names(const SystemList& l) {
        QStringList n;
        for (int i = 0; i < l.count(); ++i)
            n << l.at(i)[fld::No] + u':' + l.at(i)[fld::SystemName];
        return n;
    }
};

TEST_F(SystemListTest, AddingNumbersAndNamesTheSystems) {
    SystemList l;
    EXPECT_EQ(l.add(System("1.000")), 0);
    EXPECT_EQ(l.add(System("2.000")), 1);
    EXPECT_EQ(l.add(System("3.000")), 2);
    EXPECT_EQ(Names(l), (QStringList{"1:Type1", "2:Type2", "3:Type3"}));
    EXPECT_EQ(l.at(0)[fld::Check], NoCheckStr());
}

TEST_F(SystemListTest, DeletingTheMarkedRenumbersTheRest) {
    SystemList l;
    for (const char* a : {"1.000", "2.000", "3.000"})
        l.add(System(a));
    EXPECT_EQ(l.remove({1, 3}), 2);
    ASSERT_EQ(l.count(), 1);
    EXPECT_EQ(Names(l), QStringList{"1:Type2"});
    EXPECT_EQ(l.at(0)[fld::AirConsumption], "2.000");
    // The next system is n + 1 even when that name exists already.
    l.add(System("4.000"));
    EXPECT_EQ(Names(l), (QStringList{"1:Type2", "2:Type2"}));
    EXPECT_EQ(l.remove({}), 0);
    EXPECT_EQ(l.remove({1, 2}), 2);
    EXPECT_TRUE(l.empty());
}

TEST_F(SystemListTest, RenameKeepsTwentyCharactersAndOverwriteKeepsTheNumber) {
    SystemList l;
    l.add(System("1.000"));
    l.add(System("2.000", 0));
    EXPECT_TRUE(l.rename(2, QStringLiteral("ABCDEFGHIJKLMNOPQRST")));
    EXPECT_EQ(l.at(1)[fld::SystemName], "ABCDEFGHIJKLMNOPQRST");
    EXPECT_TRUE(l.rename(2, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")));
    EXPECT_EQ(l.at(1)[fld::SystemName], "ABCDEFGHIJKLMNOPQRST");
    EXPECT_FALSE(l.rename(3, QStringLiteral("x")));

    EXPECT_TRUE(l.overwrite(2, System("9.500", 3), QStringLiteral("Blow")));
    EXPECT_EQ(l.at(1)[fld::No], "2");
    EXPECT_EQ(l.at(1)[fld::SystemName], "Blow");
    EXPECT_EQ(l.at(1)[fld::Type_Index], "3");
    EXPECT_EQ(l.at(1)[fld::AirConsumption], "9.500");
    EXPECT_EQ(l.at(0)[fld::AirConsumption], "1.000");
    EXPECT_FALSE(l.overwrite(5, System("1.000"), QStringLiteral("x")));
}

TEST_F(SystemListTest, CostIsCostPerCubicMetreTimesAirOverAThousand) {
    EXPECT_EQ(CostText(2, 1500), "3.0000");
    EXPECT_EQ(CostText(0.015, 123.456), "0.0019");  // 0.00185184
    EXPECT_EQ(AirText(1234.5675), "1234.568");
    SystemList l;
    l.add(System("1500.000"));
    l.add(System("250.000"));
    l.applyCost(2);
    EXPECT_EQ(l.at(0)[fld::Cost], "3.0000");
    EXPECT_EQ(l.at(0)[fld::CALC_COST], "3.0000");
    EXPECT_EQ(l.at(1)[fld::Cost], "0.5000");
    EXPECT_DOUBLE_EQ(l.costTotal(), 3.5);
    os::SetDecimalSeparator(u',');
    EXPECT_EQ(CostText(2, 1500), "3,0000");
}

TEST_F(SystemListTest, AirTotalsConvertEachSystemIntoTheShownUnit) {
    SystemList l;
    l.add(System("1500.000"));
    l.add(System("oops"));
    l.add(System("250.000"));
    const AirTotals m3 = ComputeAirTotals(l, [](double v) { return std::optional<double>(v / 1000); });
    ASSERT_EQ(m3.shown.size(), 3u);
    EXPECT_DOUBLE_EQ(m3.shown[0], 1.5);
    EXPECT_EQ(m3.shown[1], 0);
    EXPECT_DOUBLE_EQ(m3.air, 1.75);
    const AirTotals refused = ComputeAirTotals(l, [](double) { return std::optional<double>(); });
    EXPECT_EQ(refused.air, 0);
    EXPECT_TRUE(ComputeAirTotals(SystemList(), [](double v) { return std::optional<double>(v); }).shown.empty());
}

TEST_F(SystemListTest, XmlGivesBackEveryFieldExactly) {
    SystemList l;
    SystemRecord r = System("12.345", 2);
    for (int f = fld::Type_Index + 1; f < fld::Count; ++f)
        r.set(f, QStringLiteral("v%1").arg(f));
    r.set(fld::Nt2_Type, QStringLiteral(" <a & \"b\"> 'c' ü 気 "));
    r.set(fld::Left_Model, QStringLiteral("  "));
    r.set(fld::Nt0_TypeIndex, QStringLiteral("-1"));
    l.add(r);
    l.add(System("7.000", 3));
    l.rename(2, QStringLiteral("Ölnebel\tline"));  // the tab cannot be part of a name
    SystemList back;
    ASSERT_TRUE(back.fromXml(l.toXml()));
    ASSERT_EQ(back.count(), 2);
    for (int i = 0; i < 2; ++i)
        for (int f = 0; f < fld::Count; ++f)
            EXPECT_EQ(back.at(i)[f], l.at(i)[f]) << FieldDefOf(f).name;
    EXPECT_EQ(back.at(0)[fld::Nt2_Type], QStringLiteral(" <a & \"b\"> 'c' ü 気 "));
    EXPECT_EQ(back.at(1)[fld::SystemName], QStringLiteral("Ölnebelline"));
}

TEST_F(SystemListTest, NumbersWrittenWithACommaAreReadWithAPoint) {
    os::SetDecimalSeparator(u',');
    SystemList l;
    SystemRecord r = System("1500,250");
    r.set(fld::Left_Inner, QStringLiteral("2,5"));
    l.add(r);
    l.rename(1, QStringLiteral("Line 1,2"));
    const QByteArray xml = l.toXml();
    os::SetDecimalSeparator(u'.');
    SystemList back;
    ASSERT_TRUE(back.fromXml(xml));
    EXPECT_EQ(back.at(0)[fld::AirConsumption], "1500.250");
    EXPECT_EQ(back.at(0)[fld::RESULT_AIR], "1500.250");
    EXPECT_EQ(back.at(0)[fld::Left_Inner], "2.5");
    EXPECT_EQ(back.at(0)[fld::Ambient], "20");
    EXPECT_EQ(back.at(0)[fld::SystemName], "Line 1,2");  // a name is no number
}

TEST_F(SystemListTest, ALoadedListIsNumberedInFileOrderAndABadFileChangesNothing) {
    SystemList l;
    for (const char* a : {"1.000", "2.000", "3.000"})
        l.add(System(a));
    QByteArray xml = l.toXml();
    xml.replace("<No>2</No>", "<No>7</No>");
    xml.replace("<No>3</No>", "<No>2</No>");
    xml.replace("<Check>NoCheckStr</Check>", "<Check>Check</Check>");
    SystemList back;
    ASSERT_TRUE(back.fromXml(xml));
    EXPECT_EQ(Names(back), (QStringList{"1:Type1", "2:Type2", "3:Type3"}));
    EXPECT_EQ(back.at(2)[fld::AirConsumption], "3.000");
    EXPECT_EQ(back.at(0)[fld::Check], NoCheckStr());

    EXPECT_FALSE(back.fromXml("<AirConsumptionSystems><System><No>1</No>"));
    EXPECT_FALSE(back.fromXml("<Other/>"));
    EXPECT_EQ(back.count(), 3);
    EXPECT_TRUE(back.fromXml(SystemList().toXml()));
    EXPECT_TRUE(back.empty());
    back.add(System("1.000"));
    EXPECT_TRUE(back.fromXml(QByteArray()));
    EXPECT_TRUE(back.empty());
}

}  // namespace
}  // namespace vrx::consumption

namespace vrx::consumption {
namespace {

TEST_F(SystemListTest, AFailedWriteKeepsThePreviousFile) {
    QTemporaryDir dir;
    // The longest name a folder takes: the file beside it that the writer
    // needs cannot be made, so the write fails.
    const QString path = dir.filePath(QString(250, u'L'));
    SystemList one;
    one.add(System("1.000"));
    ASSERT_TRUE(one.saveFile(path));
    SystemList two;
    two.add(System("2.000"));
    two.add(System("3.000"));
    EXPECT_FALSE(two.saveFile(path));
    SystemList back;
    ASSERT_TRUE(back.loadFile(path));
    EXPECT_EQ(Names(back), QStringList{"1:Type1"});
}

}  // namespace
}  // namespace vrx::consumption

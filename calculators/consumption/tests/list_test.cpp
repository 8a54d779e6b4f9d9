// The list of systems: numbering, deleting, renaming, overwriting, costs,
// totals and its XML form.
#include "ListFigures.h"
#include "SystemList.h"
#include "os/NumberText.h"
#include "testkit/FileFaults.h"

#include <QDir>
#include <QFileInfo>

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vrx::consumption {
namespace {

// Both SetUp and TearDown put the decimal separator back to a point. A test that switches to a
// comma therefore leaves no comma behind, and every test starts with point notation whatever order
// they run in.
class SystemListTest : public ::testing::Test {
protected:
    void SetUp() override { os::SetDecimalSeparator(u'.'); }
    void TearDown() override { os::SetDecimalSeparator(u'.'); }

    // Builds a record with the air text in both AirConsumption and RESULT_AIR, the kind in
    // Type_Index, and Ambient at 20. No and SystemName stay empty for add to fill in.
    static SystemRecord System(const QString& air, int kind = 0) {
        SystemRecord r;
        r.set(fld::Type_Index, QString::number(kind));
        r.set(fld::AirConsumption, air);
        r.set(fld::RESULT_AIR, air);
        r.set(fld::Ambient, QStringLiteral("20"));
        return r;
    }
    // Gives one "No:SystemName" string per row, e.g. "1:Type1", so numbering and naming can be
    // checked in a single comparison.
    static QStringList Names(const SystemList& l) {
        QStringList n;
        for (int i = 0; i < l.count(); ++i)
            n << l.at(i)[fld::No] + u':' + l.at(i)[fld::SystemName];
        return n;
    }
};

TEST_F(SystemListTest, AddingNumbersAndNamesTheSystems) {
    SystemList l;
    // add returns the zero-based index, while No is one-based: index 0 is numbered "1" and named
    // "Type1".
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
    // remove takes one-based numbers: {1, 3} drops the first and third systems and returns 2. The
    // survivor is renumbered 1 but keeps its name "Type2" and its air.
    EXPECT_EQ(l.remove({1, 3}), 2);
    ASSERT_EQ(l.count(), 1);
    EXPECT_EQ(Names(l), QStringList{"1:Type2"});
    EXPECT_EQ(l.at(0)[fld::AirConsumption], "2.000");
    // The next system is n + 1 even when that name exists already.
    l.add(System("4.000"));
    EXPECT_EQ(Names(l), (QStringList{"1:Type2", "2:Type2"}));
    // An empty set removes nothing and returns 0.
    EXPECT_EQ(l.remove({}), 0);
    EXPECT_EQ(l.remove({1, 2}), 2);
    EXPECT_TRUE(l.empty());
}

TEST_F(SystemListTest, RenameKeepsTwentyCharactersAndOverwriteKeepsTheNumber) {
    SystemList l;
    l.add(System("1.000"));
    l.add(System("2.000", 0));
    // rename takes the one-based number and keeps at most 20 characters, so the 26 letters are cut
    // to A to T. Number 3 does not exist among two systems, so that rename returns false.
    EXPECT_TRUE(l.rename(2, QStringLiteral("ABCDEFGHIJKLMNOPQRST")));
    EXPECT_EQ(l.at(1)[fld::SystemName], "ABCDEFGHIJKLMNOPQRST");
    EXPECT_TRUE(l.rename(2, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")));
    EXPECT_EQ(l.at(1)[fld::SystemName], "ABCDEFGHIJKLMNOPQRST");
    EXPECT_FALSE(l.rename(3, QStringLiteral("x")));

    // overwrite replaces the kind, air and name of system 2 but keeps its number, and leaves
    // system 1 alone. Number 5 is out of range and is refused.
    EXPECT_TRUE(l.overwrite(2, System("9.500", 3), QStringLiteral("Blow")));
    EXPECT_EQ(l.at(1)[fld::No], "2");
    EXPECT_EQ(l.at(1)[fld::SystemName], "Blow");
    EXPECT_EQ(l.at(1)[fld::Type_Index], "3");
    EXPECT_EQ(l.at(1)[fld::AirConsumption], "9.500");
    EXPECT_EQ(l.at(0)[fld::AirConsumption], "1.000");
    EXPECT_FALSE(l.overwrite(5, System("1.000"), QStringLiteral("x")));
}

TEST_F(SystemListTest, CostIsCostPerCubicMetreTimesAirOverAThousand) {
    // Cost is price per m3 times air in dm3 over 1000, with four decimals: 2 x 1500 / 1000 =
    // 3.0000, and 0.015 x 123.456 / 1000 rounds up to 0.0019. Air has three decimals.
    EXPECT_EQ(CostText(2, 1500), "3.0000");
    EXPECT_EQ(CostText(0.015, 123.456), "0.0019");  // 0.00185184
    EXPECT_EQ(AirText(1234.5675), "1234.568");
    SystemList l;
    l.add(System("1500.000"));
    l.add(System("250.000"));
    // applyCost writes each system's cost into both Cost and CALC_COST: 1500 gives 3.0000 and 250
    // gives 0.5000, totalling 3.5.
    l.applyCost(2);
    EXPECT_EQ(l.at(0)[fld::Cost], "3.0000");
    EXPECT_EQ(l.at(0)[fld::CALC_COST], "3.0000");
    EXPECT_EQ(l.at(1)[fld::Cost], "0.5000");
    EXPECT_DOUBLE_EQ(l.costTotal(), 3.5);
    os::SetDecimalSeparator(u',');
    EXPECT_EQ(CostText(2, 1500), "3,0000");
}

// Air worked out as 1.83398... (a rotary actuator), 9.07794... (a
// cylinder) and 0.000123456 dm3(ANR), priced at 0.05 per m3(ANR): costs
// 0.05 x air / 1000. 1 ft3 is 28.316846592 dm3.
class ListFiguresTest : public SystemListTest {
protected:
    // The air texts start empty. setAir stores the exact double and writes its three-decimal text,
    // so the priced costs come from the exact values.
    static SystemList Priced() {
        SystemList l;
        for (double air : {1.8339822368615504, 9.077946131813063, 0.000123456}) {
            SystemRecord r = System(QString());
            r.setAir(air);
            l.add(r);
        }
        l.applyCost(0.05);
        return l;
    }
};

TEST_F(ListFiguresTest, SystemsKeepTheirAirAndCostExactlyBesideTheirTexts) {
    const SystemList l = Priced();
    EXPECT_EQ(l.at(0)[fld::AirConsumption], "1.834");
    EXPECT_EQ(l.at(0)[fld::RESULT_AIR], "1.834");
    EXPECT_DOUBLE_EQ(l.at(0).air(), 1.8339822368615504);
    // 0.05 x 1.834 / 1000 = 0.0000917 shows as 0.0001 in four decimals, yet cost() still returns
    // the unrounded figure.
    EXPECT_EQ(l.at(0)[fld::Cost], "0.0001");
    EXPECT_DOUBLE_EQ(l.at(0).cost(), 0.05 * 1.8339822368615504 / 1000);
    EXPECT_DOUBLE_EQ(l.costTotal(), 0.05 * (1.8339822368615504 + 9.077946131813063 + 0.000123456) / 1000);
    // A text set anew keeps no exact value; a text alone is read as a number.
    SystemRecord r = l.at(1);
    r.set(fld::AirConsumption, QStringLiteral("2.500"));
    // Setting a text drops the kept exact value. air() then parses the text, and an unparsable
    // text such as "oops" reads as 0.
    EXPECT_FALSE(r.value(fld::AirConsumption));
    EXPECT_DOUBLE_EQ(r.air(), 2.5);
    r.set(fld::AirConsumption, QStringLiteral("oops"));
    EXPECT_EQ(r.air(), 0);

    // The file keeps them, whatever the separator of its texts.
    for (QChar separator : {u'.', u','}) {
        os::SetDecimalSeparator(separator);
        SystemList back;
        ASSERT_TRUE(back.fromXml(Priced().toXml()));
        os::SetDecimalSeparator(separator == u'.' ? u',' : u'.');
        SystemList again;
        ASSERT_TRUE(again.fromXml(back.toXml()));
        for (const SystemList* list : {&back, &again}) {
            EXPECT_EQ(list->at(1).air(), 9.077946131813063);
            EXPECT_EQ(list->at(2).cost(), 0.05 * 0.000123456 / 1000);
        }
    }
}

TEST_F(ListFiguresTest, TheColumnAndTheTotalsFollowTheUnitBackAndForthFromTheKeptValues) {
    const struct {
        int unit;
        const char* name;
        QStringList air;
        QString total;
    } units[] = {
        {1, "dm3(ANR)", {"1.834", "9.078", "0.0001235"}, "10.912"},
        {0, "m3(ANR)", {"0.001834", "0.009078", "0.0000001235"}, "0.01091"},
        {4, "ft3(ANR)", {"0.06477", "0.3206", "0.00000436"}, "0.3854"},
    };
    ListFigures figures;
    figures.take(Priced());
    // Cycling the three units 25 times would expose any drift if a conversion were worked from the
    // previous unit's rounded texts rather than from the kept values.
    for (int round = 0; round < 25; ++round)
        for (const auto& u : units) {
            ASSERT_TRUE(figures.setAirUnit(u.unit, QString::fromLatin1(u.name)));
            EXPECT_EQ(figures.airUnitName(), u.name);
            EXPECT_EQ((QStringList{figures.air(0), figures.air(1), figures.air(2)}), u.air) << u.name;
            EXPECT_EQ(figures.airTotal(), u.total) << u.name;
            // The costs have no unit to follow.
            EXPECT_EQ((QStringList{figures.cost(0), figures.cost(1), figures.cost(2)}),
                      (QStringList{"0.0000917", "0.0004539", "0.000000006173"}));
            EXPECT_EQ(figures.costTotal(), "0.0005456");
        }
    // A unit the quantity does not have changes nothing.
    EXPECT_FALSE(figures.setAirUnit(99, QStringLiteral("?")));
    EXPECT_EQ(figures.airTotal(), "0.3854");
    // An empty list: totals of 0.
    figures.take(SystemList());
    EXPECT_EQ(figures.count(), 0);
    EXPECT_EQ(figures.airTotal(), "0");
    EXPECT_EQ(figures.costTotal(), "0");
}

TEST_F(SystemListTest, XmlGivesBackEveryFieldExactly) {
    SystemList l;
    SystemRecord r = System("12.345", 2);
    // Every field after Type_Index gets a distinct text. Markup characters, non-ASCII letters,
    // padding spaces, a blank field and a negative index then test that the XML escapes and
    // preserves text exactly.
    for (int f = fld::Type_Index + 1; f < fld::Count; ++f)
        r.set(f, QStringLiteral("v%1").arg(f));
    r.set(fld::Nt2_Type, QStringLiteral(" <a & \"b\"> 'c' ü 気 "));
    r.set(fld::Left_Model, QStringLiteral("  "));
    r.set(fld::Nt0_TypeIndex, QStringLiteral("-1"));
    l.add(r);
    l.add(System("7.000", 3));
    // The tab is dropped from the name, so it reads back as "Ölnebelline".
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
    // Number fields written under a comma read back with a point: "1500,250" becomes "1500.250"
    // and "2,5" becomes "2.5". The name keeps its comma because it is not a number.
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
    // Tampering with the numbers and the check mark shows that loading ignores both: rows are
    // renumbered 1 to 3 in file order, and Check returns to NoCheckStr.
    xml.replace("<No>2</No>", "<No>7</No>");
    xml.replace("<No>3</No>", "<No>2</No>");
    xml.replace("<Check>NoCheckStr</Check>", "<Check>Check</Check>");
    SystemList back;
    ASSERT_TRUE(back.fromXml(xml));
    EXPECT_EQ(Names(back), (QStringList{"1:Type1", "2:Type2", "3:Type3"}));
    EXPECT_EQ(back.at(2)[fld::AirConsumption], "3.000");
    EXPECT_EQ(back.at(0)[fld::Check], NoCheckStr());

    // Truncated XML and a wrong root element fail and keep the three loaded systems. An empty
    // list's XML and an empty byte array both succeed and empty the list.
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
    const QString path = dir.filePath("tmpdata.xml");
    SystemList one;
    one.add(System("1.000"));
    ASSERT_TRUE(static_cast<bool>(one.saveFile(path)));
    SystemList two;
    two.add(System("2.000"));
    two.add(System("3.000"));
    {
        // A full disk: the longer list cannot be written whole.
        vrx::testing::FileSizeLimit full(QFileInfo(path).size());
        EXPECT_EQ(two.saveFile(path).failure, os::WriteFailure::DiskFull);
    }
    SystemList back;
    // The old one-system file still loads, and the directory holds only tmpdata.xml, hidden files
    // included, so the failed write leaves no partial file behind.
    ASSERT_TRUE(back.loadFile(path));
    EXPECT_EQ(Names(back), QStringList{"1:Type1"});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"tmpdata.xml"});
}

}  // namespace
}  // namespace vrx::consumption

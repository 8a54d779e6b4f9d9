// The hand-over file: defaults for what is missing, the key order it is
// written in, the pictures of the patterns and the unit item of each
// column of the current row.
#include "CompositionRules.h"

#include "persist/FormInfo.h"
#include "os/IniFile.h"
#include "os/NumberText.h"
#include "testkit/FileFaults.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vrx::composition {
namespace {

QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(HandOverFile, AMissingFileOrKeyGivesTheDefaults) {
    QTemporaryDir dir;
    const TCurParm none = ReadHandOverFile(dir.filePath("none.ini"));
    EXPECT_TRUE(none.IsDef);
    EXPECT_EQ(none.RowCount, 2);
    for (int i = 0; i < kMaxParts; ++i) {
        EXPECT_TRUE(none.CDisp[i] && !none.SDisp[i] && none.IsNew[i]);
        EXPECT_EQ(std::make_tuple(none.C[i], none.S[i], none.B[i], none.Length[i]),
                  std::make_tuple(1.0, 5.0, 0.3, 0.0));
        EXPECT_EQ(none.Model[i], "");
    }
    const QString path = dir.filePath("Tmp_R.ini");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[RecordData]\r\nIsDef=0\r\nRowCount=37\r\nC2=2.5\r\nModel2=SV5-01\r\nSDisp3=1\r\n");
    f.close();
    const TCurParm r = ReadHandOverFile(path);
    EXPECT_FALSE(r.IsDef);
    EXPECT_EQ(r.RowCount, kMaxParts);  // kept within 1..10
    EXPECT_EQ(r.C[1], 2.5);
    EXPECT_EQ(r.Model[1], "SV5-01");
    EXPECT_TRUE(r.SDisp[2]);
    EXPECT_EQ(r.S[1], 5.0);
}

TEST(HandOverFile, IsWrittenAnewInTheKeyOrderOfTheRecord) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Tmp_R.ini");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Other]\r\nx=1\r\n");  // deleted first: nothing else survives
    f.close();
    TCurParm r;
    r.IsDef = false;
    r.RowCount = 0;  // written as it stands
    r.ResC = 0.757216, r.ResS = 3.78608, r.ResB = 0.197274;
    r.CDisp[0] = true, r.C[0] = 1, r.S[0] = 5, r.B[0] = 0.3, r.Model[0] = "A\nB", r.IsNew[0] = false;
    ASSERT_TRUE(WriteHandOverFile(path, r));
    const QStringList lines = QString::fromUtf8(Read(path)).split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1 + 5 + 8 * kMaxParts);
    EXPECT_EQ(lines.mid(0, 14), (QStringList{"[RecordData]", "IsDef=0", "RowCount=0", "ResC=0.757216", "ResS=3.78608",
                                             "ResB=0.197274", "CDisp1=1", "SDisp1=0", "C1=1", "S1=5", "B1=0.3",
                                             "Model1=A B", "Length1=0", "IsNew1=0"}));
    EXPECT_EQ(lines.at(14), "CDisp2=0");
    EXPECT_EQ(lines.last(), "IsNew10=0");
    // With a comma as decimal separator the floats are written with it.
    os::SetDecimalSeparator(u',');
    ASSERT_TRUE(WriteHandOverFile(path, r));
    os::SetDecimalSeparator(u'.');
    EXPECT_TRUE(Read(path).contains("ResC=0,757216"));
}

// Written whole or not at all: a write that cannot finish (a full disk)
// leaves the file handed over before as it was.
TEST(HandOverFile, AWriteThatCannotFinishLeavesTheFileAsItWas) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Tmp_R.ini");
    TCurParm before;
    before.IsDef = false;
    before.RowCount = 3;
    before.C[2] = 2.5;
    ASSERT_TRUE(WriteHandOverFile(path, before));
    const QByteArray written = Read(path);
    TCurParm after = before;
    after.RowCount = 7;
    after.Model[0] = "AS2201F";
    {
        const vrx::testing::FileSizeLimit limit(static_cast<rlim_t>(written.size() / 2));
        EXPECT_FALSE(WriteHandOverFile(path, after));
    }
    EXPECT_EQ(Read(path), written);
    EXPECT_EQ(ReadHandOverFile(path).RowCount, 3);
}

TEST(Pictures, FollowThePatternAndWhetherCOrSIsGiven) {
    EXPECT_EQ(PictureId(Pattern::Series, true), 140001);
    EXPECT_EQ(PictureId(Pattern::Series, false), 140002);
    EXPECT_EQ(PictureId(Pattern::Parallel, true), 140003);
    EXPECT_EQ(PictureId(Pattern::Parallel, false), 140004);
}

TEST(Columns, TheCurrentRowsFieldOfAColumnIsItsUnitItem) {
    // C is item 2, S item 1, b item 3, the length item 4.
    const std::pair<Column, int> cases[] = {{ColC, 2}, {ColS, 1}, {ColB, 3}, {ColLength, 4}};
    for (const auto& [col, expected] : cases)
        EXPECT_EQ(ItemOf(col), expected) << col;
}

TEST(SavedCase, IsRefusedUnlessEveryPartIsOne) {
    const QString rows = QStringLiteral("SgList.RowCount=3");
    const struct {
        QStringList lines;
        bool refused;
    } cases[] = {
        {{rows, QStringLiteral("C[1]=1"), QStringLiteral("S[1]=5"), QStringLiteral("P[1]=0.3")}, false},
        {{rows}, false},                             // arrays missing: no fault
        {{QStringLiteral("SgList.RowCount=2")}, false},  // one part
        {{QStringLiteral("SgList.RowCount=11")}, false}, // ten parts
        {{QStringLiteral("SgList.RowCount=1")}, true},   // no part
        {{QStringLiteral("SgList.RowCount=12")}, true},  // eleven parts
        {{}, true},
        {{rows, QStringLiteral("P[2]=0")}, false},
        {{rows, QStringLiteral("P[2]=0.999")}, false},
        {{rows, QStringLiteral("P[2]=1")}, true},
        {{rows, QStringLiteral("P[10]=-0.1")}, true},
        {{rows, QStringLiteral("C[4]=-1")}, true},
        {{rows, QStringLiteral("S[10]=-0.001")}, true},
        {{rows, QStringLiteral("C[1]=0"), QStringLiteral("S[1]=0")}, false},
        {{rows, QStringLiteral("C[3]=abc")}, true},   // a key that is no number
        {{rows, QStringLiteral("S[3]=nan")}, true},
        {{rows, QStringLiteral("P[5]=")}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!CompositionCaseFault(frame::SavedSection(c.lines)).isEmpty(), c.refused)
            << c.lines.join(u' ').toStdString();
}

}  // namespace
}  // namespace vrx::composition

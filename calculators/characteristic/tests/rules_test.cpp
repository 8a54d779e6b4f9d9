// The characteristic calculator's rules without a window: the composition
// handed to the composition window and taken back, the keys that carry the
// compositions, the engine's records and the circuit pictures.
#include "CharacteristicRules.h"
#include "os/NumberText.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace vrx::charact {
namespace {

// HandOverImage builds the record for the composition window from the pipe, the number of parts
// shown and the typed C and b texts; the texts are read with their spaces trimmed, and the
// expected ResS of 3.75 is five times the C of 0.75.
TEST(HandOver, TheImageCarriesThePartsShownAndTheTypedFields) {
    TCurParm pipe = ResetRecord();
    // Three rows are restored here; the lengths "" and "x" both land as 0, as the checks on Length
    // below expect.
    TakeRestoredRows(pipe, {{"SV5-01", ""}, {"FS-06", "2.5"}, {"T0604", "x"}});
    pipe.CDisp[1] = false, pipe.SDisp[1] = true, pipe.S[1] = 10, pipe.C[1] = 2, pipe.B[1] = 0.5;
    pipe.C[3] = 7;  // beyond the parts shown: not handed over
    const TCurParm r = HandOverImage(pipe, 3, QStringLiteral(" 0.75 "), "0.25");
    EXPECT_FALSE(r.IsDef);
    EXPECT_EQ(r.RowCount, 3);
    EXPECT_EQ(std::make_tuple(r.ResC, r.ResS, r.ResB), std::make_tuple(0.75, 3.75, 0.25));
    EXPECT_EQ(r.Model[0], "SV5-01");
    EXPECT_EQ(std::make_tuple(r.Length[0], r.Length[1], r.Length[2]), std::make_tuple(0.0, 2.5, 0.0));
    EXPECT_TRUE(!r.CDisp[1] && r.SDisp[1]);
    EXPECT_EQ(std::make_tuple(r.C[1], r.S[1], r.B[1]), std::make_tuple(2.0, 10.0, 0.5));
    EXPECT_EQ(r.C[3], 1.0);  // reset value
    // Every one of the kMaxParts parts is flagged new, not only the three shown.
    for (size_t i = 0; i < kMaxParts; ++i)
        EXPECT_TRUE(r.IsNew[i]);

    // No parts shown (cleared): the composition starts from its two default
    // rows; texts that are no numbers hand over 0.
    const TCurParm none = HandOverImage(pipe, 0, "", "b");
    // With no parts shown the image is marked as the default composition, and the unreadable text
    // "b" gives a b of 0.
    EXPECT_TRUE(none.IsDef);
    EXPECT_EQ(none.RowCount, 0);
    EXPECT_EQ(std::make_tuple(none.ResC, none.ResS, none.ResB), std::make_tuple(0.0, 0.0, 0.0));
    // More than ten: ten go over.
    EXPECT_EQ(HandOverImage(pipe, 12, "", "").RowCount, kMaxParts);
}

// TakeRestoredRows returns how many rows it took and sets RowCount to match; a second call
// replaces the first, so an empty list brings IsDef back on.
TEST(HandOver, ARestoredGridIsReadIntoTheRecordOnce) {
    TCurParm pipe = ResetRecord();
    EXPECT_EQ(TakeRestoredRows(pipe, {{"SV5-01", " 1.25 "}, {"FS-06", ""}}), 2);
    EXPECT_FALSE(pipe.IsDef);
    EXPECT_EQ(pipe.RowCount, 2);
    EXPECT_EQ(std::make_tuple(pipe.Model[1], pipe.Length[0], pipe.Length[1]),
              std::make_tuple(QString("FS-06"), 1.25, 0.0));
    // Twelve rows are cut to kMaxParts.
    EXPECT_EQ(TakeRestoredRows(pipe, std::vector<CompositionRow>(12)), kMaxParts);
    EXPECT_EQ(TakeRestoredRows(pipe, {}), 0);
    EXPECT_TRUE(pipe.IsDef);
}

// TakeComposition copies the results and the parts below the returned RowCount; part 2 lies beyond
// a RowCount of 2, so its C of 9 and model "old" survive, and IsDef comes back false even though
// the window set it.
TEST(HandOver, AConfirmedCompositionReplacesThePartsInUseOnly) {
    TCurParm pipe = ResetRecord();
    pipe.C[2] = 9, pipe.Model[2] = "old";
    TCurParm back = ResetRecord();
    back.IsDef = true;  // as the composition window writes it back
    back.RowCount = 2;
    back.ResC = 0.6, back.ResS = 3, back.ResB = 0.28;
    back.C[0] = 4, back.Model[0] = "A", back.Length[0] = 1.5;
    back.C[2] = 3;
    TakeComposition(pipe, back);
    EXPECT_FALSE(pipe.IsDef);
    EXPECT_EQ(pipe.RowCount, 2);
    EXPECT_EQ(std::make_tuple(pipe.ResC, pipe.ResS, pipe.ResB), std::make_tuple(0.6, 3.0, 0.28));
    EXPECT_EQ(pipe.C[0], 4);
    EXPECT_EQ(pipe.C[2], 9);
    EXPECT_EQ(pipe.Model[2], "old");
    // RowsOf gives one row per part in use, and a length of 0 becomes empty text.
    const std::vector<CompositionRow> rows = RowsOf(pipe);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].model, "A");
    EXPECT_EQ(rows[0].length, "1.5");
    EXPECT_EQ(rows[1].length, "");  // 0: no length
}

// "Tmp_R.ini" comes from outside: its row count indexes nothing beyond ten
// parts and is never negative.
TEST(HandOver, TheRowCountOfTheFileIsKeptWithinTheParts) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Tmp_R.ini");
    // Each case rewrites the file, so the order in which the map keeps its pointer keys does not
    // matter; 37 is cut to 10, -5 is raised to 0, and the non-number "x" gives 2.
    for (const auto& [text, expected] : std::map<const char*, int>{{"37", 10}, {"-5", 0}, {"0", 0}, {"x", 2}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file holds only IsDef and RowCount, with the CRLF line ends that the ini reader gets
        // from the main program.
        f.write(QByteArray("[RecordData]\r\nIsDef=0\r\nRowCount=") + text + "\r\n");
        f.close();
        EXPECT_EQ(drovin::ReadHandOverFile(path, 0).RowCount, expected) << text;
    }
}

TEST(CompositionKeys, RowByRowPipeByPipeAndBackInTheirSeparator) {
    std::array<TCurParm, kPipes> pipes{ResetRecord(), ResetRecord(), ResetRecord()};
    pipes[kPipeB].CDisp[0] = false, pipes[kPipeB].SDisp[0] = true, pipes[kPipeB].S[0] = 12.5;
    pipes[kPipeC].B[9] = 0.45;
    // The separator is put back right after writing, before any ASSERT can return, so later tests
    // format numbers with a point.
    os::SetDecimalSeparator(u',');
    const QStringList lines = CompositionKeyLines(pipes);
    os::SetDecimalSeparator(u'.');
    ASSERT_EQ(lines.size(), 10 * 3 * 5);
    EXPECT_EQ(lines.mid(0, 6), (QStringList{"CurRecordData_A.CDisp[1]=1", "CurRecordData_A.SDisp[1]=0",
                                            "CurRecordData_A.C[1]=1", "CurRecordData_A.S[1]=5",
                                            "CurRecordData_A.B[1]=0,3", "CurRecordData_B.CDisp[1]=0"}));
    EXPECT_EQ(lines.at(8), "CurRecordData_B.S[1]=12,5");
    EXPECT_EQ(lines.at(15), "CurRecordData_A.CDisp[2]=1");
    EXPECT_EQ(lines.last(), "CurRecordData_C.B[10]=0,45");

    std::array<TCurParm, kPipes> read{};
    // The appended DecimalSeparator line tells the reader that the values use a comma; without it,
    // "0,3" would not read back as 0.3.
    ReadCompositionKeys(QStringList(lines) << "DecimalSeparator=,", read);
    for (size_t p = 0; p < kPipes; ++p)
        for (size_t i = 0; i < kMaxParts; ++i) {
            EXPECT_EQ(read[p].CDisp[i], pipes[p].CDisp[i]);
            EXPECT_EQ(read[p].SDisp[i], pipes[p].SDisp[i]);
            EXPECT_EQ(std::make_tuple(read[p].C[i], read[p].S[i], read[p].B[i]),
                      std::make_tuple(pipes[p].C[i], pipes[p].S[i], pipes[p].B[i]));
        }
    // Missing keys give the defaults.
    std::array<TCurParm, kPipes> none{};
    // The key indexes are 1-based, so C[1] fills C[0]; every other value takes the reset values,
    // which are CDisp on, SDisp off, C 1, S 5 and b 0.3.
    ReadCompositionKeys({"CurRecordData_A.C[1]=3"}, none);
    EXPECT_EQ(none[kPipeA].C[0], 3.0);
    EXPECT_TRUE(none[kPipeC].CDisp[4] && !none[kPipeC].SDisp[4]);
    EXPECT_EQ(std::make_tuple(none[kPipeB].C[0], none[kPipeB].S[0], none[kPipeB].B[0]), std::make_tuple(1.0, 5.0, 0.3));
}

// Inputs in calculation units by item number.
std::function<double(int)> Inputs(double endCount) {
    // The map is rebuilt on each call; at() throws for an item that is not listed, so a build that
    // reads any other item fails the test.
    return [endCount](int item) {
        const std::map<int, double> v = {{item::EndCount, endCount}, {item::NozzlesPerEnd, 4},
                                         {item::Supply, 0.6},        {item::Distance, 30},
                                         {item::NozzleDia, 1.5},     {item::SonicA, 8},
                                         {item::CritA, 0.4},         {item::SonicB, 4},
                                         {item::CritB, 0.35},        {item::SonicC, 2},
                                         {item::CritC, 0.3}};
        return v.at(item);
    };
}

TEST(EngineRecords, ThePipesConductancesAndRatiosGoWhereTheEngineReadsThem) {
    // The pair is the regulator flag, then the symmetric flag; PressKind2 1, both b of 0.5 and 20
    // °C are fixed, while the rest comes from the item values.
    const EngineRecords r = BuildEngineRecords({true, false}, Inputs(3));
    EXPECT_EQ(r.badItem, 0);
    EXPECT_EQ(std::make_tuple(r.in.EndCount, r.in.NozzlesPerEnd, r.in.UseRegulator, r.in.Symmetric, r.in.PressKind2),
              std::make_tuple(3, 4, 1, 0, 1));
    EXPECT_EQ(std::make_tuple(r.in.SupplyPress, r.in.Distance, r.in.NozzleDia), std::make_tuple(0.6, 30.0, 1.5));
    EXPECT_EQ(std::make_tuple(r.in.NozzleB, r.in.UpperB, r.in.Temp), std::make_tuple(0.5, 0.5, 20.0));
    // The sonic conductances of pipes A, B and C go into the input record, and their critical
    // ratios go into the output record as MainB, MidB and EndB.
    EXPECT_EQ(std::make_tuple(r.in.RES_MAINPIPE_C, r.in.RES_EDAKANPIPE_C, r.in.RES_EDAPIPE_C),
              std::make_tuple(8.0, 4.0, 2.0));
    EXPECT_EQ(std::make_tuple(r.out.MainB, r.out.MidB, r.out.EndB), std::make_tuple(0.4, 0.35, 0.3));
    // Nothing else of the records is set.
    EXPECT_EQ(std::make_tuple(r.in.PressKind, r.in.NozzlePress, r.in.LengthA, r.in.RES_VALVE_C),
              std::make_tuple(0, 0.0, 0.0, 0.0));
    EXPECT_EQ(std::make_tuple(r.out.ValveC, r.out.MainDia, r.out.RES_PRESS), std::make_tuple(0.0, 0.0, 0.0));

    // One end piping: no middle pipe.
    const EngineRecords one = BuildEngineRecords({false, true}, Inputs(1));
    // With one end piping, pipe B's conductance and ratio stay 0 although Inputs offers 4 and
    // 0.35.
    EXPECT_EQ(std::make_tuple(one.in.RES_EDAKANPIPE_C, one.out.MidB), std::make_tuple(0.0, 0.0));
    EXPECT_EQ(std::make_tuple(one.in.UseRegulator, one.in.Symmetric), std::make_tuple(0, 1));

    // A count that is not a whole number is named with its message.
    const EngineRecords half = BuildEngineRecords({}, Inputs(2.5));
    // Only the first bad item is reported, together with its text as typed.
    EXPECT_EQ(half.badItem, item::EndCount);
    EXPECT_EQ(half.message, "'2.5' is not a whole number.");
}

TEST(Pictures, FollowTheRegulatorTheBranchPatternAndTheNumberOfEndPipings) {
    const struct {
        bool regulator, symmetric;
        QString text;
        const char* regulatorId;
        const char* branches;
    } cases[] = {{true, true, "1", "411002", "413001"},  {false, false, "1", "411001", "413001"},
                 {false, true, "2", "411001", "413005"}, {false, false, "2", "411001", "413002"},
                 {false, true, "3", "411001", "413006"}, {false, false, "7", "411001", "413003"},
                 {false, true, "", "411001", "413006"},  // empty: three
                 {false, true, "0", "411001", ""},       // below one: the last picture stays
                 {false, true, "x", "411001", ""}};
    for (const auto& c : cases) {
        // EndCountOf reads the text, with an empty text counting as three; a count of "0" or "x"
        // leaves the branch picture empty.
        const CircuitPictures p = PicturesFor({c.regulator, c.symmetric}, EndCountOf(c.text));
        EXPECT_EQ(p.regulator, c.regulatorId) << c.text.toStdString();
        // The main pipe picture is the same in every case.
        EXPECT_EQ(p.mainPipe, "412001");
        EXPECT_EQ(p.branches, c.branches) << c.text.toStdString();
    }
}

}  // namespace
}  // namespace vrx::charact

// The window-free rules of the pipe selection calculator: the engine's
// input record, the circuit pictures, the order of the steps, the hand-over
// of the chosen parts, the tube scan and the history keys.
#include "Catalogue.h"
#include "PipeRules.h"
#include "Wizard.h"
#include "os/NumberText.h"

#include <gtest/gtest.h>
#include <map>

// Lets gtest show QString values in failure messages as quoted UTF-8 text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vrx::pipesel {
namespace {

// Builds a Row whose column names are the map's keys upper-cased, with the values in the same
// order. std::map visits its keys sorted, so names[i] and values[i] always belong together; for
// example, {"P_A_S", "P_A_C"} become columns P_A_C then P_A_S.
Row MakeRow(const std::map<QString, QVariant>& fields) {
    auto names = std::make_shared<QStringList>();
    std::vector<QVariant> values;
    for (const auto& [k, v] : fields) {
        *names << k.toUpper();
        values.push_back(v);
    }
    return Row(names, values);
}

class PipeRulesTest : public ::testing::Test {
protected:
    // Each test starts and ends with '.' as the decimal separator, so the history test's switch to
    // ',' cannot reach the tests after it.
    void SetUp() override { os::SetDecimalSeparator(u'.'); }
    void TearDown() override { os::SetDecimalSeparator(u'.'); }
};

TEST_F(PipeRulesTest, TheInputRecordTakesOnlyTheChosenPressureAndIndex) {
    // values.at throws for any item not listed here, so the test also fails if BuildInputRecord
    // asks for an input outside these twelve.
    const std::map<int, double> values = {{item::LengthA, 5},       {item::LengthB, 0.5},   {item::LengthC, 1},
                                          {item::EndCount, 3},      {item::NozzlesPerEnd, 2}, {item::Supply, 0.5},
                                          {item::NozzlePress, 0.3}, {item::WorkPress, 0.1}, {item::Distance, 20},
                                          {item::CondRatio, 4},     {item::PressDrop, 0.05}, {item::NozzleDia, 2}};
    auto value = [&](int i) { return values.at(i); };
    // The previous record carries the values of the alternatives a circuit does not choose; 7 and
    // 9 show whether they survive the build.
    TUpperPipeInRec previous{};
    previous.NozzlePress = 7;
    previous.PressDrop = 9;
    // The expectations below show what the default Circuit is: WorkPress and CondRatio chosen, a
    // regulator, the valve on the main pipe, and asymmetric.
    const InputRecord r = BuildInputRecord(Circuit{}, value, previous);
    ASSERT_EQ(r.badItem, 0);
    EXPECT_EQ(r.rec.PressKind, 1);
    EXPECT_EQ(r.rec.PressKind2, 1);
    EXPECT_EQ(r.rec.WorkPress, 0.1);
    EXPECT_EQ(r.rec.NozzlePress, 7);  // not chosen: as it was
    EXPECT_EQ(r.rec.RequiredKind, 0);
    EXPECT_EQ(r.rec.CondRatio, 4);
    EXPECT_EQ(r.rec.PressDrop, 9);
    EXPECT_EQ(std::make_tuple(r.rec.NozzleB, r.rec.UpperB, r.rec.Temp), std::make_tuple(0.5, 0.5, 20.0));
    EXPECT_EQ(std::make_tuple(r.rec.UseRegulator, r.rec.ValveOnMain, r.rec.Symmetric), std::make_tuple(1, 1, 0));
    EXPECT_EQ(std::make_tuple(r.rec.EndCount, r.rec.NozzlesPerEnd), std::make_tuple(3, 2));
    EXPECT_EQ(std::make_tuple(r.rec.LengthA, r.rec.LengthB, r.rec.LengthC), std::make_tuple(5.0, 0.5, 1.0));

    // Every switch is flipped here. With nozzleGiven the nozzle pressure 0.3 is taken and
    // PressKind becomes 0. With ratioRequired false the pressure drop 0.05 is taken and
    // RequiredKind becomes 1.
    Circuit other;
    other.regulator = false;
    other.valveOnMain = false;
    other.symmetric = true;
    other.nozzleGiven = true;
    other.ratioRequired = false;
    const InputRecord o = BuildInputRecord(other, value, previous);
    EXPECT_EQ(std::make_tuple(o.rec.PressKind, o.rec.NozzlePress, o.rec.RequiredKind, o.rec.PressDrop),
              std::make_tuple(0, 0.3, 1, 0.05));
    EXPECT_EQ(std::make_tuple(o.rec.UseRegulator, o.rec.ValveOnMain, o.rec.Symmetric), std::make_tuple(0, 0, 1));

    // A count of 2.5 nozzles per end is refused: badItem names the item and the message quotes the
    // number as text.
    auto half = [&](int i) { return i == item::NozzlesPerEnd ? 2.5 : values.at(i); };
    const InputRecord bad = BuildInputRecord(Circuit{}, half, previous);
    EXPECT_EQ(bad.badItem, item::NozzlesPerEnd);
    EXPECT_EQ(bad.message, "'2.5' is not a whole number.");
}

// Regulator and valve pictures depend only on their own switch. The branch id depends on n (1, 2,
// 3, or 4 and more, the last split by odd and even n when symmetric) and on the pattern, and is
// one higher when the valves are off the main pipe; for example, n = 9, symmetric, valves on the
// end pipes gives 403016, and n = 0 gives no id.
TEST_F(PipeRulesTest, CircuitPicturesFollowRegulatorValveBranchesAndPattern) {
    struct Case {
        bool regulator, onMain, symmetric;
        int n;
        const char *regulatorId, *valveId, *branchesId;
    };
    const Case cases[] = {
        {true, true, false, 1, "401002", "402002", "403001"},  {false, false, false, 1, "401001", "402001", "403002"},
        {true, true, true, 2, "401002", "402002", "403005"},   {true, true, false, 2, "401002", "402002", "403003"},
        {true, false, true, 2, "401002", "402001", "403006"},  {true, false, false, 2, "401002", "402001", "403004"},
        {true, true, true, 3, "401002", "402002", "403009"},   {true, false, false, 3, "401002", "402001", "403008"},
        {true, true, false, 7, "401002", "402002", "403011"},  {true, false, false, 4, "401002", "402001", "403012"},
        {true, true, true, 4, "401002", "402002", "403013"},   {true, true, true, 5, "401002", "402002", "403015"},
        {true, false, true, 6, "401002", "402001", "403014"},  {true, false, true, 9, "401002", "402001", "403016"},
        {true, true, true, 0, "401002", "402002", ""},
    };
    for (const Case& c : cases) {
        Circuit circuit;
        circuit.regulator = c.regulator;
        circuit.valveOnMain = c.onMain;
        circuit.symmetric = c.symmetric;
        const CircuitPictures p = PicturesFor(circuit, c.n);
        EXPECT_EQ(p.regulator, c.regulatorId);
        EXPECT_EQ(p.valve, c.valveId);
        EXPECT_EQ(p.branches, c.branchesId) << c.n << c.onMain << c.symmetric;
    }
    // EndCountOf ignores surrounding spaces and returns 0 for any text that is not a whole number,
    // empty text included.
    EXPECT_EQ(EndCountOf(" 4 "), 4);
    EXPECT_EQ(EndCountOf("4.5"), 0);
    EXPECT_EQ(EndCountOf(""), 0);
}

// Only the end count decides whether the middle step is visited. With one end pipe the main and
// end steps border each other in both directions; with two or more the middle step lies between
// them.
TEST_F(PipeRulesTest, OneEndPipeSkipsTheMiddleStepBothWays) {
    EXPECT_EQ(StepAfter(kValveStep, 1), kMainStep);
    EXPECT_EQ(StepAfter(kMainStep, 1), kEndStep);
    EXPECT_EQ(StepAfter(kMainStep, 2), kMiddleStep);
    EXPECT_EQ(StepAfter(kMiddleStep, 2), kEndStep);
    EXPECT_EQ(StepBefore(kEndStep, 1), kMainStep);
    EXPECT_EQ(StepBefore(kEndStep, 3), kMiddleStep);
    EXPECT_EQ(StepBefore(kRegulatorStep, 1), kEndStep);
    // StepColours gives the entry of the given step one colour and the other entries another;
    // kEndStep is entry 3.
    const auto colours = StepColours(kEndStep);
    EXPECT_EQ(colours[3], 6978045);
    EXPECT_EQ(colours[0], 14737632);
    EXPECT_EQ(colours[4], 14737632);
}

// A valve row with SELECT_C 1 hands over its C and b as they are. Otherwise C is P_A_S / 5 and b
// is 0.5; for example, 190 / 5 = 38. Every pipe goes over with b 0.5.
TEST_F(PipeRulesTest, ChosenPartsGoToTheEngineWithTheValvesCOrItsAreaOverFive) {
    const Row byC = MakeRow({{"SELECT_C", 1}, {"P_A_C", 26.0}, {"P_A_B", 0.3}, {"P_A_S", 130.0}});
    const Row byS = MakeRow({{"SELECT_C", 0}, {"P_A_C", 38.0}, {"P_A_B", 0.0}, {"P_A_S", 190.0}});
    const Row mainPipe = MakeRow({{"DIAMETER_IN", 16.1}, {"K1", 0.016}});
    const Row middlePipe = MakeRow({{"DIAMETER_IN", 21.6}, {"K1", 0.016}});
    const Row endPipe = MakeRow({{"DIAMETER_IN", 9.0}, {"K1", 0.011}});
    // Reusing out shows that the one-end-pipe call zeroes the middle pipe's 21.6 and 0.016, even
    // though a middle row is passed.
    TUpperPipeOutRec out{};
    HandOverParts(&byC, &mainPipe, &middlePipe, &endPipe, 3, out);
    EXPECT_EQ(std::make_tuple(out.ValveC, out.ValveB), std::make_tuple(26.0, 0.3));
    EXPECT_EQ(std::make_tuple(out.MainDia, out.MainK1, out.MidDia, out.MidK1, out.EndDia, out.EndK1),
              std::make_tuple(16.1, 0.016, 21.6, 0.016, 9.0, 0.011));
    EXPECT_EQ(std::make_tuple(out.MainB, out.MidB, out.EndB), std::make_tuple(0.5, 0.5, 0.5));
    HandOverParts(&byS, &mainPipe, &middlePipe, &endPipe, 1, out);
    EXPECT_EQ(std::make_tuple(out.ValveC, out.ValveB), std::make_tuple(38.0, 0.5));
    EXPECT_EQ(std::make_tuple(out.MidDia, out.MidK1), std::make_tuple(0.0, 0.0));
}

TEST_F(PipeRulesTest, ATubeQualifiesAtExactlyTheRequiredConductanceNeverAtZeroOrBelow) {
    // The tubes get ids 1 to 5 in the order of given. A tube qualifies when its conductance is at
    // least the required value and above zero.
    Rows tubes;
    const std::pair<const char*, double> given[] = {{"T1", 5.0}, {"T2", 4.0}, {"T1", 4.0}, {"T3", 0.0}, {"T3", -1.0}};
    int id = 0;
    for (const auto& [series, c] : given)
        tubes.push_back(MakeRow({{"ID", ++id}, {"SERIESID", series}, {"K1", c}, {"DIAMETER_IN", 1.0}}));
    // The "conductance" of a tube here is its K1 field.
    auto conductance = [](int, double, double k1, double, int) { return k1; };
    // For 4.0, ids 1, 2 and 3 qualify (5, 4, 4). Their series are listed once each in first-seen
    // order, so the second T1 adds nothing.
    const TubeScan four = ScanTubes(tubes, 1, 1, 0, 4.0, conductance);
    ASSERT_EQ(four.tubes.size(), 3u);
    EXPECT_EQ(four.seriesIds, (QStringList{"T1", "T2"}));
    EXPECT_EQ(four.tubes[2].value("ID").toInt(), 3);
    // A required value of -5 admits every positive tube, but still not the tubes at 0 and -1.
    const TubeScan none = ScanTubes(tubes, 1, 1, 0, -5.0, conductance);
    EXPECT_EQ(none.tubes.size(), 3u);  // 0 and -1 never qualify
    EXPECT_TRUE(ScanTubes(tubes, 1, 1, 0, 5.5, conductance).seriesIds.isEmpty());
}

// Models are filtered by the SERIESID of the current series. scrollModel indexes within the
// visible models, and visibleModels gives their positions in the full model list.
TEST_F(PipeRulesTest, StepListsFilterModelsBySeriesAndKeepTheChosenModel) {
    StepList list;
    auto series = [](const char* id) { return MakeRow({{"UNIID", id}}); };
    auto model = [](const char* name, const char* s) { return MakeRow({{"M_NAME", name}, {"SERIESID", s}}); };
    list.reset({series("A"), series("B")}, {model("a1", "A"), model("b1", "B"), model("a2", "A"), model("b2", "B")});
    EXPECT_EQ(list.chosen()->text("M_NAME"), "a1");
    list.scrollModel(1);
    EXPECT_EQ(list.chosen()->text("M_NAME"), "a2");
    list.scrollSeries(0);  // the same series keeps its model
    EXPECT_EQ(list.chosen()->text("M_NAME"), "a2");
    // Moving to series B shows only its models, at positions 1 and 3, and chooses the first of
    // them.
    list.scrollSeries(1);
    EXPECT_EQ(list.visibleModels(), (std::vector<int>{1, 3}));
    EXPECT_EQ(list.chosen()->text("M_NAME"), "b1");
    list.scrollSeries(5);  // no such row: nothing changes
    EXPECT_EQ(list.seriesId(), "B");
    list.clear();
    EXPECT_EQ(list.chosen(), nullptr);
}

// Each line reads "CalcParm2.<field>=" with the value rounded to three places in the current
// separator. Fields left at zero still get a line; for example, RES_EDA_MIN is written as 0,000.
TEST_F(PipeRulesTest, HistoryKeysCarryThreePlacesInTheSeparatorOfTheirFile) {
    TUpperPipeOutRec out{};
    out.RES_PRESS = 0.29322;
    out.RES_MAIN_P = 0.2915;
    out.RES_WORKP_MIN = 0.1;
    os::SetDecimalSeparator(u',');
    const QStringList lines = HistoryKeyLines(out);
    ASSERT_EQ(lines.size(), 8);
    EXPECT_EQ(lines[0], "CalcParm2.RES_PRESS=0,293");
    EXPECT_EQ(lines[1], "CalcParm2.RES_MAIN_P=0,292");
    EXPECT_EQ(lines[7], "CalcParm2.RES_WORKP_MIN=0,100");
    EXPECT_EQ(lines[5], "CalcParm2.RES_EDA_MIN=0,000");

    // Read back in a '.' locale from a file written with ','.
    os::SetDecimalSeparator(u'.');
    // RES_NOZZLE_MAX starts at 5, so the line removed below shows what each reading mode does with
    // a key the section lacks.
    TUpperPipeOutRec back{};
    back.RES_NOZZLE_MAX = 5;
    QStringList section = lines;
    section.removeAt(3);  // RES_NOZZLE_MAX missing
    // The DecimalSeparator line tells the reader which separator the section uses, so "0,293"
    // reads as 0.293 while the current separator is '.'.
    section << "DecimalSeparator=,";
    // With false a missing key leaves its field as it was; with true the field is set to 0.
    ReadHistoryResults(section, back, false);
    EXPECT_DOUBLE_EQ(back.RES_PRESS, 0.293);
    EXPECT_DOUBLE_EQ(back.RES_WORKP_MIN, 0.1);
    EXPECT_DOUBLE_EQ(back.RES_NOZZLE_MAX, 5);
    ReadHistoryResults(section, back, true);
    EXPECT_DOUBLE_EQ(back.RES_NOZZLE_MAX, 0);
}

// A picture id must be non-empty and hold only ASCII letters and digits, so path separators, dots,
// spaces and letters such as Ü are refused.
TEST_F(PipeRulesTest, OnlyLettersAndDigitsNameAPicture) {
    EXPECT_TRUE(IsPictureId("V01"));
    EXPECT_TRUE(IsPictureId("490101"));
    for (const char* bad : {"", "../V01", "V01/x", "a b", "V.1", "Ü1"})
        EXPECT_FALSE(IsPictureId(QString::fromUtf8(bad))) << bad;
}

}  // namespace
}  // namespace vrx::pipesel

// The choices of the flow window as a user clicks them: each radio group
// keeps exactly one choice whatever is clicked, reset or reopened, and the
// calculation follows the choice shown; the choked-flow check of the
// element the engine is given; the vacuum end of a choked range in every
// pressure unit.
#include "FormHost.h"

#include "FlowRules.h"
#include "units/ResultValues.h"

#include <tolvex/DynArray.h>

#include <QMessageBox>

namespace vrx::flow::testing {
namespace {

// The engine's downstream pressure for a flow through C and b.
double SolvedP2(double c, double b, double p1, double t, double q) {
    tolvex::TDynArrayF64 curveQ(kCurvePoints), curveP(kCurvePoints);
    TRyuryoCondInRec r{};
    r.Target = RYURYO_TARGET_P2;
    r.C = c, r.b = b, r.P1 = p1, r.P2 = 0, r.T = t, r.Q = q;
    r.Points = kCurvePoints, r.CurveQ = curveQ.data(), r.CurveP = curveP.data();
    double p2 = 0;
    EXPECT_EQ(GET_RYURYOCOND(&r, &p2), 0);
    return p2;
}

class Choice : public FlowHost {
protected:
    // The checked radios among `names`.
    std::vector<std::string> CheckedOf(std::initializer_list<const char*> names) const {
        std::vector<std::string> out;
        for (const char* n : names)
            if (Checked(n))
                out.emplace_back(n);
        return out;
    }
    std::vector<std::string> Targets() const { return CheckedOf({"RbQ", "RbConductance", "RbP1", "RbP2"}); }
    std::vector<std::string> Given() const { return CheckedOf({"RbC", "RbS"}); }
    void TypeCase(const char* p1, const char* p2, const char* b, const char* t) {
        Type("EdtP1", p1);
        Type("EdtP2", p2);
        Type("EdtB", b);
        Type("EdtT", t);
    }
};

using Names = std::vector<std::string>;

// S 5 gives C 1: 306.661; then C 2 chosen and typed: 613.322, the flow of
// twice the conductance.
TEST_F(Choice, ChoosingCAfterSCalculatesWithTheTypedC) {
    ASSERT_EQ(frame::ShownNumber(FlowThrough(2, 0.3, 0.5, 0.3, 20), 3), "613.322");
    QString throughS, throughC;
    Names given;
    Run([&] {
        Click("RbS");
        Type("EdtS", "5");
        TypeCase("0.5", "0.3", "0.3", "20");
        Calculate();
        throughS = Text("EdtRes_Q");
        Click("RbC");
        Type("EdtC", "2");
        Calculate();
        throughC = Text("EdtRes_Q");
        given = Given();
        EXPECT_TRUE(Enabled("EdtC"));
        EXPECT_FALSE(Enabled("EdtS"));
    });
    EXPECT_EQ(throughS, "306.661");
    EXPECT_EQ(throughC, "613.322");
    EXPECT_EQ(given, Names{"RbC"});
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
}

// The library stays loaded between openings: a window opened again
// without remembered inputs shows the defaults, nothing typed the last time.
TEST_F(Choice, NothingTypedInAnEarlierOpeningReachesTheNext) {
    Run([&] {
        Click("RbC");
        Type("EdtC", "2");
    });
    ASSERT_TRUE(QFile::remove(path("FormInfo.ini")));
    QString c;
    Run([&] { c = Text("EdtC"); });
    EXPECT_EQ(c, "1");
}

// A second click on the chosen C leaves it chosen: after target P1 and back
// to Q the C field is an input and its value is the one used.
TEST_F(Choice, ClickingTheChosenCAgainKeepsIt) {
    Names given;
    QString c, flow;
    Run([&] {
        Click("RbC");
        given = Given();
        Click("RbP1");
        Click("RbQ");
        EXPECT_TRUE(Enabled("EdtC"));
        EXPECT_TRUE(Enabled("BtnSerch_C"));
        c = Text("EdtC");
        Calculate();
        flow = Text("EdtRes_Q");
    });
    EXPECT_EQ(given, Names{"RbC"});
    EXPECT_EQ(c, "1");
    EXPECT_EQ(flow, "306.661");
}

// Every radio of both groups clicked once and then again: each group has
// exactly the one clicked, the other group keeps its choice.
TEST_F(Choice, EachGroupKeepsExactlyOneChoice) {
    Run([&] {
        for (const char* given : {"RbS", "RbC", "RbS", "RbS"}) {
            SCOPED_TRACE(given);
            Click(given);
            EXPECT_EQ(Given(), Names{given});
            EXPECT_EQ(Targets(), Names{"RbQ"});
        }
        for (const char* target : {"RbP1", "RbP1", "RbP2", "RbConductance", "RbConductance", "RbQ", "RbP2"}) {
            SCOPED_TRACE(target);
            Click(target);
            EXPECT_EQ(Targets(), Names{target});
            EXPECT_EQ(Given(), Names{"RbS"});
        }
    });
}

// The choice comes back from "FormInfo.ini" as it was left, one in each
// group; Reset brings C back; a conductance case reopened keeps both the C
// and the S field out of the inputs, as choosing it did.
TEST_F(Choice, AReopenedOrResetWindowHasOneConsistentChoice) {
    Run([&] {
        Click("RbS");
        Type("EdtS", "10");
        Click("RbP2");
        Type("EdtQ", "500");
    });
    Run([&] {
        EXPECT_EQ(Given(), Names{"RbS"});
        EXPECT_EQ(Targets(), Names{"RbP2"});
        EXPECT_TRUE(Enabled("EdtS"));
        EXPECT_FALSE(Enabled("EdtC"));
        EXPECT_EQ(Text("EdtS"), "10");
        host->answers = {QMessageBox::Yes};
        Click("sbtnReset");
        EXPECT_EQ(Given(), Names{"RbC"});
        EXPECT_EQ(Targets(), Names{"RbQ"});
        EXPECT_TRUE(Enabled("EdtC"));
        EXPECT_FALSE(Enabled("EdtS"));
        EXPECT_EQ(Text("EdtC"), "1");
        Click("RbConductance");
        Type("EdtQ", "300");
    });
    Run([&] {
        EXPECT_EQ(Given(), Names{"RbC"});
        EXPECT_EQ(Targets(), Names{"RbConductance"});
        for (const char* off : {"EdtC", "EdtS", "BtnSerch_C", "BtnSerch_S", "RbC", "RbS", "BtnC"})
            EXPECT_FALSE(Enabled(off)) << off;
        Click("RbQ");
        EXPECT_TRUE(Enabled("EdtC"));
        EXPECT_EQ(Text("EdtC"), "1");
    });
}

// A file an earlier run left with both C and S (and two targets) chosen
// comes back with one of each, and the fields and the calculation follow
// the one shown.
TEST_F(Choice, AFileWithTwoChoicesInAGroupComesBackWithOne) {
    Run([&] {
        Click("RbS");
        Type("EdtS", "10");
        Click("RbP2");
        Type("EdtQ", "500");
    });
    QByteArray ini = folder->read("FormInfo.ini");
    ASSERT_TRUE(ini.contains("RbC.Checked=False") && ini.contains("RbQ.Checked=False"));
    ini.replace("RbC.Checked=False", "RbC.Checked=True").replace("RbQ.Checked=False", "RbQ.Checked=True");
    folder->write("FormInfo.ini", ini);
    QString p2;
    Run([&] {
        ASSERT_EQ(Given().size(), 1u);
        ASSERT_EQ(Targets().size(), 1u);
        const bool s = Given()[0] == "RbS";
        EXPECT_EQ(Enabled("EdtS"), s);
        EXPECT_EQ(Enabled("EdtC"), !s);
        EXPECT_EQ(Targets(), Names{"RbP2"});  // the later of the two, as the file is read
        EXPECT_FALSE(Enabled("EdtP2"));
        Calculate();
        p2 = Text("EdtRes_P2");
    });
    EXPECT_EQ(p2, frame::ShownNumber(SolvedP2(2, 0.3, 0.5, 20, 500), 4));
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
}

// Target P2 with S given: the element is that of C = S / 5. S 10 (C 2)
// passes 500 dm3/min below its choked flow of 720; S 2 (C 0.4) chokes at
// 600 x 0.4 x 0.6 = 144, which the message says instead of an engine code.
TEST_F(Choice, TheChokedFlowCheckIsThatOfTheElementGiven) {
    const double p2 = SolvedP2(2, 0.3, 0.5, 20, 500);
    ASSERT_NEAR(p2, 0.3822, 0.00005);
    QString solved, refused;
    Run([&] {
        Click("RbP2");
        Click("RbS");
        Type("EdtS", "10");
        Type("EdtQ", "500");
        Calculate();
        solved = Text("EdtRes_P2");
        EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
        Type("EdtS", "2");
        Type("EdtQ", "300");
        Calculate();
        refused = Text("EdtRes_P2");
        EXPECT_EQ(host->focusName(), "EdtQ");
    });
    EXPECT_EQ(solved, frame::ShownNumber(p2, 4));
    EXPECT_EQ(refused, "0");
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_TRUE(host->boxes[0].text.contains(QString::fromUtf8("(choked flow) is 144 dm³/min(ANR).")))
        << host->boxes[0].text.toStdString();
    EXPECT_FALSE(host->boxes[0].text.contains("ErrorCode"));
}

// The choked range starts at vacuum, -0.1 MPa gauge, the engine's absolute
// zero: a gauge unit shows it scaled, an absolute unit shows 0.
TEST_F(Choice, TheVacuumEndOfAChokedRangeIsShownInEveryPressureUnit) {
    const double psi = 0.45359237 * 9.80665 / (0.0254 * 0.0254) * 1e-6;  // MPa
    const double mmHg = 133.322387415e-6;                                // MPa
    struct Case {
        const char* unit;
        double vacuum;
    };
    const Case cases[] = {
        {"n_1", -100},         {"n_2", -100000},       {"n_3", -0.1 / 0.0980665}, {"n_4", -1},
        {"n_5", 0},            {"n_6", -0.1 / psi},    {"n_7", -0.1 / mmHg},      {"n_8", 0},
        {"n_9", 0},            {"n_10", 0},            {"n_11", 0},               {"n_12", 0},
        {"n_13", 0},           {"n_14", 0},            {"n_15", 0},               {"n_0", -0.1},
    };
    Run([&] {
        Click("RbP2");
        Type("EdtQ", "360");  // the choked flow of C 1 at P1 0.5
        Calculate();
        ASSERT_TRUE(Visible("redt1"));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.unit);
            host->chooseUnit("BtnRes_P2", c.unit);
            EXPECT_TRUE(Visible("redt1"));
            EXPECT_EQ(Text("redt1"), frame::ShownNumber(c.vacuum, 4));
        }
    });
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
}

}  // namespace
}  // namespace vrx::flow::testing

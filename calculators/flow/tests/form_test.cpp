// The flow window through its export: the targets with the inputs they
// take, the calculation with its checks and messages, the results in the
// items' units, the choked-flow display, the chart, and the inputs kept
// over switches, resets, history files and the next opening.
#include "FormHost.h"

#include "testkit/Pixels.h"
#include "testhost/StatedLimitsTest.h"

#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QMessageBox>
#include <QValueAxis>

namespace vrx::flow::testing {
namespace {

// C 1, b 0.3, P1 0.5, P2 0.3, T 20 (the defaults): 306.6607512 dm3/min,
// shown with the item's 3 decimals.
const double kDefaultFlow = FlowThrough(1, 0.3, 0.5, 0.3, 20);
const QString kDefaultFlowText = QStringLiteral("306.661");

class FlowWindow : public FlowHost {};

TEST_F(FlowWindow, TheFlowOfTheDefaultCaseIsTheEnginesShownWithItsDecimals) {
    ASSERT_NEAR(kDefaultFlow, 306.6607512, 1e-6);
    QStringList inputs;
    QString result;
    bool reportButtons = false, reportButtonsBefore = true;
    Run([&] {
        for (const char* e : {"EdtP1", "EdtP2", "EdtC", "EdtS", "EdtB", "EdtT", "EdtQ"})
            inputs << Text(e);
        reportButtonsBefore = Enabled("skbtnPrint") || Enabled("skbtnSave");
        Calculate();
        result = Text("EdtRes_Q");
        reportButtons = Enabled("skbtnPrint") && Enabled("skbtnSave");
    });
    EXPECT_EQ(inputs, (QStringList{"0.5", "0.3", "1", "", "0.3", "20", ""}));
    EXPECT_EQ(result, kDefaultFlowText);
    EXPECT_FALSE(reportButtonsBefore);
    EXPECT_TRUE(reportButtons);
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
}

// The remembered inputs of this run with a unit the item does not know, or
// a unit that is no number, are ignored whole and told once, naming the
// file: the window opens with its defaults and calculates as ever. Sound
// remembered inputs still come back.
TEST_F(FlowWindow, DamagedRememberedInputsAreIgnoredWholeAndToldOnce) {
    Run([&] {
        Type("EdtP1", "0.6");
        Type("EdtT", "30");
    });
    const QString whole = QString::fromUtf8(folder->read("FormInfo.ini"));
    ASSERT_TRUE(whole.contains(QRegularExpression("BtnP1\\.UnitItem=0\\r?\\n"))) << whole.toStdString();
    const struct {
        const char* what;
        const char* key;
        const char* to;
    } cases[] = {
        {"a unit the item does not know", "BtnP1.UnitItem", "99999"},
        {"a unit of letters", "BtnRes_P2.UnitItem", "zz"},
        {"a choice of letters", "RbQ.Checked", "maybe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QString text = whole;
        text.replace(QRegularExpression(QRegularExpression::escape(QString::fromLatin1(c.key)) + "=[^\\r\\n]*"),
                     QString::fromLatin1(c.key) + u'=' + QString::fromLatin1(c.to));
        ASSERT_NE(text, whole);
        folder->write("FormInfo.ini", text.toUtf8());
        host->boxes.clear();
        QString p1, t, result;
        Run([&] {
            p1 = Text("EdtP1");
            t = Text("EdtT");
            Calculate();
            result = Text("EdtRes_Q");
        });
        EXPECT_EQ(p1, "0.5");
        EXPECT_EQ(t, "20");
        EXPECT_EQ(result, kDefaultFlowText);
        ASSERT_EQ(host->boxes.size(), 1u);
        EXPECT_TRUE(host->boxes[0].text.contains(QDir::toNativeSeparators(path("FormInfo.ini"))))
            << host->boxes[0].text.toStdString();
        folder->write("FormInfo.ini", whole.toUtf8());
    }
    host->boxes.clear();
    QString p1;
    Run([&] { p1 = Text("EdtP1"); });
    EXPECT_EQ(p1, "0.6");
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
}

TEST_F(FlowWindow, TheSameCaseInKPaAndDegFGivesTheSameFlow) {
    QString result;
    QStringList units;
    Run([&] {
        host->chooseUnit("BtnP1", "n_1");  // kPa gauge
        host->chooseUnit("BtnP2", "n_1");
        host->chooseUnit("BtnT", "n_3");  // degF
        units << Text("EdtP1") << Text("EdtP2") << Text("EdtT");
        Type("EdtP1", "500");
        Type("EdtP2", "300");
        Type("EdtT", "68");
        Calculate();
        result = Text("EdtRes_Q");
    });
    EXPECT_EQ(units, (QStringList{"500", "300", "68"}));
    EXPECT_EQ(result, kDefaultFlowText);
}

// P2 reaches down to vacuum, -0.1 MPa gauge: in kPa the limit is -100.
TEST_F(FlowWindow, TheVacuumLimitOfP2IsTakenInP2sUnit) {
    QString atVacuum, below;
    Run([&] {
        host->chooseUnit("BtnP2", "n_1");
        Type("EdtP2", "-100");
        Calculate();
        atVacuum = Text("EdtRes_Q");
        Type("EdtP2", "-101");
        Calculate();
        below = Text("EdtRes_Q");
    });
    EXPECT_EQ(atVacuum, "360");  // a ratio below b: the choked flow
    EXPECT_EQ(below, "0");
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_TRUE(host->boxes[0].text.contains("(-100 ~ 10000)")) << host->boxes[0].text.toStdString();
}

class FlowLimits : public vrx::testing::StatedLimitsTest<FlowHost> {};

// The temperature's limits, -30..100 degC, stated in the unit shown: the
// message rounds each toward the inside of the range at one decimal, so
// that typing what it states is accepted. In K: 243.15..373.15, stated
// 243.2 ~ 373.1 (373.2 is above 100 degC); in degR (x 1.8): 437.67..671.67,
// stated 437.7 ~ 671.6; in degF: -22..212 exactly.
TEST_F(FlowLimits, TheTemperatureLimitsAMessageStatesAreAcceptedInEveryUnit) {
    ExpectTheStatedLimitsAccepted(
        {"EdtT", "BtnT", "sbtnCalc", "EdtRes_Q"},
        {
            {"n_0", "374", "Temperature T(243.2 ~ 373.1)", 243.2 - 273.15, 373.1 - 273.15},
            {"n_2", "672", "Temperature T(437.7 ~ 671.6)", 437.7 / 1.8 - 273.15, 671.6 / 1.8 - 273.15},
            {"n_3", "213", "Temperature T(-22 ~ 212)", -30, 100},
        },
        [](double tC) { return FlowThrough(1, 0.3, 0.5, 0.3, tC); }, 0.0005 + 1e-9);
}

TEST_F(FlowWindow, P1MustBeAboveP2OnlyWhenBothAreInputs) {
    QString refused, solved;
    Run([&] {
        Type("EdtP2", "0.5");
        Calculate();
        refused = Text("EdtRes_Q");
        EXPECT_FALSE(Enabled("skbtnPrint"));
        // With P1 sought, P1 is no input: nothing to compare.
        Click("RbP1");
        Type("EdtQ", "300");
        Calculate();
        solved = Text("EdtRes_P1");
    });
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].text, "The upstream pressure P1 must be higher than the downstream pressure P2.");
    EXPECT_EQ(host->boxes[0].title, "Message");
    EXPECT_EQ(refused, "0");
    EXPECT_GT(solved.toDouble(), 0.5);
}

// C 1, P1 0.5, 20 degC: the choked flow is 600 x 1 x 0.6 = 360 dm3/min.
TEST_F(FlowWindow, AFlowAboveTheChokedFlowIsRefusedWithTheChokedFlowInItsUnit) {
    QString atChoked, focus;
    Run([&] {
        Click("RbP2");
        Type("EdtQ", "360");
        Calculate();
        atChoked = Text("EdtRes_P2");
        Type("EdtQ", "361");
        Calculate();
        focus = host->focusName();
        EXPECT_EQ(Text("EdtRes_P2"), "0");
        host->chooseUnit("BtnQ", "n_0");  // m3/min
        Type("EdtQ", "0.4");
        Calculate();
    });
    EXPECT_EQ(atChoked, "0.08");  // P2 where the ratio reaches b: 0.3 x 0.6 - 0.1
    ASSERT_EQ(host->boxes.size(), 2u);
    EXPECT_EQ(host->boxes[0].text,
              QString::fromUtf8("The flow Q is larger than the element can pass at the upstream pressure P1. The "
                                "largest flow (choked flow) is 360 dm³/min(ANR). Lower the flow Q or raise P1."));
    EXPECT_TRUE(host->boxes[1].text.contains(QString::fromUtf8("(choked flow) is 0.36 m³/min(ANR).")))
        << host->boxes[1].text.toStdString();
    EXPECT_EQ(focus, "EdtQ");
}

TEST_F(FlowWindow, TheChokedRangeShowsFromVacuumAndGoesWithTheNextChange) {
    bool shown = false, afterTyping = true, unchoked = true;
    QRect p2Choked, p2Back, qPlace;
    QString vacuum, vacuumKPa, p2KPa;
    Run([&] {
        qPlace = Place("EdtRes_Q");
        Click("RbP2");
        Type("EdtQ", "360");
        Calculate();
        shown = Visible("redt1") && Visible("lbl1") && Visible("EdtRes_P2");
        vacuum = Text("redt1");
        p2Choked = Place("EdtRes_P2");
        EXPECT_GT(p2Choked.left(), Place("lbl1").right());
        // The P2 result in kPa: the vacuum end follows it.
        host->chooseUnit("BtnRes_P2", "n_1");
        vacuumKPa = Text("redt1");
        p2KPa = Text("EdtRes_P2");
        Type("EdtT", "25");
        afterTyping = Visible("redt1") || Visible("lbl1");
        p2Back = Place("EdtRes_P2");
        Type("EdtQ", "300");
        Calculate();
        unchoked = Visible("redt1");
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(vacuum, "-0.1");
    EXPECT_EQ(vacuumKPa, "-100");
    EXPECT_EQ(p2KPa, "80");
    EXPECT_FALSE(afterTyping);
    EXPECT_EQ(p2Back, qPlace);
    EXPECT_FALSE(unchoked);
}

TEST_F(FlowWindow, SGivenEntersTheEngineAsSOverFiveAndTheConductanceComesAsCAndFiveTimesC) {
    QString flow, c, s;
    QRect cPlace, sPlace, qPlace;
    Run([&] {
        qPlace = Place("EdtRes_Q");
        Click("RbS");
        Type("EdtS", "5");
        Calculate();
        flow = Text("EdtRes_Q");
        Click("RbConductance");
        Type("EdtQ", "300");
        Calculate();
        c = Text("EdtRes_C");
        s = Text("EdtRes_S");
        cPlace = Place("EdtRes_C");
        sPlace = Place("EdtRes_S");
        EXPECT_FALSE(Enabled("EdtC") || Enabled("EdtS") || Enabled("RbC") || Enabled("RbS"));
    });
    EXPECT_EQ(flow, kDefaultFlowText);
    // C = 300 / 306.66075 = 0.97828, S = 5 C.
    EXPECT_EQ(c, "0.9783");
    EXPECT_EQ(s, "4.8914");
    EXPECT_EQ(cPlace, qPlace);
    EXPECT_GT(sPlace.top(), cPlace.bottom());
}

TEST_F(FlowWindow, EachTargetTakesItsInputsAndShowsItsResult) {
    struct Case {
        const char* radio;
        std::vector<const char*> enabled, disabled;
        const char* result;
    };
    const Case cases[] = {
        {"RbQ",
         {"EdtP1", "EdtP2", "EdtC", "EdtB", "EdtT", "BtnSerch_C"},
         {"EdtQ", "EdtS", "BtnQ", "BtnSerch_S"},
         "EdtRes_Q"},
        {"RbConductance",
         {"EdtP1", "EdtP2", "EdtQ", "EdtB", "EdtT"},
         {"EdtC", "EdtS", "RbC", "BtnSerch_C"},
         "EdtRes_C"},
        {"RbP1", {"EdtP2", "EdtC", "EdtQ", "RbC", "RbS"}, {"EdtP1", "BtnP1", "EdtS"}, "EdtRes_P1"},
        {"RbP2", {"EdtP1", "EdtC", "EdtQ", "BtnQ"}, {"EdtP2", "BtnP2", "EdtS"}, "EdtRes_P2"},
    };
    Run([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.radio);
            Click(c.radio);
            for (const char* e : c.enabled)
                EXPECT_TRUE(Enabled(e)) << e;
            for (const char* e : c.disabled)
                EXPECT_FALSE(Enabled(e)) << e;
            for (const char* r : {"EdtRes_Q", "EdtRes_C", "EdtRes_P1", "EdtRes_P2"})
                EXPECT_EQ(Visible(r), QLatin1String(r) == QLatin1String(c.result)) << r;
            EXPECT_EQ(Text(c.result), "0");
        }
    });
}

TEST_F(FlowWindow, ASwitchBetweenCAndSKeepsWhatWasTyped) {
    QString c, s, cAgain, sAgain;
    Run([&] {
        Type("EdtC", "2.5");
        Click("RbS");
        EXPECT_EQ(Text("EdtC"), "");
        EXPECT_FALSE(Enabled("EdtC"));
        s = Text("EdtS");
        Type("EdtS", "7");
        Click("RbC");
        c = Text("EdtC");
        Click("RbS");
        sAgain = Text("EdtS");
        // A text that is no number keeps the value the item had.
        Click("RbC");
        Type("EdtC", "");
        Click("RbS");
        Click("RbC");
        cAgain = Text("EdtC");
    });
    EXPECT_EQ(s, "5");
    EXPECT_EQ(c, "2.5");
    EXPECT_EQ(sAgain, "7");
    EXPECT_EQ(cAgain, "2.5");
    EXPECT_TRUE(host->boxes.empty()) << host->lastBox().toStdString();
}

TEST_F(FlowWindow, TypingClearsTheResultsTheChartAndTheReportButtons) {
    int pointsBefore = 0, pointsAfter = -1;
    QString after;
    Run([&] {
        Calculate();
        pointsBefore = static_cast<int>(SeriesPoints(*host, "Chart1", 2).size());
        Type("EdtB", "0.4");
        after = Text("EdtRes_Q");
        pointsAfter = static_cast<int>(SeriesPoints(*host, "Chart1", 2).size());
        EXPECT_FALSE(Enabled("skbtnPrint") || Enabled("skbtnSave"));
        // Back to the empty frame: 0 to 1050 by 0 to 1.05.
        auto* view = host->find<QChartView>(QStringLiteral("Chart1"));
        ASSERT_NE(view, nullptr);
        auto* left = qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Vertical).value(0));
        auto* bottom = qobject_cast<QValueAxis*>(view->chart()->axes(Qt::Horizontal).value(0));
        ASSERT_TRUE(left && bottom);
        EXPECT_DOUBLE_EQ(left->max(), 1050);
        EXPECT_DOUBLE_EQ(bottom->max(), 1.05);
    });
    EXPECT_EQ(pointsBefore, 500);
    EXPECT_EQ(after, "0");
    EXPECT_EQ(pointsAfter, 0);
}

// The curve is in ascending ratio, the operating point among its points.
TEST_F(FlowWindow, TheChartShowsTheOperatingPointOnTheCurve) {
    QList<QPointF> curve, point, operating, b;
    QImage picture;
    QPointF at;
    Run([&] {
        Calculate();
        curve = SeriesPoints(*host, "Chart1", 2);
        point = SeriesPoints(*host, "Chart1", 3);
        operating = SeriesPoints(*host, "Chart1", 1);
        b = SeriesPoints(*host, "Chart1", 0);
        auto* view = host->find<QChartView>(QStringLiteral("Chart1"));
        ASSERT_NE(view, nullptr);
        at = view->mapFromScene(view->chart()->mapToPosition(point.value(0), view->chart()->series().at(3)));
        picture = view->grab().toImage();
        picture.save(path("chart.png"));
    });
    ASSERT_EQ(point.size(), 1);
    EXPECT_TRUE(curve.contains(point[0]));
    EXPECT_TRUE(std::is_sorted(curve.begin(), curve.end(), [](QPointF a, QPointF c) { return a.x() < c.x(); }));
    EXPECT_NEAR(point[0].y(), kDefaultFlow, 1e-5);
    EXPECT_EQ(operating, (QList<QPointF>{{0.66667, 0}, {0.66667, 720}}));
    EXPECT_EQ(b, (QList<QPointF>{{0.3, 0}, {0.3, 720}}));
    // The operating point's round mark is painted red where it lies.
    EXPECT_GT(vrx::testing::CountPixelsNear(picture, at, 3, vrx::testing::IsRed), 15);
}

TEST_F(FlowWindow, AConfirmedResetBringsTheDefaultsBack) {
    QStringList inputs;
    bool q = false;
    Run([&] {
        Click("RbP2");
        Type("EdtP1", "0.7");
        Type("EdtQ", "200");
        Calculate();
        host->answers = {QMessageBox::Yes};
        Click("sbtnReset");
        for (const char* e : {"EdtP1", "EdtP2", "EdtC", "EdtQ"})
            inputs << Text(e);
        q = Checked("RbQ") && Visible("EdtRes_Q") && !Visible("EdtRes_P2") && Text("EdtRes_Q") == "0";
    });
    EXPECT_EQ(inputs, (QStringList{"0.5", "0.3", "1", ""}));
    EXPECT_TRUE(q);
}

TEST_F(FlowWindow, AHistoryFileBringsTheCaseBackAndCalculatesIt) {
    const QString file = path("case.H13");
    QStringList before, after;
    QString result, again;
    Run([&] {
        Click("RbP2");
        Click("RbS");
        Type("EdtS", "6");
        Type("EdtT", "30");
        Type("EdtQ", "200");
        Calculate();
        result = Text("EdtRes_P2");
        for (const char* e : {"EdtP1", "EdtS", "EdtB", "EdtT", "EdtQ"})
            before << Text(e);
        host->fileAnswers = {file};
        Click("skbtnSave");
        host->answers = {QMessageBox::Yes};
        Click("sbtnReset");
        host->fileAnswers = {file};
        Click("skbtnDispay");
        for (const char* e : {"EdtP1", "EdtS", "EdtB", "EdtT", "EdtQ"})
            after << Text(e);
        again = Text("EdtRes_P2");
        EXPECT_TRUE(Checked("RbP2") && Checked("RbS"));
        EXPECT_FALSE(Enabled("EdtP2") || Enabled("EdtC"));
    });
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(after, before);
    EXPECT_NE(result, "0");
    EXPECT_EQ(again, result);
    EXPECT_FALSE(QFile::exists(path("History.ini")));
}

// The radio buttons are replayed in their order, the C/S choice after the
// target: a conductance case with C chosen keeps C and S out of the inputs,
// as the window was left.
TEST_F(FlowWindow, TheLastInputsComeBackWhenTheWindowIsOpenedAgain) {
    QString c, s;
    Run([&] {
        Click("RbConductance");
        Type("EdtQ", "300");
        host->chooseUnit("BtnT", "n_3");  // degF, kept in "Index.ini"
    });
    Run([&] {
        ASSERT_NE(host->find<QLabel>("BtnT"), nullptr);
        EXPECT_EQ(host->find<QLabel>("BtnT")->text(), QString::fromUtf8("°F"));
        EXPECT_EQ(Text("EdtT"), "68");
        EXPECT_TRUE(Checked("RbConductance"));
        EXPECT_EQ(Text("EdtQ"), "300");
        EXPECT_FALSE(Enabled("EdtC") || Enabled("EdtS"));
        c = Text("EdtRes_C");
        s = Text("EdtRes_S");
    });
    EXPECT_EQ(c, "0.9783");  // calculated at opening
    EXPECT_EQ(s, "4.8914");
}

}  // namespace
}  // namespace vrx::flow::testing

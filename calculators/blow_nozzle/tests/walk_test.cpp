// Sequences of what a user switches (nozzle type, units of inputs and of
// result columns, Reset, Display History, the window reopened from
// "FormInfo.ini"), each ending in Calculate and compared with the jet the
// formulas give for the inputs the sequence leaves, worked out by hand in
// the engine's units (MPa, mm); the nozzle type is one choice of two after
// every step, and so after any sequence of clicks.
#include "ExpectedGrids.h"
#include "BlowHost.h"

#include <QMessageBox>
#include <QRadioButton>

#include <random>

namespace vrx::blow::testing {
namespace {

// The inputs in the engine's units.
struct Inputs {
    bool pipe = false;
    double p0 = 0.5, d = 2, x = 1000, l = 100;
};

class BlowWalk : public BlowHost {
protected:
    using Step = std::function<void()>;
    Step Type(const char* field, const char* text) {
        return [=, this] { host->type(field, text); };
    }
    Step Click(const char* control) {
        return [=, this] { host->click(control); };
    }
    Step Unit(const char* label, const char* entry) {
        return [=, this] { host->chooseUnit(label, entry); };
    }
    Step PressureInKPa() {
        return [this] { EXPECT_TRUE(host->chooseCellUnit("sgResult1", 1, 1, "n_1")); };
    }
    Step Reset() {
        return [this] {
            host->answers.push_back(QMessageBox::Yes);
            host->click("sbtnReset");
        };
    }
    Step Save() {
        return [this] {
            host->fileAnswers.push_back(path("walk.H39"));
            host->click("skbtnSave");
        };
    }
    Step Open() {
        return [this] {
            host->fileAnswers.push_back(path("walk.H39"));
            host->click("skbtnDispay");
        };
    }
    // The nozzle type has exactly one choice.
    void ExpectOneType(const std::string& where) {
        auto* single = host->find<QRadioButton>("rbtnType1");
        auto* pipe = host->find<QRadioButton>("rbtnType2");
        ASSERT_TRUE(single && pipe);
        EXPECT_NE(single->isChecked(), pipe->isChecked()) << where;
    }
};

struct WalkCase {
    const char* name;
    // The window opened once per session; a session after the first
    // finds the last inputs of "FormInfo.ini".
    std::vector<std::vector<std::function<void()>>> sessions;
    Inputs expected;
    bool pressureInKPa = false;
};

TEST_F(BlowWalk, EverySequenceEndsInTheJetOfTheInputsItLeaves) {
    const WalkCase cases[] = {
        {"a pipe with P0 in kPa, the type switched away and back",
         {{Click("rbtnType2"), Type("ComboBox3", "1500"), Unit("Label8", "n_1"), Type("ComboBox1", "450"),
           Click("rbtnType1"), Click("rbtnType2")}},
         {true, 0.45, 2, 1500, 100}},
        {"changes undone by Reset, then a new distance",
         {{Type("ComboBox2", "3"), Click("rbtnType2"), Type("ComboBox3", "700"), Reset(), Type("ComboBox4", "60")}},
         {false, 0.5, 2, 1000, 60}},
        {"a case saved, changed and opened again",
         {{Type("ComboBox4", "150"), Click("sbtnCalc"), Save(), Type("ComboBox4", "80"), Click("rbtnType2"), Open()}},
         {false, 0.5, 2, 1000, 150}},
        {"a pipe saved, Reset, opened again",
         {{Click("rbtnType2"), Type("ComboBox3", "300"), Click("sbtnCalc"), Save(), Reset(), Open()}},
         {true, 0.5, 2, 300, 100}},
        {"reopened with its distance in m and a pipe",
         {{Unit("Label12", "n_0"), Type("ComboBox4", "0.12"), Click("rbtnType2"), Type("ComboBox3", "800")}, {}},
         {true, 0.5, 2, 800, 120}},
        {"a diameter typed in m, shown in cm and mm",
         {{Unit("Label9", "n_0"), Type("ComboBox2", "0.003"), Unit("Label9", "n_1"), Unit("Label9", "n_2")}},
         {false, 0.5, 3, 1000, 100}},
        {"the pressure column in kPa through Reset, reopening and new inputs",
         {{Click("sbtnCalc"), PressureInKPa(), Reset(), Type("ComboBox1", "0.6")}, {Type("ComboBox4", "90")}},
         {false, 0.6, 2, 1000, 90},
         true},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case is a run of its own.
        for (const char* file : {"FormInfo.ini", "Index.ini", "walk.H39"})
            QFile::remove(path(file));
        host->boxes.clear();
        Expected shown;
        QString pressureUnit;
        for (size_t s = 0; s < c.sessions.size(); ++s) {
            Run([&] {
                ExpectOneType("opened");
                int n = 0;
                for (const auto& step : c.sessions[s]) {
                    step();
                    ExpectOneType("after step " + std::to_string(++n));
                }
                if (s + 1 < c.sessions.size())
                    return;
                host->click("sbtnCalc");
                shown = {Column(0), Column(1), Column(2), Column(3), Cell("sgResult3", 1, 0)};
                pressureUnit = Cell("sgResult1", 1, 1);
            });
        }
        const Inputs& in = c.expected;
        const double atHole = in.pipe ? PipeEndPressure(in.p0, in.d, in.x) : in.p0;
        Expected e = Jet(atHole, in.d, in.l);
        if (c.pressureInKPa)
            for (int s = 1; s <= 3; ++s)
                e.press[s - 1] = Text5(CentrePressure(atHole, in.l * s / 3, in.d) * 1000);
        EXPECT_EQ(shown.dist, e.dist);
        EXPECT_EQ(shown.press, e.press);
        EXPECT_EQ(shown.vel, e.vel);
        EXPECT_EQ(shown.diam, e.diam);
        EXPECT_EQ(shown.consumption, e.consumption);
        EXPECT_EQ(pressureUnit, c.pressureInKPa ? "kPa(G)" : "MPa(G)");
        // No message but the Reset question and the saving's report.
        for (const auto& box : host->boxes)
            EXPECT_TRUE(box.text == "The history file has been saved.\n" + path("walk.H39") ||
                        box.text == "Set every input back to its default value?")
                << box.text.toStdString();
    }
}

// Any sequence of clicks on the two types leaves one chosen: the last clicked.
TEST_F(BlowWalk, AnyClickSequenceLeavesExactlyOneNozzleType) {
    std::mt19937 draw(39);
    Run([&] {
        for (int i = 0; i < 60; ++i) {
            const char* radio = draw() % 2 ? "rbtnType2" : "rbtnType1";
            host->click(radio);
            ExpectOneType("click " + std::to_string(i));
            EXPECT_TRUE(host->find<QRadioButton>(radio)->isChecked()) << i;
            EXPECT_EQ(host->enabled("ComboBox3"), QString(radio) == "rbtnType2") << i;
        }
    });
}

}  // namespace
}  // namespace vrx::blow::testing

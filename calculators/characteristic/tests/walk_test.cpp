// Sequences of what a user switches (regulator, branch pattern, the number
// of end pipings, units of inputs, Reset, Display History, the window
// reopened from "FormInfo.ini"), each ending in Calculation Start and
// compared with the engine for the inputs the sequence leaves, worked out
// by hand in the engine's units (MPa, mm, dm3/(s.bar)); both radio groups
// keep exactly one choice after every step and every click.
#include "FormHost.h"

#include <QMessageBox>
#include <QRadioButton>

#include <random>

namespace vrx::charact::testing {
namespace {

// The two radio groups, regulator not used or used and symmetric or asymmetric branches.
// ExpectOneChoicePerGroup and the random click test both read their names from this table.
const std::pair<const char*, const char*> kGroups[] = {{"RbNotUsed", "RbUsed"}, {"RbSymmetry", "RbAsymmetry"}};

// Each step is a closure, so a case's whole sequence can be built before any window exists and run
// later inside Run against the live host.
class CharacteristicWalk : public FormHost {
protected:
    using Step = std::function<void()>;
    // The field and text are captured by value as pointers to string literals, so the step stays
    // usable after Type has returned.
    Step Type(const char* field, const char* text) {
        return [=, this] { host->type(field, text); };
    }
    Step Click(const char* control) {
        return [=, this] { host->click(control); };
    }
    Step Unit(const char* label, const char* entry) {
        return [=, this] { host->chooseUnit(label, entry); };
    }
    // The Yes answer is queued before the click, so the reset's question is answered and the
    // inputs go back to their defaults. The question still lands in host->boxes, where the walk
    // test accepts its text.
    Step Reset() {
        return [this] {
            host->answers.push_back(QMessageBox::Yes);
            host->click("BtnReset");
        };
    }
    // Display History on the input page: the case is calculated at once;
    // Return goes back to the inputs.
    Step SaveResult() {
        // The case is calculated first, and the queued path answers the save dialog for walk.H41.
        // SkinButton6 then brings the window back to the input page.
        return [this] {
            host->click("BtnCalculation");
            host->fileAnswers.push_back(path("walk.H41"));
            host->click("SkinButton2");
            host->click("SkinButton6");
        };
    }
    // Reopens the walk.H41 written by SaveResult, so it must come after SaveResult in the same
    // case. The inputs become the saved ones, which is why that case's expected inputs ignore the
    // later nozzle and asymmetry changes.
    Step OpenAndReturn() {
        return [this] {
            host->fileAnswers.push_back(path("walk.H41"));
            host->click("BtnDispay");
            EXPECT_EQ(PageName("Notebook1"), "Result");
            host->click("SkinButton6");
        };
    }
    // The two isChecked values must differ, so both checked and none checked both fail. An ASSERT
    // here ends only this helper, not the whole test.
    void ExpectOneChoicePerGroup(const std::string& where) {
        for (const auto& [a, b] : kGroups) {
            auto* first = host->find<QRadioButton>(a);
            auto* second = host->find<QRadioButton>(b);
            ASSERT_TRUE(first && second) << a;
            EXPECT_NE(first->isChecked(), second->isChecked()) << a << " " << where;
        }
    }
};

// Each inner vector of sessions runs in its own window opening, and only the last one calculates.
// endCount feeds DefaultIn and DefaultOut and decides whether end-piping results are compared.
struct WalkCase {
    const char* name;
    std::vector<std::vector<std::function<void()>>> sessions;  // one window opening each
    int endCount;
    // Applied on top of the defaults for endCount, in the engine's units.
    std::function<void(TUpperPipeInRec&, TUpperPipeOutRec&)> inputs;  // beyond the defaults
};

TEST_F(CharacteristicWalk, EverySequenceEndsInTheEnginesPressuresForItsInputs) {
    // Worked example from the second case: 480 L/(min.bar) divided by 60 gives 8 dm3/(s.bar), and
    // 0.025 m gives 25 mm.
    const WalkCase cases[] = {
        {"a regulator, asymmetric, pipe B typed through one end piping and back to three",
         {{Click("RbUsed"), Click("RbAsymmetry"), Type("EdtSonic_B", "6"), Type("EdtNumberPiping", "1"),
           Type("EdtNumberPiping", "3"), Click("RbNotUsed"), Click("RbUsed")}},
         3,
         [](TUpperPipeInRec& in, TUpperPipeOutRec&) {
             // The regulator ends up used, because RbUsed is the last click of the group. The B
             // pipe's C of 6 survives the switch to one end piping and back.
             in.UseRegulator = 1;
             in.Symmetric = 0;
             in.RES_EDAKANPIPE_C = 6;
         }},
        {"pipe A's C in L/(min.bar) and the distance in m",
         {{Unit("BtnSonic_A", "n_1"), Type("EdtSonic_A", "480"), Unit("BtnDistance", "n_0"),
           Type("EdtDistance", "0.025")}},
         3,
         [](TUpperPipeInRec& in, TUpperPipeOutRec&) {
             in.RES_MAINPIPE_C = 8;
             in.Distance = 25;
         }},
        {"changes undone by Reset, then two end pipings",
         {{Click("RbUsed"), Type("EdtSupply", "0.6"), Type("EdtCrit_C", "0.4"), Click("RbAsymmetry"), Reset(),
           Type("EdtNumberPiping", "2")}},
         2,
         [](TUpperPipeInRec&, TUpperPipeOutRec&) {}},
        {"a case saved, changed and opened again",
         {{Type("EdtNozzle", "2.5"), Type("EdtCrit_A", "0.35"), SaveResult(), Type("EdtNozzle", "3"),
           Click("RbAsymmetry"), OpenAndReturn()}},
         3,
         [](TUpperPipeInRec& in, TUpperPipeOutRec& out) {
             in.NozzleDia = 2.5;
             out.MainB = 0.35;
         }},
        {"reopened with a regulator, two end pipings and pipe C typed",
         {{Click("RbUsed"), Type("EdtNumberPiping", "2"), Type("EdtSonic_C", "4.5"), Type("EdtNumberEnd", "3")}, {}},
         2,
         [](TUpperPipeInRec& in, TUpperPipeOutRec&) {
             // This case's second, empty session only calculates. Its inputs must therefore have
             // come back through the reopened window.
             in.UseRegulator = 1;
             in.RES_EDAPIPE_C = 4.5;
             in.NozzlesPerEnd = 3;
         }},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the saved state makes each case open with the defaults, not with what the
        // previous case left.
        for (const char* file : {"FormInfo.ini", "Index.ini", "walk.H41"})
            QFile::remove(path(file));
        // Cleared so the message check after the loop sees only this case's boxes.
        host->boxes.clear();
        QString page;
        for (size_t s = 0; s < c.sessions.size(); ++s) {
            Run([&] {
                ExpectOneChoicePerGroup("opened");
                int n = 0;
                for (const auto& step : c.sessions[s]) {
                    step();
                    ExpectOneChoicePerGroup("after step " + std::to_string(++n));
                }
                // Earlier sessions end here without calculating, and closing the window keeps
                // their inputs for the next opening.
                if (s + 1 < c.sessions.size())
                    return;
                host->click("BtnCalculation");
                // Read inside Run while the window exists, and checked after it has closed.
                page = PageName("Notebook1");
                TUpperPipeInRec in = DefaultIn(c.endCount);
                TUpperPipeOutRec out = DefaultOut(c.endCount);
                c.inputs(in, out);
                // With one end piping, endCount is 1 and the end-piping results are not compared.
                ExpectResults(Engine(in, out), c.endCount > 1);
            });
        }
        EXPECT_EQ(page, "Result");
        // Only the save notice and the reset question may appear; any other box, such as a refused
        // input, fails the case.
        for (const auto& box : host->boxes)
            EXPECT_TRUE(box.text == "The history file has been saved.\n" + path("walk.H41") ||
                        box.text == "Set every input back to its default value?")
                << box.text.toStdString();
    }
}

// Any sequence of clicks leaves one choice in both groups (the last clicked
// in its group), and the supply's caption follows the regulator's choice.
TEST_F(CharacteristicWalk, AnyClickSequenceLeavesOneChoiceInEveryGroup) {
    // The fixed seed makes the 80 clicks the same on every run, so a failure can be repeated.
    std::mt19937 draw(41);
    Run([&] {
        for (int i = 0; i < 80; ++i) {
            const auto& group = kGroups[draw() % std::size(kGroups)];
            const char* radio = draw() % 2 ? group.first : group.second;
            host->click(radio);
            ExpectOneChoicePerGroup("click " + std::to_string(i));
            // The radio just clicked must be the one left checked in its group.
            EXPECT_TRUE(host->find<QRadioButton>(radio)->isChecked()) << i;
            // The caption must follow RbUsed on every click, not just after a regulator change.
            EXPECT_EQ(Label("LblSupply"), host->find<QRadioButton>("RbUsed")->isChecked()
                                                ? "Regulator outlet pressure"
                                                : "Supply pressure")
                << i;
        }
    });
}

}  // namespace
}  // namespace vrx::charact::testing

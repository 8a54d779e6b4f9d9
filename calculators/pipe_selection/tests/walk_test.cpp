// Sequences of what a user switches (the circuit's radio pairs, the number
// of end pipes, units of inputs, Reset, Display History, the window
// reopened from "FormInfo.ini"), each ending in Calculation Start and the
// wizard walked with the first model of every list, compared with the
// engine's pressures for the inputs the sequence leaves (worked out by
// hand in the engine's units: m, mm, MPa) and the same parts; every radio
// pair keeps exactly one choice after every step and every click.
#include "CircuitEngine.h"
#include "PipeHost.h"
#include "db/Database.h"

#include <QMessageBox>
#include <QRadioButton>

#include <random>

namespace vrx::pipesel::testing {
namespace {

// The radio pairs, default first.
const std::pair<const char*, const char*> kPairs[] = {{"RbUsed", "RbNotUsed"},
                                                      {"RbMainPiping", "RbEndPiping"},
                                                      {"RbAsymmertry", "RbSymmetry"},
                                                      {"RbImping", "RbNozzle"},
                                                      {"RbCond", "RbPressure"}};

// The steps are closures that touch host only when they run. A case list can therefore be written
// before any window exists, and each step acts on the window open at that moment.
class PipeWalk : public PipeHost {
protected:
    using Step = std::function<void()>;
    // Every call passes string literals, so capturing the pointers by value keeps field and text
    // valid until the step runs.
    Step Type(const char* field, const char* text) {
        return [=, this] { host->type(field, text); };
    }
    Step Click(const char* control) {
        return [=, this] { host->click(control); };
    }
    Step Unit(const char* label, const char* entry) {
        return [=, this] { host->chooseUnit(label, entry); };
    }
    // The Yes answer is queued before the click, so the confirmation box opened by BtnReset finds
    // it. That box's text is one of the two the walk test allows at the end.
    Step Reset() {
        return [this] {
            host->answers.push_back(QMessageBox::Yes);
            host->click("BtnReset");
        };
    }
    // Calculation Start and Next to the result page; the chosen models.
    QStringList ToResult() {
        // Starts the calculation, then records each step page's chosen model and presses Next
        // while the page stays "Step". Nothing is scrolled, so each list's first model is taken;
        // the cap of 6 pages ends the loop if the page never changes.
        host->click("BtnCalculation");
        QStringList chosen;
        for (int i = 0; i < 6 && Page() == "Step"; ++i) {
            chosen << ChosenModel();
            host->click("BtnStepNext");
        }
        return chosen;
    }
    // Reaches the result page, queues walk.H40 as the answer to the save dialog and returns to the
    // inputs, so the file holds the inputs of that moment.
    Step SaveResult() {
        return [this] {
            ToResult();
            host->fileAnswers.push_back(path("walk.H40"));
            host->click("BtnSave");
            host->click("BtnReturn");
        };
    }
    Step Open() {
        return [this] {
            // Queues the same file for the dialog opened by BtnDispay, which shows the saved
            // history.
            host->fileAnswers.push_back(path("walk.H40"));
            host->click("BtnDispay");
        };
    }
    // A chosen part's data as the program database holds it: a valve given
    // by its effective area S enters with C = S / 5 and b 0.5.
    db::Query& Catalogue() {
        // The connection and query are opened on first use and kept for the rest of the fixture.
        // Each lookup closes the query before setting new SQL.
        if (!catalogue_) {
            connection_ = std::make_unique<db::Connection>(
                db::Connection::MakeConnectionString(path("data/Vrx.mdb"), path("data/Database.ini")));
            connection_->open();
            catalogue_ = std::make_unique<db::Query>(connection_.get());
        }
        return *catalogue_;
    }
    ValveData ValveOf(const QString& model) {
        db::Query& q = Catalogue();
        q.close();
        q.setSql("SELECT P_A_C, P_A_B, P_A_S, SELECT_C FROM M_VALVE_VRX WHERE M_NAME = :m");
        q.setParam("m", model);
        q.open();
        EXPECT_FALSE(q.eof()) << model.toStdString();
        // This follows the same rule as HandOverParts: SELECT_C 1 takes C and b from the row,
        // otherwise C = P_A_S / 5 with b 0.5; for example, S 190 gives C 38. The EXPECT above only
        // records an unknown model, and the fields are read anyway.
        if (q.field("SELECT_C").asInteger() == 1)
            return {q.field("P_A_C").asFloat(), q.field("P_A_B").asFloat()};
        return {q.field("P_A_S").asFloat() / 5, 0.5};
    }
    TubeData TubeOf(const QString& model) {
        db::Query& q = Catalogue();
        q.close();
        q.setSql("SELECT DIAMETER_IN, K1 FROM M_TUBE WHERE M_Name = :m");
        q.setParam("m", model);
        q.open();
        EXPECT_FALSE(q.eof()) << model.toStdString();
        return {q.field("DIAMETER_IN").asFloat(), q.field("K1").asFloat()};
    }
    // The two buttons' isChecked values differ exactly when one button of the pair is checked. The
    // ASSERT ends the check if either button is missing.
    void ExpectOneChoicePerPair(const std::string& where) {
        for (const auto& [a, b] : kPairs) {
            auto* first = host->find<QRadioButton>(a);
            auto* second = host->find<QRadioButton>(b);
            ASSERT_TRUE(first && second) << a;
            EXPECT_NE(first->isChecked(), second->isChecked()) << a << " " << where;
        }
    }

private:
    std::unique_ptr<db::Connection> connection_;
    std::unique_ptr<db::Query> catalogue_;
};

struct WalkCase {
    const char* name;
    // Each inner list runs in its own Run, one window opening. Only the last goes on to the
    // calculation; earlier ones reach it only through what the window keeps, such as FormInfo.ini.
    std::vector<std::vector<std::function<void()>>> sessions;  // one window opening each
    int endCount;
    bool regulator;
    // Applied to DefaultCircuit(endCount, regulator), so it sets only what the sequence leaves
    // different.
    std::function<void(TUpperPipeInRec&)> inputs;  // beyond the defaults
};

TEST_F(PipeWalk, EverySequenceEndsInTheEnginesPressuresForItsInputsAndParts) {
    const WalkCase cases[] = {
        {"the nozzle pressure and the pressure drop in kPa, switched back and forth",
         {{Click("RbNozzle"), Unit("BtnNozzle", "n_1"), Type("EdtNozzle", "250"), Click("RbImping"),
           Click("RbNozzle"), Click("RbPressure"), Unit("BtnPressure", "n_1"), Type("EdtPressure", "5"),
           Click("RbCond"), Click("RbPressure")}},
         3,
         true,
         [](TUpperPipeInRec& in) {
             // Values typed in kPa reach the engine in MPa: 250 kPa is 0.25 and 5 kPa is 0.005.
             // Radios switched away and back keep what was typed.
             in.PressKind = in.PressKind2 = 0;
             in.NozzlePress = 0.25;
             in.RequiredKind = 1;
             in.PressDrop = 0.005;
         }},
        {"one end pipe, no regulator and symmetric undone by Reset, then two end pipes",
         {{Type("EdtNumberPiping", "1"), Click("RbNotUsed"), Click("RbSymmetry"), Reset(),
           Type("EdtNumberPiping", "2")}},
         2,
         true,
         [](TUpperPipeInRec&) {}},
        {"reopened with the valves on the end pipes, symmetric, pipe A typed in cm",
         {{Click("RbEndPiping"), Click("RbSymmetry"), Unit("BtnA", "n_1"), Type("EdtA", "650")}, {}},
         3,
         true,
         [](TUpperPipeInRec& in) {
             // 650 cm is 6.5 m. The empty second session checks that reopening the window keeps
             // these choices.
             in.ValveOnMain = 0;
             in.Symmetric = 1;
             in.LengthA = 6.5;
         }},
        {"a case saved, changed and opened again, then calculated",
         {{Type("EdtSupply", "0.6"), Type("EdtNumberPiping", "4"), SaveResult(), Type("EdtSupply", "0.45"),
           Click("RbNotUsed"), Open(), Click("BtnReturn")}},
         4,
         true,
         [](TUpperPipeInRec& in) { in.SupplyPress = 0.6; }},
        {"the supply in kPa changed and Reset, one end pipe without a regulator",
         {{Unit("BtnSupply", "n_1"), Type("EdtSupply", "550"), Reset(), Type("EdtNumberPiping", "1"),
           Click("RbNotUsed"), Type("EdtC", "1.5")}},
         1,
         false,
         [](TUpperPipeInRec& in) { in.LengthC = 1.5; }},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing both files keeps one case's window state and history from reaching the next
        // case.
        for (const char* file : {"FormInfo.ini", "walk.H40"})
            QFile::remove(path(file));
        host->boxes.clear();
        QStringList chosen;
        QString page;
        for (size_t s = 0; s < c.sessions.size(); ++s) {
            Run([&] {
                ExpectOneChoicePerPair("opened");
                int n = 0;
                for (const auto& step : c.sessions[s]) {
                    step();
                    ExpectOneChoicePerPair("after step " + std::to_string(++n));
                }
                // Sessions before the last only run their steps.
                if (s + 1 < c.sessions.size())
                    return;
                chosen = ToResult();
                page = Page();
                // The middle step exists only with two or more end pipes. One end pipe without a
                // regulator gives 3 models, and four end pipes with a regulator give 5. chosen[0]
                // is the valve, followed by the main, middle (if any) and end tubes; the extra
                // model counted for a regulator is not passed to Engine.
                const bool middle = c.endCount >= 2;
                ASSERT_EQ(chosen.size(), (middle ? 4 : 3) + (c.regulator ? 1 : 0));
                TUpperPipeInRec in = DefaultCircuit(c.endCount, c.regulator);
                c.inputs(in);
                ExpectPressures(Engine(in, ValveOf(chosen[0]), TubeOf(chosen[1]),
                                       middle ? TubeOf(chosen[2]) : TubeData{}, TubeOf(chosen[middle ? 3 : 2])),
                                middle);
            });
        }
        // Every case must finish on the result page, and any message box shown must be the save
        // notice or the Reset confirmation.
        EXPECT_EQ(page, "Result");
        for (const auto& box : host->boxes)
            EXPECT_TRUE(box.text == "The history file has been saved.\n" + path("walk.H40") ||
                        box.text == "Set every input back to its default value?")
                << box.text.toStdString();
    }
}

// Any sequence of clicks on the radios leaves one choice in every pair (the
// last clicked in its pair), and the pairs' fields follow their choice.
TEST_F(PipeWalk, AnyClickSequenceLeavesOneChoiceInEveryPair) {
    // The fixed seed 40 repeats the same 100 clicks on every run. One draw picks the pair and the
    // next picks its side.
    std::mt19937 draw(40);
    Run([&] {
        for (int i = 0; i < 100; ++i) {
            const auto& pair = kPairs[draw() % std::size(kPairs)];
            const char* radio = draw() % 2 ? pair.first : pair.second;
            host->click(radio);
            ExpectOneChoicePerPair("click " + std::to_string(i));
            EXPECT_TRUE(host->find<QRadioButton>(radio)->isChecked()) << i;
            // Each pair's fields follow its choice. EdtNozzle is enabled exactly when RbNozzle is
            // checked, and EdtImping is the opposite; EdtPressure and EdtCond do the same with
            // RbPressure.
            EXPECT_EQ(host->enabled("EdtNozzle"), host->find<QRadioButton>("RbNozzle")->isChecked()) << i;
            EXPECT_EQ(host->enabled("EdtImping"), !host->enabled("EdtNozzle")) << i;
            EXPECT_EQ(host->enabled("EdtPressure"), host->find<QRadioButton>("RbPressure")->isChecked()) << i;
            EXPECT_EQ(host->enabled("EdtCond"), !host->enabled("EdtPressure")) << i;
        }
    });
}

}  // namespace
}  // namespace vrx::pipesel::testing

// The window walked through sequences a user makes (pages, the choices
// between inputs, units of inputs and of result rows switched back and
// forth, Reset, a history file saved and opened, the window closed and
// opened again), each ending in a calculation whose results are compared
// with the engine's own run of the same inputs in calculation units. And
// the radio buttons of every page, one choice per group whatever is
// clicked.
#include "FormHost.h"

#include "units/ResultValues.h"

#include <QAbstractButton>
#include <QFile>

namespace vrx::charge::testing {
namespace {

class ChargeWalk : public ChargeHost {
protected:
    // The fields are typed in the order given, so the last one listed is the last typed.
    void Enter(const std::vector<std::pair<const char*, const char*>>& fields) {
        for (const auto& [f, v] : fields)
            Type(f, QString::fromLatin1(v));
    }
    // A unit label's unit switched through others and back, `times` over.
    void SwitchUnits(const char* label, std::initializer_list<const char*> others, const char* back, int times = 3) {
        // Each round ends on `back`, so the label is left in that unit.
        for (int i = 0; i < times; ++i) {
            for (const char* u : others)
                ChooseUnit(label, u);
            ChooseUnit(label, back);
        }
    }
    void CellUnit(int row, int unit) {
        // Column 3 of the result grid holds a row's unit. Units are named "n_<number>", and the
        // choice must succeed.
        EXPECT_TRUE(host->chooseCellUnit("StringGridResult", 3, row, QStringLiteral("n_%1").arg(unit))) << row;
    }
    void Reset() {
        // The Yes answer is queued before the click so that Reset's confirmation is accepted.
        host->answers.push_back(QMessageBox::Yes);
        Click("BtnReset");
    }
    // From the result page: saved as `file`, then back to the inputs.
    void Save(const QString& file) {
        // The file name is queued as the answer to the save dialog.
        host->fileAnswers.push_back(file);
        Click("BtnSave");
        Click("BtnReturn");
    }
    void Open(const QString& file) {
        // The file name is queued for the dialog that BtnDispay opens, which loads the history
        // file.
        host->fileAnswers.push_back(file);
        Click("BtnDispay");
    }
};

// A walk: the window opened once per session (closed in between), the
// last session ending in Calculate; the record the engine is expected to
// get, and the unit each result row is expected in (0: MPa or s).
struct Walk {
    const char* name;
    std::vector<std::function<void()>> sessions;
    std::function<void(TTankInOutInRec&)> record;
    std::vector<int> rowUnits;
};

const char* UnitName(int unit) {
    // Unit numbers that appear in rowUnits map to their grid labels. Any other number, 0 included,
    // gives MPa(G).
    switch (unit) {
    case 1: return "kPa(G)";
    case 4: return "bar(G)";
    case 10: return "kPa(abs)";
    default: return "MPa(G)";
    }
}

TEST_F(ChargeWalk, SequencesOfSwitchesEndInTheEnginesResultsForTheInputsInCalculationUnits) {
    // One history file is shared by every walk and removed after each one.
    const QString saved = path("walk.H15");
    const std::vector<Walk> walks = {
        {"charge: C and S switched back and forth, P0 through kPa and bar back to MPa",
         {[&] {
             Enter({{"EdtC_P0", "0.35"}, {"EdtC_V0", "12"}, {"EdtC_T", "25"}, {"EdtC_P1", "0.7"}, {"EdtC_C", "0.8"},
                    {"EdtC_b", "0.28"}});
             // S is the last charge choice after the switches, so S of 6 is expected as C of 1.2.
             // P0 ends back in MPa after five rounds.
             Click("RbC_S");
             Type("EdtC_S", "6");
             Click("RbC_C");
             Click("RbC_S");
             SwitchUnits("BtnC_P0", {"n_1", "n_4"}, "n_0", 5);
             Click("BtnCalculation");
         }},
         [](TTankInOutInRec& r) {
             r.TYPEID = 0, r.P0 = 0.35, r.V = 12, r.T = 25, r.J_PRESS = 0.7, r.C = 1.2, r.b = 0.28;
         },
         {0, 0}},
        {"discharge: inputs in units of their own, S in cm2, S and C switched",
         {[&] {
             host->chooseTab("PageControl1", 1);
             Click("RbD_S");
             ChooseUnit("BtnD_S", "n_1");   // cm2
             ChooseUnit("BtnD_P0", "n_1");  // kPa(G)
             ChooseUnit("BtnD_V0", "n_1");  // L
             Enter({{"EdtD_P0", "450"}, {"EdtD_V0", "8"}, {"EdtD_T", "27"}, {"EdtD_P2", "0.02"}, {"EdtD_S", "0.04"},
                    {"EdtD_b", "0.4"}});
             Click("RbD_C");
             Click("RbD_S");
             SwitchUnits("BtnD_S", {"n_2", "n_0"}, "n_1");
             Click("BtnCalculation");
         }},
         [](TTankInOutInRec& r) {
             // 450 kPa(G) reaches the record as 0.45 MPa, and S of 0.04 cm2 as C of 0.8.
             r.TYPEID = 1, r.P0 = 0.45, r.V = 8, r.T = 27, r.H_PRESS = 0.02, r.C = 0.8, r.b = 0.4;
         },
         {0, 0}},
        {"tank to tank: S chosen and typed, Reset, the defaults' choice typed anew",
         {[&] {
             host->chooseTab("PageControl1", 2);
             Click("RbTT_S");
             Enter({{"EdtTT_P1", "0.9"}, {"EdtTT_S", "30"}});
             // Reset brings back the default conductance choice. The record expects the C typed
             // afterwards (0.5), and none of the S values from before the Reset.
             Reset();
             Enter({{"EdtTT_P1", "0.6"}, {"EdtTT_V1", "5"}, {"EdtTT_P2", "0.1"}, {"EdtTT_V2", "8"}, {"EdtTT_T", "25"},
                    {"EdtTT_C", "0.5"}, {"EdtTT_b", "0.3"}});
             Click("BtnCalculation");
         }},
         [](TTankInOutInRec& r) {
             r.TYPEID = 2, r.P0 = 0.6, r.V = 5, r.P0B = 0.1, r.VB = 8, r.T = 25, r.C = 0.5, r.b = 0.3;
         },
         {0, 0}},
        {"cycle: supply and consumption flipped between flows and conductances, rows in kPa and bar",
         {[&] {
             host->chooseTab("PageControl1", 3);
             Enter({{"EdtCD_P0", "0.4"}, {"EdtCD_V0", "20"}, {"EdtCD_T", "20"}, {"EdtCD_Q1", "150"},
                    {"EdtCD_P1", "0.6"}, {"EdtCD_Q21", "300"}, {"EdtCD_P2", "0"}, {"EdtCD_Q22", "100"},
                    {"EdtCD_ON1", "5"}, {"EdtCD_OFF1", "4"}, {"EdtCD_ON2", "6"}, {"EdtCD_OFF2", "3"}});
             Click("RbCD_C");
             Enter({{"EdtCD_C", "0.3"}, {"EdtCD_b", "0.3"}});
             Click("RbCD_C2");
             Enter({{"EdtCD_C2", "0.2"}, {"EdtCD_b2", "0.25"}});
             // Three rounds of clicking all four radios end with both conductances chosen, so the
             // record carries C, b, C2, b2 and the C on-times.
             for (int i = 0; i < 3; ++i)
                 for (const char* r : {"RbCD_Q1", "RbCD_Q21", "RbCD_C", "RbCD_C2"})
                     Click(r);
             Click("BtnCalculation");
             // Row units set after a calculation are expected to stay after BtnReturn and a second
             // calculation: rows 0 and 2 in kPa(G) and bar(G), {1, 0, 4, 0}.
             CellUnit(0, 1);
             CellUnit(2, 4);
             Click("BtnReturn");
             Click("BtnCalculation");
         }},
         [](TTankInOutInRec& r) {
             r.TYPEID = 3, r.P0 = 0.4, r.V = 20, r.T = 20, r.J_PRESS = 0.6, r.H_PRESS = 0;
             r.SupplyByC = 1, r.C = 0.3, r.b = 0.3, r.ExhaustByC = 1, r.C2 = 0.2, r.b2 = 0.25;
             r.On1TimeC = 5, r.Off1Time = 4, r.On2TimeC = 6, r.Off2Time = 3;
         },
         {1, 0, 4, 0}},
        {"cycle by flows saved, changed, and opened from the history file",
         {[&] {
             host->chooseTab("PageControl1", 3);
             Enter({{"EdtCD_P0", "0.5"}, {"EdtCD_V0", "15"}, {"EdtCD_T", "30"}, {"EdtCD_Q1", "120"},
                    {"EdtCD_P1", "0.7"}, {"EdtCD_Q21", "250"}, {"EdtCD_P2", "0.05"}, {"EdtCD_Q22", "80"},
                    {"EdtCD_ON1", "4"}, {"EdtCD_OFF1", "5"}, {"EdtCD_ON2", "3"}, {"EdtCD_OFF2", "6"}});
             // Row 1 is set to kPa(abs) before saving. The edits that follow (Q1 90, Q21 110,
             // conductances chosen, P0 0.2) are expected to be replaced by the opened file's
             // flows, values and row unit.
             Click("BtnCalculation");
             CellUnit(1, 10);
             Save(saved);
             // Other flows typed before their choices are switched away.
             Type("EdtCD_Q1", "90");
             Type("EdtCD_Q21", "110");
             Click("RbCD_C");
             Click("RbCD_C2");
             Type("EdtCD_P0", "0.2");
             host->chooseTab("PageControl1", 0);
             Open(saved);
             Click("BtnReturn");
             Click("BtnCalculation");
         }},
         [](TTankInOutInRec& r) {
             r.TYPEID = 3, r.P0 = 0.5, r.V = 15, r.T = 30, r.J_PRESS = 0.7, r.H_PRESS = 0.05;
             r.Q1 = 120, r.Q21 = 250, r.Q22 = 80, r.On1TimeQ = 4, r.Off1Time = 5, r.On2TimeQ = 3, r.Off2Time = 6;
         },
         {0, 10, 0, 0}},
        {"charge by S with P0 in kPa, closed and opened again",
         {[&] {
              // The first session ends without Calculate. The second only calculates, so the
              // inputs, the S choice and row 1 in kPa(G) must come back when the window reopens.
              // P0 of 250 kPa gives 0.25, and S of 3 gives C of 0.6.
              Click("RbC_S");
              ChooseUnit("BtnC_P0", "n_1");
              Enter({{"EdtC_P0", "250"}, {"EdtC_V0", "6"}, {"EdtC_T", "15"}, {"EdtC_P1", "0.6"}, {"EdtC_S", "3"},
                     {"EdtC_b", "0.35"}});
              Click("BtnCalculation");
              CellUnit(1, 1);
          },
          [&] { Click("BtnCalculation"); }},
         [](TTankInOutInRec& r) {
             r.TYPEID = 0, r.P0 = 0.25, r.V = 6, r.T = 15, r.J_PRESS = 0.6, r.C = 0.6, r.b = 0.35;
         },
         // The pressure row's unit comes back with the window.
         {0, 1}},
        {"charge saved with P0 in kPa and S in cm2, opened in a window showing them in bar and mm2",
         {[&] {
              Click("RbC_S");
              ChooseUnit("BtnC_P0", "n_1");
              ChooseUnit("BtnC_S", "n_1");
              Enter({{"EdtC_P0", "320"}, {"EdtC_V0", "9"}, {"EdtC_T", "22"}, {"EdtC_P1", "0.65"},
                     {"EdtC_S", "0.045"}, {"EdtC_b", "0.32"}});
              Click("BtnCalculation");
              Save(saved);
          },
          [&] {
              // The file holds P0 and S entered in kPa and cm2. Opening it in a window set to bar
              // and mm2 must still give P0 0.32 and C 0.9.
              ChooseUnit("BtnC_P0", "n_4");
              ChooseUnit("BtnC_S", "n_2");
              Open(saved);
              Click("BtnReturn");
              Click("BtnCalculation");
          }},
         [](TTankInOutInRec& r) {
             r.TYPEID = 0, r.P0 = 0.32, r.V = 9, r.T = 22, r.J_PRESS = 0.65, r.C = 0.9, r.b = 0.32;
         },
         {0, 0}},
        {"tank to tank opened from a history file in another window, S back to C",
         {[&] {
              host->chooseTab("PageControl1", 2);
              Click("RbTT_S");
              Enter({{"EdtTT_P1", "0.8"}, {"EdtTT_V1", "4"}, {"EdtTT_P2", "0.2"}, {"EdtTT_V2", "10"},
                     {"EdtTT_T", "20"}, {"EdtTT_S", "2.5"}, {"EdtTT_b", "0.45"}});
              Click("BtnCalculation");
              Save(saved);
          },
          [&] {
              // The file is opened from page 0, and the page check below expects it to switch to
              // the tank-to-tank page.
              host->chooseTab("PageControl1", 0);
              Open(saved);
              Click("BtnReturn");
              Click("RbTT_C");
              Click("RbTT_S");
              Click("BtnCalculation");
          }},
         [](TTankInOutInRec& r) {
             r.TYPEID = 2, r.P0 = 0.8, r.V = 4, r.P0B = 0.2, r.VB = 10, r.T = 20, r.C = 0.5, r.b = 0.45;
         },
         {0, 0}},
    };
    // Each session runs in its own Run, with the window closed in between. The grid rows and the
    // page are read only at the end of the last session.
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.name);
        EngineRun engine;
        w.record(engine.r);
        ASSERT_EQ(engine.run(), 0);
        std::vector<QStringList> rows;
        int page = -1;
        for (size_t s = 0; s < w.sessions.size(); ++s)
            Run([&] {
                w.sessions[s]();
                if (s + 1 == w.sessions.size()) {
                    rows = Rows();
                    page = PageIndex("PageControl1");
                }
            });
        // Only the save confirmation for this walk's file and the Reset question are allowed.
        for (const auto& box : host->boxes)
            EXPECT_TRUE(box.text == "The history file has been saved.\n" + saved ||
                        box.text == "Set every input back to its default value?")
                << box.text.toStdString();
        // The page index matches TYPEID: 0 charge, 1 discharge, 2 tank to tank, 3 cycle.
        EXPECT_EQ(page, engine.r.TYPEID);
        const std::vector<std::pair<double, double>> pairs = ResultPairs(engine.r);
        ASSERT_EQ(rows.size(), pairs.size());
        ASSERT_EQ(w.rowUnits.size(), pairs.size());
        for (size_t r = 0; r < rows.size(); ++r) {
            // Outside the cycle, row 0 is a time shown in s. Every other row shows its two values
            // in its chosen pressure unit, with three decimals.
            const bool time = engine.r.TYPEID != 3 && r == 0;
            const int unit = w.rowUnits[r];
            const QStringList expected = {frame::ShownNumber(PressureIn(unit, pairs[r].first), 3),
                                          frame::ShownNumber(PressureIn(unit, pairs[r].second), 3),
                                          time ? QStringLiteral("s") : QString::fromLatin1(UnitName(unit))};
            EXPECT_EQ(rows[r], expected) << "row " << r;
        }
        // The next walk from a window as first opened.
        host->boxes.clear();
        // FormInfo.ini and Index.ini are removed under path(), and the saved file by its full
        // path. The next walk then opens the window as it was first opened.
        for (const QString& f : {QStringLiteral("FormInfo.ini"), QStringLiteral("Index.ini"), saved})
            QFile::remove(f == saved ? f : path(f));
        host->host().show();
    }
}

// The ten radio buttons are five groups of two; whatever is clicked, in
// whatever order and on whichever page, each group has exactly the last
// choice made in it, also after Reset (the defaults), after the window is
// opened again, and after a history file is opened.
TEST_F(ChargeWalk, EachPairOfRadioButtonsKeepsExactlyOneChoice) {
    // The pairs run in page order. pageOf gives each group's page, and both cycle groups are on
    // page 3.
    const std::vector<std::pair<const char*, const char*>> groups = {
        {"RbC_C", "RbC_S"}, {"RbD_C", "RbD_S"}, {"RbTT_C", "RbTT_S"}, {"RbCD_Q1", "RbCD_C"}, {"RbCD_Q21", "RbCD_C2"}};
    const int pageOf[5] = {0, 1, 2, 3, 3};
    std::vector<int> chosen = {0, 0, 0, 0, 0};  // the defaults: C; Q1 and Q21
    std::vector<QString> faults;
    // A group is faulty when both buttons share a state, whether neither or both is checked, or
    // when the second button's state differs from the recorded choice.
    auto check = [&](const QString& when) {
        for (size_t g = 0; g < groups.size(); ++g) {
            const bool first = host->find<QAbstractButton>(groups[g].first)->isChecked();
            const bool second = host->find<QAbstractButton>(groups[g].second)->isChecked();
            if (first == second || second != (chosen[g] == 1))
                faults.push_back(when + QStringLiteral(": group ") + QString::fromLatin1(groups[g].first));
        }
    };
    // A sequence of clicks over every group, the same button twice now and then.
    const int clicks[][2] = {{0, 1}, {3, 1}, {4, 1}, {0, 1}, {1, 1}, {3, 0}, {2, 1}, {4, 0}, {4, 1}, {2, 0},
                             {0, 0}, {1, 0}, {1, 1}, {3, 1}, {3, 1}, {2, 1}, {0, 1}, {4, 1}};
    const QString file = path("radios.H15");
    Run([&] {
        check("opened");
        for (const auto& [g, b] : clicks) {
            host->chooseTab("PageControl1", pageOf[g]);
            Click(b ? groups[static_cast<size_t>(g)].second : groups[static_cast<size_t>(g)].first);
            chosen[static_cast<size_t>(g)] = b;
            check(QStringLiteral("after clicking %1 of group %2").arg(b).arg(g));
        }
        // The choices are saved to a file and then Reset before the window closes. The second
        // session can then tell the defaults from the saved choices.
        Click("BtnCalculation");
        host->fileAnswers.push_back(file);
        Click("BtnSave");
        Click("BtnReturn");
        host->answers.push_back(QMessageBox::Yes);
        Click("BtnReset");
    });
    const std::vector<int> beforeReset = chosen;
    // After the Reset, every group is expected at its first button when the window reopens.
    std::fill(chosen.begin(), chosen.end(), 0);
    Run([&] {
        check("opened after a Reset");
        // Opening the history file is expected to restore the choices saved before the Reset.
        chosen = beforeReset;
        host->fileAnswers.push_back(file);
        Click("BtnDispay");
        check("history opened");
        Click("BtnReturn");
        host->chooseTab("PageControl1", 3);
        Click("RbCD_Q21");
        // Clicking RbCD_Q21 moves group 4 to its first button.
        chosen[4] = 0;
        check("after a click following the history");
    });
    // A third session checks that the last choices survive closing and reopening the window.
    Run([&] { check("opened again"); });
    EXPECT_TRUE(faults.empty()) << QStringList(faults.begin(), faults.end()).join(u'\n').toStdString();
}

}  // namespace
}  // namespace vrx::charge::testing

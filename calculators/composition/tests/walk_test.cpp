// The window walked through sequences a user makes (series and parallel,
// the number of parts up and down, parts given by C or by S, units of C
// and S switched back and forth, Reset, a history file saved and opened,
// the window closed and opened again), each ending in a calculation whose
// composed C, S and b are compared with the engine's own composition of
// the same parts in calculation units. And the two pairs of radio
// buttons, one choice each whatever is clicked.
#include "CompositionFixture.h"

#include "units/ResultValues.h"

#include <QAbstractButton>
#include <QFile>

namespace vrx::composition::testing {
namespace {

class CompositionWalk : public CompositionHost {
protected:
    // A unit label's unit switched to `other` and back, `times` over.
    void SwitchUnit(const char* label, const char* other, const char* back, int times) {
        for (int i = 0; i < times; ++i) {
            ChooseUnit(label, other);
            ChooseUnit(label, back);
        }
    }
    void Reset() {
        host->answers = {QMessageBox::Yes};
        host->click("sbtnReset");
    }
};

// A walk: the window opened once per session, the last session ending in
// Calculate; the parts the engine is expected to get (C in dm3/(s.bar),
// b), the pattern, and the factor of the composed C and S as shown.
struct Walk {
    const char* name;
    std::vector<std::function<void()>> sessions;
    int pattern;
    std::vector<std::pair<double, double>> parts;
    double shownFactor = 1;
};

TEST_F(CompositionWalk, SequencesOfSwitchesEndInTheEnginesCompositionOfTheSameParts) {
    const QString saved = path("walk.H14");
    const std::vector<Walk> walks = {
        {"C and S in other units switched back and forth, pattern flipped",
         {[&] {
             host->typeCell("SgList", 1, 1, "1.7");
             host->typeCell("SgList", 2, 2, "8");  // C 1.6
             host->typeCell("SgList", 3, 2, "0.45");
             // A unit is chosen on the current part's field: C on part 1, S on part 2.
             ClickCell("SgList", 3, 1);
             SwitchUnit("BtnSonicCond", "n_1", "n_0", 6);  // L/(min.bar) and back
             ClickCell("SgList", 3, 2);
             SwitchUnit("BtnEffeArea", "n_1", "n_2", 6);   // cm2 and back
             for (int i = 0; i < 3; ++i) {
                 host->click("RbParallel");
                 host->click("RbSeries");
             }
             host->click("sbtnCalc");
         }},
         0,
         {{1.7, 0.3}, {1.6, 0.45}}},
        {"a part given by S then shown as C: the value kept, not its rounded text",
         {[&] {
             host->typeCell("SgList", 2, 1, "1.23456");  // mm2: C = 0.246912
             ClickCell("SgList", 1, 1);        // the part becomes a C part shown as 0.2469
             host->typeCell("SgList", 1, 2, "0.55");
             host->click("RbParallel");
             host->click("sbtnCalc");
         }},
         1,
         {{0.246912, 0.3}, {0.55, 0.3}}},
        {"five parts, lowered to three, raised to four: the fourth from the defaults",
         {[&] {
             host->step("SpdNumber", 3);
             for (int r = 1; r <= 5; ++r)
                 host->typeCell("SgList", 1, r, QString::number(r));
             host->typeCell("SgList", 3, 3, "0.2");
             host->step("SpdNumber", -2);
             host->step("SpdNumber", 1);
             host->click("RbParallel");
             host->click("sbtnCalc");
         }},
         1,
         {{1, 0.3}, {2, 0.3}, {3, 0.2}, {1, 0.3}}},
        {"the current row's fields and radios switch a part between C and S",
         {[&] {
             ClickCell("SgList", 3, 2);
             host->type("EdtSonicCond", "2.5");
             host->type("EdtCritPress", "0.4");
             host->click("RbEffeArea");
             host->type("EdtEffeArea", "6");  // C 1.2
             host->click("RbSonicCond");
             host->click("RbEffeArea");
             ClickCell("SgList", 2, 1);
             host->type("EdtEffeArea", "9");  // C 1.8
             host->click("sbtnCalc");
         }},
         0,
         {{1.8, 0.3}, {1.2, 0.4}}},
        {"parts typed, Reset, parts typed anew from the defaults",
         {[&] {
             host->step("SpdNumber", 2);
             host->typeCell("SgList", 2, 1, "40");
             host->click("RbParallel");
             Reset();
             host->typeCell("SgList", 1, 2, "0.7");
             host->typeCell("SgList", 3, 2, "0.35");
             host->click("sbtnCalc");
         }},
         0,
         {{1, 0.3}, {0.7, 0.35}}},
        {"saved, changed, and opened from the history file; composed C in L/(min.bar)",
         {[&] {
             host->step("SpdNumber", 1);
             host->typeCell("SgList", 1, 1, "0.8");
             host->typeCell("SgList", 2, 2, "12");  // C 2.4
             host->typeCell("SgList", 3, 3, "0.5");
             host->click("RbParallel");
             host->click("sbtnCalc");
             host->fileAnswers = {saved};
             host->click("skbtnSave");
             host->step("SpdNumber", -1);
             host->click("RbSeries");
             host->typeCell("SgList", 1, 1, "5");
             host->fileAnswers = {saved};
             host->click("skbtnDispay");
             ChooseUnit("BtnC", "n_1");
             host->click("sbtnCalc");
         }},
         1,
         {{0.8, 0.3}, {2.4, 0.3}, {1, 0.5}},
         60},
        {"saved with S in cm2, opened in a window showing S in mm2 and C in L/(min.bar)",
         {[&] {
              ClickCell("SgList", 2, 1);
              ChooseUnit("BtnEffeArea", "n_1");
              host->typeCell("SgList", 2, 1, "0.06");  // 6 mm2: C 1.2
              host->typeCell("SgList", 1, 2, "0.9");
              host->click("sbtnCalc");
              host->fileAnswers = {saved};
              host->click("skbtnSave");
          },
          [&] {
              ClickCell("SgList", 2, 1);
              ChooseUnit("BtnEffeArea", "n_2");
              ClickCell("SgList", 1, 2);
              ChooseUnit("BtnSonicCond", "n_1");
              host->fileAnswers = {saved};
              host->click("skbtnDispay");
              host->click("sbtnCalc");
          }},
         0,
         {{1.2, 0.3}, {0.9, 0.3}}},
        {"S in cm2 and C in L/(min.bar), closed and opened again",
         {[&] {
              ChooseUnit("BtnSonicCond", "n_1");
              ClickCell("SgList", 2, 1);
              ChooseUnit("BtnEffeArea", "n_1");
              host->typeCell("SgList", 2, 1, "0.045");  // 4.5 mm2: C 0.9
              host->typeCell("SgList", 1, 2, "90");     // C 1.5
              host->typeCell("SgList", 3, 2, "0.25");
          },
          [&] { host->click("sbtnCalc"); }},
         0,
         {{0.9, 0.3}, {1.5, 0.25}}},
    };
    for (const Walk& w : walks) {
        SCOPED_TRACE(w.name);
        const TCondMixOutRec m = Composed(w.pattern, w.parts);
        QStringList shown;
        for (size_t s = 0; s < w.sessions.size(); ++s)
            Run([&] {
                w.sessions[s]();
                if (s + 1 == w.sessions.size())
                    shown = Results();
            });
        for (const auto& box : host->boxes)
            EXPECT_TRUE(box.text == "The history file has been saved.\n" + saved ||
                        box.text == "Set every input back to its default value?")
                << box.text.toStdString();
        EXPECT_EQ(shown, (QStringList{frame::ShownNumber(m.C * w.shownFactor, 6), frame::ShownNumber(m.S, 6),
                                      frame::ShownNumber(m.b, 6)}));
        // The next walk from a window as first opened.
        host->boxes.clear();
        for (const QString& f : {path("FormInfo.ini"), path("Index.ini"), saved})
            QFile::remove(f);
        host->host().show();
    }
}

// Series or parallel, C or S: whatever is clicked (the radios, the cells
// of C and S, which choose for the current part), each pair has exactly
// the last choice made in it, also after Reset, after a history file is
// opened and after the window is opened again.
TEST_F(CompositionWalk, EachPairOfRadioButtonsKeepsExactlyOneChoice) {
    bool parallel = false, byS = false;
    std::vector<QString> faults;
    auto check = [&](const QString& when) {
        const std::pair<const char*, const char*> pairs[] = {{"RbSeries", "RbParallel"}, {"RbSonicCond", "RbEffeArea"}};
        const bool second[] = {parallel, byS};
        for (int p = 0; p < 2; ++p) {
            const bool a = host->find<QAbstractButton>(pairs[p].first)->isChecked();
            const bool b = host->find<QAbstractButton>(pairs[p].second)->isChecked();
            if (a == b || b != second[p])
                faults.push_back(when + QStringLiteral(": ") + QString::fromLatin1(pairs[p].first));
        }
    };
    struct Click {
        const char* radio;  // or null: the cell (col, row)
        int col, row;
    };
    const Click clicks[] = {{"RbParallel", 0, 0}, {"RbEffeArea", 0, 0}, {"RbParallel", 0, 0}, {nullptr, 1, 2},
                            {"RbSeries", 0, 0},   {nullptr, 2, 2},      {"RbSonicCond", 0, 0}, {"RbSeries", 0, 0},
                            {nullptr, 2, 1},      {"RbParallel", 0, 0}, {"RbEffeArea", 0, 0}, {nullptr, 1, 1}};
    const QString file = path("radios.H14");
    Run([&] {
        check("opened");
        for (const Click& c : clicks) {
            if (c.radio) {
                host->click(c.radio);
                const QString r = QString::fromLatin1(c.radio);
                if (r == "RbParallel" || r == "RbSeries")
                    parallel = r == "RbParallel";
                else
                    byS = r == "RbEffeArea";
            } else {
                ClickCell("SgList", c.col, c.row);
                byS = c.col == 2;
            }
            check(QStringLiteral("after %1 %2,%3").arg(QString::fromLatin1(c.radio ? c.radio : "cell")).arg(c.col).arg(c.row));
        }
        host->click("sbtnCalc");
        host->fileAnswers = {file};
        host->click("skbtnSave");
        Reset();
        const bool savedParallel = parallel;
        parallel = false, byS = false;
        check("after Reset");
        host->fileAnswers = {file};
        host->click("skbtnDispay");
        parallel = savedParallel;  // part 1, as saved, is a C part
        check("history opened");
        host->click("RbSeries");
        parallel = false;
        ClickCell("SgList", 2, 2);
        byS = true;
        check("after clicks following the history");
    });
    Run([&] {
        byS = false;  // opened at part 1, a C part
        check("opened again");
    });
    EXPECT_TRUE(faults.empty()) << QStringList(faults.begin(), faults.end()).join(u'\n').toStdString();
}

}  // namespace
}  // namespace vrx::composition::testing

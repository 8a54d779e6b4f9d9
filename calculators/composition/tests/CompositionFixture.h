#pragma once
// The composition window's fixture on the shared calculator host: Drovin
// entered through its exports, Drovin2 through a library linked with it;
// the engine's own composition and what the window shows of a case.
#include "testhost/CalcHostTest.h"

#include <drovin/Composition.h>
#include <tolvex/cond_mix.h>

#include <QAction>
#include <QLabel>
#include <QTableWidget>

extern "C" {
void Drovin2Caller_Show(uintptr_t host);
bool Drovin2Caller_GetValue(uintptr_t host, double* c, double* s, double* b, int32_t* unitC, int32_t* unitS,
                            int32_t* unitB, VrxStringList* models, VrxStringList* lengths, bool calcAtOnce);
bool Drovin2Caller_GetValue41(uintptr_t host, int32_t* unitC, int32_t* unitS, int32_t* unitB, uintptr_t* window,
                              bool noRecalcOnOK);
void* Drovin2Caller_Target();
}

namespace vrx::composition::testing {

// The engine's own composition of parts (C in dm3/(s.bar), b) in series
// (pattern 0) or in parallel (1).
inline TCondMixOutRec Composed(int pattern, const std::vector<std::pair<double, double>>& parts) {
    TCondMixInRec in{};
    in.Pattern = pattern;
    in.Count = static_cast<int32_t>(parts.size());
    for (size_t i = 0; i < parts.size(); ++i)
        in.Elements[i].C = parts[i].first, in.Elements[i].b = parts[i].second;
    TCondMixOutRec out{};
    EXPECT_EQ(GET_CONDMIX(&in, &out), 0);
    return out;
}

class CompositionHost : public vrx::testing::CalcHostTest {
protected:
    const QString kWindow = QStringLiteral("CompositionCaclForm");

    void SetUp() override {
        CalcHostTest::SetUp();
        host->closeButton = "skbtnMain";
    }
    void Run(const std::function<void()>& user) { host->run(ShowCompositionCaclForm, kWindow, user); }
    void Run2(const std::function<void()>& user) { host->run(Drovin2Caller_Show, kWindow, user); }

    // A part's six cells as shown.
    QStringList Row(int row) const {
        QStringList cells;
        for (int c = 0; c < 6; ++c)
            cells << Cell("SgList", c, row);
        return cells;
    }
    // The parts the grid shows.
    int Parts() const {
        QTableWidget* g = Grid("SgList");
        return g ? g->rowCount() - 1 : 0;
    }
    // The composed C, S and b as shown.
    QStringList Results() const { return {Text("EdtC"), Text("EdtS"), Text("EdtB")}; }
    // Makes `call` (an entry with more arguments than the host's) with the
    // host's handle; `user` works the window once it shows, which is then
    // closed with `leave` when still open.
    template <class F>
    auto Call(F&& call, const std::function<void()>& user, const QString& leave = QStringLiteral("BtnCancle")) {
        bool seen = false;
        vrx::testing::WhenWindowShows([this](QWidget* w) { return w->objectName() == kWindow; },
                                      [&](QWidget* w) {
                                          seen = true;
                                          host->window = w;
                                          QApplication::processEvents();
                                          user();
                                          if (host->find<QWidget>(kWindow) == w && w->isVisible())
                                              host->click(leave);
                                      },
                                      [] { ADD_FAILURE() << "the composition window never appeared"; });
        auto result = call(host->handle());
        host->window = nullptr;
        EXPECT_TRUE(seen);
        return result;
    }
    QByteArray TmpR() const { return folder->read("Tmp_R.ini"); }
};

}  // namespace vrx::composition::testing

// The layout check finds a cut text, an overlap, a missing text and a
// grid that cannot show its columns, and lets a designed exception pass.
#include "testing/LayoutCheck.h"
#include "testing/VrxTestApp.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <gtest/gtest.h>

using vrx::testing::LayoutCheck;
using vrx::testing::LayoutFault;

namespace {

struct App {
    App() { vrx::testing::EnsureApplication(); }
};

struct Window : App {
    vrx::ui::TForm form;
    Window() {
        form.setObjectName(QStringLiteral("TestForm"));
        form.resize(400, 300);
    }
    template <class C>
    C* add(const char* name, QRect bounds, const QString& caption = {}) {
        auto* c = new C(&form, QString::fromLatin1(name));
        c->setCaption(caption);
        if constexpr (std::is_same_v<C, vrx::ui::TLabel>)
            c->setAutoSize(false);
        c->qwidget()->setGeometry(bounds);
        return c;
    }
    LayoutCheck checked(std::vector<vrx::testing::DesignedLayout> designed = {}) {
        form.show();
        LayoutCheck check(std::move(designed));
        check.check(&form, QStringLiteral("English small"));
        return check;
    }
};

std::vector<std::pair<QString, LayoutFault>> Found(const LayoutCheck& check) {
    std::vector<std::pair<QString, LayoutFault>> found;
    for (const auto& f : check.faults())
        found.push_back({f.control, f.kind});
    return found;
}

TEST(LayoutCheckTest, AWindowWithRoomForEveryTextIsClean) {
    Window w;
    w.add<vrx::ui::TLabel>("LblA", {10, 10, 200, 20}, QStringLiteral("Supply pressure"));
    w.add<vrx::ui::TButton>("BtnA", {10, 40, 200, 30}, QStringLiteral("Calculate"));
    auto* panel = w.add<vrx::ui::TPanel>("PnlA", {10, 80, 300, 100});
    // A label on a panel lies on it, not over it.
    w.add<vrx::ui::TLabel>("LblOnPanel", {20, 90, 200, 20}, QStringLiteral("On the panel"));
    panel->qwidget()->lower();
    const LayoutCheck check = w.checked();
    EXPECT_TRUE(check.faults().empty()) << (check.faults().empty() ? "" : check.faults()[0].text().toStdString());
    EXPECT_TRUE(check.windows().count(QStringLiteral("TestForm")));
}

TEST(LayoutCheckTest, FindsEachKindOfFaultAndNamesTheControlAndSituation) {
    Window w;
    w.add<vrx::ui::TLabel>("LblNarrow", {10, 10, 30, 20}, QStringLiteral("Supply pressure of the circuit"));
    w.add<vrx::ui::TButton>("BtnNarrow", {10, 40, 40, 30}, QStringLiteral("Als HTML exportieren"));
    w.add<vrx::ui::TButton>("BtnOver1", {100, 100, 100, 30}, QStringLiteral("One"));
    w.add<vrx::ui::TButton>("BtnOver2", {150, 110, 100, 30}, QStringLiteral("Two"));
    w.add<vrx::ui::TLabel>("LblEmpty", {10, 200, 100, 20});
    w.add<vrx::ui::TLabel>("LblId", {10, 230, 100, 20}, QStringLiteral("R_MSG0020"));
    auto* grid = w.add<vrx::ui::TStringGrid>("SgCut", {250, 200, 100, 60});
    grid->setColCount(3);
    for (int c = 0; c < 3; ++c)
        grid->setColWidths(c, 80);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const LayoutCheck check = w.checked();
    const std::vector<std::pair<QString, LayoutFault>> expected{
        {"LblNarrow", LayoutFault::Cut},      {"BtnNarrow", LayoutFault::Cut},
        {"BtnOver1", LayoutFault::Overlap},   {"LblEmpty", LayoutFault::Missing},
        {"LblId", LayoutFault::Missing},      {"SgCut", LayoutFault::OutOfReach}};
    const auto found = Found(check);
    for (const auto& e : expected)
        EXPECT_NE(std::find(found.begin(), found.end(), e), found.end()) << e.first.toStdString();
    for (const auto& f : check.faults()) {
        EXPECT_EQ(f.window, "TestForm");
        EXPECT_EQ(f.seen, QStringList{QStringLiteral("English small")});
    }
}

TEST(LayoutCheckTest, ColumnsPastAScrollingGridsParentAreReachedByScrolling) {
    Window w;
    auto* panel = w.add<vrx::ui::TPanel>("PnlGrid", {10, 10, 200, 150});
    auto* grid = new vrx::ui::TStringGrid(panel->qwidget(), QStringLiteral("SgWide"));
    grid->setGeometry(10, 10, 180, 120);
    // The second column begins in view and ends past the panel's edge.
    grid->setColCount(2);
    grid->setRowCount(12);
    grid->setColWidths(0, 100);
    grid->setColWidths(1, 240);
    grid->setCells(0, 0, QStringLiteral("No."));
    grid->setCells(1, 0, QStringLiteral("Name of the currency and its country"));
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const LayoutCheck check = w.checked();
    EXPECT_TRUE(check.faults().empty()) << (check.faults().empty() ? "" : check.faults()[0].text().toStdString());
}

TEST(LayoutCheckTest, ADesignedExceptionPassesOnlyForItsWindowControlAndKind) {
    Window w;
    w.add<vrx::ui::TButton>("BtnOver1", {100, 100, 100, 30}, QStringLiteral("One"));
    w.add<vrx::ui::TButton>("BtnOver2", {150, 110, 100, 30}, QStringLiteral("Two"));
    w.add<vrx::ui::TLabel>("LblEmpty", {10, 200, 100, 20});
    const LayoutCheck check = w.checked({{"TestForm", "BtnOver2", "BtnOver1", LayoutFault::Overlap, "stacked"},
                                         {"OtherForm", "LblEmpty", "", LayoutFault::Missing, "elsewhere"},
                                         {"*", "LblEmpty", "", LayoutFault::Cut, "another kind"}});
    EXPECT_EQ(Found(check), (std::vector<std::pair<QString, LayoutFault>>{{"LblEmpty", LayoutFault::Missing}}));
}

}  // namespace

// The layout check finds a cut text, an overlap, a missing text, a grid
// that cannot show its columns (or only by scrolling sideways), a list
// entry cut once chosen, one unit named two ways and a report without its
// logo, and lets a designed exception pass.
#include "testhost/LayoutCheck.h"
#include "testkit/VrxTestApp.h"
#include "report/Report.h"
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
    // Its scrolling sideways is a fault of its own (next test), allowed here.
    const LayoutCheck check =
        w.checked({{"TestForm", "SgWide", "", LayoutFault::OutOfReach, "scrolls sideways in this test"}});
    EXPECT_TRUE(check.faults().empty()) << (check.faults().empty() ? "" : check.faults()[0].text().toStdString());
}

// A grid whose last column is pushed past its edge (a header cut to
// "Facto"): the user must scroll sideways to read it.
TEST(LayoutCheckTest, AColumnPushedPastAGridsEdgeIsOutOfReachThoughItScrolls) {
    Window w;
    auto* grid = w.add<vrx::ui::TStringGrid>("SgCurrency", {10, 10, 300, 120});
    grid->setColCount(3);
    grid->setRowCount(3);
    for (int c = 0; c < 3; ++c)
        grid->setColWidths(c, 130);
    grid->setCells(2, 0, QStringLiteral("Factor"));
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    EXPECT_EQ(Found(w.checked()), (std::vector<std::pair<QString, LayoutFault>>{{"SgCurrency", LayoutFault::OutOfReach}}));
}

// The closed list shows its chosen entry whole, but a longer entry would
// be cut once chosen.
TEST(LayoutCheckTest, AListEntryCutOnceChosenIsFound) {
    Window w;
    auto* list = w.add<vrx::ui::TComboBox>("CmbType", {10, 10, 150, 22});
    list->setStyle(vrx::ui::TComboBoxStyle::csDropDownList);
    list->setItems({QStringLiteral("Doppeltwirkend"), QStringLiteral("Einfachwirkend, in Ruhe geschlossen")});
    list->setItemIndex(0);
    EXPECT_EQ(Found(w.checked()), (std::vector<std::pair<QString, LayoutFault>>{{"CmbType", LayoutFault::Cut}}));
}

// "MPa" in one row and "MPa(G)" in the next: one unit named two ways in
// one grid; in two grids each is its own.
TEST(LayoutCheckTest, OneUnitNamedTwoWaysInOneGridIsFound) {
    Window w;
    auto* result = w.add<vrx::ui::TStringGrid>("SgResult", {10, 10, 300, 70});
    auto* other = w.add<vrx::ui::TStringGrid>("SgOther", {10, 100, 300, 70});
    for (vrx::ui::TStringGrid* g : {result, other}) {
        g->setColCount(2);
        g->setRowCount(2);
        g->setColWidths(0, 120);
        g->setColWidths(1, 120);
    }
    result->setCells(1, 0, QStringLiteral("MPa"));
    result->setCells(1, 1, QStringLiteral("MPa(G)"));
    other->setCells(1, 0, QStringLiteral("dm³"));
    other->setCells(0, 1, QStringLiteral("Pressure (MPa)"));  // a caption, a blank before its bracket
    other->setCells(1, 1, QStringLiteral("MPa(G)"));
    EXPECT_EQ(Found(w.checked()), (std::vector<std::pair<QString, LayoutFault>>{{"SgResult", LayoutFault::TwoNames}}));
}

// A report whose page header holds no picture misses the suite's logo;
// one with the logo there passes.
TEST(LayoutCheckTest, AReportWithoutItsLogoIsFound) {
    App app;
    auto report = [](const QString& name, bool logo) {
        auto form = std::make_unique<vrx::ui::TForm>();
        form->setObjectName(name);
        auto* rep = new vrx::report::TQuickRep(form.get(), QStringLiteral("QuickRep1"));
        auto* header = new vrx::report::TQRBand(rep, vrx::report::TQRBandType::rbPageHeader, QStringLiteral("Header"));
        new vrx::report::TQRBand(rep, vrx::report::TQRBandType::rbDetail, QStringLiteral("Detail"));
        auto* image = new vrx::report::TQRImage(header, QStringLiteral("QRImageLogo"));
        if (logo) {
            QImage picture(40, 20, QImage::Format_RGB32);
            picture.fill(Qt::blue);
            image->setPicture(picture);
        }
        return form;
    };
    const auto without = report(QStringLiteral("PrintResForm1_7"), false);
    const auto with = report(QStringLiteral("PrintResForm1_6"), true);
    LayoutCheck check;
    check.checkReport(without.get(), QStringLiteral("English small"));
    check.checkReport(with.get(), QStringLiteral("English small"));
    EXPECT_EQ(Found(check), (std::vector<std::pair<QString, LayoutFault>>{{"PrintResForm1_7", LayoutFault::Missing}}));
    EXPECT_TRUE(check.windows().count(QStringLiteral("PrintResForm1_6")));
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

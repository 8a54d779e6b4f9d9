// Every button of the launch table calls its library's entry point with
// the main window's handle; the geometry goes over through [FormState]
// and comes back from the calculator's window.
#include "menu/LaunchTable.h"
#include "MainTestSupport.h"
#include "mivane/ConSearch.h"
#include "os/IniFile.h"
#include "testhost/CalcHost.h"

#include <QTimer>
#include <set>

namespace vrx::mainprog::testing {
namespace {

// What the test saw of a calculator's window while its modal loop ran.
struct Visit {
    bool seen = false;
    bool mainHidden = false;
    bool maxAtCall = false;
    QRect rectAtCall;
    QRect geometry;
    bool maximised = false;
    QString title, message;
    bool standIn = false;
    bool transientForMain = false;
};

// Watches for the calculator's window, looks at it, leaves it at `target`
// (maximised when empty) and closes it, which ends the entry point. A
// window that never shows fails the test.
void CloseCalculatorWhenShown(Visit& v, QWidget* mainWindow, QRect target) {
    auto tries = std::make_shared<int>(0);
    const auto shown = [=](QWidget* t) {
        if (t == mainWindow || !vrx::testing::FindByName(t, "skbMax"))
            return false;
        // Its activation hides the main window; give it time to arrive.
        return !mainWindow->isVisible() || ++*tries >= 400;
    };
    const auto visit = [=, &v](QWidget* calc) {
        v.seen = true;
        v.mainHidden = !mainWindow->isVisible();
        const os::IniFile ini(frame::SystemIniPath());
        v.maxAtCall = ini.readInteger("FormState", "Max", -1) == 1;
        v.rectAtCall = QRect(ini.readInteger("FormState", "Left", -1), ini.readInteger("FormState", "Top", -1),
                             ini.readInteger("FormState", "Width", -1), ini.readInteger("FormState", "Height", -1));
        v.geometry = calc->geometry();
        v.maximised = calc->isMaximized();
        v.title = calc->windowTitle();
        v.standIn = vrx::testing::ClassNameOf(calc) == QLatin1String("TfrmStandIn");
        v.transientForMain = calc->windowHandle() && calc->windowHandle()->transientParent() == mainWindow->windowHandle();
        if (auto* m = vrx::testing::FindByName(calc, "lblMessage"))
            v.message = m->property("text").toString();
        // Maximise or restore through the window's own caption button.
        QObject* maxButton = vrx::testing::FindByName(calc, "skbMax");
        if (target.isEmpty() != calc->isMaximized())
            QMetaObject::invokeMethod(maxButton, "click");
        if (!target.isEmpty())
            calc->setGeometry(target);
        calc->close();
    };
    vrx::testing::WhenWindowShows(shown, visit, [] { ADD_FAILURE() << "the calculator's window never appeared"; });
}

TEST_F(MainWindowTest, EveryLaunchButtonCallsItsEntryAndHandsTheWindowOverBothWays) {
    showMain();
    const uintptr_t handle = static_cast<uintptr_t>(w->winId());
    ASSERT_EQ(w->hostHandle(), handle);
    // The window manager shows the suite's title, never the handle.
    EXPECT_EQ(w->windowTitle(), "Compressed-Air Engineering Calculators");

    std::set<int32_t> tags;
    int i = 0, standIns = 0;
    for (const LaunchEntry& e : LaunchTable()) {
        SCOPED_TRACE(e.exportName);
        tags.insert(e.tag);
        auto* button = find<frame::TSkinButton>(QString::fromLatin1(e.button));
        ASSERT_NE(button, nullptr);
        ASSERT_EQ(button->tag(), e.tag);

        // The window before the call, and where the calculator will leave it.
        const bool maxBefore = w->isMaximized();
        const QRect before = w->geometry();
        const QRect target = i % 3 == 2 ? QRect() : QRect(10 + 7 * i, 20 + 3 * i, 700 + 5 * i, 500 + 2 * i);
        const size_t messagesBefore = fake.messages().size();
        Visit v;
        CloseCalculatorWhenShown(v, w.get(), target);
        if (button->isEnabled())
            button->click();
        else
            w->SkinButton1Click(button);  // as the history browser launches a disabled one

        ASSERT_TRUE(v.seen);
        // The entry got the main window's handle: a stand-in logs it, a
        // calculator of this suite makes its window transient for it.
        if (v.standIn) {
            const QStringList calls = folder->standInCalls();
            ASSERT_EQ(calls.size(), ++standIns);
            EXPECT_EQ(calls.last(), QString::fromLatin1(e.exportName) + ' ' + QString::number(handle));
        } else {
            EXPECT_TRUE(v.transientForMain);
        }
        // The calculators built so far, and the conductance search, open their own window.
        const QLatin1String library(e.library);
        for (const char* built :
             {"Ambrel", "Umbrisk", "Pelmora", "Quillet", "Drovin", "Mivane", "Kostrel", "Nalverb", "Corvane", "Fyndle", "Gartusk"}) {
            if (library == QLatin1String(built)) {
                EXPECT_FALSE(v.standIn);
            }
        }

        // The notice first, only where the table asks for it.
        const auto messages = fake.messages();
        ASSERT_EQ(messages.size(), messagesBefore + (e.notice ? 1 : 0));
        if (e.notice) {
            EXPECT_TRUE(messages.back().text.startsWith("The results of this calculation are estimates"));
            EXPECT_EQ(messages.back().caption, "Message");
            EXPECT_EQ(messages.back().buttons, ui::mbOK);
            EXPECT_EQ(messages.back().type, ui::TMsgDlgType::mtInformation);
        }

        // [FormState] held the main window's geometry when the call was made,
        // the calculator took it and hid the main window (the unit converter
        // leaves it visible).
        EXPECT_EQ(v.maxAtCall, maxBefore);
        if (!maxBefore) {
            EXPECT_EQ(v.rectAtCall, before);
            EXPECT_EQ(v.geometry, before);
        }
        EXPECT_EQ(v.maximised, maxBefore);
        EXPECT_EQ(v.mainHidden, library != QLatin1String("Umbrisk"));
        // A stand-in is titled with the button's caption and says what it is.
        if (v.standIn) {
            EXPECT_EQ(v.title, button->caption());
            EXPECT_FALSE(v.message.isEmpty());
        }

        // Back: the main window where the calculator was.
        EXPECT_TRUE(w->isVisible());
        if (target.isEmpty()) {
            EXPECT_TRUE(w->isMaximized());
        } else {
            EXPECT_FALSE(w->isMaximized());
            EXPECT_EQ(w->geometry(), target);
        }
        ++i;
    }
    EXPECT_EQ(tags.size(), 29u);
}

TEST_F(MainWindowTest, AStandInSaysThatTheCalculationIsNotPartOfTheSuite) {
    showMain();
    Visit v;
    CloseCalculatorWhenShown(v, w.get(), QRect(0, 0, 800, 600));
    w->SkinButton1Click(find<frame::TSkinButton>(QStringLiteral("skbtn202")));  // Holtran
    EXPECT_TRUE(v.standIn);
    EXPECT_TRUE(v.message.startsWith("This calculation is not part of this suite"));
}

TEST_F(MainWindowTest, TheConductanceSearchClosedWithoutAPickLeavesTheCallersValues) {
    showMain();
    double s = 1.5, c = 0.3, b = 0.45, length = 2;
    int32_t unitS = 1, unitC = 2, unitOther = 3, unitLength = 4;
    char model[100] = {};
    Visit v;
    CloseCalculatorWhenShown(v, w.get(), QRect(0, 0, 800, 600));
    const bool picked = ShowConSearchCaclForm_GetValue(w->hostHandle(), &s, &c, &b, &length, &unitS, &unitC,
                                                       &unitOther, &unitLength, model, 0, 2);
    ASSERT_TRUE(v.seen);
    EXPECT_FALSE(picked);
    EXPECT_FALSE(v.standIn);
    EXPECT_TRUE(folder->standInCalls().isEmpty());
    EXPECT_EQ(std::make_tuple(s, c, b, length), std::make_tuple(1.5, 0.3, 0.45, 2.0));
    EXPECT_EQ(std::make_tuple(unitS, unitC, unitOther, unitLength), std::make_tuple(1, 2, 3, 4));
    EXPECT_EQ(model[0], '\0');
}

TEST_F(MainWindowTest, ATagOutsideTheTableOnlyHandsTheGeometryOverAndBack) {
    showMain();
    w->setGeometry(40, 50, 900, 650);
    os::IniFile ini(path("System.ini"));
    ini.writeInteger("FormState", "Max", 0);
    ui::TLabel other(w.get(), "lblOther");
    other.setTag(800099999);
    w->SkinButton1Click(&other);
    EXPECT_TRUE(folder->standInCalls().isEmpty());
    EXPECT_EQ(ini.readInteger("FormState", "Left", -1), 40);
    EXPECT_EQ(ini.readInteger("FormState", "Width", -1), 900);
    EXPECT_EQ(w->geometry(), QRect(40, 50, 900, 650));
    EXPECT_TRUE(fake.messages().empty());
}

TEST_F(MainWindowTest, LanguageGoesBackToTheDefaultOncePerRunNotAfterACalculatorReturns) {
    os::IniFile ini(path("System.ini"));
    ini.writeString("Version", "LanguageName", "German");
    ini.writeString("Version", "DefaultLanguageName", "French");
    showMain();
    EXPECT_EQ(ini.readString("Version", "LanguageName", ""), "French");
    EXPECT_EQ(find<frame::TSkinButton>("skbtn107")->caption(), "Consommation d'air");
    EXPECT_EQ(find<ui::TPanel>("pnlTitle1")->caption(), "Calculs pneumatiques de base");

    // The settings dialog would write a new language; a calculator run must keep it.
    ini.writeString("Version", "LanguageName", "German");
    Visit v;
    CloseCalculatorWhenShown(v, w.get(), QRect(0, 0, 800, 600));
    w->SkinButton1Click(find<frame::TSkinButton>("skbtn201"));
    ASSERT_TRUE(v.seen);
    EXPECT_EQ(v.title, "Druckluftkosten");
    EXPECT_EQ(ini.readString("Version", "LanguageName", ""), "German");
}

}  // namespace
}  // namespace vrx::mainprog::testing

#pragma once
// The GLS window as a user works it: entered through its export on the
// shared calculator host, with the composition and the conductance search
// in its program folder as the main program's folder has them.
#include "testhost/CalcHostTest.h"
#include "testhost/ChartSeries.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>

extern "C" void ShowGLSCaclForm(uintptr_t host) noexcept;

namespace vrx::gls::testing {

// The flow of air through C and b (dm3/min ANR), pressures MPa gauge, T degC.
inline double GasFlow(double c, double b, double p1, double p2, double t) {
    const double r = (p2 + 0.1) / (p1 + 0.1);
    const double phi = r > b ? std::sqrt(1 - std::pow((r - b) / (1 - b), 2)) : 1;
    return 600 * c * (p1 + 0.1) * phi * std::sqrt(293 / (t + 273));
}

class GlsHost : public vrx::testing::CalcHostTest {
protected:
    const QString kWindow = QStringLiteral("GLSForm");

    void SetUp() override {
        CalcHostTest::SetUp();
        host->closeButton = "skbtnMain";
        // The libraries the window loads by file name when asked.
        for (const QString& lib : QDir(QStringLiteral(VRX_APP_DIR_FOR_TESTS)).entryList({"lib*.so"}, QDir::Files))
            QFile::link(QStringLiteral(VRX_APP_DIR_FOR_TESTS "/") + lib, path(lib));
    }
    void Run(const std::function<void()>& user) { host->run(ShowGLSCaclForm, kWindow, user); }
    // The user picks a page's tab.
    void Page(int index) { host->chooseTab("PageControl1", index); }
    // C, S and b composed in the composition window of its two default
    // parts in series (C 0.757216, b 0.197274), asked for through the C
    // select button's menu.
    void ComposeTwoParts() {
        using vrx::testing::FindByName;
        vrx::testing::WhenWindowShows([](QWidget* w) { return w->objectName() == "CompositionCaclForm"; },
                                      [](QWidget* w) {
                                          QMetaObject::invokeMethod(FindByName(w, "sbtnCalc"), "click");
                                          QMetaObject::invokeMethod(FindByName(w, "BtnOK"), "click");
                                      },
                                      [] { ADD_FAILURE() << "no composition window"; });
        Click("BtnGas_Select_C");
        auto* item = host->find<QAction>("CompositionofConductance1");
        ASSERT_TRUE(item && item->isVisible());
        item->trigger();
        if (auto* menu = host->find<QMenu>("PopupMenu1"))
            menu->hide();
        QApplication::processEvents();
    }
};

}  // namespace vrx::gls::testing

#pragma once
// The GLS window as a user works it: entered through its export on the
// shared calculator host, with the composition and the conductance search
// in its program folder as the main program's folder has them.
#include "testing/CalcHostTest.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

extern "C" void ShowGLSCaclForm(uintptr_t host) noexcept;

namespace vrx::gls::testing {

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
    QString Text(const char* name) const { return host->text(name); }
    void Type(const char* name, const QString& text) { host->type(name, text); }
    void Click(const char* name) { host->click(name); }
    bool Enabled(const char* name) const { return host->enabled(name); }
    bool Visible(const char* name) const {
        QWidget* w = host->widget(name);
        return w && w->isVisibleTo(w->window());
    }
    double Number(const char* name) const { return Text(name).toDouble(); }
};

}  // namespace vrx::gls::testing

// Looks at the main program's settings windows as a user sees them: the
// main menu, the first-settings dialog, the three pages of the settings
// dialog and the currency editor, in English, Japanese and German (or the
// languages given after the folder), written as PNG files into the folder
// given as the first argument. Works on a copy of the built program
// folder. Run under a real X server (Xvfb): build/main/vrx_main_preview.
#include "CurrencyEditor.h"
#include "ProgramState.h"
#include "Version.h"
#include "os/AppPaths.h"
#include "os/IniFile.h"
#include "u_dm.h"
#include "u_frmFirstSet.h"
#include "u_frmLanguage.h"
#include "u_frmNewVrxMain.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

using namespace vrx;
using namespace vrx::mainprog;

namespace {

void Settle() {
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
}

void Shot(QWidget& w, const QString& file) {
    Settle();
    const QRect r = w.frameGeometry();
    QApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).save(file);
}

// Modal dialogs: shown, then `step` acts in them instead of a modal loop.
class PreviewDialogs : public ui::QtDialogProvider {
public:
    std::function<void(ui::TForm&)> step;
    int showModal(ui::TForm& form) override {
        form.show();
        form.raise();
        Settle();
        if (step)
            step(form);
        form.hide();
        return form.modalResult();
    }
    int messageBox(const ui::MessageRequest&) override { return ui::mrYes; }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QStringList languages;
    for (int i = 2; i < argc; ++i)
        languages << QString::fromLocal8Bit(argv[i]);
    if (languages.isEmpty())
        languages = {"English", "Japanese", "German"};
    QDir().mkpath(out);

    // A copy of the program folder: the dialogs write into it.
    const QString built = QStringLiteral(VRX_APP_DIR_FOR_PREVIEW);
    QTemporaryDir dir;
    for (const char* f : {"System.ini", "font.ini", "FontSetL.ini", "FontSetS.ini"})
        QFile::copy(built + "/" + f, dir.filePath(f));
    QDir().mkpath(dir.filePath("data"));
    QFile::copy(built + "/data/Vrx.mdb", dir.filePath("data/Vrx.mdb"));
    QFile::link(built + "/data/Database.ini", dir.filePath("data/Database.ini"));
    for (const QString& f : QDir(dir.path()).entryList(QDir::Files))
        QFile::setPermissions(dir.filePath(f), QFile::ReadOwner | QFile::WriteOwner);
    QFile::setPermissions(dir.filePath("data/Vrx.mdb"), QFile::ReadOwner | QFile::WriteOwner);
    os::SetProgramDir(dir.path());

    PreviewDialogs dialogs;
    ui::SetDialogProvider(&dialogs);
    for (const QString& language : languages) {
        os::IniFile ini(frame::SystemIniPath());
        ini.writeString("Version", "DefaultLanguageName", language);
        ini.writeInteger("Currency", "Currency", 2);
        frame::ResetSettings();
        State() = ProgramState();
        State().appFolder = dir.path();
        TfrmNewVrxMain main;
        TDM dm;
        main.show();
        main.activateWindow();
        Shot(main, out + "/main_" + language + ".png");
        const QString prefix = out + "/" + language + "_";

        dialogs.step = [&](ui::TForm& f) { Shot(f, prefix + "first_settings.png"); };
        ShowFirstSettings(&main);

        dialogs.step = [&](ui::TForm& f) {
            auto& d = static_cast<TfrmLanguage&>(f);
            Shot(f, prefix + "settings_language.png");
            d.BitBtnCurrency->click();
            Shot(f, prefix + "settings_currency.png");
            d.BitBtnVision->click();
            Shot(f, prefix + "settings_version.png");
        };
        main.SkinButton3Click(nullptr);

        dialogs.step = [&](ui::TForm& f) { Shot(f, prefix + "currency.png"); };
        main.SkinButton5Click(nullptr);

        // The large fonts.
        ini.writeInteger("Version", "BigFont", 1);
        dialogs.step = [&](ui::TForm& f) {
            static_cast<TfrmLanguage&>(f).BitBtnCurrency->click();
            Shot(f, prefix + "settings_currency_big.png");
        };
        main.SkinButton3Click(nullptr);
        ini.writeInteger("Version", "BigFont", 0);
        main.hide();
    }
    ui::SetDialogProvider(nullptr);
    return 0;
}

// Looks at the main program's windows as a user sees them: the main menu,
// the first-settings dialog, the three pages of the settings dialog, the
// currency editor (and what it says when the current currency is deleted),
// the history browser and the terms of use (with their Japanese version
// and their print as a PDF), in English, Japanese and German (or the
// languages given after the folder), then the main menu without System.ini
// and without the database, written as PNG (and PDF) files into the folder
// given as the first argument. Works on a copy of the built program folder.
// Run under a real X server (Xvfb): build/main/vrx_main_preview.
#include "settings/CurrencyDialog.h"
#include "settings/CurrencyEditor.h"
#include "history/HistoryBrowser.h"
#include "persist/HistoryFiles.h"
#include "agreement/AgreementDialog.h"
#include "agreement/JapaneseAgreement.h"
#include "startup/ProgramState.h"
#include "locale/SystemSettings.h"
#include "os/AppPaths.h"
#include "os/IniFile.h"
#include "startup/DataModule.h"
#include "startup/FirstSettings.h"
#include "settings/SettingsDialog.h"
#include "menu/MainWindow.h"
#include "ui/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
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

// A window shown and activated as at a start, then written.
void ShowAndShoot(QWidget& w, const QString& file) {
    w.show();
    w.activateWindow();
    Shot(w, file);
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
    // Boxes answer Yes unseen; the one `shootBox` picks is shown and
    // written to `boxShot`.
    std::function<bool(const ui::MessageRequest&)> shootBox;
    QString boxShot;
    int messageBox(const ui::MessageRequest& request) override {
        if (!shootBox || !shootBox(request))
            return ui::mrYes;
        QTimer::singleShot(300, [file = boxShot] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                Shot(*box, file);
                box->close();
            }
        });
        return QtDialogProvider::messageBox(request);
    }
    // A print preview is written to this PDF file instead.
    QString pdf;
    void preview(ui::PrintRequest& request) override {
        request.printer->setOutputFormat(QPrinter::PdfFormat);
        request.printer->setOutputFileName(pdf);
        request.paint(*request.printer);
    }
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
    // Each language on the database as built: a deletion does not carry over.
    const auto freshDatabase = [&] {
        QFile::remove(dir.filePath("data/Vrx.mdb"));
        QFile::copy(built + "/data/Vrx.mdb", dir.filePath("data/Vrx.mdb"));
        QFile::setPermissions(dir.filePath("data/Vrx.mdb"), QFile::ReadOwner | QFile::WriteOwner);
    };
    freshDatabase();
    QFile::link(built + "/data/Database.ini", dir.filePath("data/Database.ini"));
    QFile::link(built + "/Language", dir.filePath("Language"));
    // A few saved cases for the history browser.
    QDir().mkpath(dir.filePath("cases"));
    for (const char* name : {"Line 1.H10", "Line 2.H10", "Workshop.H10", "Tank.H15"}) {
        QFile f(dir.filePath("cases/") + name);
        if (f.open(QIODevice::WriteOnly)) {
            QByteArray bytes = "[History]\r\nDecimalSeparator=.\r\n";
            frame::ScrambleBytes(bytes);
            f.write(bytes);
        }
    }
    for (const QString& f : QDir(dir.path()).entryList(QDir::Files))
        QFile::setPermissions(dir.filePath(f), QFile::ReadOwner | QFile::WriteOwner);
    QFile::setPermissions(dir.filePath("data/Vrx.mdb"), QFile::ReadOwner | QFile::WriteOwner);
    os::SetProgramDir(dir.path());

    PreviewDialogs dialogs;
    ui::SetDialogProvider(&dialogs);
    // A start of the program: the settings read anew.
    const auto freshRun = [&] {
        frame::ResetSettings();
        State() = ProgramState();
        State().appFolder = dir.path();
    };
    for (const QString& language : languages) {
        freshDatabase();
        os::IniFile ini(frame::SystemIniPath());
        ini.writeString("Version", "DefaultLanguageName", language);
        ini.writeInteger("Currency", "Currency", 2);
        freshRun();
        TfrmNewVrxMain main;
        TDM dm;
        ShowAndShoot(main, out + "/main_" + language + ".png");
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

        // Deleting the current currency (row 2): the box naming the one
        // that takes its place, and the editor afterwards (cancelled).
        dialogs.boxShot = prefix + "currency_deleted_box.png";
        dialogs.shootBox = [](const ui::MessageRequest& r) { return r.buttons == ui::mbOK; };
        dialogs.step = [&](ui::TForm& f) {
            auto& d = static_cast<TfrmCurrency&>(f);
            d.editor->sgCurrency->setRow(2);
            d.editor->sgCurrencyClick();
            d.editor->btnDeleteClick();
            Shot(f, prefix + "currency_deleted.png");
            d.btnCancelClick();
        };
        main.SkinButton5Click(nullptr);
        dialogs.shootBox = nullptr;

        dialogs.step = [&](ui::TForm& f) {
            auto& d = static_cast<TDispHistoryForm&>(f);
            d.tvPath->setPath(dir.filePath("cases"));
            d.tvPathChange();
            d.FlbFileName->setItemIndex(1);
            d.FlbFileNameChange();
            for (int i = 0; i < 5; ++i)  // the folders are read in the background
                Settle();
            Shot(f, prefix + "history.png");
            d.btnCancelClick();
        };
        main.SkinButton4Click(nullptr);

        // The terms of use in the default language, the Japanese version, the print.
        main.hide();
        dialogs.pdf = prefix + "agreement.pdf";
        dialogs.step = [&](ui::TForm& f) {
            if (f.objectName() == QLatin1String("FrmAgreement_Japen")) {
                Shot(f, prefix + "agreement_japanese.png");
                return;
            }
            auto& a = static_cast<TFrmAgreement&>(f);
            Shot(f, prefix + "agreement.png");
            a.PrintClick();
            if (a.skbJapen->visible())
                a.skbJapenClick();
        };
        ShowAgreement();
        main.show();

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

    // The main menu without System.ini, then without the database either.
    freshDatabase();
    QFile::remove(frame::SystemIniPath());
    for (const char* shot : {"main_no_settings.png", "main_no_database.png"}) {
        freshRun();
        TfrmNewVrxMain main;
        TDM dm;
        ShowAndShoot(main, out + "/" + shot);
        main.hide();
        QFile::remove(dir.filePath("data/Vrx.mdb"));
    }
    ui::SetDialogProvider(nullptr);
    return 0;
}

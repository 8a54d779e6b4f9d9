// The main program's windows: the main menu with each category open, the
// first-settings dialog, every page of the settings dialog, the currency
// editor, the history browser over a few saved cases, the terms of use
// (with the Japanese version), every page of the update wizard, the proxy
// dialog, the save-folder dialog and the frame's message box with a long
// message under each set of buttons.
#include "LayoutTour.h"

#include "history/HistoryBrowser.h"
#include "persist/HistoryFiles.h"
#include "skin/MessageDlg.h"
#include "base/ProgramState.h"
#include "print/SetSavePath.h"
#include "agreement/AgreementDialog.h"
#include "settings/ProxyDialog.h"
#include "update/UpdateWizard.h"
#include "locale/LocalizedMessageDlg.h"
#include "locale/SystemSettings.h"
#include "base/DataModule.h"
#include "settings/FirstSettings.h"
#include "menu/MainWindow.h"
#include "ui/Dialogs.h"

#include <QDir>
#include <QTest>

namespace vrx::layout {
namespace {

using namespace vrx::mainprog;

// Runs the main program's modal dialogs and message boxes without a modal
// loop: each is shown, looked at, worked by the step named for it and
// hidden. Nothing is printed.
class LookingDialogs : public ui::QtDialogProvider {
public:
    std::function<void(QWidget*)> look;
    std::map<QString, std::function<void(ui::TForm&)>> steps;

    int showModal(ui::TForm& form) override {
        form.show();
        QApplication::processEvents();
        look(&form);
        if (auto it = steps.find(form.objectName()); it != steps.end())
            it->second(form);
        form.hide();
        return form.modalResult();
    }
    int messageBox(const ui::MessageRequest& request) override {
        frame::TFrmMessageDlg box(request);
        box.show();
        QApplication::processEvents();
        look(&box);
        return box.closeResult();
    }
    bool print(ui::PrintRequest&) override { return false; }
    bool printerSetup(ui::PrintRequest&) override { return false; }
    void preview(ui::PrintRequest&) override {}
};

class MainTour : public LayoutTour {
protected:
    LookingDialogs dialogs;
    std::unique_ptr<ui::DialogProviderScope> scope;

    void SetUp() override {
        LayoutTour::SetUp();
        host.reset();  // the main program runs in this process, not as a library
        QFile::link(QStringLiteral(VRX_APP_DIR_FOR_TESTS "/Language"), path(QStringLiteral("Language")));
        QDir().mkpath(path(QStringLiteral("cases")));
        for (const char* name : {"Line 1.H10", "Line 2.H10", "Workshop.H10", "Tank.H15"}) {
            QByteArray bytes = "[History]\r\nDecimalSeparator=.\r\n";
            frame::ScrambleBytes(bytes);
            QFile f(path(QStringLiteral("cases/") + QLatin1String(name)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        dialogs.look = [this](QWidget* w) { look(w); };
        scope = std::make_unique<ui::DialogProviderScope>(dialogs);
    }
    void TearDown() override {
        scope.reset();
        LayoutTour::TearDown();
    }

    // The program as it starts in the situation: its settings read afresh,
    // the terms of use in its language too.
    void start() {
        os::IniFile(path(QStringLiteral("System.ini")))
            .writeString(QStringLiteral("Version"), QStringLiteral("DefaultLanguageName"), situation.language);
        frame::ResetSettings();
        State() = ProgramState();
        State().appFolder = folder->path();
    }

    void lookAtMenu(TfrmNewVrxMain& main) {
        look(&main);
        // Category 1 is open at the start; then 2 and 4 (3 is hidden).
        for (const char* title : {"pnlTitle2", "pnlTitle4"}) {
            auto* t = qobject_cast<QWidget*>(testing::FindByName(&main, QString::fromLatin1(title)));
            ASSERT_NE(t, nullptr) << title;
            QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(t->width() / 2, t->height() / 2));
            look(&main);
        }
    }
};

// Shows `dialog`, looks at each of its notebook's pages and hides it.
template <class Dialog>
void EveryPage(Dialog& dialog, ui::TNotebook* pages, const std::function<void(QWidget*)>& look) {
    dialog.show();
    QApplication::processEvents();
    for (int i = 0; i < pages->pageCount(); ++i) {
        pages->setPageIndex(i);
        look(&dialog);
    }
    dialog.hide();
}

TEST_F(MainTour, EveryWindowAndDialog) {
    dialogs.steps[QStringLiteral("frmLanguage")] = [&](ui::TForm& f) {
        testing::ClickIn(&f, "BitBtnCurrency");
        look(&f);
        testing::ClickIn(&f, "BitBtnVision");
        look(&f);
    };
    dialogs.steps[QStringLiteral("DispHistoryForm")] = [&](ui::TForm& f) {
        auto& d = static_cast<TDispHistoryForm&>(f);
        d.tvPath->setPath(path(QStringLiteral("cases")));
        d.tvPathChange();
        d.FlbFileName->setItemIndex(1);
        d.FlbFileNameChange();
        look(&f);
    };
    dialogs.steps[QStringLiteral("FrmAgreement")] = [&](ui::TForm& f) {
        testing::ClickIn(&f, "skbJapen");
    };
    everySituation([&] {
        start();
        TfrmNewVrxMain main;
        TDM dm;
        main.show();
        QApplication::processEvents();
        lookAtMenu(main);

        ShowFirstSettings(&main);
        testing::ClickIn(&main, "SkinButton3");  // AllSetting
        main.SkinButton5Click(nullptr);           // the currency editor (its button is hidden)
        main.SkinButton4Click(nullptr);           // the history browser (its button is hidden)
        main.hide();
        ShowAgreement();

        TFrmUpdate update;
        EveryPage(update, update.nbMain, [&](QWidget* w) { look(w); });
        TFrmSetProxy proxy;
        proxy.show();
        look(&proxy);
        proxy.hide();
        frame::TfrmSetSavePath saveFolder;
        saveFolder.setQuery(&DM()->ADOQTemp);
        saveFolder.show();
        look(&saveFolder);
        saveFolder.hide();

        const QString longText = GetMsgText(QStringLiteral("R_MSG0001"))
                                 + QStringLiteral("\n") + folder->path() + QStringLiteral("/cases/Line 1.H10\n")
                                 + GetMsgText(QStringLiteral("R_MSG0042"));
        for (ui::TMsgDlgButtons buttons : {ui::TMsgDlgButtons{ui::mbOK}, ui::mbYes | ui::mbNo, ui::mbYes | ui::mbNo | ui::mbCancel,
                                           ui::mbOK | ui::mbCancel})
            frame::ShowLocalizedMessageDlg(longText, State().dialogCaption, ui::TMsgDlgType::mtConfirmation, buttons,
                                           State().dialogButtons);
    });
    expectClean({"frmNewVrxMain", "frmFirstSet", "frmLanguage", "frmCurrency", "DispHistoryForm", "FrmAgreement",
                 "FrmAgreement_Japen", "FrmUpdate", "FrmSetProxy", "frmSetSavePath", "frmMessageDlg"});
}

}  // namespace
}  // namespace vrx::layout

// A small calculator library built from the frame, as every calculator
// library is: one window derived from the calculator base, its inputs
// remembered and saved as history files, entered through its one export.
#include "CalcEntry.h"
#include "CalcformFrame.h"
#include "DisplayFnc.h"
#include "FontSet.h"
#include "FormInfo.h"
#include "HistoryFiles.h"
#include "MainDB.h"
#include "Version.h"
#include "os/AppPaths.h"
#include "ui/Controls.h"

#include <QFile>
#include <cstdint>

using namespace vrx::frame;
using namespace vrx::ui;

namespace {

constexpr int kCalculatorNumber = 15;

class TTestCaclForm : public TfrmVrxCalcformFrame2 {
public:
    TLabel* lblBore;
    TEdit* edtBore;
    TCheckBox* chkDry;
    TComboBox* cmbKind;

    TTestCaclForm() {
        setObjectName(QStringLiteral("TestCaclForm"));
        QWidget* work = ShellPanel8->qwidget();
        lblBore = new TLabel(work, QStringLiteral("lblBore"));
        lblBore->setCaption(QStringLiteral("Bore"));
        lblBore->setBounds(20, 24, 100, 18);
        edtBore = new TEdit(work, QStringLiteral("edtBore"));
        edtBore->setBounds(130, 20, 120, 22);
        chkDry = new TCheckBox(work, QStringLiteral("chkDry"));
        chkDry->setCaption(QStringLiteral("Dry air"));
        chkDry->setBounds(130, 60, 120, 22);
        cmbKind = new TComboBox(work, QStringLiteral("cmbKind"));
        cmbKind->setStyle(TComboBoxStyle::csDropDownList);
        cmbKind->setItems({QStringLiteral("single"), QStringLiteral("double")});
        cmbKind->setItemIndex(0);
        cmbKind->setBounds(130, 100, 120, 22);
        skbtnSave->OnClick = [this](Component*) { TSaveHistoryDlg(kCalculatorNumber, *this, DataModule()->QryTemp); };
        skbtnDispay->OnClick = [this](Component*) {
            TDispHistoryDlg open(kCalculatorNumber, *this, DataModule()->QryTemp, true);
            if (open.opened() && LoadHistoryIni(*this))
                QFile::remove(vrx::os::ProgramFile(QStringLiteral("History.ini")));
        };
        skbtnMain->OnClick = [this](Component*) { close(); };
        doCreate();
    }

    void FormCreate() override {
        TfrmVrxCalcformFrame2::FormCreate();
        if (!ReadLanguageSetting(false))
            return;
        CreateDataModuleIfNone();
    }
    void FormShow() override {
        TfrmVrxCalcformFrame2::FormShow();
        if (TVrxDataModule* dm = DataModule())
            LocalizeForm(*this, kCalculatorNumber, dm->QryTemp, Settings().languageName, hintLineHandler());
        ApplyFontSet(*this);
        if (LoadHistoryIni(*this))
            QFile::remove(vrx::os::ProgramFile(QStringLiteral("History.ini")));
        else
            LoadFormInfo(*this);
    }
    void FormActivate() override {
        TfrmVrxCalcformFrame2::FormActivate();
        HideHostWindow();
    }
    void FormClose(TCloseAction& action) override {
        TfrmVrxCalcformFrame2::FormClose(action);
        SaveFormInfo(*this, QString());
        FreeDataModule();
    }
};

TTestCaclForm* TestCaclForm = nullptr;

}  // namespace

extern "C" __attribute__((visibility("default"))) void ShowTestCaclForm(uintptr_t host) {
    RunCalculatorForm<TTestCaclForm>(host, TestCaclForm);
}

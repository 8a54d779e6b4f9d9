#include "AirCompressedDialog.h"

#include "DisplayFnc.h"
#include "FontSet.h"
#include "FormInfo.h"
#include "MainDB.h"
#include "UFunc.h"
#include "Version.h"
#include "os/NumberText.h"

namespace vrx::consumption {

namespace {
// The suite-wide default: the cost rows of every calculator, per m3(ANR).
const QString kUpdateDefault = QStringLiteral(
    "UPDATE FactorDefVrx SET DefNum = :DefNum WHERE StandardID = 1 AND UseUnitItemID = '10240000'");

}  // namespace

TfrmAirCompressed::TfrmAirCompressed(QWidget* parent) : frame::TFrmShell(parent) {
    setObjectName(QStringLiteral("frmAirCompressed"));
    lblTitle->setTag(800160019);
    lblTitle->setCaption(QStringLiteral("Compressed-air cost"));
    resize(340, 35 + 239 + 22);
    QWidget* c = panClient->qwidget();
    lbl1 = new ui::TLabel(c, QStringLiteral("lbl1"));
    lbl1->setBounds(20, 22, 120, 20);
    edt1 = new ui::TEdit(c, QStringLiteral("edt1"));
    edt1->setAlignment(ui::TAlignment::taRightJustify);
    edt1->setBounds(150, 18, 100, 22);
    lbl2 = new ui::TLabel(c, QStringLiteral("lbl2"));
    lbl2->setBounds(256, 22, 70, 20);
    mmo1 = new ui::TMemo(c, QStringLiteral("mmo1"));
    mmo1->setTag(800160058);
    mmo1->setReadOnly(true);
    mmo1->setFrameShape(QFrame::NoFrame);
    mmo1->setColor(14737632);
    mmo1->setText(QStringLiteral("Use this compressed-air cost as the default for every calculation?"));
    mmo1->setBounds(20, 58, 292, 90);
    btnOk = new frame::TSkinButton(c, QStringLiteral("btnOk"));
    btnCancel = new frame::TSkinButton(c, QStringLiteral("btnCancel"));
    btnOk->setTag(830020004);
    btnOk->setCaption(QStringLiteral("OK"));
    btnCancel->setTag(830020005);
    btnCancel->setCaption(QStringLiteral("Cancel"));
    for (frame::TSkinButton* b : {btnOk, btnCancel})
        b->setSkinButtonStyle(frame::TSkinButtonStyle::sbsBtn);
    btnOk->setBounds(30, 170, 120, 34);
    btnCancel->setBounds(182, 170, 120, 34);
    btnOk->OnClick = [this](ui::Component*) { btnOkClick(); };
    btnCancel->OnClick = [this](ui::Component*) { btnCancelClick(); };
    OnShow = [this](ui::Component*) { FormShow(); };
    doCreate();
}

void TfrmAirCompressed::FormShow() {
    frame::TVrxDataModule* dm = frame::DataModule();
    if (!dm || !frame::LocalizeForm(*this, 0, dm->QryTemp, frame::Settings().languageName, hintLineHandler()))
        return;
    Ok = false;
    try {
        frame::ApplyFontSet(*this);
    } catch (const os::ConvertError&) {
        // A damaged layout file leaves the design layout.
    }
}

void TfrmAirCompressed::btnOkClick() {
    double x = 0;
    if (!Validate || !Validate(edt1->text(), x)) {
        edt1->setFocus();
        edt1->selectAll();
        return;  // the dialog stays open, nothing stored
    }
    if (x != OldValue) {
        frame::TVrxDataModule* dm = frame::DataModule();
        try {
            if (!dm || !dm->VrxConnection.connected())
                throw db::DbError(QStringLiteral("The program database is not open."));
            frame::ExecuteSql(kUpdateDefault, dm->QryTemp, {{QStringLiteral("DefNum"), x}});
        } catch (const db::DbError& e) {
            if (ShowMessage)
                ShowMessage(e.message());
            return;
        }
    }
    NewValue = x;
    Ok = true;
    setModalResult(ui::mrOk);
}

void TfrmAirCompressed::btnCancelClick() { setModalResult(ui::mrCancel); }

}  // namespace vrx::consumption

#include "AirCompressedDialog.h"

#include "locale/DisplayFnc.h"
#include "layout/Layout.h"
#include "locale/FontSet.h"
#include "persist/FormInfo.h"
#include "locale/MainDB.h"
#include "units/UnitControl.h"
#include "locale/SystemSettings.h"
#include "os/NumberText.h"

namespace vrx::frame {

namespace {
// The suite-wide default: the cost rows of every calculator, per m3(ANR).
const QString kUpdateDefault = QStringLiteral(
    "UPDATE FactorDefVrx SET DefNum = :DefNum WHERE StandardID = 1 AND UseUnitItemID = '10240000'");

// Every calculator reads the default from the program database, also when
// the running calculator's module reads another file (the English-only
// database of a run without System.ini): the statement goes to the
// program database.
void StoreDefault(double value) {
    const QVariantMap params{{QStringLiteral("DefNum"), value}};
    TVrxDataModule* dm = DataModule();
    if (dm && dm->databaseFile() == QLatin1String(TVrxDataModule::kDatabaseFile)) {
        if (!dm->VrxConnection.connected())
            throw db::DbError(QStringLiteral("The program database is not open."));
        ExecuteSql(kUpdateDefault, dm->QryTemp, params);
        return;
    }
    db::Connection program(TVrxDataModule::ConnectionString());
    program.open();
    db::Query query(&program);
    ExecuteSql(kUpdateDefault, query, params);
}

}  // namespace

TfrmAirCompressed::TfrmAirCompressed(QWidget* parent, int clientWidth) : TFrmShell(parent) {
    setObjectName(QStringLiteral("frmAirCompressed"));
    lblTitle->setTag(800160019);
    lblTitle->setCaption(QStringLiteral("Compressed-air cost"));
    resize(clientWidth + 8, 35 + 239 + 22);
    const int extra = std::max(0, clientWidth - 332);
    QWidget* c = panClient->qwidget();
    lbl1 = new ui::TLabel(c, QStringLiteral("lbl1"));
    // A caption longer than its place ("Coste del aire comprimido")
    // breaks onto a second line left of the field.
    layout::BreakIntoLines(lbl1, {20, 11, 126, 44});
    edt1 = new ui::TEdit(c, QStringLiteral("edt1"));
    edt1->setAlignment(ui::TAlignment::taRightJustify);
    edt1->setBounds(150, 18, 100, 22);
    lbl2 = new ui::TLabel(c, QStringLiteral("lbl2"));
    lbl2->setBounds(256, 22, 70 + extra, 20);
    mmo1 = new ui::TMemo(c, QStringLiteral("mmo1"));
    mmo1->setTag(800160058);
    mmo1->setReadOnly(true);
    mmo1->setFrameShape(QFrame::NoFrame);
    mmo1->setColor(14737632);
    mmo1->setText(QStringLiteral("Use this compressed-air cost as the default for every calculation?"));
    mmo1->setBounds(20, 58, 292 + extra, 90);
    btnOk = new TSkinButton(c, QStringLiteral("btnOk"));
    btnCancel = new TSkinButton(c, QStringLiteral("btnCancel"));
    btnOk->setTag(830020004);
    btnOk->setCaption(QStringLiteral("OK"));
    btnCancel->setTag(830020005);
    btnCancel->setCaption(QStringLiteral("Cancel"));
    for (TSkinButton* b : {btnOk, btnCancel})
        b->setSkinButtonStyle(TSkinButtonStyle::sbsBtn);
    btnOk->setBounds(30 + extra / 2, 170, 120, 34);
    btnCancel->setBounds(182 + extra / 2, 170, 120, 34);
    btnOk->OnClick = [this](ui::Component*) { btnOkClick(); };
    btnCancel->OnClick = [this](ui::Component*) { btnCancelClick(); };
    OnShow = [this](ui::Component*) { FormShow(); };
    doCreate();
}

void TfrmAirCompressed::FormShow() {
    TVrxDataModule* dm = DataModule();
    if (!dm || !LocalizeForm(*this, 0, dm->QryTemp, Settings().languageName, hintLineHandler()))
        return;
    Ok = false;
    try {
        ApplyFontSet(*this);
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
        try {
            StoreDefault(x);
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

bool ChangeSuiteWideCost(QWidget* owner, TUnitControl& units, const SuiteCostRequest& request,
                         const std::function<void(const QString& text, ui::TMsgDlgType type)>& tell) {
    const TMyItem* e = units.Item(request.item);
    if (!e || !DataModule())
        return false;
    TfrmAirCompressed dialog(owner, request.clientWidth);
    dialog.OldValue = e->Def;
    const double start = request.value.value_or(e->Def);
    double shown = start;
    if (request.inShownUnit && e->CurUnit != e->BaseUnit &&
        !units.ConvertValue(e->Category, e->BaseUnit, e->CurUnit, start, shown))
        shown = start;
    const QString startText = PlainNumberText(shown);
    dialog.edt1->setText(startText);
    dialog.lbl1->setCaption(request.caption);
    dialog.lbl2->setCaption(request.inShownUnit ? e->UnitName : e->BaseUnitName);
    dialog.Validate = [&](const QString& text, double& value) {
        if (text == startText && e->Min <= start && start <= e->Max) {
            // Confirmed as offered: the value itself, not its text.
            value = start;
            return true;
        }
        QString problem = units.CheckText(request.item, text, !request.inShownUnit, value);
        if (problem.isEmpty() && request.inShownUnit && e->CurUnit != e->BaseUnit &&
            !units.ConvertValue(e->Category, e->CurUnit, e->BaseUnit, value, value))
            problem = units.CheckText(request.item, QString(), false, value);  // cannot be converted: not a number
        if (!problem.isEmpty() && tell)
            tell(problem, ui::TMsgDlgType::mtWarning);
        return problem.isEmpty();
    };
    dialog.ShowMessage = [&](const QString& text) {
        if (tell)
            tell(text, ui::TMsgDlgType::mtError);
    };
    dialog.showModal();
    if (!dialog.Ok)
        return false;
    // The default is kept in the calculation unit; the field shows it in its own.
    units.SetDefault(request.item, dialog.NewValue);
    return true;
}

}  // namespace vrx::frame

// The dialog's meta-object code goes into this object file rather than the
// frame's shared one: the dialog uses the unit controller, and a library
// without one (the unit converter) must not bind libMurvell.so.
#include "moc_AirCompressedDialog.cpp"

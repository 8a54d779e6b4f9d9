/*
 * Builds a shell dialog that hosts one CurrencyEditor inside pnlEditor, with OK and Cancel below
 * it. The constructor only lays out and wires the controls. The editor gets its column widths and
 * loads its data in FormShow, so it has no model until the dialog is first shown. OK has the
 * editor write its choice before the dialog closes with mrOk; Cancel just closes it.
 */
#include "CurrencyDialog.h"

#include "base/DialogSupport.h"
#include "locale/DisplayFnc.h"
#include "locale/SystemSettings.h"
#include "base/DataModule.h"

namespace vrx::mainprog {

TfrmCurrency::TfrmCurrency(QWidget* parent) : frame::TFrmShell(parent) {
    setObjectName(QStringLiteral("frmCurrency"));
    lblTitle->setTag(850000001);
    lblTitle->setCaption(QStringLiteral("Currency"));
    resize(620, 410);
    QWidget* c = panClient->qwidget();
    pnlEditor = new ui::TPanel(c, QStringLiteral("pnlEditor"));
    pnlEditor->setBevelOuter(ui::TBevelCut::bvNone);
    pnlEditor->setBounds(4, 6, 604, 302);
    CurrencyEditorOptions options;
    options.languages = CurrencyLanguages8();
    options.compared = 8;
    options.defaultBoxName = QStringLiteral("cbDefault");
    // Five widths, one per visible grid column (No., country, two signs, factor); the editor picks
    // this set or the small one by the BigFont setting.
    options.bigWidths = {65, 170, 155, 155, 90};
    options.smallWidths = {35, 140, 115, 115, 50};
    editor = std::make_unique<CurrencyEditor>(pnlEditor->qwidget(), options);
    btnOk = TextButton(c, QStringLiteral("btnOk"), 850000007, QStringLiteral("OK"), QRect(352, 312, 120, 34));
    btnCancel =
        TextButton(c, QStringLiteral("btnCancel"), 850000008, QStringLiteral("Cancel"), QRect(482, 312, 120, 34));
    btnOk->OnClick = [this](ui::Component*) { btnOkClick(); };
    btnCancel->OnClick = [this](ui::Component*) { btnCancelClick(); };
    OnShow = [this](ui::Component*) { FormShow(); };
    doCreate();
}

TfrmCurrency::~TfrmCurrency() = default;

void TfrmCurrency::FormShow() {
    // Localizing comes before prepare, because prepare copies the editor's label captions into the
    // grid's header row. Centering comes last, once the layout and widths are settled.
    LocalizeDialog(*this);
    ApplyDialogLayout(*this);
    editor->setColumnWidths();
    editor->prepare();
    centerOnScreen();
}

void TfrmCurrency::btnOkClick() {
    // The choice is written before the modal result is set, while the editor and its model still
    // hold the dialog's state.
    editor->writeChoice();
    setModalResult(ui::mrOk);
}

// Changes made by Update, Add or Delete stay in the database.
void TfrmCurrency::btnCancelClick() { setModalResult(ui::mrCancel); }

void ShowCurrencyEditor(QWidget* owner) { KeptDialog<TfrmCurrency>(owner).showModal(); }

}  // namespace vrx::mainprog

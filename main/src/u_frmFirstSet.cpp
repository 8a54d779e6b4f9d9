/*
 * First-settings dialog with an area list and a currency list, where OK writes both choices. The
 * constructor lays out the controls plus five hidden labels that carry the area captions. FormShow
 * localizes the dialog and fills the area list from those labels' captions. It then fills the
 * currency list from the currency table for the current language and keeps each row's ID in
 * currencyIds_ at the same index. btnOkClick writes the area as its 1-based position and the
 * chosen row's ID. ShowFirstSettings runs the dialog modally.
 */
#include "u_frmFirstSet.h"

#include "CurrencyStore.h"
#include "DisplayFnc.h"
#include "DialogSupport.h"
#include "LanguageSettings.h"
#include "Version.h"
#include "u_dm.h"

namespace vrx::mainprog {

TfrmFirstSet::TfrmFirstSet(QWidget* parent) : frame::TFrmShell(parent) {
    setObjectName(QStringLiteral("frmFirstSet"));
    lblTitle->setTag(840000024);
    lblTitle->setCaption(QStringLiteral("Default parameter setting"));
    resize(261, 186);
    QWidget* c = panClient->qwidget();
    lblArea = new ui::TLabel(c, QStringLiteral("lblArea"));
    lblArea->setTag(840000015);
    lblArea->setCaption(QStringLiteral("Area"));
    lblArea->setBounds(14, 16, 100, 16);
    cbArea = new ui::TComboBox(c, QStringLiteral("cbArea"));
    cbArea->setStyle(ui::TComboBoxStyle::csDropDownList);
    cbArea->setBounds(116, 12, 121, 22);
    lblCurrency = new ui::TLabel(c, QStringLiteral("lblCurrency"));
    lblCurrency->setTag(850000004);
    lblCurrency->setCaption(QStringLiteral("Currency"));
    lblCurrency->setBounds(14, 50, 100, 16);
    cbCurrency = new ui::TComboBox(c, QStringLiteral("cbCurrency"));
    cbCurrency->setStyle(ui::TComboBoxStyle::csDropDownList);
    cbCurrency->setBounds(116, 46, 121, 22);
    btnOk = new frame::TSkinButton(c, QStringLiteral("btnOk"));
    btnOk->setSkinButtonStyle(frame::TSkinButtonStyle::sbsBtn);
    btnOk->setTag(840000013);
    btnOk->setCaption(QStringLiteral("OK"));
    btnOk->setBounds(66, 86, 120, 34);
    btnOk->OnClick = [this](ui::Component*) { btnOkClick(); };
    // These labels are never shown; FormShow reads their captions into cbArea after LocalizeDialog
    // has run.
    for (int i = 0; i < 5; ++i) {
        auto* l = new ui::TLabel(c, QStringLiteral("Label%1").arg(12 + i));
        l->setTag(AreaTags()[i]);
        l->setCaption(AreaCaption(i));
        l->setVisible(false);
        areaLabels[i] = l;
    }
    OnShow = [this](ui::Component*) { FormShow(); };
    doCreate();
}

void TfrmFirstSet::FormShow() {
    LocalizeDialog(*this);
    QStringList areas;
    for (ui::TLabel* l : areaLabels)
        areas << l->caption();
    cbArea->setItems(areas);
    cbArea->setItemIndex(0);
    // Each entry keeps its row's ID: the IDs need not be 1, 2, 3, ...
    currencyIds_.clear();
    QStringList signs;
    if (TDM* dm = DM())
        for (const CurrencyTable::Row& r : CurrencyTable(dm->ADOQTemp).rows(frame::Settings().languageName)) {
            currencyIds_.push_back(r.id);
            signs << r.text.sign1;
        }
    cbCurrency->setItems(signs);
    // With no data module or an empty table the index is -1, and btnOkClick then writes no
    // currency.
    cbCurrency->setItemIndex(signs.isEmpty() ? -1 : 0);
    ApplyDialogLayout(*this);
    centerOnScreen();
}

void TfrmFirstSet::btnOkClick() {
    // The area is stored 1-based: the third entry, index 2, writes 3.
    frame::WriteUseArea(cbArea->itemIndex() + 1);
    const int i = cbCurrency->itemIndex();
    // The bounds check covers an empty list and index -1; the modal result below is set either
    // way.
    if (DM() && i >= 0 && i < static_cast<int>(currencyIds_.size()))
        WriteFirstCurrency(DM()->ADOQTemp, frame::Settings().languageName, currencyIds_[i]);
    setModalResult(ui::mrOk);
}

void ShowFirstSettings(QWidget* owner) { KeptDialog<TfrmFirstSet>(owner).showModal(); }

}  // namespace vrx::mainprog

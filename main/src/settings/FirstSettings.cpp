#include "FirstSettings.h"

#include "CurrencyStore.h"
#include "base/DialogSupport.h"
#include "locale/DisplayFnc.h"
#include "LanguageSettings.h"
#include "locale/SystemSettings.h"
#include "base/DataModule.h"

namespace vrx::mainprog {

TfrmFirstSet::TfrmFirstSet(QWidget* parent) : frame::TFrmShell(parent) {
    setObjectName(QStringLiteral("frmFirstSet"));
    lblTitle->setTag(840000024);
    lblTitle->setCaption(QStringLiteral("Default parameter setting"));
    resize(261, 186);
    QWidget* c = panClient->qwidget();
    lblArea = CaptionLabel(c, QStringLiteral("lblArea"), 840000015, QStringLiteral("Area"), QRect(8, 16, 120, 16));
    cbArea = DropDownList(c, QStringLiteral("cbArea"), QRect(130, 12, 115, 22));
    lblCurrency =
        CaptionLabel(c, QStringLiteral("lblCurrency"), 850000004, QStringLiteral("Currency"), QRect(8, 50, 120, 16));
    cbCurrency = DropDownList(c, QStringLiteral("cbCurrency"), QRect(130, 46, 115, 22));
    btnOk = TextButton(c, QStringLiteral("btnOk"), 840000013, QStringLiteral("OK"), QRect(66, 86, 120, 34));
    btnOk->OnClick = [this](ui::Component*) { btnOkClick(); };
    for (int i = 0; i < 5; ++i)
        areaLabels[i] = HiddenLabel(c, QStringLiteral("Label%1").arg(12 + i), AreaTags()[i], AreaCaption(i));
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
    cbCurrency->setItemIndex(signs.isEmpty() ? -1 : 0);
    ApplyDialogLayout(*this);
    centerOnScreen();
}

void TfrmFirstSet::btnOkClick() {
    frame::WriteUseArea(cbArea->itemIndex() + 1);
    const int i = cbCurrency->itemIndex();
    if (DM() && i >= 0 && i < static_cast<int>(currencyIds_.size()))
        WriteFirstCurrency(DM()->ADOQTemp, frame::Settings().languageName, currencyIds_[i]);
    setModalResult(ui::mrOk);
}

void ShowFirstSettings(QWidget* owner) { KeptDialog<TfrmFirstSet>(owner).showModal(); }

}  // namespace vrx::mainprog

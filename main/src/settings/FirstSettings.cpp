/*
 * Builds the first-settings dialog at fixed design positions and fills it each time it is shown.
 * FormShow localizes the dialog, takes the area names from five hidden labels and the currency
 * list from the table's first signs in the current language, then lays the dialog out and widens
 * the lists to fit their entries. OK writes the area number and the chosen currency's ID, then
 * closes the dialog.
 */
#include "FirstSettings.h"

#include "CurrencyStore.h"
#include "base/DialogSupport.h"
#include "locale/DisplayFnc.h"
#include "LanguageSettings.h"
#include "locale/SystemSettings.h"
#include "base/DataModule.h"
#include "layout/Layout.h"

#include <algorithm>
#include <limits>

namespace vrx::mainprog {

namespace {
const QSize kDesignSize(261, 186);
constexpr int kListWidth = 115;
}  // namespace

TfrmFirstSet::TfrmFirstSet(QWidget* parent) : frame::TFrmShell(parent) {
    setObjectName(QStringLiteral("frmFirstSet"));
    lblTitle->setTag(840000024);
    lblTitle->setCaption(QStringLiteral("Default parameter setting"));
    resize(kDesignSize);
    QWidget* c = panClient->qwidget();
    lblArea = CaptionLabel(c, QStringLiteral("lblArea"), 840000015, QStringLiteral("Area"), QRect(8, 16, 120, 16));
    cbArea = DropDownList(c, QStringLiteral("cbArea"), QRect(130, 12, kListWidth, 22));
    lblCurrency =
        CaptionLabel(c, QStringLiteral("lblCurrency"), 850000004, QStringLiteral("Currency"), QRect(8, 50, 120, 16));
    cbCurrency = DropDownList(c, QStringLiteral("cbCurrency"), QRect(130, 46, kListWidth, 22));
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
    fitLists();
    centerOnScreen();
}

void TfrmFirstSet::fitLists() {
    // Every area's name whole once chosen ("Todos los productos"): both
    // lists grow alike, and the dialog with them. The dialog is kept, so
    // each showing starts from the design.
    constexpr int kMargin = 8;
    // The kept dialog may have grown on an earlier showing, so measuring starts again from the
    // design width.
    resize(kDesignSize.width(), height());
    layoutShell();
    int width = kListWidth;
    for (ui::TComboBox* list : {cbArea, cbCurrency}) {
        list->setBounds(list->x(), list->y(), kListWidth, list->height());
        // The limit is practically unbounded, so only the entries decide the width.
        frame::layout::FitListToEntries(list, std::numeric_limits<int>::max() / 2);
        width = std::max(width, list->width());
    }
    for (ui::TComboBox* list : {cbArea, cbCurrency})
        list->setBounds(list->x(), list->y(), width, list->height());
    if (const int needed = cbArea->x() + width + kMargin; needed > panClient->width()) {
        // The dialog grows by the shortfall: a list at x 130 and 150 wide needs 288 with the
        // margin, so a 250-wide panel makes the dialog 38 wider.
        resize(this->width() + needed - panClient->width(), height());
        layoutShell();
    }
    // OK is centred again in the possibly wider panel.
    btnOk->setBounds((panClient->width() - btnOk->width()) / 2, btnOk->y(), btnOk->width(), btnOk->height());
}

void TfrmFirstSet::btnOkClick() {
    // The area number is the list position + 1.
    frame::WriteUseArea(cbArea->itemIndex() + 1);
    const int i = cbCurrency->itemIndex();
    if (DM() && i >= 0 && i < static_cast<int>(currencyIds_.size()))
        WriteFirstCurrency(DM()->ADOQTemp, frame::Settings().languageName, currencyIds_[i]);
    setModalResult(ui::mrOk);
}

void ShowFirstSettings(QWidget* owner) { KeptDialog<TfrmFirstSet>(owner).showModal(); }

}  // namespace vrx::mainprog

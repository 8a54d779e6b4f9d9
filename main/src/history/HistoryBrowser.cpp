#include "HistoryBrowser.h"

#include "base/DialogSupport.h"
#include "locale/DisplayFnc.h"
#include "HistoryCatalog.h"
#include "base/ProgramState.h"
#include "locale/LocalizedMessageDlg.h"
#include "locale/SystemSettings.h"
#include "locale/WriteFailures.h"
#include "base/DataModule.h"

#include <QAbstractItemView>
#include <QDir>

#include <algorithm>

namespace vrx::mainprog {

namespace {

// The lists end at the design's right edge, a small gap after their captions.
constexpr int kListRight = 352;
constexpr int kCaptionGap = 6;

// A list drops down as wide as its longest entry.
void FitDropDown(ui::TComboBox* list) {
    QAbstractItemView* dropDown = list->view();
    dropDown->setMinimumWidth(dropDown->sizeHintForColumn(0) + dropDown->frameWidth() * 2);
}

}  // namespace

TDispHistoryForm::TDispHistoryForm(QWidget* parent) : frame::TFrmShell(parent) {
    setObjectName(QStringLiteral("DispHistoryForm"));
    resize(366, 412);
    lblTitle->setName(QStringLiteral("LblTitle"));
    lblTitle->setTag(830030001);
    lblTitle->setCaption(QStringLiteral("History List"));
    // Work area: 358 by 355 inside the bars and borders.
    QWidget* c = panClient->qwidget();
    LblBigModalName = CaptionLabel(c, QStringLiteral("LblBigModalName"), 830030002, QStringLiteral("Category"),
                                   QRect(8, 12, 98, 16));
    CmbBigModalName = DropDownList(c, QStringLiteral("CmbBigModalName"), QRect(108, 8, 244, 22));
    LblSmallModalName = CaptionLabel(c, QStringLiteral("LblSmallModalName"), 830030003,
                                     QStringLiteral("Calculation"), QRect(8, 42, 98, 16));
    CmbSmallModalName = DropDownList(c, QStringLiteral("CmbSmallModalName"), QRect(108, 38, 244, 22));
    CmbSmallModalName->setMaxVisibleItems(11);
    LblDir = CaptionLabel(c, QStringLiteral("LblDir"), 830030004, QStringLiteral("Folders"), QRect(8, 70, 166, 16));
    tvPath = new ui::TShellTreeView(c, QStringLiteral("tvPath"));
    tvPath->setBounds(8, 88, 168, 176);
    LblFileList =
        CaptionLabel(c, QStringLiteral("LblFileList"), 830030005, QStringLiteral("History files"), QRect(182, 70, 168, 16));
    FlbFileName = new ui::TFileListBox(c, QStringLiteral("FlbFileName"));
    FlbFileName->setBounds(182, 88, 168, 176);
    LblFileName = CaptionLabel(c, QStringLiteral("LblFileName"), 830030006, QStringLiteral("File name"),
                               QRect(8, 274, 342, 16));
    edtFileName = new ui::TEdit(c, QStringLiteral("edtFileName"));
    edtFileName->setBounds(8, 292, 342, 21);
    edtFileName->setReadOnly(true);
    btnOk = TextButton(c, QStringLiteral("btnOk"), 830030007, QStringLiteral("OK"), QRect(56, 318, 120, 34));
    btnCancel =
        TextButton(c, QStringLiteral("btnCancel"), 830030008, QStringLiteral("Cancel"), QRect(182, 318, 120, 34));

    // The folders open at the user's home folder.
    tvPath->setPath(QDir::homePath());
    FlbFileName->setDirectory(tvPath->path());

    CmbBigModalName->OnChange = [this](ui::Component*) { CmbBigModalNameChange(); };
    CmbSmallModalName->OnChange = [this](ui::Component*) { CmbSmallModalNameChange(); };
    tvPath->OnChange = [this](ui::Component*) { tvPathChange(); };
    FlbFileName->OnChange = [this](ui::Component*) { FlbFileNameChange(); };
    FlbFileName->OnDblClick = [this](ui::Component*) {
        if (!FlbFileName->fileName().isEmpty())
            btnOkClick();
    };
    btnOk->OnClick = [this](ui::Component*) { btnOkClick(); };
    btnCancel->OnClick = [this](ui::Component*) { btnCancelClick(); };
    OnShow = [this](ui::Component*) { FormShow(); };
    doCreate();
}

void TDispHistoryForm::FormCreate() {
    frame::TFrmShell::FormCreate();
    // The browser is left with OK or Cancel only.
    skbClose->setVisible(false);
}

void TDispHistoryForm::fillNames() {
    names_.clear();
    std::optional<frame::ItemTexts> texts;
    if (TDM* dm = DM())
        texts = frame::ItemTexts::Load(dm->ADOQTemp, frame::Settings().languageName);
    for (const QString& key : HistoryNameKeys()) {
        const std::optional<int> row = texts ? texts->find(key) : std::nullopt;
        names_ << (row ? texts->name(*row) : QString());
    }
}

void TDispHistoryForm::FormShow() {
    result_ = 0;
    LocalizeDialog(*this);
    FitHeightsToFont({CmbBigModalName, CmbSmallModalName, edtFileName});
    // Folders made or removed while the browser was away show as they are.
    tvPath->refresh();
    fillNames();
    const int category = CmbBigModalName->itemIndex();
    CmbBigModalName->setItems(names_.mid(0, kHistoryCategories));
    CmbBigModalName->setItemIndex(category >= 0 ? category : 0);
    FitDropDown(CmbBigModalName);
    CmbBigModalNameChange();
    placeLists();
    // Over the main menu when it is shown.
    if (QWidget* owner = parentWidget(); owner && owner->isVisible()) {
        const QRect o = owner->frameGeometry();
        move(o.x() + (o.width() - width()) / 2, o.y() + (o.height() - height()) / 2);
    } else {
        centerOnScreen();
    }
}

void TDispHistoryForm::placeLists() {
    // The lists take the room their captions leave: a Russian category name
    // needs more than the design's field.
    int left = 0;
    for (const ui::TLabel* caption : {LblBigModalName, LblSmallModalName})
        left = std::max(left, caption->x() + caption->sizeHint().width() + kCaptionGap);
    for (ui::TComboBox* list : {CmbBigModalName, CmbSmallModalName})
        list->setGeometry(left, list->y(), kListRight - left, list->height());
}

void TDispHistoryForm::CmbBigModalNameChange() {
    QStringList calculators;
    for (int position : HistoryPositionsOf(CmbBigModalName->itemIndex()))
        calculators << names_.value(position);
    CmbSmallModalName->setItems(calculators);
    FitDropDown(CmbSmallModalName);
    CmbSmallModalName->setItemIndex(calculators.isEmpty() ? -1 : 0);
    CmbSmallModalNameChange();
}

void TDispHistoryForm::CmbSmallModalNameChange() {
    const QString mask = HistoryMask(CmbBigModalName->itemIndex(), CmbSmallModalName->itemIndex());
    if (mask.isEmpty())
        return;
    // The list is read again: no file of it is chosen then.
    FlbFileName->setMask(mask);
    edtFileName->setText(QString());
}

void TDispHistoryForm::tvPathChange() {
    const QString folder = tvPath->path();
    if (folder.isEmpty())
        return;
    FlbFileName->setDirectory(folder);
    edtFileName->setText(QString());
}

void TDispHistoryForm::FlbFileNameChange() { edtFileName->setText(FlbFileName->fileName()); }

void TDispHistoryForm::refuse(const QString& file) {
    // A file refused is named, as a refused case in it is.
    QString text = GetMsgText(QStringLiteral("R_MSG0013"));
    if (!file.trimmed().isEmpty())
        text += u'\n' + QDir::toNativeSeparators(file);
    frame::ShowLocalizedMessageDlg(text, GetMsgText(QStringLiteral("R_MSG0009")), ui::TMsgDlgType::mtInformation,
                                   ui::mbOK, State().dialogButtons);
}

void TDispHistoryForm::btnOkClick() {
    const QString chosen = edtFileName->getText();
    if (chosen.trimmed().isEmpty()) {
        refuse();
        return;
    }
    fileName_ = chosen;
    // A good case the program folder cannot take is handed over in memory:
    // nothing the user chose is lost, so nothing needs saying.
    const RestoredHistory restored = RestoreHistoryFile(fileName_);
    if (restored.number == 0) {
        // Unreadable, empty or damaged: said so, and the browser stays.
        refuse(fileName_);
        return;
    }
    result_ = restored.number;
    setModalResult(ui::mrOk);
}

void TDispHistoryForm::btnCancelClick() {
    result_ = 0;
    setModalResult(ui::mrCancel);
}

void CreateHistoryBrowser(QWidget* owner) { KeptDialog<TDispHistoryForm>(owner); }

int ShowHistoryList(QWidget* owner) {
    TDispHistoryForm& browser = KeptDialog<TDispHistoryForm>(owner);
    browser.showModal();
    return browser.result();
}

}  // namespace vrx::mainprog

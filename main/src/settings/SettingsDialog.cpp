/*
 * Runs the "AllSetting" dialog as one form with three pages: a page control whose tab bar is
 * hidden, switched by three speed buttons through showPage. The constructor only builds the
 * controls. FormShow localizes them, prepares the currency editor and, through the Language
 * button, fills the language page from the stored settings once for each showing. The language
 * list, the default box and the area list keep each other consistent through state_, enabled_ and
 * defaultIndex_. OK hands the choices to ApplyLanguageChoice and the currency editor, then copies
 * the resulting languages back into the public fields. ShowSettingsDialog reuses one kept instance
 * of the dialog for every showing.
 */
#include "SettingsDialog.h"

#include "base/DialogSupport.h"
#include "locale/DisplayFnc.h"
#include "base/LocaleTable.h"
#include "base/Pictures.h"
#include "SettingsPictures.h"
#include "locale/SystemSettings.h"
#include "os/IniFile.h"
#include "base/DataModule.h"

namespace vrx::mainprog {

namespace {

// A disabled language's name is drawn in this colour.
constexpr ui::TColor kDisabledColour = 13160660;  // $C8D0D4

// Read with the same index as LanguageRows() when the hidden name labels are made, so both lists
// must be in the same order and this one at least as long.
const char* const kLanguageCaptions[] = {"Japanese", "Chinese", "Korean",     "English", "Spanish",
                                         "French",   "German",  "Italian",    "Portuguese", "Russian",
                                         "Traditional Chinese"};
// Five names, paired by index with AreaTags() and AreaCaption() for the five area labels.
const char* const kAreaLabelNames[] = {"Label12", "Label14", "Label13", "lbl1", "Label15"};

// Every page button shares group index 1 and is 140 by 30 at y 8. The lefts 10, 156 and 302 leave
// a 6-pixel gap between buttons.
ui::TSpeedButton* PageButton(QWidget* parent, const char* name, int32_t tag, const QString& caption, int left) {
    auto* b = new ui::TSpeedButton(parent, QString::fromLatin1(name));
    b->setTag(tag);
    b->setCaption(caption);
    b->setGroupIndex(1);
    b->setBounds(left, 8, 140, 30);
    return b;
}

}  // namespace

TfrmLanguage::TfrmLanguage(QWidget* parent) : frame::TFrmShell(parent) {
    setObjectName(QStringLiteral("frmLanguage"));
    lblTitle->setTag(850000015);
    lblTitle->setCaption(QStringLiteral("AllSetting"));
    resize(627, 502);
    QWidget* c = panClient->qwidget();

    buildPageButtons(c);
    nbMain = new ui::TPageControl(c, QStringLiteral("nbMain"));
    // With the tab bar hidden, a page changes only through showPage.
    nbMain->tabBar()->hide();
    nbMain->setDocumentMode(true);
    // The pages start at y 72, below the subtitle at y 48 to 66.
    nbMain->setBounds(8, 72, 603, 318);
    // The creation order gives the page indices 0, 1 and 2 that the three button handlers pass to
    // showPage.
    buildLanguagePage(new ui::TTabSheet(nbMain, QStringLiteral("Language")));
    buildCurrencyPage(new ui::TTabSheet(nbMain, QStringLiteral("CurrencySetting")));
    buildVersionPage(new ui::TTabSheet(nbMain, QStringLiteral("Version")));

    btnOk = TextButton(c, QStringLiteral("btnOk"), 840000013, QStringLiteral("OK"), QRect(489, 398, 120, 34));
    btnCancel = TextButton(c, QStringLiteral("btnCancel"), 0, QStringLiteral("Cancel"), QRect(361, 398, 120, 34));
    // Cancel is created but hidden, with tag 0.
    btnCancel->setVisible(false);
    wireEvents();
    doCreate();
}

// The three page buttons at the top and the titles they set.
void TfrmLanguage::buildPageButtons(QWidget* c) {
    BitBtnLanguage = PageButton(c, "BitBtnLanguage", 840000001, QStringLiteral("Language"), 10);
    BitBtnCurrency = PageButton(c, "BitBtnCurrency", 850000001, QStringLiteral("Currency"), 156);
    BitBtnVision = PageButton(c, "BitBtnVision", 850000016, QStringLiteral("Version"), 302);
    BitBtnLanguage->setDown(true);
    // The hidden title label only carries the localized title text that showPage puts in front of
    // each subtitle.
    labTitle = HiddenLabel(c, QStringLiteral("labTitle"), 850000015, QStringLiteral("AllSetting"));
    labSubTitle = new ui::TLabel(c, QStringLiteral("labSubTitle"));
    labSubTitle->setFontStyle(true, false, false);
    labSubTitle->setFontSize(10);
    labSubTitle->setBounds(12, 48, 400, 18);
}

void TfrmLanguage::buildLanguagePage(QWidget* pageLanguage) {
    lvLanguage = new ui::TListView(pageLanguage, QStringLiteral("lvLanguage"));
    lvLanguage->setColumnCount(2);
    lvLanguage->setColumnWidth(0, 60);
    lvLanguage->setColumnWidth(1, 262);  // the longest name in the big font
    lvLanguage->setSmallImages(LanguageFlags());
    lvLanguage->setBounds(8, 8, 330, 300);
    // Rows are added with empty texts and only a flag index into LanguageFlags(). Their names are
    // filled in by prepareLanguagePage once the hidden labels are localized.
    for (const LanguageRow& r : LanguageRows())
        lvLanguage->addItem(QString(), {QString()}, r.flag);
    // The hidden labels carry tags, so localization turns them into the column captions that
    // prepareLanguagePage copies into the list.
    Label1 = HiddenLabel(pageLanguage, QStringLiteral("Label1"), 840000002, QStringLiteral("Code"));
    Label2 = HiddenLabel(pageLanguage, QStringLiteral("Label2"), 840000003, QStringLiteral("Language"));
    for (size_t i = 0; i < LanguageRows().size(); ++i) {
        const LanguageRow& r = LanguageRows()[i];
        languageLabels.push_back(HiddenLabel(pageLanguage, QString::fromLatin1(r.label), r.tag,
                                             QString::fromLatin1(kLanguageCaptions[i])));
    }
    cbDefault = new ui::TCheckBox(pageLanguage, QStringLiteral("cbDefault"));
    cbDefault->setTag(840000012);
    cbDefault->setCaption(QStringLiteral("Default Language"));
    cbDefault->setBounds(356, 16, 236, 20);
    cbBIgFont = new ui::TCheckBox(pageLanguage, QStringLiteral("cbBIgFont"));
    cbBIgFont->setTag(840000023);
    cbBIgFont->setCaption(QStringLiteral("BigFont"));
    cbBIgFont->setBounds(356, 48, 236, 20);
    lblArea = CaptionLabel(pageLanguage, QStringLiteral("lblArea"), 840000015, QStringLiteral("Area"),
                           QRect(356, 92, 200, 16));
    cbArea = DropDownList(pageLanguage, QStringLiteral("cbArea"), QRect(356, 112, 200, 22));
    // One hidden label per area; prepareLanguagePage turns their captions into the items of the
    // area list.
    for (int i = 0; i < 5; ++i)
        areaLabels.push_back(HiddenLabel(pageLanguage, QString::fromLatin1(kAreaLabelNames[i]), AreaTags()[i],
                                         AreaCaption(i)));
}

void TfrmLanguage::buildCurrencyPage(QWidget* pageCurrency) {
    CurrencyEditorOptions options;
    options.languages = CurrencyLanguages11();
    options.compared = 10;  // all but Traditional Chinese
    options.defaultBoxName = QStringLiteral("cbDefault1");
    options.bigWidths = {65, 170, 155, 155, 90};
    options.smallWidths = {55, 140, 135, 135, 122};
    currency = std::make_unique<CurrencyEditor>(pageCurrency, options);
}

void TfrmLanguage::buildVersionPage(QWidget* pageVersion) {
    imgVersion = new ui::TImage(pageVersion, QStringLiteral("imgVersion"));
    imgVersion->setStretch(true);
    imgVersion->setBounds(0, 0, 603, 318);
    // The cover is drawn at the image's own size, so stretching it changes nothing.
    imgVersion->setPicture(CoverPicture(QSize(603, 318)));
    labVersion = new ui::TLabel(pageVersion, QStringLiteral("labVersion"));
    labVersion->setTransparent(true);
    labVersion->setFontColor(ui::clWhite);
    labVersion->setFontStyle(true, false, false);
    labVersion->setFontSize(11);
    labVersion->setBounds(20, 280, 300, 20);
}

void TfrmLanguage::wireEvents() {
    BitBtnLanguage->OnClick = [this](ui::Component*) { BitBtnLanguageClick(); };
    BitBtnCurrency->OnClick = [this](ui::Component*) { BitBtnCurrencyClick(); };
    BitBtnVision->OnClick = [this](ui::Component*) { BitBtnVisionClick(); };
    lvLanguage->OnChange = [this](ui::Component*) { lvLanguageChange(); };
    lvLanguage->OnSelectItem = [this](ui::Component*, int item, bool selected) { lvLanguageSelectItem(item, selected); };
    lvLanguage->OnCustomDrawSubItem = [this](ui::Component*, int item, int column, ui::TColor& colour) {
        // Only the name column of a row whose language is not offered is greyed.
        if (column == 1 && !languageEnabled(item))
            colour = kDisabledColour;
    };
    // A click is recorded even when a second click puts the box back as it was.
    cbBIgFont->OnClick = [this](ui::Component*) { bigFontClicked_ = true; };
    btnOk->OnClick = [this](ui::Component*) { btnOkClick(); };
    btnCancel->OnClick = [this](ui::Component*) { btnCancelClick(); };
    OnShow = [this](ui::Component*) { FormShow(); };
    OnActivate = [this](ui::Component*) { FormActivate(); };
}

TfrmLanguage::~TfrmLanguage() = default;

bool TfrmLanguage::languageEnabled(int row) const {
    // Before the first prepareLanguagePage, enabled_ is empty, so every row counts as not offered.
    return row >= 0 && row < static_cast<int>(enabled_.size()) && enabled_[row];
}

void TfrmLanguage::FormShow() {
    // Localizing comes first, because prepareLanguagePage reads the localized captions of the
    // hidden labels.
    LocalizeDialog(*this);
    currency->prepare();
    // Marking the page pending makes the Language button click below fill the page for this
    // showing.
    languagePagePending_ = true;
    BitBtnLanguage->setDown(true);
    BitBtnLanguageClick();
    ApplyDialogLayout(*this);
    // The currency columns are sized after the dialog layout is applied.
    currency->setColumnWidths();
    currency->setHeaders();
    // If the file has no [Version] Version key, the page shows "1.0.00".
    const QString version = os::IniFile(frame::SystemIniPath())
                                .readString(QStringLiteral("Version"), QStringLiteral("Version"), QStringLiteral("1.0.00"));
    labVersion->setCaption(QStringLiteral("Version: ") + version);
    centerOnScreen();
}

// Repainting on activation redraws the greyed rows.
void TfrmLanguage::FormActivate() { lvLanguage->invalidate(); }

void TfrmLanguage::showPage(int page, ui::TSpeedButton* button) {
    nbMain->setActivePageIndex(page);
    // Before localization, for example, the Currency button gives "AllSetting-Currency".
    labSubTitle->setCaption(labTitle->caption() + QStringLiteral("-") + button->caption());
}

void TfrmLanguage::BitBtnLanguageClick() {
    showPage(0, BitBtnLanguage);
    // Only the first Language click after a showing refills the page, so later clicks keep what
    // the user chose.
    if (languagePagePending_)
        prepareLanguagePage();
}

void TfrmLanguage::BitBtnCurrencyClick() {
    showPage(1, BitBtnCurrency);
    currency->sgCurrencyClick();
}

void TfrmLanguage::BitBtnVisionClick() { showPage(2, BitBtnVision); }

void TfrmLanguage::prepareLanguagePage() {
    lvLanguage->setColumnCaption(0, Label1->caption());
    lvLanguage->setColumnCaption(1, Label2->caption());
    const os::IniFile ini(frame::SystemIniPath());
    // enabled_ is rebuilt from the settings file at each showing, in row order.
    enabled_.clear();
    for (size_t i = 0; i < LanguageRows().size(); ++i) {
        lvLanguage->setSubItem(static_cast<int>(i), 0, languageLabels[i]->caption());
        enabled_.push_back(LanguageOffered(ini, QString::fromLatin1(LanguageRows()[i].language)));
    }
    // state_ starts each showing from the two languages the main window set, with no change on
    // record.
    state_.languageChanged = false;
    state_.current = currentLanguage;
    state_.byDefault = defaultLanguage;
    // The selection is cleared first, so a current language missing from the list leaves no row
    // selected.
    lvLanguage->setItemIndex(-1);
    // Selecting the current language applies the rules of a selection.
    if (const int current = LanguageRowOf(currentLanguage); current >= 0) {
        lvLanguage->setItemIndex(current);
        // If the current language is not offered, this call clears the selection again and
        // disables the default box and the area list.
        lvLanguageSelectItem(current, true);
    }
    // If the default language is not in the list, defaultIndex_ keeps its value from an earlier
    // showing.
    if (const int d = LanguageRowOf(defaultLanguage); d >= 0)
        defaultIndex_ = d;
    lvLanguage->setFocus();
    // lvLanguageChange ticks the default box when the selected row is the default's row.
    lvLanguageChange();

    QStringList areas;
    for (ui::TLabel* l : areaLabels)
        areas << l->caption();
    cbArea->setItems(areas);
    state_.areaAtShow = AreaAtShow();
    // The stored area is counted from 1, so area 3 selects item 2. Anything outside 1 to 5 selects
    // no item.
    cbArea->setItemIndex(state_.areaAtShow >= 1 && state_.areaAtShow <= 5 ? state_.areaAtShow - 1 : -1);

    // The box shows the stored setting at every showing.
    bigFontClicked_ = false;
    // The box is ticked only when the stored big-font value is exactly 1.
    cbBIgFont->setChecked(frame::ReadBigFont() == 1);
    // Clearing the flag keeps later Language clicks from undoing the user's edits.
    languagePagePending_ = false;
}

void TfrmLanguage::lvLanguageChange() {
    // A selection of -1 never ticks the box, even while defaultIndex_ is also -1.
    cbDefault->setChecked(lvLanguage->itemIndex() >= 0 && lvLanguage->itemIndex() == defaultIndex_);
}

void TfrmLanguage::lvLanguageSelectItem(int item, bool selected) {
    // Only selection events for a real row are handled; deselections are ignored.
    if (!selected || item < 0)
        return;
    if (!languageEnabled(item)) {
        // A language that is not offered cannot stay selected.
        lvLanguage->setItemIndex(-1);
        cbDefault->setEnabled(false);
        cbArea->setEnabled(false);
        return;
    }
    cbArea->setEnabled(true);
    // The row's language code is compared with the default in state_, not with defaultIndex_.
    const bool isDefault = QLatin1String(LanguageRows()[item].language) == state_.byDefault;
    cbDefault->setChecked(isDefault);
    // The default cannot be switched off by unticking it.
    cbDefault->setEnabled(!isDefault);
}

void TfrmLanguage::btnOkClick() {
    // This makes sure state_ and the controls have been filled before they are read.
    if (languagePagePending_)
        prepareLanguagePage();
    LanguageChoice choice;
    choice.row = lvLanguage->itemIndex();
    choice.defaultTicked = cbDefault->checked();
    // The area position is the 0-based item index, or -1 when no area is selected.
    choice.areaPosition = cbArea->itemIndex();
    choice.bigFontClicked = bigFontClicked_;
    choice.bigFontTicked = cbBIgFont->checked();
    ApplyLanguageChoice(choice, state_);
    // The updated languages are copied back, so the next showing starts from them.
    currentLanguage = state_.current;
    defaultLanguage = state_.byDefault;
    // The currency choices are written on every OK, whichever page is showing.
    currency->writeChoice();
    setModalResult(ui::mrOk);
}

// Cancel writes nothing, and only OK passes state_ to ApplyLanguageChoice.
void TfrmLanguage::btnCancelClick() { setModalResult(ui::mrCancel); }

SettingsDialogResult ShowSettingsDialog(QWidget* owner, const QString& currentLanguage,
                                        const QString& defaultLanguage) {
    // The same dialog object is kept and reused, so its fields persist between showings.
    TfrmLanguage& dialog = KeptDialog<TfrmLanguage>(owner);
    // An empty language keeps the value the dialog already holds.
    if (!currentLanguage.isEmpty())
        dialog.currentLanguage = currentLanguage;
    if (!defaultLanguage.isEmpty())
        dialog.defaultLanguage = defaultLanguage;
    dialog.showModal();
    return {dialog.languageChanged(), dialog.bigFontClicked()};
}

}  // namespace vrx::mainprog

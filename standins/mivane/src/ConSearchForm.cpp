/*
 * Builds the conductance-search window: a kind list and a model filter above a parts grid, with
 * Select and Cancel when picking a part for a caller, or a Main Menu button otherwise. On show it
 * localizes the form and reads the translated column headers back from hidden captions. It then
 * loads the catalogue in the current language and fills the grid. Each change of kind or filter
 * text refills the grid from the loaded catalogue. Select copies the chosen row's part into
 * picked_ and closes the window; closing any other way leaves picked_ untouched.
 */
#include "ConSearchForm.h"

#include "calc/CalcEntry.h"
#include "locale/DisplayFnc.h"
#include "layout/DrawFunc.h"
#include "locale/FontSet.h"
#include "layout/Layout.h"
#include "locale/MainDB.h"
#include "locale/SystemSettings.h"
#include "units/NumberRules.h"
#include "os/NumberText.h"

namespace vrx::mivane {

namespace {

using namespace frame::layout;

// Literal captions hold characters outside ASCII, so they are read as UTF-8.
QString Q(const char* s) { return QString::fromUtf8(s); }

// Text keys of the kinds in the kind list (All kinds first) and of the
// column headers, read through hidden captions.
constexpr qint64 kFirstKind = 801080011, kLastKind = 801080014;
const char* const kHeaderNames[] = {"LblColSeries", "LblColModel", "LblColC", "LblColB",
                                    "LblColS",      "LblColAv",    "LblColLength"};
// Design captions, matched index for index with kHeaderNames; they are used until localization
// replaces them.
const char* const kHeaderCaptions[] = {"Series", "Model", "C [dm³/(s·bar)]", "b", "S [mm²]", "Av [×10⁻⁶ m²]",
                                       "Length [m]"};

// Zero or negative values show as blank cells, since 0 means none in the catalogue.
QString Number(double v) { return v > 0 ? frame::PlainNumberText(v) : QString(); }

}  // namespace

TConSearchForm::TConSearchForm(bool picking, bool avSearch) : picking_(picking), avSearch_(avSearch) {
    setObjectName(QStringLiteral("frmConSearch"));
    lblSubTitle->setTag(800010008);
    lblSubTitle->setCaption(Q("Conductance Search"));
    QWidget* work = pnlShellMain->qwidget();
    ui::TPanel* panel = Panel(work, "PnlSearch", {10, 8, 992, 628}, colour::WorkArea);
    QWidget* p = panel->qwidget();

    LblKind = Label(p, "LblKind", 801080002, Q("Kind"), 16, 17);
    CmbKind = List(p, "CmbKind", 150, 14, 220);
    LblFind = Label(p, "LblFind", 801080003, Q("Model contains"), 400, 17);
    EdtFind = new ui::TEdit(p, QStringLiteral("EdtFind"));
    EdtFind->setBounds(560, 14, 200, kFieldHeight);
    EdtFind->setMaxLength(40);
    EdtFind->setColor(ui::clWhite);
    // The header texts live in hidden captions keyed 801080021 to 801080027, so localizing the
    // form translates them; FormShow reads them back.
    for (int i = 0; i < 7; ++i)
        HiddenCaption(p, kHeaderNames[i], 801080021 + i, Q(kHeaderCaptions[i]));

    SgParts = Grid(p, "SgParts", {16, 48, 960, 480}, 7, 2, 1, {290, 150, 120, 70, 100, 120, 86});
    SgParts->setSelectionBehavior(QAbstractItemView::SelectRows);
    SgParts->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SgParts->OnDrawCell = [this](ui::Component*, int col, int row, const QRect& rect, QPainter& canvas,
                                 ui::TStringGrid::DrawState s) {
        // Row 0 holds the headers, centred; data rows align series and model to the left and the
        // numbers to the right.
        if (row == 0)
            frame::DrawGridTitleCell(*SgParts, col, row, rect, canvas, s, Qt::AlignHCenter);
        else
            frame::DrawGridCell(*SgParts, col, row, rect, canvas, s, col <= 1 ? Qt::AlignLeft : Qt::AlignRight);
    };
    SgParts->OnDblClick = [this](ui::Component*) {
        // A double-click picks only in picking mode; in the browsing window it does nothing.
        if (picking_)
            BtnSelectClick();
    };

    LblHint = Label(p, "LblHint", 801080004, Q("Choose a part and press Select, or double-click it."), 16, 540);
    LblHint->setVisible(picking_);
    BtnSelect = SkinButton(p, "BtnSelect", 801080031, Q("Select"), 676, 574, 140);
    BtnCancel = SkinButton(p, "BtnCancel", 801080032, Q("Cancel"), 836, 574, 140);
    // Main Menu sits where Cancel does, and the mode decides which of the two is visible.
    skbtnMain = SkinButton(p, "skbtnMain", 820010008, Q("Main Menu"), 836, 574, 140);
    BtnSelect->setVisible(picking_);
    BtnCancel->setVisible(picking_);
    skbtnMain->setVisible(!picking_);
    BtnSelect->OnClick = [this](ui::Component*) { BtnSelectClick(); };
    // Cancel and Main Menu close the window without setting picked_.
    BtnCancel->OnClick = [this](ui::Component*) { close(); };
    skbtnMain->OnClick = [this](ui::Component*) { close(); };
    CmbKind->OnChange = [this](ui::Component*) { FilterChange(); };
    EdtFind->OnChange = [this](ui::Component*) { FilterChange(); };
    doCreate();
}

void TConSearchForm::FormCreate() {
    frame::TfrmVrxCalcformFrame::FormCreate();
    frame::ReadLanguageSetting(false);
    frame::CreateDataModuleIfNone();
}

void TConSearchForm::FormShow() {
    frame::TfrmVrxCalcformFrame::FormShow();
    frame::TVrxDataModule& dm = frame::CreateDataModuleIfNone();
    const QString language = frame::Settings().languageName;
    frame::LocalizeForm(*this, 108, dm.QryTemp, language, hintLineHandler());
    setCaption(lblSubTitle->caption());
    // When the database gives no kinds, English names are used instead. The list's order must
    // match PartKind, because its index is cast straight to a kind: 0 is all kinds, 3 is tubes.
    if (!frame::FillComboFromItems(*CmbKind, 108, kFirstKind, kLastKind, dm.QryTemp) || CmbKind->itemCount() == 0)
        CmbKind->setItems({Q("All kinds"), Q("Valves"), Q("Fittings"), Q("Tubes")});
    CmbKind->setItemIndex(0);
    try {
        frame::ApplyFontSet(*this);
    } catch (const os::ConvertError&) {
        // A damaged layout file leaves the design layout.
    }
    // Headers are read after localization so they carry the translated text; a name that is not
    // found is skipped.
    headers_.clear();
    for (const char* name : kHeaderNames)
        if (ui::Component* c = findComponent(QString::fromLatin1(name)))
            headers_ << c->caption();
    // The catalogue is loaded in the form's language and kept; filtering then works on this copy
    // without further queries.
    catalogue_ = LoadCatalogue(dm.QryTemp, language);
    showParts();
}

void TConSearchForm::FormActivate() {
    frame::TfrmVrxCalcformFrame::FormActivate();
    frame::HideHostWindow();
}

void TConSearchForm::FormClose(ui::TCloseAction& action) {
    frame::TfrmVrxCalcformFrame::FormClose(action);
    frame::FreeDataModule();
}

void TConSearchForm::FilterChange() { showParts(); }

void TConSearchForm::showParts() {
    // With nothing chosen the index is -1, which is clamped to 0, Any.
    shown_ = Choose(catalogue_, static_cast<PartKind>(std::max(0, CmbKind->itemIndex())), EdtFind->getText(),
                    avSearch_);
    // One header row plus at least one data row: no matches give 2 rows, and three matches give 4.
    SgParts->setRowCount(1 + std::max<int>(1, static_cast<int>(shown_.size())));
    for (int c = 0; c < headers_.size(); ++c)
        SgParts->setCells(c, 0, headers_[c]);
    // Row 1 is blanked so that an empty result shows an empty row instead of a part left from a
    // previous filter; when there are matches it is written over below.
    for (int c = 0; c < SgParts->colCount(); ++c)
        SgParts->setCells(c, 1, QString());
    int row = 1;
    for (const Part& p : shown_) {
        const QString cells[] = {p.series, p.model,     Number(p.C),     Number(p.b),
                                 Number(p.S), Number(p.Av), Number(p.length)};
        for (int c = 0; c < 7; ++c)
            SgParts->setCells(c, row, cells[c]);
        ++row;
    }
    if (!shown_.empty())
        SgParts->setCurrentCell(1, 1);
    // With no parts there is nothing to select.
    BtnSelect->setEnabled(!shown_.empty());
}

void TConSearchForm::BtnSelectClick() {
    const int row = SgParts->row();
    // Row 0 is the header, and a row past the shown parts is the blank filler row, so neither one
    // picks anything.
    if (row < 1 || row > static_cast<int>(shown_.size()))
        return;
    // Grid row r shows shown_[r - 1].
    picked_ = shown_[static_cast<size_t>(row - 1)];
    close();
}

}  // namespace vrx::mivane

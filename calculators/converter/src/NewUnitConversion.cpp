// The unit converter window: its layout, its steps at creation and showing,
// the quantity buttons, Convert and Clear with their keys, and the
// painting of the result grid.
#include "NewUnitConversion.h"

#include "layout/Buttons.h"
#include "locale/DisplayFnc.h"
#include "locale/FontSet.h"
#include "layout/Layout.h"
#include "layout/DrawFunc.h"
#include "locale/LocalizedMessageDlg.h"
#include "locale/TextHelpers.h"
#include "locale/SystemSettings.h"
#include "os/NumberText.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace vrx::converter {

namespace {

using namespace frame::layout;

// The design captions of the quantity buttons; the window shows the
// localised captions of Label3 .. Label20 instead.
const char* const kDesignCaptions[kCategoryCount] = {
    "Pressure", "Flow rate", "Temperature", "Length", "Mass", "Force", "Density", "Area", "Power",
    "Energy", "Volume", "Veloicty", "Angular veloicty", "Angle", "Acceleration", "Torque",
    "Kinematic viscosity", "Viscosity"};

// With kGridRows this sizes both the grid and the picture beside it: 17 × 22 + 2 = 376 pixels. The
// scroll bars are switched off, so only kGridRows rows can be seen.
constexpr int kGridRowHeight = 22;
constexpr int kGridRows = 17;  // the heading and the sixteen pressure units, the longest list

// The glyph of Convert, an arrow into a result (Clear shows the frame's
// cross).
QPixmap ConvertGlyph() {
    // A 20 × 20 transparent pixmap, so only the green stroke shows on the button face: a shaft
    // from x = 3 to x = 15 at mid-height, and a chevron whose tip at x = 16 meets it.
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 110, 40), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(3, 10), QPointF(15, 10));
    p.drawPolyline(QPolygonF({QPointF(10, 5), QPointF(16, 10), QPointF(10, 15)}));
    return pm;
}

// Passes the keys that act on the whole window (Enter, Esc, Page Up, Page
// Down) to the window before the input sees them.
class KeyDownFilter : public QObject {
public:
    KeyDownFilter(QObject* parent, std::function<bool(int)> handler) : QObject(parent), handler_(std::move(handler)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        // taken starts false, so unless the handler runs and returns true, the key goes on to the
        // input as usual.
        bool taken = false;
        ui::Guarded([&] { taken = handler_(key); });
        return taken;
    }

private:
    std::function<bool(int)> handler_;
};

}  // namespace

TfrmNewUnitConversion::TfrmNewUnitConversion(QWidget* parent) : TfrmVrxCalcformFrame(parent) {
    setObjectName(QStringLiteral("frmNewUnitConversion"));
    lblSubTitle->setTag(800000001);
    lblSubTitle->setCaption(Q("Unit Conversion"));
    QWidget* main = pnlShellMain->qwidget();

    // The quantity buttons, one column.
    pnlUnitBtn = Panel(main, "pnlUnitBtn", {10, 10, 214, 624});
    // Button i gets tag kFirstCategory + i, which skBtnUnitClick and RegisterCategoryButtons read
    // back. Buttons sit 34 px apart with height 31, so the last (i = 17) spans y = 586 to 617,
    // inside the 624-high panel.
    for (int i = 0; i < kCategoryCount; ++i) {
        const QByteArray name = "skBtnUnit" + QByteArray::number(i + 1);
        frame::TSkinButton* b = SkinButton(pnlUnitBtn->qwidget(), name.constData(), kFirstCategory + i,
                                           Q(kDesignCaptions[i]), 8, 8 + i * 34, 196);
        b->setHeight(31);
        // One handler serves every button; the sender's tag says which quantity was chosen.
        b->OnClick = [this](ui::Component* s) { skBtnUnitClick(s); };
        skBtnUnit[static_cast<size_t>(i)] = b;
    }

    // The value, its unit, Convert and Clear.
    lblInputValue = Label(main, "lblInputValue", 800090005, Q("Input value = "), 240, 17);
    edtInputValue = NumberField(main, "edtInputValue", 0, 340, 14, 170);
    edtInputValue->setHeight(21);
    edtInputValue->OnKeyPress = [this](ui::Component*, QChar& key) { edtInputValueKeyPress(key); };
    // The filter is parented to the input, so it is deleted with it. A key it takes (true) never
    // reaches the input, which lets Enter, Esc, Page Up and Page Down act on the window.
    edtInputValue->installEventFilter(new KeyDownFilter(edtInputValue, [this](int key) {
        return edtInputValueKeyDown(key);
    }));
    cbUnitName = List(main, "cbUnitName", 518, 13, 200);
    sbtnOk = new ui::TSpeedButton(main, QStringLiteral("sbtnOk"));
    sbtnOk->setGlyph(ConvertGlyph());
    sbtnOk->setBounds(726, 11, 28, 26);
    sbtnOk->OnClick = [this](ui::Component*) { sbtnOkClick(); };
    sbtnCancel = new ui::TSpeedButton(main, QStringLiteral("sbtnCancel"));
    sbtnCancel->setGlyph(ClearGlyph(20));
    sbtnCancel->setBounds(758, 11, 28, 26);
    sbtnCancel->OnClick = [this](ui::Component*) { sbtnCancelClick(); };

    // Every unit of the quantity: the value in column 1, the name in column 2.
    strgUnitList = Grid(main, "strgUnitList", {240, 50, 532, kGridRows * kGridRowHeight + 2}, 3, 2, 1, {20, 245, 263});
    strgUnitList->setFixedCols(1);
    strgUnitList->setDefaultRowHeight(kGridRowHeight);
    strgUnitList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strgUnitList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without focus the grid cannot draw the keys away from the input, so Enter and the page keys
    // keep working after a click on it.
    strgUnitList->setFocusPolicy(Qt::NoFocus);
    strgUnitList->OnDrawCell = [this](ui::Component*, int col, int row, const QRect& rect, QPainter& canvas,
                                      ui::TStringGrid::DrawState state) {
        drawUnitCell(col, row, rect, canvas, state);
    };
    // These captions are never shown. Once localised, FormShow copies them into the grid heading
    // and, for Label3 .. Label20 in skBtnUnit order, into the quantity buttons.
    Label1 = HiddenCaption(main, "Label1", 800090002, Q("Value"));
    Label2 = HiddenCaption(main, "Label2", 800090003, Q("Unit"));
    for (int i = 0; i < kCategoryCount; ++i) {
        const QByteArray name = "Label" + QByteArray::number(i + 3);
        CategoryLabels[static_cast<size_t>(i)] =
            HiddenCaption(main, name.constData(), 800090006 + i, Q(kDesignCaptions[i]));
    }

    img1 = new ui::TImage(main, QStringLiteral("img1"));
    img1->setBounds(784, 50, 218, kGridRows * kGridRowHeight + 2);
    img1->setCenter(true);
    DBImg1 = new ui::TImage(main, QStringLiteral("DBImg1"));
    DBImg1->setVisible(false);

    sbtnBack = new ui::TSpeedButton(main, QStringLiteral("sbtnBack"));
    sbtnBack->setTag(820010008);
    sbtnBack->setCaption(Q(" Main Menu"));
    sbtnBack->setBounds(842, 596, 160, 34);
    sbtnBack->OnClick = [this](ui::Component*) { close(); };
    doCreate();
}

TfrmNewUnitConversion::~TfrmNewUnitConversion() = default;

void TfrmNewUnitConversion::FormCreate() {
    // FormShow reads dm_->ADOQTemp, so this must run before the first show.
    TfrmVrxCalcformFrame::FormCreate();
    // Vrx.mdb, or the English-only database without System.ini; a failure
    // is reported and the window goes on without texts and units.
    dm_ = std::make_unique<support::TDM>();
}

void TfrmNewUnitConversion::FormShow() {
    TfrmVrxCalcformFrame::FormShow();
    // Read on every show; showError passes these captions to its message box.
    buttonCaptions_ = support::LookupMessageText(QStringLiteral("R_MSG0021"), dm_->ADOQTemp);
    frame::LocalizeForm(*this, kFormNumber, dm_->ADOQTemp, frame::Settings().languageName, hintLineHandler());
    edtInputValue->setHeight(21);
    try {
        frame::ApplyFontSet(*this);
    } catch (const os::ConvertError&) {
        // A damaged layout file leaves the design layout.
    }
    // Placed only after localisation and the font set, because the caption's width depends on
    // both.
    placeInputRow();
    for (int i = 0; i < kCategoryCount; ++i)
        skBtnUnit[static_cast<size_t>(i)]->setCaption(CategoryLabels[static_cast<size_t>(i)]->caption());
    support::LoadLibraryPicture(QStringLiteral("090001"), *DBImg1, true);
    img1->setPicture(DBImg1->picture());

    // The button table must be filled before SelectCategory, which presses and releases buttons
    // through it.
    RegisterCategoryButtons(*pnlUnitBtn);
    // 0 is no category tag, so SelectCategory skips releasing a previous button; the loop below
    // releases all of them anyway.
    selected_ = 0;
    strgUnitList->setCells(1, 0, frame::CenterString(Label1->caption(), 30, u' '));
    strgUnitList->setCells(2, 0, frame::CenterString(Label2->caption(), 30, u' '));
    for (frame::TSkinButton* b : skBtnUnit)
        b->setDownIn(false);
    SelectCategory(kFirstCategory);

    edtInputValue->setFocus();
    // The window opens with 1 in the first unit already converted into every unit of the quantity.
    edtInputValue->setText(QStringLiteral("1"));
    sbtnOkClick();
}

void TfrmNewUnitConversion::placeInputRow() {
    // The input follows its caption, whose length depends on the language.
    const int edit = std::max(340, lblInputValue->left() + lblInputValue->width() + 8);
    edtInputValue->setLeft(edit);
    cbUnitName->setLeft(edit + edtInputValue->width() + 8);
    sbtnOk->setLeft(cbUnitName->left() + cbUnitName->width() + 8);
    sbtnCancel->setLeft(sbtnOk->left() + sbtnOk->width() + 4);
}

// ------------------------------------------------------------- quantities

void TfrmNewUnitConversion::RegisterCategoryButtons(ui::TPanel& panel) {
    // Reset first, so a tag with no button leaves a null entry, which SelectCategory checks before
    // using it.
    buttonTable_.fill(nullptr);
    // Buttons are found by tag among the panel's children, not by name; the tag minus
    // kFirstCategory is the index, e.g. tag 1004 → entry 4.
    for (QObject* child : panel.qwidget()->children())
        if (ui::InheritsFrom(child, "TSkinButton") && IsCategoryTag(ui::TagOf(child)))
            buttonTable_[static_cast<size_t>(ui::TagOf(child) - kFirstCategory)] =
                static_cast<frame::TSkinButton*>(child);
}

void TfrmNewUnitConversion::SelectCategory(int tag) {
    // A tag that is no quantity changes nothing: the old selection, its pressed button and the
    // unit list all stay.
    if (!IsCategoryTag(tag))
        return;
    if (IsCategoryTag(selected_))
        if (frame::TSkinButton* b = buttonTable_[static_cast<size_t>(selected_ - kFirstCategory)])
            b->setDownIn(false);
    selected_ = tag;
    if (frame::TSkinButton* b = buttonTable_[static_cast<size_t>(tag - kFirstCategory)])
        b->setDownIn(true);
    // The unit list is reloaded on every call, also when the same quantity is chosen again, which
    // resets the combo to unit 0.
    FillUnitList(dm_->ADOQTemp, *cbUnitName, tag, *strgUnitList);
}

void TfrmNewUnitConversion::FillUnitList(db::Query& query, ui::TComboBox& combo, int tag, ui::TStringGrid& grid) {
    const QStringList names = UnitNamesOfCategory(query, tag);
    combo.clear();
    // One empty row below the heading, then one row per unit.
    grid.setRowCount(1);
    grid.setRowCount(2);
    grid.setFixedRows(1);
    // Each name fills the last row and then adds one. For three units the grid grows from 2 to 5
    // rows, and the trim below leaves 4: the heading and three units.
    for (const QString& name : names) {
        combo.addItem(name);
        const int last = grid.rowCount() - 1;
        grid.setCells(1, last, QString());
        grid.setCells(2, last, u' ' + name);
        grid.setRowCount(last + 2);
    }
    // With no units the spare row is kept, so the grid shows the heading and one empty row.
    // Convert, given a count of 0, then reports NoConversion.
    if (combo.itemCount() > 0) {
        combo.setItemIndex(0);
        grid.setRowCount(grid.rowCount() - 1);
    }
}

// A quantity click always starts over from the value 1 in the quantity's first unit.
void TfrmNewUnitConversion::skBtnUnitClick(ui::Component* sender) {
    SelectCategory(sender->tag());
    edtInputValue->setText(QStringLiteral("1"));
    edtInputValue->setFocus();
    sbtnOkClick();
}

// ------------------------------------------------------- convert and clear

void TfrmNewUnitConversion::clearValues() {
    for (int r = 1; r < strgUnitList->rowCount(); ++r)
        strgUnitList->setCells(1, r, QString());
}

void TfrmNewUnitConversion::showError(const QString& messageId) {
    frame::ShowLocalizedMessageDlg(support::LookupMessageText(messageId, dm_->ADOQTemp),
                                   support::LookupMessageText(QStringLiteral("R_ERR00_1"), dm_->ADOQTemp),
                                   ui::TMsgDlgType::mtError, ui::mbOK, buttonCaptions_);
}

void TfrmNewUnitConversion::sbtnOkClick() {
    // Cleared first, so any outcome other than Converted leaves the value column empty.
    clearValues();
    const Conversion c = Convert(selected_, edtInputValue->text(), cbUnitName->itemIndex(), cbUnitName->itemCount());
    switch (c.outcome) {
    case Conversion::Outcome::NotANumber:
        return;
    case Conversion::Outcome::ForeignSeparator:
        // The text stays as typed, to be put right.
        showError(QStringLiteral("R_ERR00_4"));
        edtInputValue->setFocus();
        return;
    case Conversion::Outcome::NoConversion:
        // Without a database the failure to open it has been reported.
        if (dm_->ADOC.connected())
            showError(QStringLiteral("R_ERR00_3"));
        return;
    case Conversion::Outcome::OutOfRange:
        showError(QStringLiteral("R_ERR00_2"));
        // An out-of-range value is removed, unlike a foreign separator, so the next try starts
        // from an empty input.
        edtInputValue->setText(QString());
        edtInputValue->setFocus();
        return;
    case Conversion::Outcome::Converted:
        // values has one entry per combo item. Entry n goes to row n + 1 below the heading, and
        // entries the engine left empty keep their blank cell.
        for (size_t n = 0; n < c.values.size(); ++n)
            if (c.values[n])
                strgUnitList->setCells(1, static_cast<int>(n) + 1, ConvertedText(*c.values[n]));
        return;
    }
}

void TfrmNewUnitConversion::sbtnCancelClick() {
    edtInputValue->setText(QString());
    clearValues();
}

// A character that InputKeyAllowed refuses is replaced by a null QChar, which keeps it out of the
// input.
void TfrmNewUnitConversion::edtInputValueKeyPress(QChar& key) {
    // Tab is the window's (focus to the next control), not a character.
    if (key != u'\t' && !InputKeyAllowed(key))
        key = QChar();
}

bool TfrmNewUnitConversion::edtInputValueKeyDown(int key) {
    // Read once: Page Up and Page Down step from it by one and stop at the first and last unit.
    // All four keys return true even when nothing moves, so the input never gets them.
    const int unit = cbUnitName->itemIndex();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        sbtnOkClick();
        return true;
    case Qt::Key_Escape:
        sbtnCancelClick();
        return true;
    case Qt::Key_PageUp:
        // Changing the unit does not convert; the values stay until Enter or Convert.
        if (unit > 0)
            cbUnitName->setItemIndex(unit - 1);
        return true;
    case Qt::Key_PageDown:
        // With an empty list, itemCount() - 1 is -1, so the index is never raised.
        if (unit < cbUnitName->itemCount() - 1)
            cbUnitName->setItemIndex(unit + 1);
        return true;
    default:
        return false;
    }
}

// ----------------------------------------------------------------- painting

void TfrmNewUnitConversion::drawUnitCell(int col, int row, const QRect& rect, QPainter& canvas,
                                         const ui::TStringGrid::DrawState& state) {
    // Row 0 goes to the frame's heading painter, centred, and column 0 is plain button face. Other
    // cells alternate by row: row 1 cream, row 2 grey.
    if (row == 0) {
        frame::DrawGridTitleCell(*strgUnitList, col, row, rect, canvas, state, Qt::AlignHCenter);
        return;
    }
    if (col == 0) {
        canvas.fillRect(rect, ui::ToQColor(ui::clBtnFace));
        return;
    }
    // Light grey and cream rows.
    canvas.fillRect(rect, row % 2 == 0 ? QColor(0xDC, 0xDC, 0xDC) : QColor(0xFF, 0xFB, 0xF0));
    canvas.setFont(strgUnitList->font());
    canvas.setPen(Qt::black);
    const QString text = strgUnitList->cells(col, row);
    const QRect box = rect.adjusted(1, 3, -4, 0);
    // The values are padded to one width for a font of even glyph widths:
    // drawn right-aligned, they line up in any font.
    if (col == 1)
        canvas.drawText(box, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, text.trimmed());
    else
        canvas.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

}  // namespace vrx::converter

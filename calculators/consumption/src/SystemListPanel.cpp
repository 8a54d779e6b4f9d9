/*
 * Builds the system list on the result page and keeps it in step with ConsumptionState. The
 * constructor creates the grid, the name editor, the buttons and the totals panel. show() then
 * fills one grid row per system, where grid row n is system number n and row 0 holds the headers.
 * Marks and the selection live in the state, so drawCell reads them anew on every repaint. The air
 * and cost columns and the totals come from figures_ (ListFigures), recomputed from the values the
 * systems keep whenever the list or the air unit changes.
 */
#include "SystemListPanel.h"

#include "layout/DrawFunc.h"
#include "layout/Layout.h"
#include "locale/MainDB.h"
#include "locale/TextHelpers.h"
#include "units/UnitControl.h"
#include "os/NumberText.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <array>

namespace vrx::consumption {

namespace {

using namespace frame::layout;

// The grid column that holds the system's name, which showRow fills from fld::SystemName.
constexpr int kNameColumn = 3;
constexpr int kListColumns = 6;
// The list's columns as designed: mark, number, kind, name, air, cost.
constexpr std::array<int, kListColumns> kListWidths{33, 36, 132, 136, 128, 120};

// The check-box glyphs of the list, drawn by the platform's style.
QPixmap CheckGlyph(bool checked) {
    // A fixed 13x13 pixmap on white; drawCell centres it in the mark column.
    QPixmap pm(13, 13);
    pm.fill(Qt::white);
    QPainter p(&pm);
    QStyleOptionButton o;
    o.rect = QRect(0, 0, 13, 13);
    o.state = QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
    QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &o, &p);
    return pm;
}

}  // namespace

// Both glyphs are rendered once here, so drawCell only copies a pixmap for each mark cell.
SystemListPanel::SystemListPanel(QWidget* page, frame::CalculatorCore& core, ConsumptionState& state,
                                 ui::TPopupMenu* menu)
    : core_(core), state_(state), menu_(menu), checkedGlyph_(CheckGlyph(true)), uncheckedGlyph_(CheckGlyph(false)) {
    buildList(page);
    buildTotals(page);
}

void SystemListPanel::buildList(QWidget* page) {
    StringGridList = Grid(page, "StringGridList", {396, 10, 604, 300}, kListColumns, 2, 1, {});
    for (int c = 0; c < kListColumns; ++c)
        StringGridList->setColWidths(c, kListWidths[static_cast<size_t>(c)]);
    // Whole-row selection lets drawCell paint the selected system as one band across columns 1 to
    // 5.
    StringGridList->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGridList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StringGridList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGridList->OnDrawCell = [this](ui::Component*, int col, int row, const QRect& rect, QPainter& p,
                                        ui::TStringGrid::DrawState s) { drawCell(col, row, rect, p, s.selected); };
    // Only left clicks reach pressed, which acts only inside the mark column.
    StringGridList->OnMouseDown = [this](ui::Component*, Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
        if (b == Qt::LeftButton)
            pressed(x, y);
    };

    Label(page, "LbLSysName", 800160041, Q("System name"), 398, 323);
    EdtSysName = new ui::TEdit(page, QStringLiteral("EdtSysName"));
    // Twenty characters is also the name width that showTotals fits the columns to.
    EdtSysName->setMaxLength(20);
    EdtSysName->setBounds(540, 320, 220, kFieldHeight);
    // Any key press arms OK and Cancel; updateButtons disarms them again.
    EdtSysName->OnKeyPress = [this](ui::Component*, QChar&) {
        BtnOk->setEnabled(true);
        BtnCancle->setEnabled(true);
    };
    BtnOk = Button(page, "BtnOk", 830020004, Q("OK"), 770, 318, 100);
    BtnCancle = Button(page, "BtnCancle", 830020005, Q("Cancel"), 878, 318, 100);
    // Cancel throws away the typed text by showing the selected system's stored name again.
    BtnCancle->OnClick = [this](ui::Component*) {
        showSelectedName();
        BtnOk->setEnabled(false);
        BtnCancle->setEnabled(false);
    };

    cbAll = new ui::TCheckBox(page, QStringLiteral("cbAll"));
    cbAll->setTag(800160056);
    cbAll->setCaption(Q("Select All"));
    cbAll->setBounds(398, 356, 200, kFieldHeight);
    // Marks are not grid cells, so the grid is repainted to show what markAll changed.
    cbAll->OnClick = [this](ui::Component*) {
        state_.markAll(cbAll->checked());
        StringGridList->qwidget()->update();
    };
    BtnDelete = Button(page, "BtnDelete", 800160048, Q("Delete"), 770, 354, 100);
    BtnEdit = Button(page, "BtnEdit", 800160049, Q("Edit"), 878, 354, 100);
}

void SystemListPanel::buildTotals(QWidget* page) {
    QWidget* t = Panel(page, "PnlTotal", {396, 394, 604, 104})->qwidget();
    Label(t, "LblTotal", 800160043, Q("Total"), 12, 15)->setFontStyle(true, false, false);
    EdtAirconsumptionTotal = new ui::TEdit(t, QStringLiteral("EdtAirconsumptionTotal"));
    EdtCostTotal = new ui::TEdit(t, QStringLiteral("EdtCostTotal"));
    for (ui::TEdit* e : {EdtAirconsumptionTotal, EdtCostTotal}) {
        e->setReadOnly(true);
        e->setColor(ui::clYellow);
        e->setAlignment(ui::TAlignment::taRightJustify);
    }
    EdtAirconsumptionTotal->setBounds(144, 12, 150, kFieldHeight);
    lblNew1 = Label(t, "lblNew1", 0, Q("dm3(ANR)"), 300, 15);
    EdtCostTotal->setBounds(400, 12, 130, kFieldHeight);
    lblNew2 = Label(t, "lblNew2", 0, Q("$"), 536, 15);
    // Clicking the air total's unit caption opens the unit menu for the air column and total.
    lblNew1->OnMouseDown = [this](ui::Component*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
        chooseAirUnit();
    };
    LblCompressedcost = Label(t, "LblCompressedcost", 800160019, Q("Compressed-air cost"), 12, 62);
    // A long caption breaks onto a second line left of its field.
    BreakIntoLines(LblCompressedcost, {12, 50, 128, 38});
    EdtCompressedcost = NumberField(t, "EdtCompressedcost", item::Cost, 144, 59, 150);
    Label(t, "BtnCompressedcost", item::Cost, Q("$/m3(ANR)"), 300, 62);
    // Room for the longest translations of "Default..." ("Predeterminado...").
    BtnModifyCost = Button(t, "BtnModifyCost", 800160059, Q("Apply"), 392, 57, 88);
    btn1 = Button(t, "btn1", 800160060, Q("Default..."), 484, 57, 114);
    BtnModifyCost->setDefault(true);
}

// The header texts are padded with spaces by CenterString, but drawCell trims them and centres
// them in the cell. Column 0, the mark column, gets no header.
void SystemListPanel::showHeaders(const CaptionOf& caption) {
    StringGridList->setCells(1, 0, frame::CenterString(caption(QStringLiteral("LblNo")), 6, u' '));
    // Headers for columns 2 to 5, in this order.
    const char* heads[] = {"LblComponents", "LblSystemName", "LblAirconsumption", "LblCost"};
    for (int i = 0; i < 4; ++i)
        StringGridList->setCells(2 + i, 0, frame::CenterString(caption(QString::fromLatin1(heads[i])), 20, u' '));
}

// Registers the air column as the unit control's only other item (index 0), in the calculation
// unit. It is named "dm3(ANR)" unless the unit control lists a name at that unit's index. figures_
// and the caption are set to the same unit, so the column starts out matching its label.
void SystemListPanel::setUpAirUnit() {
    frame::TUnitControl* units = core_.units();
    if (!units)
        return;
    frame::TOtherMyItem air;
    air.Category = kAirVolumeCategory;
    air.BaseUnit = kAirCalculationUnit;
    air.CalcUnit = kAirCalculationUnit;
    air.Name = air.UnitName = QStringLiteral("dm3(ANR)");
    air.Spare = 1;
    air.Values.assign(1, 0.0);
    air.DisplayValues.assign(1, 0.0);
    air.Label = lblNew1;
    QStringList names;
    // The size check keeps names[kAirCalculationUnit] in range when the list is short.
    if (units->GetUnitNames(names, 0, kAirVolumeCategory, frame::DataModule()->QryTemp2, false) &&
        names.size() > kAirCalculationUnit)
        air.Name = air.UnitName = names[kAirCalculationUnit];
    figures_.setAirUnit(kAirCalculationUnit, air.UnitName);
    lblNew1->setCaption(air.UnitName);
    units->SetOtherItems({air});
}

// ================================================================ the list

void SystemListPanel::showRow(int no, const KindCaption& kindCaption) {
    // The row is the system's number; a number with no system leaves the grid untouched.
    const SystemRecord* s = state_.system(no);
    if (!s)
        return;
    StringGridList->setCells(1, no, QString::number(no));
    // Columns 4 and 5 are left to showTotals, which writes them in the current air unit.
    StringGridList->setCells(2, no, kindCaption((*s)[fld::Type_Index].toInt()));
    StringGridList->setCells(kNameColumn, no, (*s)[fld::SystemName]);
}

void SystemListPanel::show(const KindCaption& kindCaption) {
    const int count = state_.list().count();
    StringGridList->setColCount(kListColumns);  // a restored case may carry another count
    // There is at least one data row below the header even for an empty list. For example, 3
    // systems give 4 rows, and 0 systems give 2.
    StringGridList->setRowCount(std::max(2, count + 1));
    // With no systems, row 1 is blanked so texts of a previous list do not remain.
    if (count == 0)
        for (int c = 0; c < StringGridList->colCount(); ++c)
            StringGridList->setCells(c, 1, QString());
    for (int no = 1; no <= count; ++no)
        showRow(no, kindCaption);
    // The cursor goes to the selected system, or to row 1 when state_.selected() is below 1.
    StringGridList->setRow(std::max(1, state_.selected()));
    StringGridList->qwidget()->update();
    showTotals();
    showSelectedName();
    cbAll->setChecked(false);
    updateButtons();
}

void SystemListPanel::showSelectedName() {
    EdtSysName->setText(state_.selectedSystem() ? (*state_.selectedSystem())[fld::SystemName] : QString());
}

// Delete and Edit need at least one system. OK and Cancel wait for the next key press in the name
// field.
void SystemListPanel::updateButtons() {
    const bool any = !state_.list().empty();
    BtnDelete->setEnabled(any);
    BtnEdit->setEnabled(any);
    BtnOk->setEnabled(false);
    BtnCancle->setEnabled(false);
}

void SystemListPanel::showTotals() {
    // Columns 4 and 5 and the totals, from the values the systems keep.
    figures_.take(state_.list());
    for (int i = 0; i < figures_.count(); ++i) {
        const int row = state_.list().at(i).no();
        StringGridList->setCells(4, row, figures_.air(i));
        StringGridList->setCells(5, row, figures_.cost(i));
    }
    EdtAirconsumptionTotal->setText(figures_.airTotal());
    EdtCostTotal->setText(figures_.costTotal());
    // A name of twenty characters, and every figure, whole: the columns
    // wider than their texts give way.
    constexpr int kCellMargins = 10;
    // The designed widths are the starting point, and each cell gets 10 pixels of margin for its
    // text.
    frame::FitColumnsInView(*StringGridList, {kListWidths.begin(), kListWidths.end()}, kCellMargins);
}

void SystemListPanel::showUnitCaptions(const QString& currency) {
    lblNew1->setCaption(figures_.airUnitName());
    lblNew2->setCaption(currency);
}

// The grid's current row is taken as the system number to select.
void SystemListPanel::selectClicked() {
    state_.select(StringGridList->row());
    showSelectedName();
}

// With no marks this shows a notice and returns false. A "No" answer also returns false and leaves
// the list as it was. Refreshing the grid after a removal is left to the caller, for example
// through show().
bool SystemListPanel::deleteMarked() {
    if (!state_.anyMarked()) {
        core_.message(QStringLiteral("R_ERR16_2"), ui::TMsgDlgType::mtInformation, ui::mbOK);
        return false;
    }
    if (core_.message(QStringLiteral("R_MSG0018"), ui::TMsgDlgType::mtInformation, ui::mbYes | ui::mbNo) != ui::mrYes)
        return false;
    state_.removeMarked();
    return true;
}

// Clicks right of the mark column do nothing. So do clicks on the header row and on rows without a
// system. Otherwise the row becomes current and its mark flips.
void SystemListPanel::pressed(int x, int y) {
    if (x >= StringGridList->colWidths(0))
        return;
    const int row = StringGridList->rowAt(y);
    if (row < 1 || !state_.system(row))
        return;
    StringGridList->setRow(row);
    state_.toggleMark(row);
    StringGridList->qwidget()->update();
}

// There are three cases. Row 0 is drawn as a shaded, centred header with its right and bottom
// edges. Column 0 shows only the mark glyph, and only on rows that hold a system. Every other cell
// is white, or highlighted when selected and holding a system, with a 4-pixel inset.
void SystemListPanel::drawCell(int col, int row, const QRect& rect, QPainter& p, bool selected) {
    const QString text = StringGridList->cells(col, row);
    if (row == 0) {
        p.fillRect(rect, QColor(0xD8, 0xDE, 0xE8));
        p.setPen(QColor(0x20, 0x30, 0x50));
        p.drawText(rect, Qt::AlignCenter, text.trimmed());
        p.setPen(QColor(0xA0, 0xA8, 0xB8));
        p.drawLine(rect.topRight(), rect.bottomRight());
        p.drawLine(rect.bottomLeft(), rect.bottomRight());
        return;
    }
    const bool system = state_.system(row) != nullptr;
    if (col == 0) {
        p.fillRect(rect, Qt::white);
        if (system) {
            const QPixmap& g = state_.marked(row) ? checkedGlyph_ : uncheckedGlyph_;
            p.drawPixmap(rect.center().x() - g.width() / 2, rect.center().y() - g.height() / 2, g);
        }
        return;
    }
    // The number, air and cost columns are right-aligned; kind and name are left-aligned.
    const bool right = col == 1 || col == 4 || col == 5;
    // The blank row shown for an empty list is never highlighted, since it holds no system.
    if (selected && system) {
        p.fillRect(rect, QColor(0x2A, 0x5A, 0x9A));
        p.setPen(Qt::white);
    } else {
        p.fillRect(rect, Qt::white);
        p.setPen(Qt::black);
    }
    p.drawText(rect.adjusted(4, 0, -4, 0), Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft), text);
    p.setPen(QColor(0xE0, 0xE0, 0xE0));
    p.drawLine(rect.bottomLeft(), rect.bottomRight());
}

// ====================================================== the air column's unit

void SystemListPanel::chooseAirUnit() {
    // This needs both the unit control and the data module. Other item 0 is made current before
    // the menu is built. Each rebuilt menu item is then wired to airUnitChosen and the menu pops
    // up at the cursor.
    frame::TUnitControl* units = core_.units();
    if (!units || !frame::DataModule())
        return;
    units->SelectOtherItem(0);
    if (!units->BuildUnitMenu(*menu_, 0, kAirVolumeCategory, frame::DataModule()->QryTemp2, false))
        return;
    for (ui::TMenuItem* m : menu_->items())
        m->OnClick = [this](ui::Component* s) { airUnitChosen(s); };
    const QPoint at = QCursor::pos();
    menu_->popup(at.x(), at.y());
}

void SystemListPanel::airUnitChosen(ui::Component* sender) {
    int unit = 0;
    // The unit number is the token at position 2 of the menu item's name split at "_". An item
    // whose token is not an integer is ignored.
    if (sender && os::TryStrToInt(frame::GetToken(sender->name(), QStringLiteral("_"), 2), unit))
        useAirUnit(unit, sender->caption());
}

// figures_ must accept the unit before the unit control and the caption change, so a refused unit
// leaves all three as they were.
bool SystemListPanel::useAirUnit(int unit, const QString& name) {
    // The column and the totals are converted from the values the systems
    // keep in dm3(ANR), never from what they showed before.
    if (!core_.units() || !core_.units()->OtherItem(0) || !figures_.setAirUnit(unit, name))
        return false;
    core_.units()->SetOtherUnit(0, unit, name);
    lblNew1->setCaption(name);
    showTotals();
    return true;
}

QStringList SystemListPanel::savedAirUnitLines() const {
    // One line such as "<label name>.UnitItem=2", which takeSavedAirUnit reads back under the same
    // key.
    return {lblNew1->objectName() + QStringLiteral(".UnitItem=") + QString::number(figures_.airUnit())};
}

void SystemListPanel::takeSavedAirUnit(const frame::SavedSection& saved) {
    // A missing key yields -1, which leaves the current unit. So does the unit already in use.
    const int unit = saved.integer(lblNew1->objectName() + QStringLiteral(".UnitItem"), -1);
    if (unit < 0 || unit == figures_.airUnit() || !core_.units())
        return;
    // Named in this language, whatever language it was saved in.
    const QString name = core_.units()->UnitName(kAirVolumeCategory, unit, false);
    // An empty name from the unit control means the unit is not applied.
    if (!name.isEmpty())
        useAirUnit(unit, name);
}

}  // namespace vrx::consumption

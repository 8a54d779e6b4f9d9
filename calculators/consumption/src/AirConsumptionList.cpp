// The result page of the air-consumption window: the list of systems as
// the state holds it, its buttons, the totals and their unit, the summary
// of the selected system, and the compressed-air cost.
#include "AirConsumptionForm.h"

#include "AirCompressedDialog.h"
#include "ConsumptionPrint.h"
#include "DrawFunc.h"
#include "MainDB.h"
#include "SystemSummary.h"
#include "UFunc.h"
#include "UnitControl.h"
#include "os/NumberText.h"

#include <QCursor>
#include <QPainter>

namespace vrx::consumption {

namespace {

using frame::TUnitControl;

// The list grid's columns are 0 for the mark glyph, 1 for the system number, 2 for the kind
// caption, 3 for the name, 4 for the air and 5 for the cost; row 0 is the header.
constexpr int kNameColumn = 3;
constexpr int kListColumns = 6;

}  // namespace

// The caption comes from the kind button, so it is in the language the window shows now; a kind
// outside 0 to kKindCount-1 gives an empty text.
QString TAirConsumptionForm::kindCaption(int kind) const {
    return kind >= 0 && kind < kKindCount ? KindButtons[kind]->caption() : QString();
}

// Each entry pairs a record field with its edit, the kind it belongs to (0 cylinder, 1 rotary, 2
// gripper, 3 air blow, -1 every kind) and whether it is a tube field. currentRecord, storedValue
// and BtnEditClick all walk this table.
std::vector<TAirConsumptionForm::FieldControl> TAirConsumptionForm::fieldControls() const {
    constexpr int cyl = 0, rot = 1, grip = 2, blow = 3, all = -1;
    return {
        {fld::Nt0_Cylinder, EdtNt0_Cylinder, cyl, false},
        {fld::Nt0_Rod, EdtNt0_Rod, cyl, false},
        {fld::Nt0_Stroke, EdtNt0_Stroke, cyl, false},
        {fld::Nt1_LeftVolume, EdtNt1_LeftVolume, rot, false},
        {fld::Nt1_RightVolume, EdtNt1_RigheVolume, rot, false},
        {fld::Nt2_LeftVolume, EdtNt2_LeftVolume, grip, false},
        {fld::Nt2_RightVolume, EdtNt2_RightVolume, grip, false},
        {fld::Nt3_NozzleDiameter, EdtNt3_NozzleDiameter, blow, false},
        {fld::Nt3_NumberofNozzle, EdtNt3_NumberofNozzle, blow, false},
        {fld::Nt3_Nozzleinletpress, EdtNt3_Nozzleinletpress, blow, false},
        {fld::Nt3_BlowTime, EdtNt3_BlowTime, blow, false},
        {fld::Ambient, EdtAmbient, all, false},
        {fld::Number, EdtNumber, all, false},
        {fld::Actuationg, EdtActuationg, all, false},
        {fld::Left_Inner, EdtLeft_Inner, all, true},
        {fld::Left_Length, EdtLeft_Length, all, true},
        {fld::Left_Supply, EdtLeft_Supply, all, true},
        {fld::Rigth_Inner, EdtRigth_Inner, all, true},
        {fld::Rigth_Length, EdtRigth_Length, all, true},
        {fld::Rigth_Supply, EdtRigth_Supply, all, true},
    };
}

// The record takes the kind as caption and as index, all three type lists and all pickers whatever
// the kind, then every field of fieldControls, so fields of unused kinds are stored as they stand.
SystemRecord TAirConsumptionForm::currentRecord() const {
    SystemRecord r;
    r.set(fld::Components, kindCaption(static_cast<int>(state_.kind)));
    r.set(fld::Type_Index, QString::number(static_cast<int>(state_.kind)));
    const int typeFields[3][2] = {{fld::Nt0_Type, fld::Nt0_TypeIndex},
                                  {fld::Nt1_Type, fld::Nt1_TypeIndex},
                                  {fld::Nt2_Type, fld::Nt2_TypeIndex}};
    for (int k = 0; k < 3; ++k) {
        r.set(typeFields[k][0], TypeLists[k]->text());
        r.set(typeFields[k][1], QString::number(TypeLists[k]->itemIndex()));
    }
    const std::pair<int, ui::TComboBox*> pickers[] = {
        {fld::Nt0_Series, CmbNt0_Series},   {fld::Nt0_Model, CmbNt0_Model},     {fld::Nt1_Series, CmbNt1_Series},
        {fld::Nt1_Model, CmbNt1_Model},     {fld::Nt2_Series, CmbNt2_Series},   {fld::Nt2_Model, CmbNt2_Model},
        {fld::Nt3_Model, CmbNt3_Model},     {fld::Left_Series, CmbLeft_Series}, {fld::Left_Model, CmbLeft_Model},
        {fld::Rigth_Series, CmbRigth_Series}, {fld::Rigth_Model, CmbRigth_Model},
    };
    for (const auto& [field, picker] : pickers)
        r.set(field, picker->text());
    // Values as their fields show them, each with the exact number behind
    // its text and the unit it was entered in.
    for (const FieldControl& f : fieldControls()) {
        const frame::TMyItem* e = calc().item(f.edit->tag());
        const QString text = f.edit->text();
        r.set(f.field, text);
        if (!e)
            continue;
        r.setUnit(f.field, e->CurUnit);
        double typed = 0;
        // Text left unchanged since the window wrote it stands for CurValue, which keeps digits
        // the text rounds off: CurValue 12.3456 shown as 12.35 is stored as 12.3456. Typed text is
        // parsed instead, and text that does not parse stores no number.
        if (!e->ShownText.isEmpty() && text == e->ShownText)
            r.setValue(f.field, e->CurValue);
        else if (os::TryStrToFloat(text, typed))
            r.setValue(f.field, typed);
    }
    return r;
}

// ================================================================= the list

void TAirConsumptionForm::showListRow(int no) {
    // Rows are addressed by system number, so system 3 fills row 3; a number with no system writes
    // nothing.
    const SystemRecord* s = state_.system(no);
    if (!s)
        return;
    StringGridList->setCells(1, no, QString::number(no));
    // A Type_Index that is not a number reads as 0 through toInt and shows the first kind's
    // caption.
    StringGridList->setCells(2, no, kindCaption(s->operator[](fld::Type_Index).toInt()));
    StringGridList->setCells(kNameColumn, no, (*s)[fld::SystemName]);
}

void TAirConsumptionForm::showList() {
    const int count = state_.list().count();
    StringGridList->setColCount(kListColumns);  // a restored case may carry another count
    // At least two rows keep the header and one body row; with no systems row 1 is blanked so no
    // earlier system's cells remain.
    StringGridList->setRowCount(std::max(2, count + 1));
    if (count == 0)
        for (int c = 0; c < StringGridList->colCount(); ++c)
            StringGridList->setCells(c, 1, QString());
    for (int no = 1; no <= count; ++no)
        showListRow(no);
    StringGridList->setRow(std::max(1, state_.selected()));
    StringGridList->qwidget()->update();
    showTotals();
    EdtSysName->setText(state_.selectedSystem() ? (*state_.selectedSystem())[fld::SystemName] : QString());
    // showSummary returns without a selected system, so an empty list blanks the summary grids
    // instead.
    if (state_.list().empty())
        clearSummary();
    else
        showSummary();
    cbAll->setChecked(false);
    updateListButtons();
}

void TAirConsumptionForm::updateListButtons() {
    const bool any = !state_.list().empty();
    BtnDelete->setEnabled(any);
    BtnEdit->setEnabled(any);
    // Ok and Cancel start disabled after each redraw; Delete and Edit follow whether any system
    // exists.
    BtnOk->setEnabled(false);
    BtnCancle->setEnabled(false);
}

void TAirConsumptionForm::showTotals() {
    // Columns 4 and 5 and the totals, from the values the systems keep.
    figures_.take(state_.list());
    for (int i = 0; i < figures_.count(); ++i) {
        const int row = state_.list().at(i).no();
        StringGridList->setCells(4, row, figures_.air(i));
        StringGridList->setCells(5, row, figures_.cost(i));
    }
    EdtAirconsumptionTotal->setText(figures_.airTotal());
    EdtCostTotal->setText(figures_.costTotal());
}

void TAirConsumptionForm::clearSummary() {
    for (ui::TStringGrid* g : {StringGridInput2, StringGridResult})
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < g->colCount(); ++c)
                g->setCells(c, r, QString());
}

void TAirConsumptionForm::showSummary() {
    const SystemRecord* sys = state_.selectedSystem();
    if (!sys)
        return;
    auto caption = [this](const QString& name) { return captionOf(name); };
    // Stored values are shown through storedValue, the same view the report uses.
    const std::vector<SummaryRow> rows = SummaryRows(*sys, caption, [this](const SystemRecord& s, int field) {
        return storedValue(s, field);
    });
    StringGridInput2->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < 3; ++c)
            StringGridInput2->setCells(c, r, rows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
    // The grid is 20 pixels per row plus 27, with 9 more for an air blow: 6 rows give 147, or 156
    // for an air blow.
    const int extra = (*sys)[fld::Type_Index].toInt() == static_cast<int>(Kind::AirBlow) ? 9 : 0;
    StringGridInput2->setHeight(20 * static_cast<int>(rows.size()) + 27 + extra);
    // Long type texts keep their width and long captions break onto a
    // second line; the grid grows down to the result grid's room above the
    // buttons, past that it scrolls.
    frame::FitNameValueUnitColumns(*StringGridInput2);
    // The room left for rows is the buttons' top less an 8-pixel gap, the result grid, a 2-pixel
    // gap and the grid's own top. Buttons at 600, a result grid of 50 and a top of 100 leave 440.
    frame::FitRowsToTexts(*StringGridInput2,
                          BtnReturn->top() - 8 - StringGridResult->height() - 2 - StringGridInput2->top());
    for (int c = 0; c < 3; ++c)
        StringGridResult->setColWidths(c, StringGridInput2->colWidths(c));

    // The hidden result: the air in the unit of item 30, the cost.
    if (frame::TMyItem* air = calc().item(item::Air); air && units()) {
        air->BaseValue = sys->air();
        units()->ItemBaseToDisplay(item::Air);
        units()->DisplayItem(item::Air);
    }
    const QString sign = currencySign();
    const std::vector<SummaryRow> result =
        ResultRows(caption, {EdtAirconsumption->text(), captionOf(QStringLiteral("BtnAirconsumption"))},
                   {ListFigures::ShownCost(sys->cost()), sign});
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            StringGridResult->setCells(c, r, result[static_cast<size_t>(r)][static_cast<size_t>(c)]);
    // The result grid moves to 2 pixels under the input grid, whose height the fitting may have
    // changed, and keeps its own size.
    StringGridResult->setBounds(StringGridInput2->left(), StringGridInput2->top() + StringGridInput2->height() + 2,
                                StringGridResult->width(), StringGridResult->height());
    lblNew1->setCaption(figures_.airUnitName());
    lblNew2->setCaption(sign);
}

QString TAirConsumptionForm::currencySign() const {
    return units() ? units()->Currency.CurrencySign1 : QStringLiteral("$");
}

ValueView TAirConsumptionForm::storedValue(const SystemRecord& s, int field) {
    // The air comes from figures_, looked up through the system's index in the list, so it shows
    // in the unit chosen for the column; a system figures_ does not cover shows an empty text.
    if (field == fld::RESULT_AIR || field == fld::AirConsumption) {
        const int i = state_.list().indexOfNo(s.no());
        return {i >= 0 && i < figures_.count() ? figures_.air(i) : QString(), figures_.airUnitName()};
    }
    if (field == fld::CALC_COST || field == fld::Cost)
        return {ListFigures::ShownCost(s.cost()), currencySign()};
    // An input as its field showed it when the system was calculated (as
    // typed, or by the digits rule where the window wrote it).
    ValueView view{s[field], {}};
    for (const FieldControl& f : fieldControls()) {
        const frame::TMyItem* e = f.field == field ? calc().item(f.edit->tag()) : nullptr;
        // A unit name is added only when the record holds a unit for the field and the field's
        // item lets the unit be chosen; otherwise the stored text stands alone.
        if (e && units() && s.unit(field) >= 0 && e->Category != frame::kNoUnitChoiceCategory)
            view.unit = units()->UnitNameOf(f.edit->tag(), s.unit(field));
    }
    return view;
}

void TAirConsumptionForm::loadList(const QByteArray& xml) {
    SystemList list;
    // An unreadable list leaves the one shown (a history case with one is
    // refused before anything is applied).
    if (list.fromXml(xml))
        state_.replaceList(list);
}

void TAirConsumptionForm::BtnEditClick() {
    const SystemRecord* found = state_.startEdit();
    if (!found)
        return;
    // The edit works on a copy of the record, not the pointer into the state, across the calls
    // below that change the state.
    const SystemRecord sys = *found;
    Notebook1->setActivePageIndex(0);
    // No model holds a field while the system's values go in.
    for (int p = 0; p < kPickerCount; ++p)
        if (pickerControls(static_cast<Picker>(p)).model->itemIndex() >= 0)
            ClearModel(static_cast<Picker>(p));
    const int k = sys[fld::Type_Index].toInt();
    // A Type_Index outside the kinds edits the system as a cylinder.
    const Kind kind = k >= 0 && k < kKindCount ? static_cast<Kind>(k) : Kind::Cylinder;

    // The kind and type of the system, by index: the type texts depend on
    // the language the system was saved in.
    const int typeIndexes[3] = {fld::Nt0_TypeIndex, fld::Nt1_TypeIndex, fld::Nt2_TypeIndex};
    if (kind != Kind::AirBlow) {
        const int t = sys[typeIndexes[k]].toInt();
        // A stored type index past the current list's length leaves the type as it is.
        if (t >= 0 && t < TypeLists[k]->itemCount()) {
            loading_ = true;
            TypeLists[k]->setItemIndex(t);
            loading_ = false;
            state_.setType(kind, t);
        }
    }
    // The kind is switched only after its type is set, with the second argument true where the
    // kind buttons pass false.
    switchKind(kind, true);

    // The stored texts of the kind's fields, the common ones and, but for
    // the air blow, the tubes'.
    for (const FieldControl& f : fieldControls()) {
        // Fields of the system's kind and the common ones are restored, but an air blow skips the
        // common tube fields. For kind 3, EdtNt3_BlowTime and EdtAmbient are kept while
        // EdtLeft_Inner is skipped.
        if (f.kind != k && (f.kind != -1 || (f.tube && kind == Kind::AirBlow)))
            continue;
        frame::TMyItem* e = calc().item(f.edit->tag());
        double value = 0;
        // With no item, or with neither a stored number nor text that parses, the stored text goes
        // back as it is, and only into an enabled field.
        if (!e || !(sys.value(f.field) || os::TryStrToFloat(sys[f.field], value))) {
            if (f.edit->isEnabled())
                f.edit->setText(sys[f.field]);
            continue;
        }
        value = sys.number(f.field);
        // A record without a unit for the field counts as entered in the field's current unit.
        const int unit = sys.unit(f.field) >= 0 ? sys.unit(f.field) : e->CurUnit;
        double shown = value;
        if (unit != e->CurUnit && units()->ConvertValue(e->Category, unit, e->CurUnit, value, shown)) {
            // Into the unit the field shows now, by the digits rule.
            e->CurValue = shown;
            // ShownText is cleared so the stored text is not taken as standing for the converted
            // number.
            e->ShownText.clear();
            if (f.edit->isEnabled())
                units()->SetValue(f.edit->tag(), shown);
        } else {
            // In the unit it was entered in: its text as it stood for the value.
            e->CurValue = value;
            // Setting ShownText to the stored text makes currentRecord keep CurValue, the exact
            // number, while the text is unchanged.
            e->ShownText = sys[f.field];
            if (f.edit->isEnabled())
                f.edit->setText(sys[f.field]);
        }
    }
    // The system's products, found by their names in the lists of its type;
    // a chosen model locks its fields, which show the system's values.
    const int pickerFields[3][2] = {{fld::Nt0_Series, fld::Nt0_Model},
                                    {fld::Nt1_Series, fld::Nt1_Model},
                                    {fld::Nt2_Series, fld::Nt2_Model}};
    if (kind == Kind::AirBlow) {
        // The nozzle has no series, so its series field is passed as -1.
        pickStored(Picker::Nozzle, sys, -1, fld::Nt3_Model);
    } else {
        // The kind's series list is refilled for the type just set before the stored series and
        // model are looked up in it.
        fillKindSeries(kind);
        pickStored(KindPicker(kind), sys, pickerFields[k][0], pickerFields[k][1]);
        pickStored(Picker::LeftTube, sys, fld::Left_Series, fld::Left_Model);
        pickStored(Picker::RightTube, sys, fld::Rigth_Series, fld::Rigth_Model);
    }
    applyModelLocks();
    unitLabelsFollow();
    activateUsedItems();
}

void TAirConsumptionForm::BtnDeleteClick() {
    // With nothing marked an information message is shown; otherwise deletion waits for a Yes.
    if (!state_.anyMarked()) {
        calc().message(QStringLiteral("R_ERR16_2"), ui::TMsgDlgType::mtInformation, ui::mbOK);
        return;
    }
    if (calc().message(QStringLiteral("R_MSG0018"), ui::TMsgDlgType::mtInformation, ui::mbYes | ui::mbNo) !=
        ui::mrYes)
        return;
    // All marked systems go at once, then the whole list is redrawn.
    state_.removeMarked();
    showList();
}

void TAirConsumptionForm::BtnOkClick() {
    state_.renameSelected(EdtSysName->text());
    showList();
}

void TAirConsumptionForm::BtnCancleClick() {
    EdtSysName->setText(state_.selectedSystem() ? (*state_.selectedSystem())[fld::SystemName] : QString());
    BtnOk->setEnabled(false);
    BtnCancle->setEnabled(false);
}

void TAirConsumptionForm::cbAllClick() {
    // The grid is repainted because column 0 draws each mark from the state.
    state_.markAll(cbAll->checked());
    StringGridList->qwidget()->update();
}

void TAirConsumptionForm::StringGridListClick() {
    state_.select(StringGridList->row());
    EdtSysName->setText(state_.selectedSystem() ? (*state_.selectedSystem())[fld::SystemName] : QString());
    showSummary();
}

void TAirConsumptionForm::StringGridListMouseDown(int x, int y) {
    // Only presses in column 0 toggle a mark. The header row and rows without a system are
    // ignored, and the pressed row also becomes the grid's current row.
    if (x >= StringGridList->colWidths(0))
        return;
    const int row = StringGridList->rowAt(y);
    if (row < 1 || !state_.system(row))
        return;
    StringGridList->setRow(row);
    state_.toggleMark(row);
    StringGridList->qwidget()->update();
}

void TAirConsumptionForm::drawListCell(int col, int row, const QRect& rect, QPainter& p, bool selected) {
    const QString text = StringGridList->cells(col, row);
    // Row 0 is the header, with centred, trimmed text and right and bottom lines.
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
    // Column 0 draws only the checked or unchecked glyph, centred, and only on rows holding a
    // system.
    if (col == 0) {
        p.fillRect(rect, Qt::white);
        if (system) {
            const QPixmap& g = state_.marked(row) ? checkedGlyph_ : uncheckedGlyph_;
            p.drawPixmap(rect.center().x() - g.width() / 2, rect.center().y() - g.height() / 2, g);
        }
        return;
    }
    // Number, air and cost columns are right-aligned. The highlight is drawn only on rows that
    // hold a system, so an empty selected row stays white.
    const bool right = col == 1 || col == 4 || col == 5;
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

void TAirConsumptionForm::lblNew1MouseDown() {
    // The popup lists the air-volume units for other item 0. It opens at the cursor only when the
    // menu was built, and every item's click goes to UnitMenuClick.
    if (!units() || !frame::DataModule())
        return;
    units()->SelectOtherItem(0);
    if (!units()->BuildUnitMenu(*popShellMenu, 0, kAirVolumeCategory, frame::DataModule()->QryTemp2, false))
        return;
    for (ui::TMenuItem* m : popShellMenu->items())
        m->OnClick = [this](ui::Component* s) { UnitMenuClick(s); };
    const QPoint at = QCursor::pos();
    popShellMenu->popup(at.x(), at.y());
}

void TAirConsumptionForm::UnitMenuClick(ui::Component* sender) {
    int unit = 0;
    // The unit number comes from the menu item's name split at '_'; a name whose token is not an
    // integer is ignored.
    if (!sender || !os::TryStrToInt(frame::GetToken(sender->name(), QStringLiteral("_"), 2), unit))
        return;
    // The column and the totals are converted from the values the systems
    // keep in dm3(ANR), never from what they showed before.
    if (!figures_.setAirUnit(unit, sender->caption()))
        return;
    frame::TOtherMyItem& other = units()->OtherItems()[0];
    // Other item 0 takes the unit as its entered, display and calculation unit alike, with the
    // menu item's caption as its name.
    other.EnteredUnit = other.DisplayUnit = other.CalcUnit = unit;
    other.UnitName = sender->caption();
    lblNew1->setCaption(other.UnitName);
    showTotals();
}

// ==================================================================== cost

void TAirConsumptionForm::BtnModifyCostClick() {
    // The cost first (its own message), then every input in use.
    if (!units() || !calc().checkItems({item::Cost}))
        return;
    // Used items are activated only after the cost passes, so checkInputs tests every input in
    // use.
    activateUsedItems();
    if (!calc().checkInputs())
        return;
    // The cost is converted to its base unit before the state applies it to the systems; showList
    // then redraws the costs and totals.
    units()->ItemDisplayToBase(item::Cost);
    state_.applyCost(calc().item(item::Cost)->BaseValue);
    showList();
}

void TAirConsumptionForm::btn1Click() {
    if (!units())
        return;
    // The default is shown and typed in its calculation unit.
    frame::SuiteCostRequest request;
    request.item = item::Cost;
    request.caption = LblCompressedcost->caption();
    frame::ChangeSuiteWideCost(this, *units(), request, [this](const QString& text, ui::TMsgDlgType type) {
        calc().messageText(text, type, ui::mbOK);
    });
}

// ================================================================== report

void TAirConsumptionForm::BtnPrintClick() { ShowPrintDialog(*this); }

ConsumptionReportData TAirConsumptionForm::reportData() {
    ConsumptionReportData d;
    d.calculatorName = lblSubTitle->caption();
    d.costLine = LblCompressedcost->caption() + QStringLiteral("   ") + EdtCompressedcost->text() + u' ' +
                 captionOf(QStringLiteral("BtnCompressedcost"));
    // The report's five headings are the header cells of columns 1 to 5, leaving out the glyph
    // column.
    for (int c = 0; c < 5; ++c)
        d.columns[static_cast<size_t>(c)] = StringGridList->cells(c + 1, 0).trimmed();
    d.totalCaption = captionOf(QStringLiteral("LblTotal"));
    d.airTotal = EdtAirconsumptionTotal->text();
    d.airUnit = lblNew1->caption();
    d.costTotal = EdtCostTotal->text();
    d.currency = lblNew2->caption();
    auto caption = [this](const QString& name) { return captionOf(name); };
    auto show = [this](const SystemRecord& s, int field) { return storedValue(s, field); };
    // Each system gives one block in list order, its values taken through storedValue as on the
    // screen.
    for (int i = 0; i < state_.list().count(); ++i)
        d.systems.push_back(ReportBlock(state_.list().at(i), caption, show));
    return d;
}

}  // namespace vrx::consumption

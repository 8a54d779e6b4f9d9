/*
 * Builds the four mode pages of the tank charge input page and keeps the choices between
 * alternative inputs (C or S, Q1 or C, Q21 or C2) applied to their fields. The constructor lays
 * out the tab control, the two one-tank pages, the tank-to-tank page and the charge-discharge
 * page. wire() then ties the tabs, radios and search buttons to signals and handlers. A radio goes
 * through applyChoice, which records the choice, switches fields per EffectOf and syncs unit
 * labels and search buttons. Fields are reached through core_.units(), and each access tolerates
 * its absence.
 */
#include "ChargeModePages.h"

#include "calc/CalculatorWindow.h"
#include "persist/FormInfo.h"
#include "units/UnitControl.h"
#include "os/NumberText.h"

#include <QTabBar>

namespace vrx::charge {

namespace {

using namespace frame::layout;

// Columns of the pages with one column of fields, and of the two columns
// of the charge and discharge page (each kCycleSide wide, its picture
// narrower than the other pages' to make room for the longest captions
// and "(ANR)" units); the search button stands between the field and its
// unit.
const RowColumns kWide{12, 250, 390, 110};
// With field 212 and width 70, SearchX is 285; a 22-wide button ends at 307, before the unit at
// 312. With kWide, the button runs from 363 to 385, before 390.
const RowColumns kNarrow{6, 212, 312, 70};
// The two cycle panels start at x 6 and 6 + 406 + 4 = 416 and end at 822, left of the cycle
// picture at 830.
constexpr int kCycleSide = 406;
int SearchX(const RowColumns& c) { return c.field + c.fieldWidth + 3; }

// Example: NameOf("Edt", "CD", "P1") gives "EdtCD_P1", and a search button becomes
// "BtnCD_Serch_C2".
QByteArray NameOf(const char* kind, const char* page, const QByteArray& what) {
    return QByteArray(kind) + page + '_' + what;
}

// A row whose caption is a radio button: the choice between two inputs.
ui::TRadioButton* RadioRow(QWidget* parent, const RowColumns& cols, int y, Radio radio, int tag,
                           const char* caption, const char* field, int item, const char* unit) {
    // The radio button takes the caption column, and its number field and unit label follow on the
    // same row.
    auto* r = new ui::TRadioButton(parent, QString::fromLatin1(RadioName(radio)));
    r->setTag(tag);
    r->setCaption(Q(caption));
    r->setBounds(cols.label - 2, y + 1, cols.field - cols.label - 2, kFieldHeight);
    NumberField(parent, field, item, cols.field, y, cols.fieldWidth);
    Label(parent, unit, item, QString(), cols.unit, y + 3);
    return r;
}

// A heading over a panel of `rows` rows: the panel.
QWidget* Side(QWidget* page, const char* heading, const char* name, int tag, const char* caption, int x, int y,
              int width, int rows) {
    Heading(page, heading, tag, Q(caption), {x, y, width, 24});
    // The panel sits under its 24 px heading and is 14 px taller than its rows.
    return Panel(page, name, {x, y + 24, width, rows * kRowHeight + 14})->qwidget();
}

// The panel of a page's tank(s).
QWidget* TankPanel(QWidget* page, const char* pageName, int x, int width, int rows) {
    return Panel(page, NameOf("Pnl", pageName, "Tank").constData(), {x, 12, width, rows * kRowHeight + 14})->qwidget();
}

}  // namespace

// The tab sheets come first because every page is built on them. wire() comes last, once all
// radios and search buttons exist.
ChargeModePages::ChargeModePages(QWidget* inputPage, frame::CalculatorCore& core) : core_(core) {
    buildPageControl(inputPage);
    buildOneTankPage({Mode::Charge, "C", item::P0, item::V0, item::T, 800150028, "Charge Side", "P1", 800150013,
                      "Supply pressure P1", item::SupplyP1, Radio::C_C});
    buildOneTankPage({Mode::Discharge, "D", item::D_P0, item::D_V0, item::D_T, 800150029, "Discharge Side", "P2",
                      800150012, "Exhaust pressure P2", item::ExhaustP2, Radio::D_C});
    buildTankToTankPage();
    buildChargeDischargePage();
    wire();
}

Mode ChargeModePages::mode() const {
    // Clamped, so an index outside 0..3 such as -1 still maps to a Mode.
    return static_cast<Mode>(std::clamp(PageControl1->activePageIndex(), 0, kModeCount - 1));
}

// ================================================================= layout

void ChargeModePages::buildPageControl(QWidget* inputPage) {
    PageControl1 = new ui::TPageControl(inputPage, QStringLiteral("PageControl1"));
    PageControl1->setTag(800150015);
    PageControl1->setBounds(8, 8, 996, 472);
    // The tabs keep the fixed 225 px width from the style sheet instead of stretching.
    PageControl1->tabBar()->setExpanding(false);
    PageControl1->setStyleSheet(QStringLiteral("QTabBar::tab { width: 225px; height: 30px; font-weight: bold; }"));
    const char* tabNames[] = {"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4"};
    const char* tabCaptions[] = {"Charge", "Discharge", "Tank to Tank", "Charge and Discharge"};
    for (int m = 0; m < kModeCount; ++m) {
        TabSheets[m] = Page(PageControl1, tabNames[m], colour::WorkArea, Q(tabCaptions[m]));
        // Tags run 800150001 to 800150004 in mode order.
        TabSheets[m]->setTag(800150001 + m);
    }
}

void ChargeModePages::row(QWidget* parent, const RowColumns& cols, int y, const char* page, const char* what,
                          int tag, const char* caption, int item, bool unit) {
    // Example for page "C", what "P0": "LblC_P0", "EdtC_P0" and, only when unit is true,
    // "BtnC_P0".
    const QByteArray l = NameOf("Lbl", page, what), e = NameOf("Edt", page, what), u = NameOf("Btn", page, what);
    AddNumberRow(parent, cols, y, {l.constData(), tag, caption, e.constData(), item, unit ? u.constData() : nullptr});
}

void ChargeModePages::choice(QWidget* parent, const RowColumns& cols, int y, const char* page, const char* what,
                             Radio radio, int tag, const char* caption, int item, int target) {
    Radios[static_cast<size_t>(radio)] = RadioRow(parent, cols, y, radio, tag, caption,
                                                  NameOf("Edt", page, what).constData(), item,
                                                  NameOf("Btn", page, what).constData());
    // A target of 0 means no search button. 1 marks the C or S of a page's element and 2 the C2 on
    // the discharge side, the value takePicked sorts by.
    if (!target)
        return;
    const QByteArray name = NameOf("Btn", page, QByteArray("Serch_") + what);
    ui::TButton* b = Button(parent, name.constData(), 800150039, Q("..."), SearchX(cols), y, 22, kFieldHeight);
    // The item is kept so syncSwitchedControls can tie the button's enabled state to that field.
    searchButtons_.push_back({b, item, target});
}

void ChargeModePages::tank(QWidget* parent, const RowColumns& cols, const char* page, int p0, int v0, int t) {
    row(parent, cols, 8, page, "P0", 800150005, "Initial pressure P0", p0);
    row(parent, cols, 8 + kRowHeight, page, "V0", 800150006, "Tank volume V0", v0);
    row(parent, cols, 8 + 2 * kRowHeight, page, "T", 800150007, "Ambient temperature T", t);
}

void ChargeModePages::element(QWidget* parent, int y, const char* page, Radio byC, Element e) {
    choice(parent, kWide, y, page, "C", byC, 800150014, "Sonic conductance C", e.c, 1);
    // The S radio is the one after byC in Radio, so each C radio must be directly followed by its
    // S radio.
    choice(parent, kWide, y + kRowHeight, page, "S", static_cast<Radio>(static_cast<int>(byC) + 1), 800150015,
           "Effective area S", e.s, 1);
    // b has no unit button.
    row(parent, kWide, y + 2 * kRowHeight, page, "b", 800150016, "Critical pressure ratio b", e.b, false);
}

// Charge and Discharge: the tank, then the supply or the exhaust through
// the flow element.
void ChargeModePages::buildOneTankPage(const OneTankPage& d) {
    QWidget* p = TabSheets[static_cast<size_t>(d.mode)]->qwidget();
    tank(TankPanel(p, d.page, 10, 470, 3), kWide, d.page, d.p0, d.v0, d.t);
    const QByteArray heading = NameOf("Pl", d.page, "Side"), panel = NameOf("Pnl", d.page, "Side");
    // The side panel starts at y 126, below the three-row tank panel at 12.
    QWidget* s = Side(p, heading.constData(), panel.constData(), d.sideTag, d.sideCaption, 10, 126, 470, 4);
    row(s, kWide, 8, d.page, d.pressure, d.pressureTag, d.pressureCaption, d.pressureItem);
    element(s, 8 + kRowHeight, d.page, d.byC, ElementOf(d.mode));
}

// Tank to Tank: both tanks, then the flow element between them.
void ChargeModePages::buildTankToTankPage() {
    QWidget* p = TabSheets[2]->qwidget();
    QWidget* tanks = TankPanel(p, "TT", 10, 470, 5);
    row(tanks, kWide, 8, "TT", "P1", 800150008, "Tank 1 pressure P1", item::TT_P1);
    row(tanks, kWide, 8 + kRowHeight, "TT", "V1", 800150009, "Tank 1 volume V1", item::TT_V1);
    row(tanks, kWide, 8 + 2 * kRowHeight, "TT", "P2", 800150010, "Tank 2 pressure P2", item::TankP2);
    row(tanks, kWide, 8 + 3 * kRowHeight, "TT", "V2", 800150011, "Tank 2 volume V2", item::TankV2);
    row(tanks, kWide, 8 + 4 * kRowHeight, "TT", "T", 800150007, "Ambient temperature T", item::TT_T);
    // At y 182, below the five-row panel of both tanks.
    QWidget* s = Side(p, "PlTT_Side", "PnlTT_Side", 800150030, "Component between 2 Tanks", 10, 182, 470, 3);
    element(s, 8, "TT", Radio::TT_C, ElementOf(Mode::TankToTank));
}

// Charge and Discharge: the tank and the supply on the left, the
// consumption with its phases beside them.
void ChargeModePages::buildChargeDischargePage() {
    QWidget* p = TabSheets[3]->qwidget();
    tank(TankPanel(p, "CD", 6, kCycleSide, 3), kNarrow, "CD", item::CD_P0, item::CD_V0, item::CD_T);
    QWidget* s = Side(p, "PlCD_Charge", "PnlCD_Charge", 800150028, "Charge Side", 6, 126, kCycleSide, 4);
    choice(s, kNarrow, 8, "CD", "Q1", Radio::CD_Q1, 800150017, "Supply flow Q1", item::Q1);
    choice(s, kNarrow, 8 + kRowHeight, "CD", "C", Radio::CD_C, 800150014, "Sonic conductance C", item::CD_C, 1);
    row(s, kNarrow, 8 + 2 * kRowHeight, "CD", "b", 800150016, "Critical pressure ratio b", item::CD_B, false);
    row(s, kNarrow, 8 + 3 * kRowHeight, "CD", "P1", 800150013, "Supply pressure P1", item::CD_P1);
    // Nine rows: Q21, C2, then the seven rows of the loop below, starting at the third row.
    s = Side(p, "PlCD_Discharge", "PnlCD_Discharge", 800150029, "Discharge Side", 6 + kCycleSide + 4, 12, kCycleSide, 9);
    choice(s, kNarrow, 8, "CD", "Q21", Radio::CD_Q21, 800150018, "Consumption flow Q21", item::Q21);
    choice(s, kNarrow, 8 + kRowHeight, "CD", "C2", Radio::CD_C2, 800150020, "Sonic conductance C2", item::C2, 2);
    const struct {
        const char* what;
        int tag;
        const char* caption;
        int item;
    } rows[] = {{"b2", 800150021, "Critical pressure ratio b2", item::B2},
                {"P2", 800150012, "Exhaust pressure P2", item::CD_P2},
                {"Q22", 800150019, "Consumption flow Q22", item::Q22},
                {"ON1", 800150022, "ON1 time", item::On1},
                {"OFF1", 800150026, "OFF1 time", item::Off1},
                {"ON2", 800150024, "ON2 time", item::On2},
                {"OFF2", 800150027, "OFF2 time", item::Off2}};
    int y = 8 + 2 * kRowHeight;
    for (const auto& r : rows) {
        // Only b2 is unitless; every other row gets its unit button.
        row(s, kNarrow, y, "CD", r.what, r.tag, r.caption, r.item, r.item != item::B2);
        y += kRowHeight;
    }
}

void ChargeModePages::wire() {
    // The form connects modeChanged to PageControl1Change, which moves the picture.
    PageControl1->OnChange = [this](ui::Component*) { emit modeChanged(); };
    for (int r = 0; r < kRadioCount; ++r)
        Radios[r]->OnClick = [this, r](ui::Component*) { RadioClick(static_cast<Radio>(r)); };
    for (const SearchButton& s : searchButtons_)
        s.button->OnClick = [this, t = s.target](ui::Component*) { emit searchRequested(t); };
}

// ============================================================ the choices

ui::TRichEdit* ChargeModePages::field(int i) const {
    // Null when there is no unit control, no such item, or its input is not a TRichEdit.
    const frame::TMyItem* e = core_.units() ? core_.units()->Item(i) : nullptr;
    return e ? qobject_cast<ui::TRichEdit*>(e->Input.data()) : nullptr;
}

void ChargeModePages::inputsReset(bool full) {
    // A full reset also puts the default text back in the C2 and Q21 fields; both kinds of reset
    // then reapply the default choices.
    if (full && core_.units())
        for (int i : {item::C2, item::Q21})
            if (const frame::TMyItem* e = core_.units()->Item(i); e && e->Input)
                field(i)->setText(frame::PlainNumberText(e->CurDef));
    applyDefaultChoices();
}

void ChargeModePages::inputsRestored() { replayRadios(); }

void ChargeModePages::applyChoice(Radio radio) {
    // Disabling comes after enabling, so an item in both lists ends disabled.
    choices_.choose(radio);
    const SwitchEffect effect = EffectOf(radio);
    for (int i : effect.enable)
        if (ui::TRichEdit* f = field(i))
            frame::EnableInputControl(f);
    for (int i : effect.disable)
        if (ui::TRichEdit* f = field(i))
            frame::DisableInputControl(f);
    // Run after the switch, so labels and buttons follow the fields' new states.
    syncSwitchedControls();
}

void ChargeModePages::applyDefaultChoices() {
    for (Radio r : kDefaultRadios) {
        // Checking the radio only sets its state; applyChoice does the switch of fields.
        Radios[static_cast<int>(r)]->setChecked(true);
        applyChoice(r);
    }
}

void ChargeModePages::replayRadios() {
    // After a restore, each checked radio is replayed, so the fields' enabled states match the
    // restored choices.
    for (int r = 0; r < kRadioCount; ++r)
        if (Radios[r]->checked())
            RadioClick(static_cast<Radio>(r));
}

void ChargeModePages::RadioClick(Radio radio) { applyChoice(radio); }

void ChargeModePages::syncSwitchedControls() {
    // A unit label and a search button are usable exactly while their input is.
    if (const frame::TUnitControl* units = core_.units())
        for (int i : kSwitchedItems)
            if (const frame::TMyItem* e = units->Item(i); e && e->Input && e->UnitLabel)
                e->UnitLabel->setEnabled(e->Input->isEnabled());
    for (const SearchButton& s : searchButtons_)
        if (ui::TRichEdit* f = field(s.item))
            s.button->setEnabled(f->isEnabled());
}

// ================================================================= pick-up

void ChargeModePages::takePicked(const PickedConductance& values, int target) {
    // Outside the cycle mode, the picked C, S and b fill that page's element. In the cycle mode,
    // target 2 fills C2 and b2, and any other target fills CD_C and CD_B, with no S item.
    const Mode m = mode();
    if (m != Mode::ChargeDischarge) {
        const Element e = ElementOf(m);
        fillPair(e.c, e.s, e.b, values);
    } else if (target == 2) {
        fillPair(item::C2, 0, item::B2, values);
    } else {
        fillPair(item::CD_C, 0, item::CD_B, values);
    }
}

void ChargeModePages::fillPair(int cItem, int sItem, int bItem, const PickedConductance& v) {
    frame::TUnitControl* units = core_.units();
    if (!units)
        return;
    // Each item takes the value in its own unit (b has none) and shows it;
    // a field not chosen keeps it for a later switch, shown empty.
    auto fill = [&](int i, std::optional<int> unit, double value) {
        const frame::TMyItem* e = units->Item(i);
        if (!e)
            return;
        // C and S are converted from the picked unit into the item's current unit; b is set as it
        // is.
        if (unit)
            units->ConvertItemValue(i, *unit, e->CurUnit, value);
        else
            units->SetValue(i, value);
        // A disabled field keeps the value but shows it empty.
        if (ui::TRichEdit* f = field(i); f && !f->isEnabled())
            f->setText(QString());
    };
    fill(cItem, v.unitC, v.c);
    // An sItem of 0 means there is no S item to fill.
    if (sItem)
        fill(sItem, v.unitS, v.s);
    fill(bItem, std::nullopt, v.b);
}

}  // namespace vrx::charge

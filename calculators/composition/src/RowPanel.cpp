/*
 * Builds the current-row controls, and in wire maps the radios to choose(true/false), each C, S
 * and b field's change to edited(col) and any key typed there to keyTyped. The window pushes the
 * row in with showChoice, showField and showPart, and reads it back through sonicChosen and
 * fieldText. The model, length and button controls are always built, but they are visible only
 * with modelColumns. reportHeader assembles the report's column titles from the current captions.
 */
#include "RowPanel.h"

#include "layout/Buttons.h"
#include "layout/Layout.h"

namespace vrx::composition {

using namespace frame::layout;

RowPanel::RowPanel(QWidget* row, bool modelColumns, const QPixmap& findGlyph, const QPixmap& clearGlyph) {
    LblNo = Label(row, "LblNo", 800140027, Q("No."), 12, 10);
    // The number and the C-or-S label start with fixed text; showPart and prepare set them later.
    LblCurNum = Label(row, "LblCurNum", 0, Q("1"), 52, 10);
    LblSonic = Label(row, "LblSonic", 0, QString(), 84, 10);
    for (ui::TLabel* l : {LblNo, LblCurNum, LblSonic})
        l->setFontStyle(true, false, false);
    RbSonicCond = Radio(row, "RbSonicCond", 800140002, Q("Sonic cond."), 12, 38, 194);
    EdtSonicCond = NumberField(row, "EdtSonicCond", item::C, 210, 38, 110);
    BtnSonicCond = Label(row, "BtnSonicCond", item::C, Q("dm3/(s.bar)"), 326, 41);
    RbEffeArea = Radio(row, "RbEffeArea", 800140001, Q("Effective area"), 12, 66, 194);
    EdtEffeArea = NumberField(row, "EdtEffeArea", item::S, 210, 66, 110);
    BtnEffeArea = Label(row, "BtnEffeArea", item::S, Q("mm2"), 326, 69);
    LblCritPress = Label(row, "LblCritPress", 800140003, Q("Critical pressure ratio b"), 30, 97);
    EdtCritPress = NumberField(row, "EdtCritPress", item::B, 210, 94, 110);
    // Long translations break onto a second line left of the field.
    BreakIntoLines(LblCritPress, {30, 90, 176, 28});

    LblModel = Label(row, "LblModel", 800140023, Q("Model"), 420, 41);
    EdtModel = new ui::TEdit(row, QStringLiteral("EdtModel"));
    EdtModel->setBounds(494, 38, 140, kFieldHeight);
    // The model and length fields are read-only: only showPart fills them.
    EdtModel->setReadOnly(true);
    LblLength = Label(row, "LblLength", 800140004, Q("Length"), 420, 69);
    EdtLength = NumberField(row, "EdtLength", item::Length, 494, 66, 100);
    EdtLength->setReadOnly(true);
    BtnLength = Label(row, "BtnLength", item::Length, Q("m"), 600, 69);
    BtnFind = GlyphButton(row, QStringLiteral("BtnFind"), findGlyph);
    BtnFind->setBounds(494, 94, 34, 22);
    BtnClear = GlyphButton(row, QStringLiteral("BtnClear"), clearGlyph);
    BtnClear->setBounds(532, 94, 34, 22);
    // Hiding rather than skipping these keeps them available to showPart, fitCaptions and
    // reportHeader in both modes.
    for (ui::Control* c : std::initializer_list<ui::Control*>{LblModel, EdtModel, LblLength, EdtLength, BtnLength,
                                                               BtnFind, BtnClear})
        c->setVisible(modelColumns);
}

void RowPanel::wire(const Handlers& h) {
    RbSonicCond->OnClick = [choose = h.choose](ui::Component*) { choose(true); };
    RbEffeArea->OnClick = [choose = h.choose](ui::Component*) { choose(false); };
    for (Column col : {ColC, ColS, ColB}) {
        ui::TRichEdit* e = field(col);
        e->OnChange = [edited = h.edited, col](ui::Component*) { edited(col); };
        // The key is passed on untouched; the handler only learns that one was typed.
        e->OnKeyPress = [typed = h.keyTyped](ui::Component*, QChar&) { typed(); };
    }
    BtnFind->OnClick = [find = h.find](ui::Component*) { find(); };
    BtnClear->OnClick = [clear = h.clear](ui::Component*) { clear(); };
}

void RowPanel::prepare() {
    EdtModel->setAlignment(ui::TAlignment::taRightJustify);
    LblCurNum->setCaption(QStringLiteral("1"));
}

void RowPanel::fitCaptions() {
    struct Caption {
        ui::TLabel* label;
        QWidget* field;
        ui::TLabel* before;  // the unit label left of it
    };
    for (const Caption& c : {Caption{LblModel, EdtModel, BtnSonicCond}, Caption{LblLength, EdtLength, BtnEffeArea}}) {
        // Example: EdtModel starts at 494, so a caption must end by 490. A 100-pixel caption is
        // moved to max(unitRight+6, 390). If the unit label ends past 384, the caption still
        // overlaps the field.
        const int right = c.field->x() - 4;
        if (c.label->QWidget::geometry().right() > right)
            c.label->setLeft(std::max(c.before->QWidget::geometry().right() + 6, right - c.label->QWidget::width()));
    }
}

ui::TRichEdit* RowPanel::field(Column col) const {
    // Any column other than C and S maps to the b field.
    return col == ColC ? EdtSonicCond : col == ColS ? EdtEffeArea : EdtCritPress;
}

void RowPanel::choose(bool sonic) { (sonic ? RbSonicCond : RbEffeArea)->setChecked(true); }

// Reads as C whenever the effective-area radio is unchecked, including when neither radio is
// checked.
bool RowPanel::sonicChosen() const { return !RbEffeArea->checked(); }

void RowPanel::showChoice(bool sonic, bool switchable) {
    // Both radios are set explicitly. With switchable false they still show the choice but cannot
    // be clicked.
    RbSonicCond->setChecked(sonic);
    RbEffeArea->setChecked(!sonic);
    RbSonicCond->setEnabled(switchable);
    RbEffeArea->setEnabled(switchable);
}

void RowPanel::showField(Column col, const QString& text, bool enabled) {
    ui::TRichEdit* f = field(col);
    f->setText(text);
    f->setEnabled(enabled);
    // The colour follows the enabled state: white when enabled, silver when not.
    f->setColor(enabled ? ui::clWhite : ui::clSilver);
}

bool RowPanel::fieldEnabled(Column col) const { return field(col)->isEnabled(); }

QString RowPanel::fieldText(Column col) const { return field(col)->text(); }

void RowPanel::showPart(const QString& model, const QString& length, int number, bool sonic) {
    // The unit labels copy their fields' enabled state, so showField should come before this call.
    BtnSonicCond->setEnabled(EdtSonicCond->isEnabled());
    BtnEffeArea->setEnabled(EdtEffeArea->isEnabled());
    EdtModel->setText(model);
    EdtLength->setText(length);
    LblCurNum->setCaption(QString::number(number));
    // The bold label repeats the caption of the radio for the chosen quantity.
    LblSonic->setCaption((sonic ? RbSonicCond : RbEffeArea)->caption());
}

QStringList RowPanel::reportHeader() const {
    const auto withUnit = [](const QString& caption, const ui::TLabel* unit) {
        // Example: "Effective area" and "mm2" give "Effective area (mm2)".
        return caption + QStringLiteral(" (") + unit->caption() + u')';
    };
    // The order follows the grid's columns No., C, S, b, Model and Length; b and Model carry no
    // unit.
    return {LblNo->caption(),        withUnit(RbSonicCond->caption(), BtnSonicCond),
            withUnit(RbEffeArea->caption(), BtnEffeArea), LblCritPress->caption(),
            LblModel->caption(),     withUnit(LblLength->caption(), BtnLength)};
}

}  // namespace vrx::composition

#pragma once
// The current row below the parts grid of the composition window: its
// number, C or S chosen by the two radios, the fields of C, S and b with
// their unit labels and, in Drovin2, the part's model and length and the
// find and clear buttons. The fields show the grid's current row; the
// window keeps their unit items in step.
#include "CompositionRules.h"
#include "ui/Controls.h"

#include <QPixmap>
#include <QStringList>
#include <functional>

namespace vrx::composition {

class RowPanel {
public:
    // Laid out in `row`; the model, length and the buttons only shown with
    // `modelColumns`.
    RowPanel(QWidget* row, bool modelColumns, const QPixmap& findGlyph, const QPixmap& clearGlyph);

    struct Handlers {
        std::function<void(bool sonic)> choose;  // a radio clicked: C (true) or S given
        std::function<void(Column)> edited;      // the C, S or b field changed
        std::function<void()> keyTyped;          // a key typed into one of them
        std::function<void()> find, clear;       // the find and clear buttons
    };
    void wire(const Handlers& h);

    // Once the window is made: the model right-aligned, row "1".
    void prepare();
    // A caption longer than the room left of its field (a translation of
    // "Length") reaches left into the free space after the C unit, rather
    // than under the field.
    void fitCaptions();

    // C (true) or S given, as the radios show it.
    void choose(bool sonic);
    bool sonicChosen() const;
    // C or S given, and whether the radios can be switched.
    void showChoice(bool sonic, bool switchable);
    // The field of C, S or b: its text, and enabled (white) or not (silver).
    void showField(Column col, const QString& text, bool enabled);
    bool fieldEnabled(Column col) const;
    QString fieldText(Column col) const;
    // The rest of the row: the unit labels follow their fields; the model,
    // the length, the row's number and whether C or S is given.
    void showPart(const QString& model, const QString& length, int number, bool sonic);

    // The grid's column titles as the report prints them, those of C, S and
    // the length naming the units their numbers are in.
    QStringList reportHeader() const;

private:
    ui::TLabel *LblNo, *LblCurNum, *LblSonic, *LblCritPress, *LblModel, *LblLength;
    ui::TRadioButton *RbSonicCond, *RbEffeArea;
    ui::TRichEdit *EdtSonicCond, *EdtEffeArea, *EdtCritPress, *EdtLength;
    ui::TLabel *BtnSonicCond, *BtnEffeArea, *BtnLength;
    ui::TEdit* EdtModel;
    ui::TSpeedButton *BtnFind, *BtnClear;

    ui::TRichEdit* field(Column col) const;
};

}  // namespace vrx::composition

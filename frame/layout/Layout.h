#pragma once
// The layout vocabulary of calculator windows: named colours of the design
// and the few kinds of control a window is made of, each created at its
// design place in one call, so that a window's layout reads as tables of
// rows. Captions given here are design captions; the database replaces
// them by the control's tag when the window is localised.
#include "FrameExport.h"
#include "skin/ComponentUnit.h"
#include "ui/Controls.h"

#include <QString>
#include <initializer_list>
#include <vector>

namespace vrx::frame::layout {

// The design's colours (VCL colour numbers).
namespace colour {
constexpr ui::TColor WorkArea = 14737632;   // the grey of the work area and the pages
constexpr ui::TColor Panel = 15790320;      // the light panels that group fields
constexpr ui::TColor Heading = 10841658;    // the dark strips above groups
constexpr ui::TColor EditPanel = 13160660;  // the edit panel of the right column
}  // namespace colour

// A design caption as written in the layout tables (UTF-8).
inline QString Q(const char* s) { return QString::fromUtf8(s); }

// Height of a row of fields.
constexpr int kRowHeight = 28;
constexpr int kFieldHeight = 22;

VRX_FRAME_EXPORT ui::TLabel* Label(QWidget* parent, const char* name, int tag, const QString& caption, int x, int y);
// Gives a label a fixed box in which a caption too long for one line
// breaks between words, centred vertically (long translations).
VRX_FRAME_EXPORT void BreakIntoLines(ui::TLabel* label, const QRect& box);
// A label never shown: a text the window writes into grids, charts or
// reports, localised by its tag like any caption.
VRX_FRAME_EXPORT ui::TLabel* HiddenCaption(QWidget* parent, const char* name, int tag, const QString& caption);
// A number input of the unit controller (tag = item number): right-aligned,
// white, one line; Tab moves on.
VRX_FRAME_EXPORT ui::TRichEdit* NumberField(QWidget* parent, const char* name, int item, int x, int y, int width = 110);
VRX_FRAME_EXPORT ui::TComboBox* List(QWidget* parent, const char* name, int x, int y, int width, bool visible = true);
// Widens a drop-down list (never narrows it) so that each of its entries
// shows whole in the closed box once chosen, as far as `right` (in its
// parent); call it once the entries and the font are the window's. Where
// that is not room enough, the list moves left, no further than `left`
// (a negative `left`: it stays where it is).
VRX_FRAME_EXPORT void FitListToEntries(ui::TComboBox* list, int right, int left = -1);
VRX_FRAME_EXPORT
ui::TButton* Button(QWidget* parent, const char* name, int tag, const QString& caption, int x, int y, int width,
                    int height = 26);
// A skinned text button, 34 pixels high.
VRX_FRAME_EXPORT
TSkinButton* SkinButton(QWidget* parent, const char* name, int tag, const QString& caption, int x, int y,
                        int width = 128);
VRX_FRAME_EXPORT
ui::TPanel* Panel(QWidget* parent, const char* name, const QRect& bounds, ui::TColor color = colour::Panel,
                  ui::TBevelCut bevel = ui::TBevelCut::bvLowered);
// A heading strip: bold white caption on the heading colour.
VRX_FRAME_EXPORT
ui::TPanel* Heading(QWidget* parent, const char* name, int tag, const QString& caption, const QRect& bounds);
// A page control whose tabs are not shown: the window turns its pages.
VRX_FRAME_EXPORT ui::TPageControl* Pages(QWidget* parent, const char* name, const QRect& bounds);
VRX_FRAME_EXPORT
ui::TTabSheet* Page(ui::TPageControl* pages, const char* name, ui::TColor color, const QString& caption = {});
VRX_FRAME_EXPORT
ui::TStringGrid* Grid(QWidget* parent, const char* name, const QRect& bounds, int cols, int rows, int fixedRows,
                      std::initializer_list<int> colWidths);

// A picture shown whole in its box: stretched in proportion and centred.
VRX_FRAME_EXPORT ui::TImage* PictureBox(QWidget* parent, const char* name, const QRect& bounds);
// A grid that only shows: no scroll bars, selection, focus or frame, on the
// grey of the work area.
VRX_FRAME_EXPORT
ui::TStringGrid* DisplayGrid(QWidget* parent, const char* name, const QRect& bounds, int cols, int rows,
                             int fixedRows, std::initializer_list<int> colWidths = {});

// A widget never seen that takes the keyboard focus off a page's grids
// ("FocusPark"), on `page`.
VRX_FRAME_EXPORT QWidget* FocusPark(QWidget* page);

// The buttons of an input page, bottom right (Reset and Calculation Start
// above Display History and Main Menu), and the version label bottom left,
// at the design's places; the window wires them.
struct InputPageButtons {
    ui::TLabel* version = nullptr;
    TSkinButton *reset = nullptr, *calculation = nullptr, *history = nullptr, *mainMenu = nullptr;
};
VRX_FRAME_EXPORT InputPageButtons AddInputPageButtons(QWidget* page);

// The button row of a result page, bottom right: Return, Print, Save,
// Display History, Main Menu; the names are the window's design names.
struct ResultPageButtonNames {
    const char* back = "BtnReturn";
    const char* print = "BtnPrint";
    const char* save = "BtnSave";
    const char* history = "BtnDispay2";
    const char* mainMenu = "BtnMain2";
};
struct ResultPageButtons {
    TSkinButton *back = nullptr, *print = nullptr, *save = nullptr, *history = nullptr, *mainMenu = nullptr;
};
VRX_FRAME_EXPORT ResultPageButtons AddResultPageButtons(QWidget* page, const ResultPageButtonNames& names = {});

// A row of a form: caption label, number field and, when `unit` is given,
// the unit label (which takes the item's tag, so the unit controller binds
// it to the field's item).
struct NumberRowSpec {
    const char* label;
    int labelTag;
    const char* caption;
    const char* field;
    int item;
    const char* unit = nullptr;
};
// The x positions of the row's three controls and the field's width.
struct RowColumns {
    int label = 12, field = 232, unit = 350;
    int fieldWidth = 110;
};
struct NumberRow {
    ui::TLabel* label = nullptr;
    ui::TRichEdit* field = nullptr;
    ui::TLabel* unit = nullptr;
};
VRX_FRAME_EXPORT NumberRow AddNumberRow(QWidget* parent, const RowColumns& columns, int y, const NumberRowSpec& spec);
// Rows one below the other from `top`, kRowHeight apart.
VRX_FRAME_EXPORT std::vector<NumberRow> AddNumberRows(QWidget* parent, const RowColumns& columns, int top,
                                     std::initializer_list<NumberRowSpec> specs);

}  // namespace vrx::frame::layout

#pragma once
// Buttons of calculator windows beside the layout vocabulary: a radio
// button at its design place, and the glyph buttons with their small
// pictures, drawn by our own code: a magnifier (search the catalogue or
// pick a conductance up) and a cross (clear what was picked).
#include "FrameExport.h"
#include "ui/Controls.h"

#include <QPixmap>
#include <QRect>
#include <QString>
#include <utility>

namespace vrx::frame::layout {

// A radio button one field high.
VRX_FRAME_EXPORT
ui::TRadioButton* Radio(QWidget* parent, const char* name, int tag, const QString& caption, int x, int y, int width);

// Two radio buttons on a panel of their own (named `panel`, `bounds` on
// the parent), so that the pair is exclusive by itself: side by side, or
// one above the other (kRowHeight apart).
struct RadioSpec {
    const char* name;
    int tag;
    const char* caption;
};
VRX_FRAME_EXPORT
std::pair<ui::TRadioButton*, ui::TRadioButton*> RadioPair(QWidget* parent, const char* panel, const QRect& bounds,
                                                          const RadioSpec& a, const RadioSpec& b, bool stacked = false);

// 16 x 16 pixels on a transparent ground; the cross also at another size.
VRX_FRAME_EXPORT QPixmap SearchGlyph();
VRX_FRAME_EXPORT QPixmap ClearGlyph(int size = 16);

// A speed button showing the glyph, out of the tab order.
VRX_FRAME_EXPORT ui::TSpeedButton* GlyphButton(QWidget* parent, const QString& name, const QPixmap& glyph);

// The pop-up menu of a conductance pick-up ("PopupMenu1"): the conductance
// search ("ConductanceSearch1"; not offered in this build, so hidden) and
// the composition ("CompositionofConductance1").
struct PickUpMenu {
    ui::TPopupMenu* menu;
    ui::TMenuItem* search;
    ui::TMenuItem* composition;
};
VRX_FRAME_EXPORT PickUpMenu ConductancePickUpMenu(QWidget* window);

}  // namespace vrx::frame::layout

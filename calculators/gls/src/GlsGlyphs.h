#pragma once
// The glyph buttons of the window and the dialog: faded while disabled,
// and the select glyph (the search and clear glyphs are the frame's).
#include <QPixmap>

namespace vrx::ui {
class TSpeedButton;
}

namespace vrx::gls {

// Gives the button the glyph, faded where the button is disabled.
void SetGlyph(ui::TSpeedButton& button, const QPixmap& glyph);

QPixmap DotsGlyph();  // select: three dots

}  // namespace vrx::gls

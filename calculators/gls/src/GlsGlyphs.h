#pragma once
// The small pictures of the window's and the dialog's glyph buttons.
#include <QPixmap>

namespace vrx::ui {
class TSpeedButton;
}

namespace vrx::gls {

// Gives the button the glyph, faded where the button is disabled.
void SetGlyph(ui::TSpeedButton& button, const QPixmap& glyph);

QPixmap DotsGlyph();    // select: three dots
QPixmap CrossGlyph();   // clear: a red cross
QPixmap SearchGlyph();  // search: a magnifier

}  // namespace vrx::gls

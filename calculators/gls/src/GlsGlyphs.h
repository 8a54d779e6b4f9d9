#pragma once
// The small pictures of the window's and the dialog's glyph buttons.
#include <QPixmap>

namespace vrx::gls {

QPixmap DotsGlyph();    // select: three dots
QPixmap CrossGlyph();   // clear: a red cross
QPixmap SearchGlyph();  // search: a magnifier

}  // namespace vrx::gls

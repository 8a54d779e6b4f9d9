#pragma once
// The main program's own pictures, drawn at run time: the cover of the
// main menu, the splash picture and the two arrow glyphs of the accordion.
#include <QPixmap>
#include <QSize>

namespace vrx::mainprog {

QPixmap CoverPicture(QSize size);
QPixmap SplashPicture(QSize size);
// Glyph 0: category open (pointing down); glyph 1: closed (pointing right).
QPixmap ArrowGlyph(int index);

}  // namespace vrx::mainprog

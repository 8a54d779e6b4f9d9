#pragma once
// The skin pictures of the frame's windows and buttons: drawn in code (our
// own design), written as PNG files into Img/Skin/ of the program folder at
// build time, and read from there at run time. A picture whose file is
// missing is drawn again in memory, so a window never shows a hole.
#include "FrameExport.h"
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace vrx::frame {

// Every picture name: the eighteen button bitmaps ("fbMin", "fbMinMove",
// "fbMinDown", ..., "btnUp", "btnMove", "btnDown") and the border pieces of
// the main window and of the dialog shell, and "ReportLogo", the logo of
// every report's page header.
VRX_FRAME_EXPORT const QStringList& SkinPictureNames();
// The picture drawn in code; a null image for an unknown name.
VRX_FRAME_EXPORT QImage DrawSkinPicture(const QString& name);
// Program folder + "Img/Skin/" + name + ".png".
QString SkinPicturePath(const QString& name);
// The shipped file, else the drawn picture (kept once loaded).
QPixmap SkinPicture(const QString& name);

// Colours of the skin, for the panels that are plain colour.
namespace skin {
constexpr int kTitleHeight = 47;
constexpr int kBottomHeight = 22;
constexpr int kSideWidth = 6;
constexpr int kDialogTitleHeight = 35;
}  // namespace skin

}  // namespace vrx::frame

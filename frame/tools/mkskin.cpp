// Build step: writes the frame's skin pictures as PNG files into the
// folder given as the only argument (build/app/Img/Skin).
#include "PictureTool.h"
#include "skin/SkinArt.h"

int main(int argc, char** argv) {
    vrx::tools::PictureFolder out(argc, argv, "vrx_mkskin");
    if (!out.ready())
        return out.exitCode();
    for (const QString& name : vrx::frame::SkinPictureNames())
        out.save(name + QStringLiteral(".png"), vrx::frame::DrawSkinPicture(name));
    return out.exitCode();
}

// Build step: writes the frame's skin pictures as PNG files into the
// folder given as the only argument (build/app/Img/Skin).
#include "SkinArt.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: vrx_mkskin <folder>\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    for (const QString& name : vrx::frame::SkinPictureNames()) {
        const QImage img = vrx::frame::DrawSkinPicture(name);
        if (img.isNull() || !img.save(QDir(folder).filePath(name + QStringLiteral(".png")))) {
            std::fprintf(stderr, "vrx_mkskin: cannot write %s\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}

#pragma once
// The frame of the build steps that draw a calculator's pictures: the
// folder named by the tool's only argument (made when missing), a GUI
// application without a display, and every picture written into the folder
// as a JPEG file; a picture that cannot be written stops the build.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace vrx::tools {

// Pictures as (file name, image).
using Pictures = std::vector<std::pair<QString, QImage>>;

// Runs the tool: `draw` makes the pictures once the application exists.
// Returns the tool's exit code.
inline int WritePictures(int argc, char** argv, const char* tool, const std::function<Pictures()>& draw) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", tool);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    for (const auto& [name, image] : draw()) {
        const QString file = folder.filePath(name);
        if (!image.save(file, "JPG", 92)) {
            std::fprintf(stderr, "%s: cannot write %s\n", tool, qPrintable(file));
            return 1;
        }
    }
    return 0;
}

// The shading of metal parts in the pictures: `c` lighter above, darker below.
inline QLinearGradient MetalGradient(const QRectF& r, const QColor& c) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, c.lighter(150));
    g.setColorAt(0.5, c);
    g.setColorAt(1, c.darker(140));
    return g;
}

// A picture without text under its id in every language
// ("PICT_DATA_<language>_<id>.jpg").
inline Pictures InEveryLanguage(const QString& id, const QImage& picture) {
    Pictures out;
    for (const char* language : {"English", "Japanese", "Chinese", "ChineseTraditional", "Korean", "Spanish",
                                 "French", "German", "Italian", "Portuguese", "Russian"})
        out.emplace_back(QStringLiteral("PICT_DATA_%1_%2.jpg").arg(QLatin1String(language), id), picture);
    return out;
}

}  // namespace vrx::tools

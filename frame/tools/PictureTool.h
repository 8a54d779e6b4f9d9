#pragma once
// The common part of the build steps that draw pictures into the folder
// given as their only argument: the usage check, an offscreen application
// for the painting, the folder made, each picture written, and the exit
// code (2: wrong use, 1: a picture could not be written). Header-only, on
// Qt Gui alone.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vrx::tools {

class PictureFolder {
public:
    PictureFolder(int& argc, char** argv, const char* tool) : tool_(tool) {
        if (argc != 2) {
            std::fprintf(stderr, "usage: %s <folder>\n", tool);
            code_ = 2;
            return;
        }
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QGuiApplication>(argc, argv);
        folder_ = QDir(QString::fromLocal8Bit(argv[1]));
        QDir().mkpath(folder_.path());
    }
    // Whether the pictures can be drawn (else return exitCode()).
    bool ready() const { return app_ != nullptr; }
    // Writes one picture (format from the name when not given); a failure
    // is reported and makes the exit code 1.
    void save(const QString& fileName, const QImage& image, const char* format = nullptr, int quality = -1) {
        const QString file = folder_.filePath(fileName);
        if (image.isNull() || !image.save(file, format, quality)) {
            std::fprintf(stderr, "%s: cannot write %s\n", tool_, qPrintable(file));
            code_ = 1;
        }
    }
    int exitCode() const { return code_; }

private:
    const char* tool_;
    std::unique_ptr<QGuiApplication> app_;
    QDir folder_;
    int code_ = 0;
};

// Pictures as (file name, image).
using Pictures = std::vector<std::pair<QString, QImage>>;

// Runs a tool whose pictures are all JPEG files: `draw` makes them once
// the application exists. Returns the tool's exit code.
inline int WritePictures(int argc, char** argv, const char* tool, const std::function<Pictures()>& draw) {
    PictureFolder out(argc, argv, tool);
    if (!out.ready())
        return out.exitCode();
    for (const auto& [name, image] : draw())
        out.save(name, image, "JPG", 92);
    return out.exitCode();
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

#pragma once
// The common part of the build steps that draw pictures into the folder
// given as their only argument: the usage check, an offscreen application
// for the painting, the folder made, each picture written, and the exit
// code (2: wrong use, 1: a picture could not be written). Header-only, on
// Qt Gui alone.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <memory>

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

}  // namespace vrx::tools

// Build step: draws the terms of use of every language (built into this
// tool from data/agreement/<language>.txt: the title on the first line,
// then paragraphs separated by blank lines, "## " starting a heading) as
// the pictures the agreement window shows and prints:
//   vrx_mkagreement <folder>          <folder>/<language>.bmp, 500 wide
//   vrx_mkagreement --builtin <file>  the Japanese terms, 499 by at least
//                                     1389, built into the program
// Grey text on white; no line crosses row 1025, where the print splits
// the picture into two pages.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kSplitRow = 1025;
constexpr int kMargin = 24, kTop = 28, kBottom = 32;

QString FontOf(const QString& language) {
    if (language == QLatin1String("Japanese"))
        return QStringLiteral("Noto Sans CJK JP");
    if (language == QLatin1String("Chinese"))
        return QStringLiteral("Noto Sans CJK SC");
    if (language == QLatin1String("ChineseTraditional"))
        return QStringLiteral("Noto Sans CJK TC");
    if (language == QLatin1String("Korean"))
        return QStringLiteral("Noto Sans CJK KR");
    return QStringLiteral("DejaVu Sans");
}

struct Block {
    enum Kind { Title, Heading, Body } kind;
    QString text;
};

std::vector<Block> Blocks(const QString& text) {
    std::vector<Block> blocks;
    const QStringList paragraphs = text.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    for (int i = 0; i < paragraphs.size(); ++i) {
        const QStringList lines = paragraphs[i].trimmed().split(u'\n');
        for (const QString& line : lines) {
            if (i == 0)
                blocks.push_back({Block::Title, line.trimmed()});
            else if (line.startsWith(QLatin1String("## ")))
                blocks.push_back({Block::Heading, line.mid(3).trimmed()});
            else
                blocks.push_back({Block::Body, line.trimmed()});
        }
    }
    return blocks;
}

// Lays the text out at the width; draws it when a painter is given.
// Returns the height the text takes.
int Draw(const std::vector<Block>& blocks, const QString& family, int width, QPainter* painter) {
    int y = kTop;
    const int textWidth = width - 2 * kMargin;
    for (size_t i = 0; i < blocks.size(); ++i) {
        const Block& b = blocks[i];
        QFont font(family);
        font.setPixelSize(b.kind == Block::Title ? 22 : 15);
        font.setBold(b.kind != Block::Body);
        if (b.kind == Block::Heading)
            y += 14;
        QTextLayout layout(b.text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(textWidth);
            const int h = qCeil(line.height());
            // A white band around the split row.
            if (y - 4 <= kSplitRow && y + h + 4 >= kSplitRow)
                y = kSplitRow + 6;
            line.setPosition(QPointF(0, y));
            y += h + 5;
        }
        layout.endLayout();
        if (painter) {
            painter->setPen(b.kind == Block::Body ? QColor(40, 40, 40) : QColor(10, 10, 10));
            layout.draw(painter, QPointF(kMargin, 0));
        }
        y += b.kind == Block::Title ? 14 : (b.kind == Block::Heading ? 0 : 6);
    }
    return y + kBottom;
}

QImage Picture(const QString& text, const QString& language, int width, int minHeight) {
    const std::vector<Block> blocks = Blocks(text);
    const QString family = FontOf(language);
    const int height = std::max(minHeight, Draw(blocks, family, width, nullptr));
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::TextAntialiasing);
        Draw(blocks, family, width, &p);
    }
    QList<QRgb> greys;
    for (int g = 0; g < 256; ++g)
        greys << qRgb(g, g, g);
    return image.convertToFormat(QImage::Format_Indexed8, greys, Qt::ThresholdDither);
}

QString Terms(const QString& language) {
    QFile f(QStringLiteral(":/terms/") + language + QStringLiteral(".txt"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                       : QString();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--builtin")) {
        QDir().mkpath(QFileInfo(args[2]).absolutePath());
        const QImage japanese = Picture(Terms(QStringLiteral("Japanese")), QStringLiteral("Japanese"), 499, 1389);
        return japanese.save(args[2], "PNG") ? 0 : 1;
    }
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: vrx_mkagreement <folder> | --builtin <file>\n");
        return 2;
    }
    QDir().mkpath(args[1]);
    for (const QFileInfo& f : QDir(QStringLiteral(":/terms")).entryInfoList({QStringLiteral("*.txt")})) {
        const QString language = f.completeBaseName();
        const QImage picture = Picture(Terms(language), language, 500, 0);
        if (!picture.save(QDir(args[1]).filePath(language + QStringLiteral(".bmp")), "BMP")) {
            std::fprintf(stderr, "cannot write the picture of %s\n", qPrintable(language));
            return 1;
        }
    }
    return 0;
}

// Build step: draws the pictures of the composition window as JPEG files
// into the folder given as the only argument (build/app/Img/UsePictLib):
// parts in series and in parallel, each labelled with C or with S (and b).
// Our own schematic drawings: the air flows from left to right.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

// Draws four schematic pictures with QPainter onto white 500 by 170 RGB32 canvases and saves them
// as JPEG files into the folder named by the only argument. Series and Parallel build one picture
// each from shared helpers: Pipe and Arrow draw the flow lines, Part draws a labelled box for each
// of three parts (1, 2 and n), Equals draws the sign, and Result draws the dashed equivalent box
// on the right. The helpers leave the painter's pen, brush and font changed, so each one sets what
// it draws with first.
constexpr int kW = 500, kH = 170;
const QColor kPipe(60, 110, 190), kDark(50, 60, 75), kPart(205, 215, 228), kAccent(230, 120, 30);

// The shaft stops 10 pixels before `to`, inside the triangle whose base lies 14 pixels back, so
// shaft and head join without a gap; the flat cap keeps the shaft from reaching past that point.
void Arrow(QPainter& p, QPointF from, QPointF to) {
    p.setPen(QPen(kPipe, 4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, QPointF(to.x() - 10, to.y()));
    p.setPen(Qt::NoPen);
    p.setBrush(kPipe);
    p.drawPolygon(QPolygonF({to, QPointF(to.x() - 14, to.y() - 8), QPointF(to.x() - 14, to.y() + 8)}));
}

void Pipe(QPainter& p, QPointF a, QPointF b) {
    p.setPen(QPen(kPipe, 4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, b);
}

// A part: a rounded box with its name (C1, S2 ...) and its b below.
void Part(QPainter& p, QRectF r, const QString& name, const QString& b) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, kPart.lighter(115));
    g.setColorAt(1, kPart.darker(112));
    p.setPen(QPen(kDark, 1.5));
    p.setBrush(g);
    p.drawRoundedRect(r, 5, 5);
    QFont f = p.font();
    f.setPixelSize(15);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kDark);
    // The name fills the upper half and b the lower half: with h 48, the name sits between top+2
    // and top+24, and b between top+22 and top+46.
    p.drawText(r.adjusted(0, 2, 0, -r.height() / 2), Qt::AlignCenter, name);
    f.setBold(false);
    f.setPixelSize(12);
    p.setFont(f);
    p.drawText(r.adjusted(0, r.height() / 2 - 2, 0, -2), Qt::AlignCenter, b);
}

// The equivalent part on the right, in the accent colour.
void Result(QPainter& p, QRectF r, const QString& name) {
    p.setPen(QPen(kAccent, 2, Qt::DashLine));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 5, 5);
    QFont f = p.font();
    f.setPixelSize(15);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kAccent.darker(130));
    p.drawText(r.adjusted(0, 2, 0, -r.height() / 2), Qt::AlignCenter, name);
    f.setBold(false);
    f.setPixelSize(12);
    p.setFont(f);
    p.drawText(r.adjusted(0, r.height() / 2 - 2, 0, -2), Qt::AlignCenter, QStringLiteral("b"));
}

void Equals(QPainter& p, QPointF at) {
    QFont f = p.font();
    f.setPixelSize(26);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kDark);
    p.drawText(QRectF(at.x() - 14, at.y() - 18, 28, 36), Qt::AlignCenter, QStringLiteral("="));
}

QImage Canvas() {
    QImage img(kW, kH, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

QImage Series(const QString& q) {
    QImage img = Canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Parts are 62 wide at x 42, 142 and 252, so they end at 104, 204 and 314, leaving gaps of 38
    // and 48 for the pipes.
    const qreal y = 85, w = 62, h = 48;
    Arrow(p, QPointF(8, y), QPointF(38, y));
    const qreal xs[] = {42, 142, 252};
    const QString names[] = {q + QStringLiteral("1"), q + QStringLiteral("2"), q + QStringLiteral("n")};
    const QString bs[] = {QStringLiteral("b1"), QStringLiteral("b2"), QStringLiteral("bn")};
    for (int i = 0; i < 3; ++i) {
        Part(p, QRectF(xs[i], y - h / 2, w, h), names[i], bs[i]);
        if (i < 2) {
            const qreal from = xs[i] + w, to = xs[i + 1];
            // The gap before part n stands for the parts left out: with from 204 and to 252, pipe
            // stubs cover 204 to 216 and 240 to 252, with dots from 220 to 236.
            if (i == 1) {
                Pipe(p, QPointF(from, y), QPointF(from + 12, y));
                p.setPen(QPen(kDark, 2, Qt::DotLine));
                p.drawLine(QPointF(from + 16, y), QPointF(to - 16, y));
                Pipe(p, QPointF(to - 12, y), QPointF(to, y));
            } else {
                Pipe(p, QPointF(from, y), QPointF(to, y));
            }
        }
    }
    // The outlet arrow ends at 346, clear of the equals sign centred at 364; the result box spans
    // 406 to 468.
    Arrow(p, QPointF(xs[2] + w, y), QPointF(xs[2] + w + 32, y));
    Equals(p, QPointF(364, y));
    Arrow(p, QPointF(382, y), QPointF(404, y));
    Result(p, QRectF(406, y - h / 2, w, h), q);
    Arrow(p, QPointF(406 + w, y), QPointF(494, y));
    return img;
}

QImage Parallel(const QString& q) {
    QImage img = Canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = 62, h = 36, left = 60, right = 260;
    const qreal ys[] = {32, 80, 138};
    const QString names[] = {q + QStringLiteral("1"), q + QStringLiteral("2"), q + QStringLiteral("n")};
    const QString bs[] = {QStringLiteral("b1"), QStringLiteral("b2"), QStringLiteral("bn")};
    Arrow(p, QPointF(6, 85), QPointF(left, 85));
    Pipe(p, QPointF(left, ys[0]), QPointF(left, ys[2]));
    Pipe(p, QPointF(right, ys[0]), QPointF(right, ys[2]));
    for (int i = 0; i < 3; ++i) {
        // (60 + 260 - 62) / 2 gives 129, so each part is centred between the two manifold pipes at
        // 60 and 260.
        const qreal x = (left + right - w) / 2;
        Pipe(p, QPointF(left, ys[i]), QPointF(x, ys[i]));
        Pipe(p, QPointF(x + w, ys[i]), QPointF(right, ys[i]));
        Part(p, QRectF(x, ys[i] - h / 2, w, h), names[i], bs[i]);
    }
    p.setPen(QPen(kDark, 2, Qt::DotLine));
    // The dotted line at x 160 runs between part 2's bottom (98) and part n's top (120), standing
    // for the parts between.
    p.drawLine(QPointF((left + right) / 2, 102), QPointF((left + right) / 2, 116));
    Arrow(p, QPointF(right, 85), QPointF(322, 85));
    Equals(p, QPointF(348, 85));
    Arrow(p, QPointF(366, 85), QPointF(398, 85));
    Result(p, QRectF(400, 85 - 24, w, 48), q);
    Arrow(p, QPointF(400 + w, 85), QPointF(494, 85));
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: composition_pictures <folder>\n", stderr);
        return 2;
    }
    // The platform is read when QGuiApplication is constructed, so it is set first; the offscreen
    // platform lets the pictures be drawn with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    // Each number becomes part of the file name, as PICT_DATA_140001.jpg.
    const std::pair<int, QImage> pictures[] = {{140001, Series(QStringLiteral("C"))},
                                               {140002, Series(QStringLiteral("S"))},
                                               {140003, Parallel(QStringLiteral("C"))},
                                               {140004, Parallel(QStringLiteral("S"))}};
    for (const auto& [id, img] : pictures) {
        const QString file = folder.filePath(QStringLiteral("PICT_DATA_%1.jpg").arg(id));
        // A file that cannot be written stops the run with exit code 1, leaving any files already
        // written; a wrong argument count gives 2.
        if (!img.save(file, "JPG", 92)) {
            std::fprintf(stderr, "composition_pictures: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}

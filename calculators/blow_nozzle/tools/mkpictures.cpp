// Build step: draws the air-blow nozzle window's pictures as a JPEG per
// language into the folder given as the only argument
// (build/app/Img/UsePictLib): 380001, a single hole blowing at a target,
// and 380002, the same hole at the end of a pipe. Our own drawings; their
// only letters are the symbols of the quantities (P0, d, x, L), the same
// in every language.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

constexpr int kW = 640, kH = 450;
constexpr qreal kAxisY = 220;
const QColor kDark(55, 65, 80), kSteel(150, 160, 175), kAir(70, 140, 215), kDim(190, 60, 40);

QLinearGradient Metal(QPointF from, QPointF to) {
    QLinearGradient g(from, to);
    g.setColorAt(0, kSteel.lighter(135));
    g.setColorAt(0.5, kSteel);
    g.setColorAt(1, kSteel.darker(135));
    return g;
}

void Arrowhead(QPainter& p, QPointF tip, QPointF dir) {
    const QPointF across(-dir.y(), dir.x());
    p.drawPolygon(QPolygonF({tip, tip - dir * 10 + across * 4, tip - dir * 10 - across * 4}));
}

// A dimension line with arrows at both ends and its symbol beside it.
void Dimension(QPainter& p, QPointF a, QPointF b, const QString& symbol, QPointF textAt) {
    p.setPen(QPen(kDim, 1.5));
    p.setBrush(kDim);
    p.drawLine(a, b);
    const QPointF d = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
    Arrowhead(p, b, d);
    if (symbol.isEmpty())
        return;  // a leader onto an edge
    Arrowhead(p, a, -d);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(20);
    f.setItalic(true);
    p.setFont(f);
    p.drawText(QRectF(textAt - QPointF(30, 14), QSizeF(60, 28)), Qt::AlignCenter, symbol);
}

// The jet: a cone from the hole to the target, darker on its axis.
void Jet(QPainter& p, qreal fromX, qreal toX, qreal halfHole) {
    const qreal spread = (toX - fromX) * 0.24;
    QPainterPath cone;
    cone.moveTo(fromX, kAxisY - halfHole);
    cone.lineTo(toX, kAxisY - halfHole - spread);
    cone.lineTo(toX, kAxisY + halfHole + spread);
    cone.lineTo(fromX, kAxisY + halfHole);
    cone.closeSubpath();
    QLinearGradient g(0, kAxisY - spread, 0, kAxisY + spread);
    g.setColorAt(0, QColor(kAir.red(), kAir.green(), kAir.blue(), 25));
    g.setColorAt(0.5, QColor(kAir.red(), kAir.green(), kAir.blue(), 150));
    g.setColorAt(1, QColor(kAir.red(), kAir.green(), kAir.blue(), 25));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(cone);
    // Stream lines.
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.5, Qt::DashLine));
    for (int k = -2; k <= 2; ++k) {
        const qreal f = k / 2.5;
        p.drawLine(QPointF(fromX + 6, kAxisY + f * halfHole), QPointF(toX - 4, kAxisY + f * (halfHole + spread)));
    }
    // The jet's axis.
    p.setPen(QPen(kDark, 1, Qt::DashDotLine));
    p.drawLine(QPointF(fromX - 30, kAxisY), QPointF(toX + 20, kAxisY));
}

// The target: a plate the jet blows at.
void Target(QPainter& p, qreal x) {
    const QRectF plate(x, kAxisY - 120, 16, 240);
    p.setPen(QPen(kDark, 1.5));
    p.setBrush(Metal(plate.topLeft(), plate.topRight()));
    p.drawRect(plate);
    p.setPen(QPen(kDark, 1));
    for (qreal y = plate.top() + 8; y < plate.bottom(); y += 14)
        p.drawLine(QPointF(x + 16, y), QPointF(x + 26, y - 8));
}

// The nozzle body with its hole at `exitX`, fed from the left.
void Nozzle(QPainter& p, qreal exitX, qreal halfHole) {
    QPainterPath body;
    body.moveTo(exitX - 90, kAxisY - 40);
    body.lineTo(exitX - 30, kAxisY - 40);
    body.lineTo(exitX, kAxisY - 16);
    body.lineTo(exitX, kAxisY + 16);
    body.lineTo(exitX - 30, kAxisY + 40);
    body.lineTo(exitX - 90, kAxisY + 40);
    body.closeSubpath();
    p.setPen(QPen(kDark, 1.5));
    p.setBrush(Metal(QPointF(0, kAxisY - 40), QPointF(0, kAxisY + 40)));
    p.drawPath(body);
    // The bore, narrowing to the hole.
    QPainterPath bore;
    bore.moveTo(exitX - 90, kAxisY - 22);
    bore.lineTo(exitX - 34, kAxisY - 22);
    bore.lineTo(exitX - 12, kAxisY - halfHole);
    bore.lineTo(exitX, kAxisY - halfHole);
    bore.lineTo(exitX, kAxisY + halfHole);
    bore.lineTo(exitX - 12, kAxisY + halfHole);
    bore.lineTo(exitX - 34, kAxisY + 22);
    bore.lineTo(exitX - 90, kAxisY + 22);
    bore.closeSubpath();
    p.setBrush(QColor(kAir.red(), kAir.green(), kAir.blue(), 110));
    p.drawPath(bore);
}

// A pipe from `fromX` to the hole at `exitX`.
void Pipe(QPainter& p, qreal fromX, qreal exitX, qreal halfHole) {
    const QRectF wall(fromX, kAxisY - 14, exitX - fromX, 28);
    p.setPen(QPen(kDark, 1.5));
    p.setBrush(Metal(wall.topLeft(), wall.bottomLeft()));
    p.drawRect(wall);
    p.setBrush(QColor(kAir.red(), kAir.green(), kAir.blue(), 110));
    p.drawRect(QRectF(fromX, kAxisY - halfHole, exitX - fromX, 2 * halfHole));
    // The fitting the pipe comes from.
    const QRectF fitting(fromX - 34, kAxisY - 30, 34, 60);
    p.setBrush(Metal(fitting.topLeft(), fitting.bottomLeft()));
    p.drawRoundedRect(fitting, 4, 4);
}

// The supply: an arrow into the nozzle or pipe.
void Supply(QPainter& p, qreal toX) {
    p.setPen(QPen(kAir.darker(130), 5, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(kAir.darker(130));
    p.drawLine(QPointF(toX - 70, kAxisY), QPointF(toX - 14, kAxisY));
    p.setPen(Qt::NoPen);
    Arrowhead(p, QPointF(toX - 2, kAxisY), QPointF(1, 0));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(20);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(kDim);
    p.drawText(QRectF(toX - 80, kAxisY - 44, 60, 28), Qt::AlignCenter, QStringLiteral("P0"));
}

QImage Draw(bool pipe) {
    QImage img(kW, kH, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(img.rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal halfHole = 7;
    const qreal exitX = pipe ? 300 : 210, targetX = 560;
    Jet(p, exitX, targetX, halfHole);
    Target(p, targetX);
    if (pipe) {
        Pipe(p, 130, exitX, halfHole);
        Supply(p, 96);
        Dimension(p, QPointF(130, kAxisY + 70), QPointF(exitX, kAxisY + 70), QStringLiteral("x"),
                  QPointF((130 + exitX) / 2, kAxisY + 92));
    } else {
        Nozzle(p, exitX, halfHole);
        Supply(p, exitX - 90);
    }
    Dimension(p, QPointF(exitX, kAxisY + 150), QPointF(targetX, kAxisY + 150), QStringLiteral("L"),
              QPointF((exitX + targetX) / 2, kAxisY + 172));
    // The hole's diameter: arrows onto its edges from outside.
    const qreal dx = exitX + 14;
    p.setPen(QPen(kDim, 1));
    p.drawLine(QPointF(exitX, kAxisY - halfHole), QPointF(dx + 8, kAxisY - halfHole));
    p.drawLine(QPointF(exitX, kAxisY + halfHole), QPointF(dx + 8, kAxisY + halfHole));
    Dimension(p, QPointF(dx, kAxisY - halfHole - 36), QPointF(dx, kAxisY - halfHole), QString(), QPointF());
    Dimension(p, QPointF(dx, kAxisY + halfHole + 36), QPointF(dx, kAxisY + halfHole), QString(), QPointF());
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(20);
    f.setItalic(true);
    p.setFont(f);
    p.drawText(QRectF(dx + 6, kAxisY - halfHole - 44, 30, 28), Qt::AlignCenter, QStringLiteral("d"));
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: blow_nozzle_pictures <folder>\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());
    const struct {
        const char* id;
        QImage picture;
    } pictures[] = {{"380001", Draw(false)}, {"380002", Draw(true)}};
    for (const auto& pic : pictures)
        for (const char* language : {"English", "Japanese", "Chinese", "ChineseTraditional", "Korean", "Spanish",
                                     "French", "German", "Italian", "Portuguese", "Russian"}) {
            const QString file = folder.filePath(
                QStringLiteral("PICT_DATA_%1_%2.jpg").arg(QLatin1String(language), QLatin1String(pic.id)));
            if (!pic.picture.save(file, "JPG", 92)) {
                std::fprintf(stderr, "blow_nozzle_pictures: cannot write %s\n", qPrintable(file));
                return 1;
            }
        }
    return 0;
}

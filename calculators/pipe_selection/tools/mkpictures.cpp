// Build step: draws the pictures of the pipe selection window as JPEG files
// into the folder given as the only argument (build/app/Img/UsePictLib):
// the three parts of the circuit picture (supply with or without regulator,
// main pipe with or without valve, the header with its end pipes and
// nozzles in every variant) and the flow characteristic of every regulator
// of the catalogue. Our own schematic drawings, without words, so that one
// picture serves every language.
#include "PictureTool.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <vector>

namespace {

const QColor kPipe(40, 90, 160), kDark(50, 55, 65), kValve(225, 230, 238), kCoil(60, 60, 70), kWork(150, 150, 150),
    kJet(90, 160, 230), kRegulator(205, 210, 220), kMark(200, 40, 40);
constexpr int kScale = 2;  // drawn at twice the size shown
constexpr int kPipeY = 60, kHeaderY = 110, kNozzleY = 172, kWorkY = 222;

QImage Canvas(int w, int h) {
    QImage img(w * kScale, h * kScale, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

void Begin(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kScale, kScale);
}

void Pipe(QPainter& p, QPointF a, QPointF b) {
    p.setPen(QPen(kPipe, 4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawLine(a, b);
}

void Mark(QPainter& p, QPointF at, const QString& text, QColor colour = kDark) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(QRectF(at.x() - 15, at.y() - 8, 30, 16), Qt::AlignCenter, text);
}

// A 2-port solenoid valve on a horizontal pipe, centred at `c`.
void ValveH(QPainter& p, QPointF c) {
    p.setPen(QPen(kDark, 1.5));
    p.setBrush(kValve);
    const QRectF body(c.x() - 18, c.y() - 12, 36, 24);
    p.drawRect(body);
    p.drawLine(QPointF(c.x(), body.top()), QPointF(c.x(), body.bottom()));
    // Open cell: a flow arrow; closed cell: blocked.
    p.drawLine(QPointF(body.left() + 3, c.y()), QPointF(c.x() - 4, c.y()));
    p.setBrush(kDark);
    p.drawPolygon(QPolygonF({QPointF(c.x() - 3, c.y()), QPointF(c.x() - 8, c.y() - 3), QPointF(c.x() - 8, c.y() + 3)}));
    p.drawLine(QPointF(c.x() + 9, c.y() - 6), QPointF(c.x() + 9, c.y() + 2));
    p.drawLine(QPointF(c.x() + 5, c.y() + 2), QPointF(c.x() + 13, c.y() + 2));
    // Solenoid on top.
    p.setBrush(kCoil);
    p.drawRect(QRectF(c.x() - 8, body.top() - 12, 16, 12));
}

// The same valve on a vertical pipe.
void ValveV(QPainter& p, QPointF c) {
    p.save();
    p.translate(c);
    p.rotate(90);
    ValveH(p, QPointF(0, 0));
    p.restore();
}

void Supply(QPainter& p, QPointF c) {
    p.setPen(QPen(kDark, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(c, 14, 14);
    p.setBrush(kDark);
    p.drawPolygon(QPolygonF({QPointF(c.x() + 9, c.y()), QPointF(c.x() - 5, c.y() - 8), QPointF(c.x() - 5, c.y() + 8)}));
}

void Regulator(QPainter& p, QPointF c) {
    p.setPen(QPen(kDark, 1.5));
    p.setBrush(kRegulator);
    const QRectF body(c.x() - 18, c.y() - 18, 36, 36);
    p.drawRect(body);
    // Adjustable: a slanted arrow across the body.
    p.drawLine(QPointF(body.left() + 4, body.bottom() - 4), QPointF(body.right() - 6, body.top() + 6));
    p.setBrush(kDark);
    p.drawPolygon(QPolygonF({QPointF(body.right() - 3, body.top() + 3), QPointF(body.right() - 11, body.top() + 6),
                             QPointF(body.right() - 6, body.top() + 11)}));
    // Spring above.
    p.setBrush(Qt::NoBrush);
    QPainterPath spring(QPointF(c.x(), body.top()));
    for (int i = 0; i < 5; ++i)
        spring.lineTo(c.x() + (i % 2 ? -6 : 6), body.top() - 3 - i * 3.5);
    p.drawPath(spring);
}

QImage SupplyPicture(bool regulator) {
    QImage img = Canvas(120, 240);
    QPainter p(&img);
    Begin(p);
    Supply(p, QPointF(22, kPipeY));
    if (regulator) {
        Pipe(p, QPointF(36, kPipeY), QPointF(52, kPipeY));
        Regulator(p, QPointF(70, kPipeY));
        Pipe(p, QPointF(88, kPipeY), QPointF(120, kPipeY));
    } else {
        Pipe(p, QPointF(36, kPipeY), QPointF(120, kPipeY));
    }
    Mark(p, QPointF(104, kPipeY - 16), QStringLiteral("P1"), kMark);
    return img;
}

QImage MainPicture(bool valve) {
    QImage img = Canvas(120, 240);
    QPainter p(&img);
    Begin(p);
    if (valve) {
        Pipe(p, QPointF(0, kPipeY), QPointF(42, kPipeY));
        ValveH(p, QPointF(60, kPipeY));
        Pipe(p, QPointF(78, kPipeY), QPointF(120, kPipeY));
        Mark(p, QPointF(100, kPipeY + 18), QStringLiteral("A"));
    } else {
        Pipe(p, QPointF(0, kPipeY), QPointF(120, kPipeY));
        Mark(p, QPointF(60, kPipeY + 18), QStringLiteral("A"));
    }
    return img;
}

// One end pipe from the header down to its nozzle, the jet and, when the
// valves sit at the end pipes, its valve.
void EndPipe(QPainter& p, double x, bool valve) {
    if (valve) {
        Pipe(p, QPointF(x, kHeaderY), QPointF(x, 124));
        ValveV(p, QPointF(x, 142));
        Pipe(p, QPointF(x, 160), QPointF(x, kNozzleY));
    } else {
        Pipe(p, QPointF(x, kHeaderY), QPointF(x, kNozzleY));
    }
    p.setPen(QPen(kDark, 1.2));
    p.setBrush(QColor(190, 195, 205));
    p.drawPolygon(QPolygonF({QPointF(x - 6, kNozzleY), QPointF(x + 6, kNozzleY), QPointF(x + 2, kNozzleY + 16),
                             QPointF(x - 2, kNozzleY + 16)}));
    for (int i = -2; i <= 2; ++i) {
        p.setPen(QPen(kJet, 1.2, Qt::DashLine));
        p.drawLine(QPointF(x, kNozzleY + 18), QPointF(x + i * 4, kWorkY - 2));
    }
}

void Dots(QPainter& p, double x) {
    p.setPen(Qt::NoPen);
    p.setBrush(kDark);
    for (int i = -1; i <= 1; ++i)
        p.drawEllipse(QPointF(x + i * 6, kNozzleY - 16), 1.6, 1.6);
}

// The header with `drawn` end pipes at xs; `feed` is where the main pipe
// comes down to the header; dots stand for end pipes left out.
QImage BranchPicture(const std::vector<double>& xs, double feed, bool valves, const std::vector<double>& dots) {
    QImage img = Canvas(230, 240);
    QPainter p(&img);
    Begin(p);
    p.fillRect(QRectF(4, kWorkY, 222, 8), kWork);
    if (xs.size() == 1) {
        Pipe(p, QPointF(0, kPipeY), QPointF(xs[0], kPipeY));
        Pipe(p, QPointF(xs[0], kPipeY - 2), QPointF(xs[0], kHeaderY));
    } else {
        Pipe(p, QPointF(0, kPipeY), QPointF(feed, kPipeY));
        Pipe(p, QPointF(feed, kPipeY - 2), QPointF(feed, kHeaderY));
        Pipe(p, QPointF(xs.front() - 2, kHeaderY), QPointF(xs.back() + 2, kHeaderY));
        Mark(p, QPointF((xs[xs.size() - 2] + xs.back()) / 2, kHeaderY - 10), QStringLiteral("B"));
        Mark(p, QPointF(feed + 14, kHeaderY - 10), QStringLiteral("P2"), kMark);
    }
    for (double x : xs)
        EndPipe(p, x, valves);
    for (double x : dots)
        Dots(p, x);
    const double first = xs.front();
    Mark(p, QPointF(first + 12, 136), QStringLiteral("C"));
    Mark(p, QPointF(first + 14, kHeaderY + 10), QStringLiteral("P3"), kMark);
    Mark(p, QPointF(first + 16, kNozzleY + 4), QStringLiteral("P4"), kMark);
    Mark(p, QPointF(first + 16, kWorkY - 8), QStringLiteral("P5"), kMark);
    return img;
}

// The flow characteristic of a regulator: outlet pressure over flow at
// 0.7 MPa inlet for three set pressures; `flow` is its flow at 0.7 / 0.5.
QImage Characteristic(double flow) {
    const int w = 390, h = 420;
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plot(58, 20, w - 78, h - 80);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    p.setFont(f);
    const double qTop = std::ceil(flow * 1.3 / 100.0) * 100.0;
    auto X = [&](double q) { return plot.left() + q / qTop * plot.width(); };
    auto Y = [&](double mpa) { return plot.bottom() - mpa / 0.8 * plot.height(); };
    p.setPen(QPen(QColor(225, 225, 225), 1));
    for (int i = 0; i <= 8; ++i)
        p.drawLine(QPointF(plot.left(), Y(i * 0.1)), QPointF(plot.right(), Y(i * 0.1)));
    for (int i = 0; i <= 4; ++i)
        p.drawLine(QPointF(X(qTop * i / 4), plot.top()), QPointF(X(qTop * i / 4), plot.bottom()));
    p.setPen(QPen(kDark, 1.2));
    p.drawRect(plot);
    for (int i = 0; i <= 8; i += 2)
        p.drawText(QRectF(4, Y(i * 0.1) - 8, 50, 16), Qt::AlignRight | Qt::AlignVCenter, QString::number(i * 0.1, 'f', 1));
    for (int i = 0; i <= 4; ++i)
        p.drawText(QRectF(X(qTop * i / 4) - 30, plot.bottom() + 4, 60, 16), Qt::AlignCenter,
                   QString::number(qTop * i / 4, 'f', 0));
    p.drawText(QRectF(4, 2, 120, 16), Qt::AlignLeft, QStringLiteral("MPa"));
    p.drawText(QRectF(plot.right() - 160, plot.bottom() + 24, 160, 16), Qt::AlignRight,
               QStringLiteral("dm³/min (ANR)"));
    p.drawText(QRectF(plot.left(), plot.bottom() + 40, plot.width(), 16), Qt::AlignLeft, QStringLiteral("P1 = 0.7 MPa"));
    // Share of the flow at 0.7 / 0.5 that each set pressure reaches.
    const std::pair<double, double> sets[] = {{0.2, 0.60}, {0.4, 0.92}, {0.6, 0.60}};
    const QColor colours[] = {QColor(30, 110, 200), QColor(30, 150, 70), QColor(210, 90, 30)};
    for (int s = 0; s < 3; ++s) {
        const auto [set, share] = sets[s];
        const double qmax = flow * share;
        QPainterPath path(QPointF(X(0), Y(set)));
        for (int i = 1; i <= 200; ++i) {
            const double q = qTop * i / 200.0;
            double out = set - 0.02 * std::pow(q / qmax, 2);
            if (q > qmax)
                out -= set * std::pow((q - qmax) / (0.35 * qmax), 2);
            if (out < 0)
                break;
            path.lineTo(X(q), Y(out));
        }
        p.setPen(QPen(colours[s], 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    vrx::tools::PictureFolder out(argc, argv, "pipe_selection_pictures");
    if (!out.ready())
        return out.exitCode();
    std::vector<std::pair<int, QImage>> pictures;
    pictures.emplace_back(401001, SupplyPicture(false));
    pictures.emplace_back(401002, SupplyPicture(true));
    pictures.emplace_back(402001, MainPicture(false));
    pictures.emplace_back(402002, MainPicture(true));
    // Ids by valve position (main, end) and branch pattern.
    pictures.emplace_back(403001, BranchPicture({115}, 115, false, {}));
    pictures.emplace_back(403002, BranchPicture({115}, 115, true, {}));
    const std::vector<double> asym2 = {70, 190}, sym2 = {55, 175}, asym3 = {50, 120, 190}, sym3 = {40, 115, 190};
    const std::vector<double> asymN = {40, 95, 150, 205}, symEven = {25, 75, 155, 205}, symOdd = {20, 67, 115, 163, 210};
    for (bool valves : {false, true}) {
        const int end = valves ? 1 : 0;
        pictures.emplace_back(403003 + end, BranchPicture(asym2, 20, valves, {}));
        pictures.emplace_back(403005 + end, BranchPicture(sym2, 115, valves, {}));
        pictures.emplace_back(403007 + end, BranchPicture(asym3, 20, valves, {}));
        pictures.emplace_back(403009 + end, BranchPicture(sym3, 115, valves, {}));
        pictures.emplace_back(403011 + end, BranchPicture(asymN, 20, valves, {122}));
        pictures.emplace_back(403013 + end, BranchPicture(symEven, 115, valves, {50, 180}));
        pictures.emplace_back(403015 + end, BranchPicture(symOdd, 115, valves, {43, 187}));
    }
    // Regulators: picture 490000 + id, from the flow at 0.7 / 0.5 MPa.
    const std::pair<int, double> regulators[] = {{101, 600},   {102, 1500},  {103, 2600}, {104, 4200}, {201, 7000},
                                                 {202, 11500}, {203, 18000}, {301, 300},  {302, 800},  {303, 1500}};
    for (const auto& [id, flow] : regulators)
        pictures.emplace_back(490000 + id, Characteristic(flow));
    for (const auto& [id, img] : pictures)
        out.save(QStringLiteral("PICT_DATA_%1.jpg").arg(id), img, "JPG", 92);
    return out.exitCode();
}

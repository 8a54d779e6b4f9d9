// Build step: draws the pictures of the pipe selection window as JPEG files
// into the folder given as the only argument (build/app/Img/UsePictLib):
// the three parts of the circuit picture (supply with or without regulator,
// main pipe with or without valve, the header with its end pipes and
// nozzles in every variant) and the flow characteristic of every regulator
// of the catalogue. Our own schematic drawings, without words, so that one
// picture serves every language.
#include "CircuitPictures.h"
#include "PictureTool.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <vector>

namespace {

using namespace vrx::tools::circuit;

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

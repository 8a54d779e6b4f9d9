// Build step: draws the pictures of the flow window as JPEG files into the
// folder given as the only argument (build/app/Img/UsePictLib), one per
// target and language: air flows from the upstream pressure P1 through the
// element (C, b) to the downstream pressure P2; the sought quantity stands
// out in the accent colour with a question mark. Our own schematic drawings.
#include "PictureTool.h"

#include <QPainter>
#include <QPolygonF>

namespace {

constexpr int kW = 633, kH = 130;
const QColor kPipe(60, 110, 190), kDark(50, 60, 75), kPart(205, 215, 228), kAccent(215, 70, 30);

enum class Sought { Q, Conductance, P1, P2 };

QFont Font(int pixels, bool bold) {
    QFont f;
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// A text, with " ?" and the accent colour when it is the sought quantity.
void Name(QPainter& p, const QRectF& r, const QString& text, bool sought, int pixels = 18) {
    p.setFont(Font(pixels, true));
    p.setPen(sought ? kAccent : kDark);
    p.drawText(r, Qt::AlignCenter, sought ? text + QStringLiteral(" ?") : text);
}

// A pressure gauge on its stem above the pipe.
void Gauge(QPainter& p, QPointF foot, const QString& name, bool sought) {
    const QColor c = sought ? kAccent : kDark;
    p.setPen(QPen(c, 3));
    p.drawLine(foot, foot - QPointF(0, 22));
    const QRectF dial(foot.x() - 17, foot.y() - 56, 34, 34);
    p.setBrush(Qt::white);
    p.drawEllipse(dial);
    p.setPen(QPen(c, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(dial.center(), dial.center() + QPointF(9, -8));
    Name(p, QRectF(foot.x() + 20, foot.y() - 58, 90, 34), name, sought);
}

QImage Picture(Sought sought) {
    QImage img(kW, kH, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal y = 92;
    const QRectF element(262, y - 26, 110, 52);
    // The pipe with the flow arrow at its end.
    p.setPen(QPen(kPipe, 8, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(40, y), element.topLeft() + QPointF(0, 26));
    p.drawLine(element.topRight() + QPointF(0, 26), QPointF(560, y));
    p.setPen(Qt::NoPen);
    p.setBrush(sought == Sought::Q ? kAccent : kPipe);
    p.drawPolygon(QPolygonF({QPointF(592, y), QPointF(560, y - 15), QPointF(560, y + 15)}));
    Name(p, QRectF(540, y + 14, 80, 26), QStringLiteral("Q"), sought == Sought::Q);
    // The element.
    p.setPen(QPen(sought == Sought::Conductance ? kAccent : kDark, sought == Sought::Conductance ? 3 : 1.5));
    p.setBrush(vrx::tools::MetalGradient(element, kPart));
    p.drawRoundedRect(element, 6, 6);
    Name(p, element.adjusted(0, 2, 0, -24), QStringLiteral("C (S)"), sought == Sought::Conductance, 16);
    p.setFont(Font(14, false));
    p.setPen(kDark);
    p.drawText(element.adjusted(0, 26, 0, -2), Qt::AlignCenter, QStringLiteral("b"));
    Gauge(p, QPointF(150, y - 4), QStringLiteral("P1"), sought == Sought::P1);
    Gauge(p, QPointF(460, y - 4), QStringLiteral("P2"), sought == Sought::P2);
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    return vrx::tools::WritePictures(argc, argv, "flow_pictures", [] {
        vrx::tools::Pictures all;
        const std::pair<int, Sought> pictures[] = {
            {130001, Sought::Q}, {130002, Sought::P1}, {130003, Sought::Conductance}, {130004, Sought::P2}};
        for (const auto& [id, sought] : pictures)
            for (auto& picture : vrx::tools::InEveryLanguage(QString::number(id), Picture(sought)))
                all.push_back(std::move(picture));
        return all;
    });
}

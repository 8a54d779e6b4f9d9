/*
 * Draws the language list's image list at run time: one 28 by 18 badge per language, a rounded box
 * in the language's colour with its code in white.
 */
#include "SettingsPictures.h"

#include <QFont>
#include <QPainter>

namespace vrx::mainprog {

namespace {

struct Badge {
    const char* code;
    QRgb colour;
};

// The outline is offset by half a pixel so that the 1-pixel border falls on whole pixels. The
// border is a darker shade of the fill.
QPixmap DrawBadge(const Badge& b) {
    QPixmap pm(28, 18);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(b.colour).darker(140), 1));
    p.setBrush(QColor(b.colour));
    p.drawRoundedRect(QRectF(0.5, 0.5, 27, 17), 3, 3);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 28, 18), Qt::AlignCenter, QString::fromLatin1(b.code));
    return pm;
}

}  // namespace

std::vector<QPixmap> LanguageFlags() {
    // The order here is the order in the image list, and the list's rows pick their badges by that
    // index.
    static const Badge badges[] = {
        {"KO", 0x2F5DA8}, {"DE", 0x3C3C3C}, {"JA", 0xC8102E}, {"ZH", 0xD52B1E},
        {"EN", 0x1F3F7A}, {"ES", 0xC60B1E}, {"FR", 0x0055A4}, {"IT", 0x008C45},
        {"PT", 0x046A38}, {"RU", 0x0039A6}, {"ZHT", 0x8A1C2B},
    };
    std::vector<QPixmap> result;
    for (const Badge& b : badges)
        result.push_back(DrawBadge(b));
    return result;
}

}  // namespace vrx::mainprog

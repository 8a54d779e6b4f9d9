/*
 * Paints every picture of the window skin with QPainter and serves it by name. DrawSkinPicture
 * maps each name listed by SkinPictureNames to one of the piece painters below, which share the
 * palette constants and the emblem. SkinPicture looks for a PNG of that name under Img/Skin/ of
 * the program folder. When that file is absent or cannot be loaded, it draws the picture instead,
 * and it caches every result under the full path. Title, bottom and side pieces take their heights
 * and widths from the skin constants of the header.
 */
#include "SkinArt.h"

#include "os/AppPaths.h"

#include <QFileInfo>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace vrx::frame {

namespace {

// The skin's palette: a deep blue frame with a steel-blue accent, light
// buttons with a blue hover.
const QColor kTitleTop(38, 58, 116), kTitleBottom(20, 33, 74), kTitleLight(104, 136, 206);
const QColor kAccent(74, 142, 204);
const QColor kBottomTop(30, 46, 98), kBottomBottom(16, 26, 60), kBottomLine(70, 98, 168);
const QColor kSideOuter(16, 27, 62), kSideInner(44, 68, 130);

QImage blank(int w, int h) {
    // The image is premultiplied ARGB filled with transparency, so any pixel a painter leaves
    // untouched stays see-through. Every piece except the report logo starts from here.
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Title bar background: vertical gradient, a light line on top and the
// accent rule at the bottom.
void titleBackground(QPainter& p, int w, int h) {
    // The gradient spans the full height, and the 1-pixel light row at the top and the 2-pixel
    // accent rows h-2 and h-1 are painted over its ends. For the 47-pixel title these are rows 0,
    // 45 and 46.
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, kTitleTop);
    g.setColorAt(1, kTitleBottom);
    p.fillRect(0, 0, w, h, g);
    p.fillRect(0, 0, w, 1, kTitleLight);
    p.fillRect(0, h - 2, w, 2, kAccent);
}

// The suite's emblem: a ring with three streams of air.
void emblem(QPainter& p, QPointF c, qreal r) {
    // save and restore keep the antialiasing hint, pen and brush set here from leaking into the
    // caller's painter, which goes on drawing after the emblem.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The radial centre sits r/3 up and left of the ring's centre, with radius 1.4r, which puts
    // the highlight toward the top left. The ring outline is r/7 wide.
    QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.4);
    g.setColorAt(0, QColor(120, 182, 236));
    g.setColorAt(1, QColor(40, 92, 168));
    p.setPen(QPen(QColor(210, 226, 248), r / 7));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(Qt::white, r / 6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Three S-shaped strokes sit at vertical offsets -0.42r, 0 and +0.42r, each running from 0.62r
    // left to 0.62r right of centre. With r = 14.1 in the 47-pixel title they lie about 5.9 pixels
    // apart.
    for (int i = -1; i <= 1; ++i) {
        const qreal y = c.y() + i * r * 0.42;
        QPainterPath s;
        s.moveTo(c.x() - r * 0.62, y);
        s.cubicTo(c.x() - r * 0.2, y - r * 0.28, c.x() + r * 0.1, y + r * 0.28, c.x() + r * 0.62, y);
        p.drawPath(s);
    }
    p.restore();
}

// kind picks the decoration: 1 adds the emblem and 2 adds the light streaks. Any other value, 0
// for the middle strips, leaves only the background.
QImage titlePiece(int w, int h, int kind) {
    QImage img = blank(w, h);
    QPainter p(&img);
    titleBackground(p, w, h);
    if (kind == 1) {  // left end: the emblem
        // The vertical centre (h - 2) / 2 leaves out the 2-pixel accent rule. For h = 47 the
        // emblem sits at y = 22.5 with radius 14.1.
        emblem(p, QPointF(26, (h - 2) / 2.0), h * 0.30);
    } else if (kind == 2) {  // right end: light streaks fading to the right edge
        p.setRenderHint(QPainter::Antialiasing);
        // Six parallelograms slant up to the right, each 14 wide at top and bottom and shifted 26
        // to the right at the top. Their left ends run from 0.25w to 0.80w, about 97 to 311 for w
        // = 389. The gradient is transparent at the left edge and spans the whole width, and its
        // right-end alpha rises from 18 to 48 with i.
        for (int i = 0; i < 6; ++i) {
            QLinearGradient s(0, 0, w, 0);
            s.setColorAt(0, QColor(255, 255, 255, 0));
            s.setColorAt(1, QColor(150, 190, 240, 18 + 6 * i));
            QPainterPath band;
            const qreal x0 = w * (0.25 + 0.11 * i);
            band.moveTo(x0, h - 2);
            band.lineTo(x0 + 26, 0);
            band.lineTo(x0 + 40, 0);
            band.lineTo(x0 + 14, h - 2);
            band.closeSubpath();
            p.fillPath(band, s);
        }
    }
    return img;
}

QImage sidePiece(int w, int h) {
    QImage img = blank(w, h);
    QPainter p(&img);
    // The horizontal gradient runs from the dark outer colour at x = 0 to the lighter inner colour
    // at the right edge.
    QLinearGradient g(0, 0, w, 0);
    g.setColorAt(0, kSideOuter);
    g.setColorAt(1, kSideInner);
    p.fillRect(0, 0, w, h, g);
    return img;
}

// The piece is flipped horizontally so the dark side faces outward on the right border too.
QImage sidePieceMirrored(int w, int h) { return sidePiece(w, h).mirrored(true, false); }

QImage bottomPiece(int w, int h, bool grip) {
    QImage img = blank(w, h);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, kBottomTop);
    g.setColorAt(1, kBottomBottom);
    p.fillRect(0, 0, w, h, g);
    p.fillRect(0, 0, w, 1, kBottomLine);
    // The grip adds the resize dots in the bottom-right corner above the same strip as the plain
    // bottom pieces.
    if (grip) {  // three rows of dots along the diagonal
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // Row r holds r + 1 dots, spaced 4 pixels apart from 4 pixels inside the right and bottom
        // edges, so the fullest row is at the bottom. For the 15 by 22 grip, row 0 is one dot at
        // (11, 10) and row 2 has dots at x = 11, 7 and 3 on y = 18. Each dot is a dark shadow
        // offset by 0.6 pixel with a light dot drawn over it.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col <= row; ++col) {
                const qreal x = w - 4 - 4 * col, y = h - 4 - 4 * (2 - row) + 0;
                p.setBrush(QColor(12, 18, 40));
                p.drawEllipse(QPointF(x + 0.6, y + 0.6), 1.2, 1.2);
                p.setBrush(QColor(170, 196, 236));
                p.drawEllipse(QPointF(x, y), 1.1, 1.1);
            }
    }
    return img;
}

// These are the three looks of a button, and stateOf maps a picture name's suffix onto them.
enum class State { Normal, Hover, Down };

// A 13 by 13 caption button: a rounded square with a light glyph.
QImage captionButton(const QString& glyph, State state) {
    // The close glyph gets red fills on hover and press, and every other glyph shares the blue
    // colours. A glyph name that matches no branch below gives the framed button with no glyph.
    QImage img = blank(13, 13);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const bool close = glyph == QLatin1String("Close");
    QColor fill, border, ink;
    switch (state) {
    case State::Normal: fill = QColor(56, 82, 148); border = QColor(128, 154, 214); ink = QColor(232, 238, 250); break;
    case State::Hover:
        fill = close ? QColor(204, 66, 58) : QColor(86, 124, 206);
        border = close ? QColor(242, 156, 146) : QColor(192, 208, 242);
        ink = Qt::white;
        break;
    case State::Down:
        fill = close ? QColor(138, 36, 32) : QColor(24, 38, 86);
        border = QColor(92, 112, 172);
        ink = QColor(204, 214, 234);
        break;
    }
    QLinearGradient g(0, 0, 0, 13);
    // lighter(118) brightens the top of the gradient. For Down the factor 100 keeps the colour
    // unchanged, so a pressed button is flat.
    g.setColorAt(0, fill.lighter(state == State::Down ? 100 : 118));
    g.setColorAt(1, fill);
    p.setPen(QPen(border, 1));
    p.setBrush(g);
    // The half-pixel offset puts the 1-pixel border on whole pixel rows and columns.
    p.drawRoundedRect(QRectF(0.5, 0.5, 12, 12), 3, 3);
    // A pressed button moves its glyph half a pixel down and right.
    const qreal d = state == State::Down ? 0.5 : 0;
    p.translate(d, d);
    QPen pen(ink, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (glyph == QLatin1String("Min")) {
        p.drawLine(QPointF(3.5, 9), QPointF(9.5, 9));
    } else if (glyph == QLatin1String("Max")) {
        // The maximise glyph is a 6-pixel square outline with a filled 2-pixel bar across its top.
        p.setPen(QPen(ink, 1.1));
        p.drawRect(QRectF(3.5, 3.5, 6, 6));
        p.fillRect(QRectF(3, 3, 7, 2), ink);
    } else if (glyph == QLatin1String("Normal")) {
        p.setPen(QPen(ink, 1.0));
        p.drawRect(QRectF(5.5, 2.5, 5, 5));
        p.fillRect(QRectF(2, 5, 6, 6), fill);
        p.drawRect(QRectF(2.5, 5.5, 5, 5));
        p.fillRect(QRectF(2.5, 5.5, 5, 1.5), ink);
    } else if (close) {
        p.drawLine(QPointF(4, 4), QPointF(9, 9));
        p.drawLine(QPointF(9, 4), QPointF(4, 9));
    } else if (glyph == QLatin1String("Help")) {
        // Two curves form the question mark's hook and stem, and a filled dot of radius 0.9 goes
        // below them.
        QPainterPath q;
        q.moveTo(4.3, 4.9);
        q.cubicTo(4.3, 2.6, 8.9, 2.5, 8.9, 4.8);
        q.cubicTo(8.9, 6.3, 6.6, 6.4, 6.6, 8.0);
        p.drawPath(q);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawEllipse(QPointF(6.6, 10.1), 0.9, 0.9);
    }
    return img;
}

// The 265 by 34 text button, drawn so that its ends survive the
// three-slice stretch: square-ish corners of small radius.
QImage textButton(State state) {
    // The button has a fixed size and corner radius 4. Its inner lines stop 4 pixels short of each
    // side, so they stay on the straight part of the border.
    const int w = 265, h = 34;
    QImage img = blank(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QColor top, bottom, border;
    switch (state) {
    case State::Normal: top = QColor(252, 253, 255); bottom = QColor(210, 218, 232); border = QColor(110, 126, 160); break;
    case State::Hover: top = QColor(255, 255, 255); bottom = QColor(186, 210, 242); border = QColor(54, 108, 186); break;
    // For Down the top colour is darker than the bottom, which reverses the shading of the other
    // two states.
    case State::Down: top = QColor(172, 194, 226); bottom = QColor(222, 230, 242); border = QColor(34, 64, 128); break;
    }
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, top);
    // The midpoint stop is 2 percent darker than the top and gives the gradient a slight bend.
    g.setColorAt(0.5, top.darker(102));
    g.setColorAt(1, bottom);
    p.setPen(QPen(border, 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 4, 4);
    if (state != State::Down) {  // a light inner edge on top
        p.setPen(QPen(QColor(255, 255, 255, 190), 1));
        p.drawLine(QPointF(4, 1.5), QPointF(w - 4, 1.5));
    } else {
        // The pressed button gets a faint dark line where the other states have a light one.
        p.setPen(QPen(QColor(20, 40, 90, 60), 1));
        p.drawLine(QPointF(4, 1.5), QPointF(w - 4, 1.5));
    }
    if (state == State::Hover) {  // accent along the bottom edge
        p.setPen(QPen(QColor(74, 142, 204, 160), 1));
        p.drawLine(QPointF(4, h - 2.5), QPointF(w - 4, h - 2.5));
    }
    return img;
}

State stateOf(const QString& name, const QString& base) {
    // The text after the base name picks the state: "Move" is hover, "Down" is pressed, and an
    // empty rest or any other suffix is normal. For "fbCloseMove" with base "fbClose", the rest is
    // "Move".
    const QString rest = name.mid(base.size());
    if (rest == QLatin1String("Move"))
        return State::Hover;
    if (rest == QLatin1String("Down"))
        return State::Down;
    return State::Normal;
}

// The report logo: the emblem and the suite's name on white, drawn at
// twice the size it is printed for a sharp print.
QImage reportLogo() {
    constexpr int w = 260, h = 68;
    // The logo is RGB32 on white, with no transparency, unlike the other pieces.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The emblem fills the left h by h square, with centre (34, 34) and radius 30, which leaves 4
    // pixels to the edges.
    emblem(p, QPointF(h / 2.0, h / 2.0), h / 2.0 - 4);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(44);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kTitleTop);
    // The text box starts at x = 74, is 186 wide and ends 8 pixels above the bottom. The accent
    // bar runs from x = 76 to 248 on rows 56 to 59.
    p.drawText(QRectF(h + 6, 0, w - h - 6, h - 8), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Vrx"));
    p.fillRect(QRectF(h + 8, h - 12, w - h - 20, 4), kAccent);
    return img;
}

}  // namespace

const QStringList& SkinPictureNames() {
    // The list is built once on the first call. Five caption glyphs times three states give 15
    // names, each glyph's normal, Move and Down in turn. Then come 3 text-button states, 8
    // main-window pieces, 6 dialog pieces and the report logo, 33 names in all.
    static const QStringList names = [] {
        QStringList n;
        for (const char* g : {"fbMin", "fbMax", "fbNormal", "fbClose", "fbHelp"})
            for (const char* s : {"", "Move", "Down"})
                n << QString::fromLatin1(g) + QString::fromLatin1(s);
        n << QStringLiteral("btnUp") << QStringLiteral("btnMove") << QStringLiteral("btnDown");
        n << QStringLiteral("imgTopLeft") << QStringLiteral("imgTopMid") << QStringLiteral("imgTopRight")
          << QStringLiteral("imgLeft") << QStringLiteral("imgRight") << QStringLiteral("imgBottomLeft")
          << QStringLiteral("imgBottomMid") << QStringLiteral("imgGrip");
        n << QStringLiteral("imaTopL") << QStringLiteral("imaTopC") << QStringLiteral("imaTopR")
          << QStringLiteral("imaBottom") << QStringLiteral("imaLeft") << QStringLiteral("imaRight");
        n << QStringLiteral("ReportLogo");
        return n;
    }();
    return names;
}

QImage DrawSkinPicture(const QString& name) {
    using namespace skin;
    // Every name starting with "fb" is settled here. Only a glyph name alone or with "Move" or
    // "Down" gives a picture, and any other gives a null image without reaching the checks below.
    if (name.startsWith(QLatin1String("fb"))) {
        for (const char* g : {"Min", "Max", "Normal", "Close", "Help"}) {
            const QString base = QStringLiteral("fb") + QLatin1String(g);
            if (name == base || name == base + QLatin1String("Move") || name == base + QLatin1String("Down"))
                return captionButton(QLatin1String(g), stateOf(name, base));
        }
        return {};
    }
    if (name == QLatin1String("btnUp"))
        return textButton(State::Normal);
    if (name == QLatin1String("btnMove"))
        return textButton(State::Hover);
    if (name == QLatin1String("btnDown"))
        return textButton(State::Down);
    if (name == QLatin1String("imgTopLeft"))
        return titlePiece(125, kTitleHeight, 1);
    if (name == QLatin1String("imgTopMid"))
        return titlePiece(16, kTitleHeight, 0);
    if (name == QLatin1String("imgTopRight"))
        return titlePiece(389, kTitleHeight, 2);
    if (name == QLatin1String("imgLeft"))
        return sidePiece(kSideWidth, 16);
    if (name == QLatin1String("imgRight"))
        return sidePieceMirrored(kSideWidth, 16);
    if (name == QLatin1String("imgBottomLeft"))
        return bottomPiece(kSideWidth, kBottomHeight, false);
    if (name == QLatin1String("imgBottomMid"))
        return bottomPiece(16, kBottomHeight, false);
    if (name == QLatin1String("imgGrip"))
        return bottomPiece(15, kBottomHeight, true);
    if (name == QLatin1String("imaTopL"))
        return titlePiece(40, kDialogTitleHeight, 1).copy(0, 0, 40, kDialogTitleHeight);
    if (name == QLatin1String("imaTopC"))
        return titlePiece(16, kDialogTitleHeight, 0);
    if (name == QLatin1String("imaTopR"))
        return titlePiece(120, kDialogTitleHeight, 2);
    if (name == QLatin1String("imaBottom"))
        return bottomPiece(16, kBottomHeight, false);
    // The dialog's side pieces are 4 wide instead of kSideWidth.
    if (name == QLatin1String("imaLeft"))
        return sidePiece(4, 16);
    if (name == QLatin1String("imaRight"))
        return sidePieceMirrored(4, 16);
    if (name == QLatin1String("ReportLogo"))
        return reportLogo();
    // A name outside the list gives a null image.
    return {};
}

QString SkinPicturePath(const QString& name) { return os::ProgramFile(QStringLiteral("Img/Skin/") + name + QStringLiteral(".png")); }

QPixmap SkinPicture(const QString& name) {
    // One cache per program folder: tests switch folders.
    static QHash<QString, QPixmap> cache;
    // Entries are never removed, so a picture drawn because its file was missing stays drawn for
    // that path even if the file appears later.
    const QString path = SkinPicturePath(name);
    if (auto it = cache.constFind(path); it != cache.constEnd())
        return *it;
    QPixmap pm;
    // A missing file and a file that fails to load both fall back to the drawn picture. For an
    // unknown name that gives a null pixmap, which is cached like any other result.
    if (!QFileInfo(path).isFile() || !pm.load(path))
        pm = QPixmap::fromImage(DrawSkinPicture(name));
    cache.insert(path, pm);
    return pm;
}

}  // namespace vrx::frame

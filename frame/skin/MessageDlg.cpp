#include "MessageDlg.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace vrx::frame {

namespace {

struct ButtonKind {
    ui::TMsgDlgBtn button;
    const char* name;
    const char* caption;  // when the request gives none
};
// The platform's order.
constexpr ButtonKind kButtons[] = {
    {ui::mbYes, "btnYes", "Yes"},       {ui::mbNo, "btnNo", "No"},
    {ui::mbOK, "btnOK", "OK"},          {ui::mbCancel, "btnCancel", "Cancel"},
    {ui::mbAbort, "btnAbort", "Abort"}, {ui::mbRetry, "btnRetry", "Retry"},
    {ui::mbIgnore, "btnIgnore", "Ignore"}, {ui::mbAll, "btnAll", "All"},
    {ui::mbNoToAll, "btnNoToAll", "No to All"}, {ui::mbYesToAll, "btnYesToAll", "Yes to All"},
    {ui::mbHelp, "btnHelp", "Help"},
};

constexpr int kIconSize = 40;
constexpr int kMargin = 20;
constexpr int kButtonHeight = 34;
constexpr int kButtonGap = 12;
constexpr int kMinTextWidth = 260, kMaxTextWidth = 520;

// The kind of message as a picture of our own: a circle with "i" or "?",
// a triangle with "!", a circle with a cross.
QPixmap IconOf(ui::TMsgDlgType type) {
    QPixmap pm(kIconSize, kIconSize);
    pm.fill(Qt::transparent);
    if (type == ui::TMsgDlgType::mtCustom)
        return pm;
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(2, 2, kIconSize - 4, kIconSize - 4);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(22);
    p.setFont(f);
    switch (type) {
    case ui::TMsgDlgType::mtWarning: {
        QPainterPath triangle;
        triangle.moveTo(box.center().x(), box.top());
        triangle.lineTo(box.right(), box.bottom());
        triangle.lineTo(box.left(), box.bottom());
        triangle.closeSubpath();
        p.setPen(QPen(QColor(150, 110, 0), 1.5));
        p.setBrush(QColor(250, 200, 40));
        p.drawPath(triangle);
        p.setPen(Qt::black);
        p.drawText(box.adjusted(0, 8, 0, 0), Qt::AlignCenter, QStringLiteral("!"));
        break;
    }
    case ui::TMsgDlgType::mtError:
        p.setPen(QPen(QColor(130, 20, 20), 1.5));
        p.setBrush(QColor(210, 45, 45));
        p.drawEllipse(box);
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(13, 13), QPointF(kIconSize - 13, kIconSize - 13));
        p.drawLine(QPointF(kIconSize - 13, 13), QPointF(13, kIconSize - 13));
        break;
    default:
        p.setPen(QPen(QColor(20, 50, 120), 1.5));
        p.setBrush(QColor(50, 100, 190));
        p.drawEllipse(box);
        p.setPen(Qt::white);
        p.drawText(box, Qt::AlignCenter,
                   type == ui::TMsgDlgType::mtConfirmation ? QStringLiteral("?") : QStringLiteral("i"));
        break;
    }
    return pm;
}

// The height of the text wrapped to the width.
int TextHeight(const QFontMetrics& fm, int width, const QString& text) {
    return fm.boundingRect(QRect(0, 0, width, 1 << 24), Qt::TextWordWrap | Qt::AlignLeft, text).height() + 4;
}

// The text as the box shows it: whole when it fits the height, else the
// longest start of it that fits, ended with "…". A box taller than the
// screen would put its buttons out of reach.
QString FittedText(const QString& text, const QFontMetrics& fm, int width, int maxHeight) {
    if (TextHeight(fm, width, text) <= maxHeight)
        return text;
    const QString more(QChar(0x2026));
    // No start longer than a character a pixel on every line could fit.
    qsizetype fits = 0, tooLong = std::min<qsizetype>(text.size(), qsizetype(maxHeight / fm.lineSpacing() + 1) * width);
    while (fits < tooLong) {
        const qsizetype mid = (fits + tooLong + 1) / 2;
        if (TextHeight(fm, width, text.left(mid) + more) <= maxHeight)
            fits = mid;
        else
            tooLong = mid - 1;
    }
    if (fits > 0 && text[fits - 1].isHighSurrogate())
        --fits;  // never half a character
    return text.left(fits) + more;
}

// Height of the box around a text of that height: title, margins, the
// row of buttons and the bottom edge.
constexpr int kBoxHeightBesidesText = 35 + kMargin + kMargin + kButtonHeight + 16 + 22;

}  // namespace

TFrmMessageDlg::TFrmMessageDlg(const ui::MessageRequest& r, QWidget* parent) : TFrmShell(parent) {
    setObjectName(QStringLiteral("frmMessageDlg"));
    // What a test host or a screen reader reads of the box.
    setProperty("vrxTitle", r.caption);
    setProperty("vrxText", r.text);
    setWindowTitle(r.caption);
    lblTitle->setCaption(r.caption);
    QWidget* c = panClient->qwidget();

    imgIcon = new ui::TImage(c, QStringLiteral("imgIcon"));
    imgIcon->setPicture(IconOf(r.type));
    lblText = new ui::TLabel(c, QStringLiteral("lblText"));
    lblText->setTransparent(true);
    lblText->setWordWrap(true);

    // The text's own width, within bounds; its height from the font, at
    // most what leaves the whole box on the screen.
    const QFontMetrics fm(lblText->font());
    int textWidth = kMinTextWidth;
    for (const QString& line : r.text.split(u'\n'))
        textWidth = std::max(textWidth, fm.horizontalAdvance(line) + 4);
    textWidth = std::min(textWidth, kMaxTextWidth);
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const int screenHeight = screen ? screen->availableGeometry().height() : 600;
    const int maxTextHeight = std::max(kIconSize, screenHeight - kBoxHeightBesidesText);
    lblText->setCaption(FittedText(r.text, fm, textWidth, maxTextHeight));
    const int textHeight = std::min(TextHeight(fm, textWidth, lblText->caption()), maxTextHeight);

    int rowWidth = 0;
    for (const ButtonKind& k : kButtons) {
        if (!(r.buttons & k.button))
            continue;
        auto* b = new TSkinButton(c, QString::fromLatin1(k.name));
        b->setSkinButtonStyle(TSkinButtonStyle::sbsBtn);
        const auto given = r.buttonCaptions.find(k.button);
        b->setCaption(given != r.buttonCaptions.end() && !given->second.isEmpty() ? given->second
                                                                                  : QString::fromLatin1(k.caption));
        const bool wide = r.wideYesNo && (k.button == ui::mbYes || k.button == ui::mbNo);
        const int w = std::max(wide ? 120 : 100, QFontMetrics(b->font()).horizontalAdvance(b->caption()) + 36);
        b->setBounds(0, 0, w, kButtonHeight);
        const int result = ui::ModalResultOf(k.button);
        b->setProperty("vrxResult", result);
        b->OnClick = [this, result](ui::Component*) { setModalResult(result); };
        buttons.push_back(b);
        rowWidth += w + (rowWidth ? kButtonGap : 0);
    }
    // Closed without a button: the answer that changes nothing.
    for (ui::TMsgDlgBtn quiet : {ui::mbCancel, ui::mbNo, ui::mbOK})
        if (closeResult_ == ui::mrNone && (r.buttons & quiet))
            closeResult_ = ui::ModalResultOf(quiet);

    const int clientWidth = std::max(kMargin + kIconSize + 16 + textWidth + kMargin, rowWidth + 2 * kMargin);
    const int bodyHeight = std::max(kIconSize, textHeight);
    imgIcon->setBounds(kMargin, kMargin, kIconSize, kIconSize);
    lblText->setBounds(kMargin + kIconSize + 16, kMargin + std::max(0, (kIconSize - textHeight) / 2), textWidth,
                       textHeight);
    const int buttonTop = kMargin + bodyHeight + kMargin;
    int x = (clientWidth - rowWidth) / 2;
    for (TSkinButton* b : buttons) {
        b->setBounds(x, buttonTop, b->width(), kButtonHeight);
        x += b->width() + kButtonGap;
    }
    // The shell around the client area: borders of 4, title 35, bottom 22.
    resize(clientWidth + 8, 35 + buttonTop + kButtonHeight + 16 + 22);
    doCreate();
    if (!buttons.empty())
        buttons.front()->setFocus(Qt::OtherFocusReason);
}

int RunFrameMessageBox(const ui::MessageRequest& request) {
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner)
        owner = QApplication::activeWindow();
    TFrmMessageDlg box(request, owner);
    // Centred over the window it belongs to, and whole on its screen.
    const QRect area = owner ? owner->frameGeometry() : QApplication::primaryScreen()->availableGeometry();
    QPoint at = area.center() - QPoint(box.width() / 2, box.height() / 2);
    if (const QScreen* screen = owner ? owner->screen() : QApplication::primaryScreen()) {
        const QRect room = screen->availableGeometry();
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() + 1 - box.width())));
        at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() + 1 - box.height())));
    }
    box.move(at);
    const int result = box.execModal();
    // Escape or the close button give Cancel: a box without Cancel answers
    // the button that changes nothing.
    const bool buttonPressed = std::any_of(box.buttons.begin(), box.buttons.end(), [&](TSkinButton* b) {
        return b->property("vrxResult").toInt() == result;
    });
    return buttonPressed || box.closeResult() == ui::mrNone ? result : box.closeResult();
}

void UseFrameMessageBoxes() { ui::SetMessageBoxRenderer(&RunFrameMessageBox); }

}  // namespace vrx::frame

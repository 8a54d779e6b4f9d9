/*
 * Runs the resizable skinned main window. It builds a title bar with four caption buttons, side
 * borders, a bottom bar with a resize grip and hint line, and a scroll box whose pnlShellMain
 * hosts the work area. layoutShell places the skin from the window size, and layoutWorkArea and
 * fitWorkPanel size the work panel. Dragging by the title bar goes through FormMouseDown,
 * FormMouseMove and FormMouseUp, while the grip works through an application-wide event filter.
 * Position, size and the maximised flag persist in the FormState section of the system ini:
 * FormActivate restores them, and ending a drag or grip resize, maximise, restore and close save
 * them. normalRect_ holds the unmaximised geometry throughout.
 */
#include "MainformFrame.h"

#include "locale/DisplayFnc.h"
#include "locale/FixedTexts.h"
#include "locale/MainDB.h"
#include "MessageDlg.h"
#include "locale/LocalizedMessageDlg.h"
#include "SkinParts.h"
#include "locale/SystemSettings.h"
#include "os/IniFile.h"

#include <QApplication>
#include <QPointer>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainterPath>
#include <QScreen>

namespace vrx::frame {

namespace {

// The ini section shared by SaveFormState and LoadFormState.
const QString kFormState = QStringLiteral("FormState");

}  // namespace

QRegion RoundedWindowRegion(int width, int height) {
    QPainterPath path;
    // Corners of radius 5.5, turned into a polygon because QRegion takes no curves.
    path.addRoundedRect(QRectF(0, 0, width, height), 5.5, 5.5);
    return QRegion(path.toFillPolygon().toPolygon());
}

void ApplyRoundedRegion(QWidget& window) {
    // The offscreen platform (tests) has no window shapes.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        window.setMask(RoundedWindowRegion(window.width(), window.height()));
}

TfrmVrxMainformFrame::TfrmVrxMainformFrame(QWidget* parent) : TForm(parent) {
    setObjectName(QStringLiteral("frmVrxMainformFrame"));
    setBorderless(true);
    // The design size is also the default for a missing saved size.
    resize(kDesignWidth, kDesignHeight);

    pnlShellTop = skin::Panel(this, QStringLiteral("pnlShellTop"), 12413274);
    imgTopLeft = skin::Image(pnlShellTop, QStringLiteral("imgTopLeft"), QStringLiteral("imgTopLeft"), false);
    // Both middle title pieces show the same picture; layoutShell gives the right one the
    // stretching width.
    imgTopMidLeft = skin::Image(pnlShellTop, QStringLiteral("imgTopMidLeft"), QStringLiteral("imgTopMid"), true);
    imgTopMidRight = skin::Image(pnlShellTop, QStringLiteral("imgTopMidRight"), QStringLiteral("imgTopMid"), true);
    imgTopRight = skin::Image(pnlShellTop, QStringLiteral("imgTopRight"), QStringLiteral("imgTopRight"), false);
    labMainTitle = new ui::TLabel(pnlShellTop, QStringLiteral("labMainTitle"));
    labMainTitle->setTag(820000001);
    labMainTitle->setTransparent(true);
    labMainTitle->setFontStyle(true, false, false);
    labMainTitle->setFontSize(12);  // 16 pixels
    labMainTitle->setFontColor(ui::clSilver);

    pnlShellLeft = skin::Panel(this, QStringLiteral("pnlShellLeft"), 12413274);
    img_Left = skin::Image(pnlShellLeft, QStringLiteral("img_Left"), QStringLiteral("imgLeft"), true);
    pnlShellRight = skin::Panel(this, QStringLiteral("pnlShellRight"), 12413274);
    img_Right = skin::Image(pnlShellRight, QStringLiteral("img_Right"), QStringLiteral("imgRight"), true);

    pnlShellBottom = skin::Panel(this, QStringLiteral("pnlShellBottom"), 12413274);
    imgBottomLeft = skin::Image(pnlShellBottom, QStringLiteral("imgBottomLeft"), QStringLiteral("imgBottomLeft"), true);
    img_BottomMid = skin::Image(pnlShellBottom, QStringLiteral("img_BottomMid"), QStringLiteral("imgBottomMid"), true);
    imgShell1 = skin::Image(pnlShellBottom, QStringLiteral("imgShell1"), QStringLiteral("imgBottomMid"), true);
    // The grip picture with a diagonal resize cursor; setMaximisedLook hides it while maximised.
    imgBottomRight = skin::Image(pnlShellBottom, QStringLiteral("imgBottomRight"), QStringLiteral("imgGrip"), false);
    imgBottomRight->qwidget()->setCursor(Qt::SizeFDiagCursor);
    lblShellHint = new ui::TLabel(pnlShellBottom, QStringLiteral("lblShellHint"));
    lblShellHint->setTransparent(true);
    lblShellHint->setFontColor(ui::clAqua);

    pnlShellMain1 = skin::Panel(this, QStringLiteral("pnlShellMain1"), 14737632);
    sbShellMain = new ui::TScrollBox(pnlShellMain1, QStringLiteral("sbShellMain"));
    sbShellMain->setColor(14737632);
    sbShellMain->client()->setAutoFillBackground(false);
    pnlShellMain = skin::Panel(sbShellMain->client(), QStringLiteral("pnlShellMain"), 14737632);
    // The 1012 by 670 design size that fitWorkPanel treats as the minimum client size.
    pnlShellMain->setBounds(0, 0, 1012, 670);
    sbShellMain->setClientSize(1012, 670);
    sbShellMain->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    popShellMenu = new ui::TPopupMenu(this, QStringLiteral("popShellMenu"));

    // Presses on the title images and label reach the window's own mouse
    // events (images and labels pass them on), which drag the window.
    imgTopRight->OnMouseMove = hintLineHandler();

    UseFrameMessageBoxes();
    OnCreate = [this](ui::Component*) { FormCreate(); };
    // FormShow and the title update run once per visible period; done() clears the flag when the
    // window is hidden.
    OnShow = [this](ui::Component*) {
        if (showStepsDone_)
            return;
        showStepsDone_ = true;
        FormShow();
        updateWindowTitle();
    };
    OnActivate = [this](ui::Component*) { FormActivate(); };
    OnClose = [this](ui::Component*, ui::TCloseAction& action) { FormClose(action); };
    OnResize = [this](ui::Component*) { FormResize(); };
    OnMouseDown = [this](ui::Component*, Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
        FormMouseDown(b, x, y);
    };
    OnMouseMove = [this](ui::Component*, Qt::KeyboardModifiers, int x, int y) { FormMouseMove(x, y); };
    OnMouseUp = [this](ui::Component*, Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
        FormMouseUp(b, x, y);
    };
    layoutShell();
}

// Removes the filter FormCreate installed, so the application stops routing events to a destroyed
// window.
TfrmVrxMainformFrame::~TfrmVrxMainformFrame() {
    if (qApp)
        qApp->removeEventFilter(this);
}

// ------------------------------------------------------------------ layout

void TfrmVrxMainformFrame::layoutShell() {
    using namespace skin;
    const int w = width(), h = height();
    pnlShellTop->setBounds(0, 0, w, kTitleHeight);
    imgTopLeft->setBounds(0, 0, 125, kTitleHeight);
    imgTopMidLeft->setBounds(125, 0, 756, kTitleHeight);
    imgTopMidRight->setBounds(881, 0, std::max(0, w - 881), kTitleHeight);
    // The right piece overlaps the stretched middle one. It is created later, so it stacks above
    // it.
    imgTopRight->setBounds(w - 389, 0, 389, kTitleHeight);
    labMainTitle->setBounds(58, 13, labMainTitle->width(), labMainTitle->height());
    // The caption buttons sit at w-61, w-48, w-35 and w-22, 13 pixels apart. They are null until
    // FormCreate.
    const int gaps[] = {61, 48, 35, 22};
    TSkinButton* buttons[] = {skbHelp, skbMin, skbMax, skbClose};
    for (int i = 0; i < 4; ++i)
        if (buttons[i])
            buttons[i]->setBounds(w - gaps[i], 8, buttons[i]->width(), buttons[i]->height());

    const int middle = std::max(0, h - kTitleHeight - kBottomHeight);
    pnlShellLeft->setBounds(0, kTitleHeight, kSideWidth, middle);
    img_Left->setBounds(0, 0, kSideWidth, middle);
    pnlShellRight->setBounds(w - kSideWidth, kTitleHeight, kSideWidth, middle);
    img_Right->setBounds(0, 0, kSideWidth, middle);

    pnlShellBottom->setBounds(0, h - kBottomHeight, w, kBottomHeight);
    imgBottomLeft->setBounds(0, 0, kSideWidth, kBottomHeight);
    img_BottomMid->setBounds(kSideWidth, 0, 560, kBottomHeight);
    // Everything right of 560 pixels of the bottom middle is filled by the stretched imgShell1.
    imgShell1->setBounds(kSideWidth + 560, 0, std::max(0, w - kSideWidth - 560), kBottomHeight);
    // 15 pixels wide, the same width as the corner zone eventFilter treats as the grip.
    imgBottomRight->setBounds(w - 15, 0, 15, kBottomHeight);
    lblShellHint->setBounds(12, 4, lblShellHint->width(), lblShellHint->height());

    pnlShellMain1->setBounds(kSideWidth, kTitleHeight, std::max(0, w - 2 * kSideWidth), middle);
    layoutWorkArea();
}

void TfrmVrxMainformFrame::layoutWorkArea() {
    sbShellMain->setBounds(0, 0, pnlShellMain1->width(), pnlShellMain1->height());
    fitWorkPanel(670);
}

void TfrmVrxMainformFrame::fitWorkPanel(int designHeight) {
    // The work panel fills the scroll box; below the design size the
    // scroll box scrolls instead of squeezing the controls. A design laid
    // out at fixed places keeps its size in the middle of a larger window.
    const int w = std::max(1012, sbShellMain->width()), h = std::max(designHeight, sbShellMain->height());
    sbShellMain->setClientSize(w, h);
    if (centredDesign_)
        pnlShellMain->setBounds((w - 1012) / 2, (h - designHeight) / 2, 1012, designHeight);
    else
        pnlShellMain->setBounds(0, 0, w, h);
}

// Switching the mode re-lays the work area at once.
void TfrmVrxMainformFrame::setCentredDesign(bool centred) {
    centredDesign_ = centred;
    layoutWorkArea();
}

void TfrmVrxMainformFrame::applyRegion() { ApplyRoundedRegion(*this); }

// ---------------------------------------------------------------- handlers

void TfrmVrxMainformFrame::InitTrackLimits() {
    // The width comes from the screen's available area and the height from its full area, each at
    // least the minimum.
    int w = kMinTrackWidth, h = kMinTrackHeight;
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        w = std::max(w, s->availableGeometry().width());
        h = std::max(h, s->geometry().height());
    }
    maxTrack_ = QSize(w, h);
    // Shrinking by the grip stops at the same minimum through the clamp in eventFilter.
    setMinimumSize(kMinTrackWidth, kMinTrackHeight);
}

void TfrmVrxMainformFrame::FormCreate() {
    InitTrackLimits();
    maximised_ = false;
    auto make = [this](const char* name, TSkinButtonStyle style) {
        auto* b = new TSkinButton(pnlShellTop->qwidget(), QLatin1String(name));
        b->setSkinButtonStyle(style);
        b->setAnchors(ui::akTop | ui::akRight | ui::akBottom);
        b->OnClick = [this](ui::Component* s) { SkinButtonClick(s); };
        b->show();
        return b;
    };
    skbHelp = make("skbHelp", TSkinButtonStyle::sbsHelp);
    skbMin = make("skbMin", TSkinButtonStyle::sbsMin);
    // Already maximised, the button starts as restore.
    skbMax = make("skbMax", windowState() == ui::TWindowState::wsMaximized ? TSkinButtonStyle::sbsNormal
                                                                          : TSkinButtonStyle::sbsMax);
    skbClose = make("skbClose", TSkinButtonStyle::sbsClose);
    // Resets to the design size at the origin; FormActivate then applies the saved geometry.
    setBounds(0, 0, kDesignWidth, kDesignHeight);
    normalRect_ = geometry();
    layoutShell();
    applyRegion();
    // The grip turns a press in the bottom-right corner into a resize,
    // wherever in the window the press lands.
    qApp->installEventFilter(this);
    // created_ is set only after the buttons, layout, region and filter are all in place.
    created_ = true;
}

void TfrmVrxMainformFrame::FormShow() {}

void TfrmVrxMainformFrame::FormResize() {
    layoutShell();
    applyRegion();
}

// Runs on every activation, re-reading the ini. Missing values give (0, 0) and the design size,
// not maximised.
void TfrmVrxMainformFrame::FormActivate() {
    int l = 0, t = 0, w = kDesignWidth, h = kDesignHeight;
    bool max = false;
    LoadFormState(l, t, w, h, max);
    normalRect_ = QRect(l, t, w, h);
    // Moves only when the geometry differs, avoiding a needless resize and re-layout.
    if (windowState() != ui::TWindowState::wsMaximized && geometry() != normalRect_)
        setGeometry(normalRect_);
    if (max) {
        if (windowState() != ui::TWindowState::wsMaximized)
            setWindowState(ui::TWindowState::wsMaximized);
    } else if (windowState() == ui::TWindowState::wsMaximized) {
        setWindowState(ui::TWindowState::wsNormal);
        setGeometry(normalRect_);
    }
    // Keeps the max button's style and the grip's visibility in step with the flag read.
    setMaximisedLook(max);
}

void TfrmVrxMainformFrame::FormClose(ui::TCloseAction&) {
    // When maximised, SaveFormState writes only Max=1, so the normal rectangle saved by the last
    // drag, grip resize or restore stays in the ini.
    if (windowState() == ui::TWindowState::wsMaximized || maximised_)
        SaveFormState(normalRect_.x(), normalRect_.y(), normalRect_.width(), normalRect_.height(), true);
    else
        SaveFormState(x(), y(), width(), height(), false);
}

void TfrmVrxMainformFrame::done(int r) {
    TForm::done(r);
    // Only a real hide resets the flag; a done() that leaves the window shown keeps it.
    if (!isVisible())
        showStepsDone_ = false;  // the next showing runs the show steps again
}

void TfrmVrxMainformFrame::keyPressEvent(QKeyEvent* e) {
    // Escape does not close a frame window: its close handler must run.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    TForm::keyPressEvent(e);
}

void TfrmVrxMainformFrame::setMaximisedLook(bool max) {
    maximised_ = max;
    imgBottomRight->setVisible(!max);
    if (skbMax)
        skbMax->setSkinButtonStyle(max ? TSkinButtonStyle::sbsNormal : TSkinButtonStyle::sbsMax);
}

void TfrmVrxMainformFrame::SkinButtonClick(ui::Component* sender) {
    // The style read is the one shown at the click, because TSkinButton flips Max and Normal only
    // after OnClick returns. A click on Max maximises here, and the button then shows Normal.
    auto* b = dynamic_cast<TSkinButton*>(sender);
    if (!b)
        return;
    switch (b->skinButtonStyle()) {
    case TSkinButtonStyle::sbsMin:
        showMinimized();
        break;
    case TSkinButtonStyle::sbsMax:
        // The unmaximised geometry is captured before the state changes, so restore can return to
        // it.
        normalRect_ = geometry();
        maximised_ = true;
        imgBottomRight->setVisible(false);
        setWindowState(ui::TWindowState::wsMaximized);
        SaveFormState(normalRect_.x(), normalRect_.y(), normalRect_.width(), normalRect_.height(), true);
        break;
    case TSkinButtonStyle::sbsNormal:
        maximised_ = false;
        setWindowState(ui::TWindowState::wsNormal);
        // Restores the rectangle captured at maximise or loaded by FormActivate.
        setGeometry(normalRect_);
        imgBottomRight->setVisible(true);
        SaveFormState(normalRect_.x(), normalRect_.y(), normalRect_.width(), normalRect_.height(), false);
        break;
    case TSkinButtonStyle::sbsClose:
        close();
        break;
    case TSkinButtonStyle::sbsHelp:
        ShowHelp();
        break;
    case TSkinButtonStyle::sbsBtn:
        break;
    }
}

void TfrmVrxMainformFrame::imgTopRightMouseMove(ui::Component* sender, Qt::KeyboardModifiers, int, int) {
    if (ui::Control* c = sender ? ui::AsControl(sender->object()) : nullptr)
        lblShellHint->setCaption(c->hint());
}

ui::TMouseMoveEvent TfrmVrxMainformFrame::hintLineHandler() {
    return [this](ui::Component* s, Qt::KeyboardModifiers k, int x, int y) { imgTopRightMouseMove(s, k, x, y); };
}

void TfrmVrxMainformFrame::miExitClick(ui::Component*) { close(); }

void TfrmVrxMainformFrame::ShowHelp() {
    const QString language = Settings().languageName;
    // The window stays usable while the opener works; it says later when
    // nothing could open the page (unless the window has gone meanwhile).
    QPointer<TfrmVrxMainformFrame> self(this);
    // The opener reports later. The QPointer guards against the window having been destroyed
    // meanwhile, and nothing is shown when the page opened.
    frame::ShowHelp(language, [self, language](bool opened) {
        if (opened || !self)
            return;
        QString text = self->frameMessage(QStringLiteral("R_MSG0091"));
        // frameMessage gives an empty text when there is no data module, so the English message
        // stands in.
        if (text.isEmpty())
            text = fixed::EnglishMessage(QStringLiteral("R_MSG0091"));
        ShowLocalizedMessageDlg(text + QStringLiteral("\n") + QDir::toNativeSeparators(HelpFilePath(language)),
                                self->frameMessage(QStringLiteral("R_MSG0020")), ui::TMsgDlgType::mtInformation,
                                ui::mbOK, self->frameMessage(QStringLiteral("R_MSG0021")));
    });
}

QString TfrmVrxMainformFrame::windowTitleText() const { return labMainTitle->caption(); }

void TfrmVrxMainformFrame::updateWindowTitle() { setWindowTitle(windowTitleText()); }

QString TfrmVrxMainformFrame::frameMessage(const QString& id) const {
    TVrxDataModule* dm = DataModule();
    // With no data module the text is empty, and callers supply their own fallback.
    return dm ? GetMessageText(id, dm->QryMessage) : QString();
}

// -------------------------------------------------------------- dragging

void TfrmVrxMainformFrame::FormMouseDown(Qt::MouseButton button, int x, int y) {
    // Only left presses in the title bar's rows of a window that is not maximised start a drag.
    if (button != Qt::LeftButton || maximised_ || y >= pnlShellTop->height() || y < 0)
        return;
    // The caption buttons' corner: only the bottom 22 pixels of the bar drag.
    if (x >= width() - 50 && y < pnlShellTop->height() - 22)
        return;
    beginDrag(mapToGlobal(QPoint(x, y)));
}

void TfrmVrxMainformFrame::FormMouseMove(int x, int y) {
    if (!dragging_)
        return;
    const QPoint global = mapToGlobal(QPoint(x, y));
    // The window follows the pointer's offset from the press, as in the shell dialogs.
    move(dragOrigin_ + (global - dragStart_));
}

void TfrmVrxMainformFrame::FormMouseUp(Qt::MouseButton button, int, int) {
    if (button == Qt::LeftButton && dragging_)
        endDrag();
}

void TfrmVrxMainformFrame::beginDrag(QPoint global) {
    dragging_ = true;
    dragStart_ = global;
    dragOrigin_ = pos();
}

void TfrmVrxMainformFrame::endDrag() {
    dragging_ = false;
    // The end of each drag is saved as the new normal geometry.
    saveUserGeometry();
}

void TfrmVrxMainformFrame::saveUserGeometry() {
    normalRect_ = geometry();
    // Saved as not maximised, since a drag or grip resize can only start when not maximised.
    SaveFormState(x(), y(), width(), height(), false);
}

bool TfrmVrxMainformFrame::eventFilter(QObject* watched, QEvent* e) {
    const auto type = e->type();
    // As an application-wide filter it sees every widget's events; only mouse presses, moves and
    // releases are examined.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return TForm::eventFilter(watched, e);
    auto* w = qobject_cast<QWidget*>(watched);
    // Events of other windows pass through untouched.
    if (!w || w->window() != this)
        return TForm::eventFilter(watched, e);
    auto* me = static_cast<QMouseEvent*>(e);
    const QPoint global = me->globalPosition().toPoint();
    if (type == QEvent::MouseButtonPress) {
        const QPoint p = mapFromGlobal(global);
        // The grip zone is the bottom-right 15 by 22 pixels. A left press there, when not
        // maximised, starts a resize and is consumed so the widget below never sees it.
        if (me->button() == Qt::LeftButton && !maximised_ && p.x() > width() - 15 && p.y() > height() - 22 &&
            p.x() < width() && p.y() < height()) {
            resizing_ = true;
            dragStart_ = global;
            resizeOrigin_ = size();
            return true;
        }
        // Other presses go on to their widgets.
        return false;
    }
    // Moves and releases outside a grip resize pass on.
    if (!resizing_)
        return false;
    const QPoint d = global - dragStart_;
    // Example: a 1024 by 768 window, press at (1000, 700), release at (1050, 720) gives 1074 by
    // 788. The size never drops below the minimum track size.
    resize(std::max(kMinTrackWidth, resizeOrigin_.width() + d.x()),
           std::max(kMinTrackHeight, resizeOrigin_.height() + d.y()));
    // The release also ends the resize and saves the new geometry.
    if (type == QEvent::MouseButtonRelease) {
        resizing_ = false;
        saveUserGeometry();
    }
    // Every move and the release of a grip resize are consumed.
    return true;
}

// ------------------------------------------------------------- FormState

void TfrmVrxMainformFrame::SaveFormState(int left, int top, int width, int height, bool max) {
    // The lambda's result tells WriteSystemIni whether the writes succeeded. A maximised state
    // writes only Max=1 and keeps the stored rectangle.
    WriteSystemIni([&](os::IniFile& ini) {
        if (max)
            return ini.writeInteger(kFormState, QStringLiteral("Max"), 1);
        bool all = true;
        const std::pair<const char*, int> values[] = {
            {"Max", 0}, {"Left", left}, {"Top", top}, {"Width", width}, {"Height", height}};
        for (const auto& [key, value] : values)
            all = ini.writeInteger(kFormState, QLatin1String(key), value) && all;
        return all;
    });
}

void TfrmVrxMainformFrame::LoadFormState(int& left, int& top, int& width, int& height, bool& max) {
    const os::IniFile ini(SystemIniPath());
    // Only a stored 1 counts as maximised; any other value or a missing key reads as normal.
    max = ini.readInteger(kFormState, QStringLiteral("Max"), 0) == 1;
    left = ini.readInteger(kFormState, QStringLiteral("Left"), 0);
    top = ini.readInteger(kFormState, QStringLiteral("Top"), 0);
    width = ini.readInteger(kFormState, QStringLiteral("Width"), kDesignWidth);
    height = ini.readInteger(kFormState, QStringLiteral("Height"), kDesignHeight);
}

}  // namespace vrx::frame

/*
 * Implements the form window over QDialog: it passes Qt's show, close, resize, mouse and
 * activation events on to the form's handler members through Fire, and runs the form modally. A
 * modal run starts at showModal, which goes through the installed DialogProvider. The real
 * provider calls back into execModal, which shows the form and runs the dialog loop.
 * setModalResult, done and closeEvent all write modalResult_, and a run that ends with mrNone
 * reports mrCancel.
 */
#include "Form.h"

#include "Dialogs.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace vrx::ui {

TForm::TForm(QWidget* parent) : QDialog(parent), Component(this, nullptr, false) {
    setMouseTracking(true);
    // Geometry is absolute, as the forms were laid out.
    setSizeGripEnabled(false);
}

TForm::~TForm() {
    // OnDestroy fires before the components are detached, so a handler can still reach them
    // through the form.
    Fire(OnDestroy, this);
    // Each owned component loses its owner pointer; nothing here deletes them.
    for (Component* c : components_)
        c->owner_ = nullptr;
    components_.clear();
}

Component* TForm::findComponent(const QString& name) const {
    // The first name that matches regardless of case wins, so "btnok" finds "BtnOK"; no match
    // gives null.
    for (Component* c : components_)
        if (c->name().compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

void TForm::setBorderless(bool none) {
    setWindowFlag(Qt::FramelessWindowHint, none);
}

void TForm::setColor(TColor color) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(color));
    setPalette(pal);
    setAutoFillBackground(true);
}

void TForm::centerOnScreen() {
    // Before the form is on a screen the primary screen is used; with no screen at all the form
    // stays put. On a 1920x1040 area at 0,0, a 400x300 form moves to 760,370.
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect a = s->availableGeometry();
        move(a.x() + (a.width() - width()) / 2, a.y() + (a.height() - height()) / 2);
    }
}

TWindowState TForm::windowState() const {
    const Qt::WindowStates s = QDialog::windowState();
    // Maximized is tested first, so a state with both flags reads as maximized.
    if (s & Qt::WindowMaximized)
        return TWindowState::wsMaximized;
    if (s & Qt::WindowMinimized)
        return TWindowState::wsMinimized;
    return TWindowState::wsNormal;
}

void TForm::setWindowState(TWindowState s) {
    switch (s) {
    case TWindowState::wsMaximized: QDialog::setWindowState(Qt::WindowMaximized); break;
    case TWindowState::wsMinimized: QDialog::setWindowState(Qt::WindowMinimized); break;
    default: QDialog::setWindowState(Qt::WindowNoState); break;
    }
}

int TForm::showModal() {
    // A result left from an earlier run is cleared before the provider runs.
    modalResult_ = mrNone;
    return Dialogs().showModal(*this);
}

int TForm::execModal() {
    modalResult_ = mrNone;
    // Shown first: a window closed while it is being shown (by its show
    // handler, or from a message box of its showing) has no loop left to
    // run, and the dialog's own loop would wait for it for ever.
    setAttribute(Qt::WA_ShowModal, true);
    show();
    if (isVisible())
        exec();
    // A loop that ended with no result set, or a form closed during its showing, reports Cancel.
    if (modalResult_ == mrNone)
        modalResult_ = mrCancel;
    return modalResult_;
}

void TForm::setModalResult(int r) {
    modalResult_ = r;
    // Only a non-zero result closes, and the close still passes through closeEvent, whose handlers
    // may veto it.
    if (r != mrNone && isVisible())
        close();
}

void TForm::done(int r) {
    // Escape or the window's close button: the modal result is Cancel.
    if (modalResult_ == mrNone && r == QDialog::Rejected)
        modalResult_ = mrCancel;
    QDialog::done(r);
}

void TForm::doCreate() { Fire(OnCreate, this); }

void TForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous shows come from the window system, such as restoring a minimized window; only
    // the form's own showing fires OnShow.
    if (!e->spontaneous())
        Fire(OnShow, this);
}

void TForm::closeEvent(QCloseEvent* e) {
    bool canClose = true;
    Fire(OnCloseQuery, this, canClose);
    // A veto drops the result that asked for the close, so the form stays open with no result.
    if (!canClose) {
        modalResult_ = mrNone;
        e->ignore();
        return;
    }
    TCloseAction action = TCloseAction::caHide;
    Fire(OnClose, this, action);
    if (action == TCloseAction::caNone) {
        modalResult_ = mrNone;
        e->ignore();
        return;
    }
    if (modalResult_ == mrNone)
        modalResult_ = mrCancel;
    // With caFree Qt deletes the form once it has closed; caHide closes it as usual.
    if (action == TCloseAction::caFree)
        setAttribute(Qt::WA_DeleteOnClose);
    // The close is refused and the window is only minimized, but the Cancel result set above
    // stays.
    if (action == TCloseAction::caMinimize) {
        e->ignore();
        showMinimized();
        return;
    }
    QDialog::closeEvent(e);
}

void TForm::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    Fire(OnResize, this);
}

void TForm::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    Fire(OnMouseDown, this, e->button(), e->modifiers(), p.x(), p.y());
    QDialog::mousePressEvent(e);
}

void TForm::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    Fire(OnMouseUp, this, e->button(), e->modifiers(), p.x(), p.y());
    QDialog::mouseReleaseEvent(e);
}

void TForm::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    Fire(OnMouseMove, this, e->modifiers(), p.x(), p.y());
    QDialog::mouseMoveEvent(e);
}

bool TForm::event(QEvent* e) {
    // OnActivate fires only after the dialog has handled the activation itself.
    const bool r = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate)
        Fire(OnActivate, this);
    return r;
}

}  // namespace vrx::ui

#pragma once
// A form: a top-level window holding its components in creation order.
#include "ui/UiExport.h"
#include "Component.h"

#include <QDialog>

namespace vrx::ui {

enum ModalResult : int {
    mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
    mrYes = 6, mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10
};
enum class TCloseAction { caNone, caHide, caFree, caMinimize };
enum class TWindowState { wsNormal, wsMinimized, wsMaximized };

class VRX_UI_EXPORT TForm : public QDialog, public Component {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    // Every component whose owner is this form, in creation order.
    const std::vector<Component*>& components() const { return components_; }
    int componentCount() const { return static_cast<int>(components_.size()); }
    Component* component(int i) const { return components_.at(i); }
    Component* findComponent(const QString& name) const;

    QString caption() const override { return windowTitle(); }
    void setCaption(const QString& c) override { setWindowTitle(c); }
    // A form without border: no title bar or frame of the window manager.
    void setBorderless(bool none);
    void setBounds(int left, int top, int width, int height) { setGeometry(left, top, width, height); }
    void setColor(TColor color);
    void centerOnScreen();

    TWindowState windowState() const;
    void setWindowState(TWindowState s);

    // Runs the form modally through the dialog provider; returns the modal result.
    int showModal();
    int modalResult() const { return modalResult_; }
    // A non-zero result ends the modal loop, as a button's ModalResult does.
    void setModalResult(int r);

    // Fires OnCreate; a form class calls it once its controls exist.
    void doCreate();

    TNotifyEvent OnCreate, OnShow, OnActivate, OnDestroy, OnResize;
    std::function<void(Component* sender, TCloseAction& action)> OnClose;
    std::function<void(Component* sender, bool& canClose)> OnCloseQuery;
    TMouseEvent OnMouseDown, OnMouseUp;
    TMouseMoveEvent OnMouseMove;

    // Runs the modal loop itself (the real provider calls it).
    int execModal();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;
    void done(int r) override;

private:
    friend class Component;
    std::vector<Component*> components_;
    int modalResult_ = mrNone;
    bool closing_ = false;
};

}  // namespace vrx::ui

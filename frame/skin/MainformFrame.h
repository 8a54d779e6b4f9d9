#pragma once
// The skinned, borderless window of the main program and of every
// calculator: title bar with caption buttons, side borders, bottom bar
// with the hint line and the size grip, and the work area where the
// calculators place their controls. The window takes its geometry from
// section [FormState] of "System.ini" when activated and writes it back
// when the user moves, resizes, maximises or restores it and on close,
// so the suite looks like one window whose content changes.
#include "FrameExport.h"
#include "ComponentUnit.h"
#include "ui/Controls.h"
#include "ui/Form.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace vrx::frame {

class VRX_FRAME_EXPORT TfrmVrxMainformFrame : public ui::TForm {
    Q_OBJECT
public:
    explicit TfrmVrxMainformFrame(QWidget* parent = nullptr);
    ~TfrmVrxMainformFrame() override;

    // Title bar (47 pixels).
    ui::TPanel* pnlShellTop;
    ui::TImage* imgTopLeft;
    ui::TImage* imgTopMidLeft;
    ui::TImage* imgTopMidRight;
    ui::TImage* imgTopRight;
    ui::TLabel* labMainTitle;
    // Side borders (6 pixels).
    ui::TPanel* pnlShellLeft;
    ui::TImage* img_Left;
    ui::TPanel* pnlShellRight;
    ui::TImage* img_Right;
    // Bottom bar (22 pixels) with the size grip and the hint line.
    ui::TPanel* pnlShellBottom;
    ui::TImage* imgBottomLeft;
    ui::TImage* img_BottomMid;
    ui::TImage* imgShell1;
    ui::TImage* imgBottomRight;
    ui::TLabel* lblShellHint;
    // Work area: the calculators' controls go on pnlShellMain (1012 by 670).
    ui::TPanel* pnlShellMain1;
    ui::TScrollBox* sbShellMain;
    ui::TPanel* pnlShellMain;
    // The pop-up menu of the unit controller.
    ui::TPopupMenu* popShellMenu;
    // Caption buttons, created by FormCreate (null before).
    TSkinButton* skbHelp = nullptr;
    TSkinButton* skbMin = nullptr;
    TSkinButton* skbMax = nullptr;
    TSkinButton* skbClose = nullptr;

    // Event handlers. Descendants override them and call the inherited one
    // first (the main window replaces FormActivate). The form's own events
    // (OnCreate, OnShow, ...) are wired to them: set the virtuals, not the
    // events. The most derived class calls doCreate() at the end of its
    // constructor; the calculator entry does it when nobody did.
    virtual void FormCreate();
    // Once per showing of the form, however often the window system shows it.
    virtual void FormShow();
    virtual void FormActivate();
    virtual void FormClose(ui::TCloseAction& action);
    virtual void FormResize();

    bool created() const { return created_; }
    bool maximised() const { return maximised_; }
    bool dragging() const { return dragging_; }
    bool resizing() const { return resizing_; }

    // Minimum tracking size 600 by 400; maximised size: work-area width and
    // screen height, at least 600 by 400.
    void InitTrackLimits();
    QSize maxTrackSize() const { return maxTrack_; }
    static constexpr int kMinTrackWidth = 600, kMinTrackHeight = 400;

    void SkinButtonClick(ui::Component* sender);
    // The hint line shows the hint of the control under the mouse.
    void imgTopRightMouseMove(ui::Component* sender, Qt::KeyboardModifiers shift, int x, int y);
    // The same as a handler for LocalizeForm.
    ui::TMouseMoveEvent hintLineHandler();
    void miExitClick(ui::Component* sender);
    // Opens the help of the current language; says so, naming the page,
    // when no program can open it.
    void ShowHelp();
    // The title the window manager shows: the suite's localised title.
    virtual QString windowTitleText() const;
    // Sets it; called after every localisation of the window.
    void updateWindowTitle();
    // A message of the program database in the current language (empty
    // when there is none): the calculators' data module by default.
    virtual QString frameMessage(const QString& id) const;
    // Created, but has said why it cannot work: the entry does not show it.
    virtual bool refusesToOpen() const { return false; }

    // The window's own mouse (form coordinates): a press in the top bar
    // starts a drag, except in the caption-button corner.
    void FormMouseDown(Qt::MouseButton button, int x, int y);
    void FormMouseMove(int x, int y);
    void FormMouseUp(Qt::MouseButton button, int x, int y);

    // Section [FormState] of "System.ini": maximised writes Max=1 only.
    static void SaveFormState(int left, int top, int width, int height, bool maximised);
    // Defaults 0, 0, 1024, 739, not maximised.
    static void LoadFormState(int& left, int& top, int& width, int& height, bool& maximised);

    static constexpr int kDesignWidth = 1024, kDesignHeight = 739;

protected:
    // Places the controls of the work area inside pnlShellMain1.
    virtual void layoutWorkArea();
    // pnlShellMain: the scroll box's size, at least 1012 by designHeight;
    // with a centred design, 1012 by designHeight in the middle of it.
    void fitWorkPanel(int designHeight);
    // For windows whose controls sit at fixed places (no anchors).
    void setCentredDesign(bool centred);
    void layoutShell();
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;

private:
    bool created_ = false;
    bool showStepsDone_ = false;
    bool maximised_ = false;
    bool centredDesign_ = false;
    bool dragging_ = false;
    bool resizing_ = false;
    QPoint dragStart_, dragOrigin_;
    QSize resizeOrigin_;
    QRect normalRect_;
    QSize maxTrack_{kDesignWidth, kDesignHeight};

    void applyRegion();
    void beginDrag(QPoint global);
    void endDrag();
    void setMaximisedLook(bool maximised);
    void saveUserGeometry();
};

// Rounded window outline (corner ellipse 11 by 11).
QRegion RoundedWindowRegion(int width, int height);
void ApplyRoundedRegion(QWidget& window);

}  // namespace vrx::frame

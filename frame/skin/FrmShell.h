#pragma once
// The borderless skinned base of every frame dialog: a title bar that
// moves the window, a bottom bar with the hint line, side borders around
// the work area panClient, and a close button.
#include "FrameExport.h"
#include "ComponentUnit.h"
#include "ui/Controls.h"
#include "ui/Form.h"

namespace vrx::frame {

class VRX_FRAME_EXPORT TFrmShell : public ui::TForm {
    Q_OBJECT
public:
    explicit TFrmShell(QWidget* parent = nullptr);

    ui::TPanel* panTop;  // 35 pixels
    ui::TImage* imaTopL;
    ui::TImage* imaTopC;
    ui::TImage* imaTopR;
    ui::TLabel* lblTitle;
    ui::TPanel* Panel2;  // bottom bar, 22 pixels
    ui::TImage* imaBottom;
    ui::TLabel* lblShellHint;
    ui::TPanel* Panel3;  // side borders and the work area
    ui::TImage* imaLeft;
    ui::TImage* imaRight;
    ui::TPanel* panClient;
    TSkinButton* skbClose = nullptr;  // created by FormCreate

    // Descendants override these and call the inherited one first; the
    // most derived class calls doCreate() at the end of its constructor.
    virtual void FormCreate();
    virtual void FormResize();
    bool created() const { return created_; }

    void imaTopCMouseDown(ui::Component* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void imaTopRMouseMove(ui::Component* sender, Qt::KeyboardModifiers shift, int x, int y);
    ui::TMouseMoveEvent hintLineHandler();

protected:
    void layoutShell();
    // The window manager's title is the caption of the title bar, in the
    // language the dialog was localised in when shown.
    void showEvent(QShowEvent* e) override;

private:
    bool created_ = false;
    bool dragging_ = false;
    QPoint dragStart_, dragOrigin_;
};

}  // namespace vrx::frame

#pragma once
// The frame's custom buttons: the skinned picture button (caption buttons
// of the skinned windows and the text buttons of every calculator) and the
// speed button that carries a choice of values.
#include "FrameExport.h"
#include "ui/Controls.h"

#include <QPixmap>
#include <QPointer>
#include <QStringList>

namespace vrx::frame {

enum class TSkinButtonStyle { sbsMin, sbsMax, sbsNormal, sbsClose, sbsHelp, sbsBtn };

class SkinPaintBox;

class VRX_FRAME_EXPORT TSkinButton : public ui::TCustomControl {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    // Style sbsClose (13 by 13), not pressed, caption centred.
    explicit TSkinButton(QWidget* parent, const QString& name = {});
    ~TSkinButton() override;

    QString caption() const override { return caption_; }
    void setCaption(const QString& c) override;

    TSkinButtonStyle skinButtonStyle() const { return style_; }
    // A caption-button style loads its bitmaps and takes their size; sbsBtn
    // loads its bitmaps and keeps the button's size.
    void setSkinButtonStyle(TSkinButtonStyle style);
    bool downIn() const { return downIn_; }
    void setDownIn(bool d);
    const QPixmap& picture() const { return picture_; }
    void setPicture(const QPixmap& p);
    bool havePicture() const { return havePicture_; }
    void setHavePicture(bool h);
    ui::TAlignment alignment() const { return alignment_; }
    void setAlignment(ui::TAlignment a);
    ui::TPopupMenu* popupMenu() const { return popupMenu_; }
    void setPopupMenu(ui::TPopupMenu* m) { popupMenu_ = m; }
    void setEnabled(bool e);

    // Fires OnClick as a click of the user does (without the style switch).
    Q_INVOKABLE void click();

    // State shown (for tests and the paint routine).
    bool mouseInside() const { return inside_; }
    bool pressed() const { return pressed_; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    friend class SkinPaintBox;
    TSkinButtonStyle style_ = TSkinButtonStyle::sbsBtn;
    bool styleSet_ = false;
    bool downIn_ = false;
    bool havePicture_ = false;
    bool inside_ = false;
    bool pressed_ = false;
    ui::TAlignment alignment_ = ui::TAlignment::taCenter;
    QString caption_;
    QPixmap normal_, hover_, down_, picture_;
    QPointer<ui::TPopupMenu> popupMenu_;
    SkinPaintBox* box_;

    void paintTo(QPainter& p);
    void paintCaption(QPainter& p);
    void leftPressed();
    void leftReleased(bool insideNow);
    void moved(Qt::KeyboardModifiers shift, QPoint at);
    void mouseLeft();
};

// A speed button with a list of values: the calculators that use it read
// and set these; it has no behaviour of its own.
class TSpeedButtonEx : public ui::TSpeedButton {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    explicit TSpeedButtonEx(QWidget* parent, const QString& name = {});
    QStringList Items;
    QStringList ItemNums;
    int ItemIndex = 0;
    int DefaultItemIndex = 0;
    double DefNum = 0;
    double CurNum = 0;
};

}  // namespace vrx::frame

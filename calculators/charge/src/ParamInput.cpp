/*
 * A small modal dialog that asks for one number: the caller sets the title, name and unit captions
 * and the starting text, then ask shows it and hands back the parsed value only when OK parsed it.
 * FormShow localizes the dialog and places it at the mouse. Key presses are filtered to number
 * characters, and OK either closes with the value or reports the text and closes as cancelled.
 */
#include "ParamInput.h"

#include "locale/DisplayFnc.h"
#include "locale/FontSet.h"
#include "persist/FormInfo.h"
#include "locale/MainDB.h"
#include "locale/SystemSettings.h"
#include "locale/TextHelpers.h"
#include "layout/PlaceControl.h"
#include "os/NumberText.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace vrx::charge {

TParamInputForm1_6::TParamInputForm1_6(QWidget* parent) : frame::TFrmShell(parent) {
    setObjectName(QStringLiteral("ParamInputForm1_6"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    resize(357, 35 + 123 + 22);
    QWidget* c = panClient->qwidget();
    LblParamName = frame::PlaceControl<ui::TLabel>(c, "LblParamName", 0, 16, 26, 120, 17);
    EdtParamValue = frame::PlaceInput<ui::TEdit>(c, "EdtParamValue", 140, 22, 110, 22);
    EdtParamValue->setTag(41);
    EdtParamValue->setAlignment(ui::TAlignment::taRightJustify);
    LblUnit = frame::PlaceControl<ui::TLabel>(c, "LblUnit", 0, 258, 26, 70, 17);
    BtnOk = frame::PlaceControl<ui::TButton>(c, "BtnOk", 820010018, 76, 70, 90, 28);
    BtnOk->setCaption(QStringLiteral("OK"));
    BtnOk->setDefault(true);
    BtnCancle = frame::PlaceControl<ui::TButton>(c, "BtnCancle", 820010019, 182, 70, 90, 28);
    BtnCancle->setCaption(QStringLiteral("Cancel"));
    // Cancel closes through its modal result alone; OK goes through BtnOkClick so the text is
    // parsed first.
    BtnCancle->setModalResult(ui::mrCancel);
    BtnOk->OnClick = [this](ui::Component*) { BtnOkClick(); };
    EdtParamValue->OnKeyPress = [this](ui::Component*, QChar& key) { EdtParamValueKeyPress(key); };
    EdtParamValue->OnExit = [this](ui::Component*) { EdtParamValueExit(); };
    OnShow = [this](ui::Component*) { FormShow(); };
    doCreate();
}

void TParamInputForm1_6::setTitle(const QString& title) {
    lblTitle->setCaption(title);
    setWindowTitle(title);
}

void TParamInputForm1_6::FormShow() {
    // The captions the window set stay; the buttons and hints come from the database.
    const QString name = LblParamName->caption(), unit = LblUnit->caption(), title = lblTitle->caption();
    if (frame::TVrxDataModule* dm = frame::DataModule())
        frame::LocalizeForm(*this, 0, dm->QryTemp, frame::Settings().languageName, hintLineHandler());
    LblParamName->setCaption(name);
    LblUnit->setCaption(unit);
    lblTitle->setCaption(title);
    try {
        frame::ApplyFontSet(*this);
    } catch (const os::ConvertError&) {
        // A damaged layout file leaves the design layout.
    }
    // At the mouse, on the screen.
    QPoint at = QCursor::pos() + QPoint(-5, 5);
    if (const QScreen* s = QGuiApplication::screenAt(QCursor::pos())) {
        const QRect r = s->availableGeometry();
        // std::max keeps clamp's upper bound at or above its lower one when the dialog is larger
        // than the screen; otherwise clamp would get a reversed range.
        at.setX(std::clamp(at.x(), r.left(), std::max(r.left(), r.right() - width())));
        at.setY(std::clamp(at.y(), r.top(), std::max(r.top(), r.bottom() - height())));
    }
    move(at);
    EdtParamValue->setFocus();
    // Selecting the prefilled text lets typing replace it.
    EdtParamValue->selectAll();
}

bool TParamInputForm1_6::ask(double& value, const QString& notANumber,
                             const std::function<void(const QString&)>& tell) {
    notANumber_ = notANumber;
    tell_ = tell;
    // value is written only on OK, so a cancel or a failed parse leaves the caller's value as it
    // was.
    if (showModal() != ui::mrOk)
        return false;
    value = value_;
    return true;
}

void TParamInputForm1_6::BtnOkClick() {
    const QString text = EdtParamValue->getText().trimmed();
    // A failed parse sends the typed text, quoted and followed by notANumber_, to the caller's
    // callback, then closes as cancelled so ask returns false.
    if (os::TryStrToFloat(text, value_)) {
        setModalResult(ui::mrOk);
        return;
    }
    if (tell_)
        tell_(frame::QuotedTyped(EdtParamValue->getText()) + notANumber_);
    setModalResult(ui::mrCancel);
}

void TParamInputForm1_6::EdtParamValueKeyPress(QChar& key) {
    // Digits, a sign and one decimal separator of the current setting.
    const QChar sep = os::DecimalSeparator();
    // Control characters below 32 pass so Backspace and similar keys keep working; a second
    // separator is dropped by blanking the key.
    const bool allowed = key.unicode() < 32 || key == u'-' || key == sep || (key >= u'0' && key <= u'9');
    if (!allowed || (key == sep && EdtParamValue->getText().contains(sep)))
        key = QChar();
}

void TParamInputForm1_6::EdtParamValueExit() { frame::FocusIfEmpty(EdtParamValue); }

}  // namespace vrx::charge

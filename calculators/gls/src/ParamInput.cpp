/*
 * The flow-coefficient dialog builds its own controls and keeps a hidden edit for each of Cv, Kv
 * and Av, so each typed value survives radio switches and reopenings. open() seeds those hidden
 * edits, FormShow copies them into the enabled field, and RbClick saves the enabled fields,
 * enables only the chosen one and restores its saved text. OK closes only when the chosen field
 * parses as a number. Search writes Av into this dialog and into the window's liquid and steam
 * pages, then cancels. ParamInputForm hands out the instance kept by KeptUntilExit and points it
 * at the calling window.
 */
#include "ParamInput.h"

#include "layout/Buttons.h"
#include "locale/DisplayFnc.h"
#include "locale/FontSet.h"
#include "persist/FormInfo.h"
#include "GlsForm.h"
#include "GlsGlyphs.h"
#include "locale/MainDB.h"
#include "layout/PlaceControl.h"
#include "print/ReportPrintDialog.h"
#include "locale/SystemSettings.h"
#include "locale/TextHelpers.h"
#include "mivane/ConSearch.h"
#include "units/NumberRules.h"
#include "os/NumberText.h"
#include "ui/Application.h"

#include <QCursor>
#include <array>

namespace vrx::gls {

namespace {

using frame::PlaceControl;

constexpr int kWidth = 280, kHeight = 168;

// Digits, the minus, backspace and one decimal separator.
void NumericKey(ui::TEdit* edit, QChar& key) {
    const QChar sep = os::DecimalSeparator();
    if (key == u'.' || key == sep) {
        if (edit->getText().contains(sep))
            key = QChar();
        else
            key = sep;
        return;
    }
    frame::FilterNumericKey(key, edit);
}

}  // namespace

// OnCreate and OnShow are bound before doCreate, which comes last.
TParamInputForm::TParamInputForm() {
    setObjectName(QStringLiteral("ParamInputForm"));
    setBorderless(true);
    resize(kWidth, kHeight);
    pnlBack = PlaceControl<ui::TPanel>(this, "pnlBack", 0, 0, 0, kWidth, kHeight);
    pnlBack->setBevelOuter(ui::TBevelCut::bvRaised);
    pnlBack->setColor(14737632);
    QWidget* p = pnlBack->qwidget();
    auto radio = [&](const char* name, int tag, const char* caption, int y) {
        auto* r = PlaceControl<ui::TRadioButton>(p, name, tag, 14, y, 70, 20);
        r->setCaption(QString::fromLatin1(caption));
        return r;
    };
    // Every coefficient edit takes keys only through NumericKey and calls FocusIfEmpty when focus
    // leaves it.
    auto edit = [&](const char* name, int y) {
        auto* e = PlaceControl<ui::TEdit>(p, name, 0, 90, y, 140, 22);
        e->setColor(ui::clWindow);
        e->OnKeyPress = [e](ui::Component*, QChar& key) { NumericKey(e, key); };
        e->OnExit = [e](ui::Component*) { frame::FocusIfEmpty(e); };
        return e;
    };
    RbCV = radio("RbCV", 800700037, "Cv", 12);
    RbKV = radio("RbKV", 800700038, "Kv", 42);
    RbAV = radio("RbAV", 800700039, "Av", 72);
    EdtCV = edit("EdtCV", 11);
    EdtKV = edit("EdtKV", 41);
    EdtAV = edit("EdtAV", 71);
    BtnSearch = PlaceControl<ui::TSpeedButton>(p, "BtnSearch", 0, 236, 70, 26, 24);
    SetGlyph(*BtnSearch, frame::layout::SearchGlyph());
    // The hidden edits sit off the panel at x -500 and only carry text between openings.
    EdtCV_Save = PlaceControl<ui::TEdit>(p, "EdtCV_Save", 0, -500, 0, 40, 22);
    EdtkV_Save = PlaceControl<ui::TEdit>(p, "EdtkV_Save", 0, -500, 0, 40, 22);
    EdtAV_Save = PlaceControl<ui::TEdit>(p, "EdtAV_Save", 0, -500, 0, 40, 22);
    for (ui::TEdit* e : {EdtCV_Save, EdtkV_Save, EdtAV_Save})
        e->setVisible(false);
    BtnOk = PlaceControl<ui::TButton>(p, "BtnOk", 820010018, 40, 106, 96, 26);
    BtnOk->setCaption(QStringLiteral("OK"));
    BtnCancle = PlaceControl<ui::TButton>(p, "BtnCancle", 820010019, 146, 106, 96, 26);
    BtnCancle->setCaption(QStringLiteral("Cancel"));
    lblShellHint = PlaceControl<ui::TLabel>(p, "lblShellHint", 0, 10, 142, kWidth - 20, 18);
    lblShellHint->setAutoSize(false);
    lblHintSearch = PlaceControl<ui::TLabel>(p, "lblHintSearch", 800700030, 0, 0, 10, 10);
    lblHintSearch->setCaption(QStringLiteral("Search a part's Av"));
    lblHintSearch->setVisible(false);

    RbCV->OnClick = [this](ui::Component*) { RbClick(Choice::Cv); };
    RbKV->OnClick = [this](ui::Component*) { RbClick(Choice::Kv); };
    RbAV->OnClick = [this](ui::Component*) { RbClick(Choice::Av); };
    BtnSearch->OnClick = [this](ui::Component*) { BtnSearchClick(); };
    BtnOk->OnClick = [this](ui::Component*) { BtnOkClick(); };
    // Cancel closes through its modal result with no handler, while OK goes through BtnOkClick so
    // a bad number can stop it.
    BtnCancle->setModalResult(ui::mrCancel);
    OnCreate = [this](ui::Component*) { FormCreate(); };
    OnShow = [this](ui::Component*) { FormShow(); };
    doCreate();
}

// Starts with Cv checked and runs RbClick(Cv), so only EdtCV is enabled when the dialog first
// shows.
void TParamInputForm::FormCreate() {
    localize();
    RbCV->setChecked(true);
    RbClick(Choice::Cv);
    frame::ToggleRightAlignInputs(*this);
}

ui::TEdit* TParamInputForm::field(Choice c) const { return c == Choice::Cv ? EdtCV : c == Choice::Kv ? EdtKV : EdtAV; }

ui::TEdit* TParamInputForm::keeping(Choice c) const {
    return c == Choice::Cv ? EdtCV_Save : c == Choice::Kv ? EdtkV_Save : EdtAV_Save;
}

// Kv wins over Av when both are checked. With no radio checked, the choice reads as Cv.
TParamInputForm::Choice TParamInputForm::choice() const {
    return RbKV->checked() ? Choice::Kv : RbAV->checked() ? Choice::Av : Choice::Cv;
}

// Cv and Kv are reset to 0.41 and 0.36 on every call. They are built with the locale separator so
// that TryStrToFloat can parse them.
void TParamInputForm::open(const QString& avText) {
    const QString sep(os::DecimalSeparator());
    EdtAV_Save->setText(avText);
    EdtCV_Save->setText(QStringLiteral("0") + sep + QStringLiteral("41"));
    EdtkV_Save->setText(QStringLiteral("0") + sep + QStringLiteral("36"));
}

// Without a data module the captions stay as built. The search button's hint comes from the hidden
// lblHintSearch, whose caption the localization may replace.
void TParamInputForm::localize() {
    if (frame::TVrxDataModule* dm = frame::DataModule())
        frame::LocalizeForm(*this, 70, dm->QryTemp, frame::Settings().languageName,
                            [this](ui::Component* sender, Qt::KeyboardModifiers, int, int) {
                                if (ui::Control* c = sender ? ui::AsControl(sender->object()) : nullptr)
                                    lblShellHint->setCaption(c->hint());
                            });
    BtnSearch->setHint(lblHintSearch->caption());
    BtnSearch->setShowHint(true);
}

void TParamInputForm::FormShow() {
    // Kept for the library's lifetime: the language may have changed since
    // it was last shown.
    localize();
    const QPoint cursor = QCursor::pos();
    // Places the dialog's top-left corner 110 px left of the mouse and 15 px below it.
    move(cursor.x() - 110, cursor.y() + 15);
    for (Choice c : {Choice::Cv, Choice::Kv, Choice::Av})
        if (field(c)->isEnabled())
            field(c)->setText(keeping(c)->getText());
    try {
        frame::ApplyFontSet(*this);
    } catch (const os::ConvertError&) {
        // A damaged layout file leaves the design layout.
    }
}

void TParamInputForm::RbClick(Choice chosen) {
    for (Choice c : {Choice::Cv, Choice::Kv, Choice::Av})
        if (field(c)->isEnabled())
            keeping(c)->setText(field(c)->getText());
    for (Choice c : {Choice::Cv, Choice::Kv, Choice::Av})
        if (c == chosen)
            frame::EnableInputControl(field(c));
        else
            frame::DisableInputControl(field(c));
    BtnSearch->setEnabled(chosen == Choice::Av);
    field(chosen)->setText(keeping(chosen)->getText());
}

bool TParamInputForm::number(double& value) const {
    return os::TryStrToFloat(field(choice())->getText().trimmed(), value);
}

void TParamInputForm::BtnOkClick() {
    double value = 0;
    // Without a window no message is shown, but the focus still returns to the field.
    if (!number(value)) {
        // A text that is no number is not taken: the field says so and keeps the focus.
        if (window_)
            window_->tell(frame::QuotedTyped(field(choice())->getText()) + window_->message("R_MSG0019"));
        field(choice())->setFocus();
        return;
    }
    setModalResult(ui::mrOk);
}

void TParamInputForm::BtnSearchClick() {
    // With no window the dialog stays open.
    if (!window_)
        return;
    TGLSForm& window = *window_;
    // The search library is looked up by file name only when this button is pressed. If it is
    // missing, the dialog simply cancels.
    const auto search = window.pickUp().lateExport<ShowConSearchCaclForm_GetValueFn>("libMivane.so",
                                                                            "ShowConSearchCaclForm_GetValue");
    if (search) {
        std::array<char, 100> model{};
        double av = 0, c = 0, b = 0, length = 0;
        int32_t unitAv = 0, unitC = 0, unitOther = 0, unitLength = 0;
        // Steam passes medium 1; gas and liquid pass 0.
        const uint8_t medium = window.activePage() == Page::Steam ? 1 : 0;
        if (search(ui::Application::HostHandle(), &av, &c, &b, &length, &unitAv, &unitC, &unitOther, &unitLength,
                   model.data(), 1, medium)) {
            EdtAV->setText(frame::PlainNumberText(av));
            // A found Av goes into both the liquid and steam pages, whichever page is in front.
            window.pickUp().setAv(Page::Liquid, av);
            window.pickUp().setAv(Page::Steam, av);
        }
    }
    // Whatever was found is in the window already: nothing to convert.
    setModalResult(ui::mrCancel);
}

TParamInputForm& ParamInputForm(TGLSForm& window) {
    // Each call re-targets the single kept dialog at the window that asks.
    TParamInputForm& dialog = frame::KeptUntilExit<TParamInputForm>();
    dialog.setWindow(&window);
    return dialog;
}

}  // namespace vrx::gls

/*
 * Builds a ui::MessageRequest from the arguments and shows it through ui::Dialogs. The two public
 * functions differ only in the wideYesNo flag.
 */
#include "LocalizedMessageDlg.h"

#include "TextHelpers.h"

namespace vrx::frame {

namespace {

int showLocalized(const QString& message, const QString& caption, ui::TMsgDlgType type,
                  ui::TMsgDlgButtons buttons, const QString& buttonCaptions, bool wide) {
    ui::MessageRequest r;
    r.text = message;
    r.caption = caption;
    r.type = type;
    r.buttons = buttons;
    r.wideYesNo = wide;
    // Empty captions leave every button at its default text. Otherwise only the buttons in the set
    // get a caption: "Ja;Nein;;Abbrechen" with Yes and Cancel gives "Ja" and "Abbrechen".
    if (!buttonCaptions.isEmpty()) {
        // Every button of the set gets its token, even an empty one.
        const std::pair<ui::TMsgDlgBtn, int> tokens[] = {
            {ui::mbYes, 1}, {ui::mbNo, 2}, {ui::mbOK, 3}, {ui::mbCancel, 4}};
        for (const auto& [button, n] : tokens)
            if (buttons & button)
                r.buttonCaptions[button] = GetToken(buttonCaptions, QStringLiteral(";"), n);
    }
    // The result is whatever messageBox returns, passed on unchanged.
    return ui::Dialogs().messageBox(r);
}

}  // namespace

int ShowLocalizedMessageDlg(const QString& message, const QString& caption, ui::TMsgDlgType type,
                            ui::TMsgDlgButtons buttons, const QString& buttonCaptions) {
    return showLocalized(message, caption, type, buttons, buttonCaptions, false);
}

int ShowLocalizedMessageDlgWide(const QString& message, const QString& caption, ui::TMsgDlgType type,
                                ui::TMsgDlgButtons buttons, const QString& buttonCaptions) {
    return showLocalized(message, caption, type, buttons, buttonCaptions, true);
}

}  // namespace vrx::frame

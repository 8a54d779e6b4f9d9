/*
 * Holds the main program's English fallback text for each message id, used when the program
 * database cannot be read. EnglishMessages builds the table once, and EnglishMessage looks up an
 * id in this table first and in the frame's table second. Some texts have %1 and %2 placeholders,
 * which the caller must fill in. "UpdateDrtv04" ends in a space, so that the text following it
 * stays apart from "Downloading".
 */
#pragma once
// The main program's fixed texts: the English text of each message it
// shows, used when the program database cannot be read, so that its boxes
// (the notice before a calculation, the exit question, ...) still say
// something (a test holds them equal to the database's own English texts).
// The frame's own messages are in the frame's table.
#include "locale/FixedTexts.h"

namespace vrx::mainprog::fixed {

inline const std::vector<frame::fixed::EnglishText>& EnglishMessages() {
    // Being a function-local static, the table is built on the first call only, and every later
    // call returns that same vector.
    static const std::vector<frame::fixed::EnglishText> texts = {
        {"R_MSG0001", "Do you want to exit the program?"},
        {"R_MSG0042", "The results of this calculation are estimates for reference only. Check them against the "
                      "product data before you rely on them."},
        {"R_MSG0031", "Save the changes to this currency?"},
        {"R_MSG0032", "Add a new currency with these values?"},
        {"R_MSG0033", "Delete the selected currency?"},
        {"R_MSG0034", "A currency with this name already exists. Add it anyway?"},
        {"R_MSG0921", "The last currency cannot be deleted: the calculations need at least one currency."},
        {"MSG0061", "Do you want to cancel the update?"},
        {"MSG0063", "The address of the update server is not set. No update can be fetched."},
        {"MSG0064", "The destination folder cannot be used. Choose an existing folder on a local disk that you "
                    "can write to."},
        {"MSG0065", "This computer is not connected to a network. Connect it and try again."},
        {"MSG0066", "All files are up to date. Do you want to download and install them again?"},
        {"MSG0071", "The version list of the update server names files that cannot be checked. Try again later."},
        {"MSG0072", "Files updated:"},
        {"MSG0075", "A new version of the program has been installed. It takes effect when the program is "
                    "started again. Restart the program now?"},
        {"MSG0081", "The files from the update server could not be verified, so they were not installed. "
                    "Nothing was changed."},
        {"MSG0082", "A file could not be downloaded from the update server. Nothing was changed. Try again later."},
        {"MSG0083", "The downloaded files could not be installed. The installed files were left as they were."},
        {"MSG0084", "Enter the port of the proxy server as a whole number from 1 to 65535."},
        {"MSG0085", "The password could not be stored protected, so it was not saved. It is used until the "
                    "program ends."},
        {"MSG0086", "The version list of the update server is older than the installed files. Nothing was "
                    "installed."},
        {"MSG0087", "The program is already running from this program folder, started by user %1 (process %2). "
                    "Only one program at a time can use a program folder. Close that program, then start again."},
        {"MSG0088", "The program is already running from this program folder. Only one program at a time can use "
                    "a program folder. Close that program, then start again."},
        {"MSG0089", "The last update was cut short before it had finished. The files it had replaced have been put "
                    "back, so the program runs as it did before that update."},
        {"MSG0090", "The certificate of the update server is not trusted, so no connection was made. Nothing was "
                    "changed."},
        {"UpdateDrtv01", "Preparing the update"},
        {"UpdateDrtv02", "Connecting to the update server"},
        {"UpdateDrtv03", "Comparing the installed files"},
        {"UpdateDrtv04", "Downloading "},
    };
    return texts;
}

// The main program's English text of the id, else the frame's.
inline QString EnglishMessage(const QString& id) {
    // An empty result means the id is not in this table. An id such as "MSG0084" is found here,
    // and an unknown id is then looked up in the frame's table.
    const QString own = frame::fixed::EnglishMessage(id, EnglishMessages());
    return own.isEmpty() ? frame::fixed::EnglishMessage(id) : own;
}

}  // namespace vrx::mainprog::fixed

#pragma once
// The main program's fixed texts: the English text of each message it
// shows, used when the program database cannot be read, so that its boxes
// (the notice before a calculation, the exit question, ...) still say
// something (a test holds them equal to the database's own English texts).
// The frame's own messages are in the frame's table.
#include "locale/FixedTexts.h"

namespace vrx::mainprog::fixed {

inline const std::vector<frame::fixed::EnglishText>& EnglishMessages() {
    static const std::vector<frame::fixed::EnglishText> texts = {
        {"R_MSG0001", "Do you want to exit the program?"},
        {"R_MSG0042", "The results of this calculation are estimates for reference only. Check them against the "
                      "product data before you rely on them."},
        {"R_MSG0031", "Save the changes to this currency?"},
        {"R_MSG0032", "Add a new currency with these values?"},
        {"R_MSG0033", "Delete the selected currency?"},
        {"R_MSG0034", "A currency with this name already exists. Add it anyway?"},
        {"R_MSG0921", "The last currency cannot be deleted: the calculations need at least one currency."},
        {"R_MSG0922", "The deleted currency was the current currency. \"%1\" takes its place when you confirm "
                      "with OK."},
        {"R_MSG0923", "The deleted currency was the default currency. \"%1\" takes its place when you confirm "
                      "with OK."},
        {"R_MSG0924", "The deleted currency was the current and the default currency. \"%1\" takes its place as "
                      "both when you confirm with OK."},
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
        {"MSG0091", "The address of the update server must begin with https:// followed by the name of the server. "
                    "No update can be fetched."},
        {"UpdateDrtv01", "Preparing the update"},
        {"UpdateDrtv02", "Connecting to the update server"},
        {"UpdateDrtv03", "Comparing the installed files"},
        {"UpdateDrtv04", "Downloading "},
    };
    return texts;
}

// The English caption of each text key of the main window (its title, the
// category titles and the buttons), shown when the program database cannot
// be read, so that the menu is never left with its design captions (a test
// holds them equal to the database's own English texts).
inline const std::vector<frame::fixed::EnglishText>& EnglishCaptions() {
    static const std::vector<frame::fixed::EnglishText> texts = {
        {"20000001", "Compressed-Air Engineering Calculators"},
        {"20000003", "Basic Pneumatic Calculations"},
        {"20000004", "Ventrix Calc."},
        {"20000005", "Component Selection"},
        {"20000006", "Other Calculations"},
        {"00000001", "Unit Conversion"},
        {"00010001", "Humidity Conversion"},
        {"00010002", "Drain Amount"},
        {"00010003", "State Change of Air"},
        {"00010004", "Flow Rate and Conductance"},
        {"00010005", "Composition of Conductance"},
        {"00010006", "Tank Charge and Discharge"},
        {"00010007", "Air Consumption"},
        {"00010008", "Conductance Search"},
        {"00020001", "Compressed Air Cost"},
        {"00020002", "Compressor Power"},
        {"00020003", "Energy Conversion"},
        {"00020004", "Pressure Drop of Main Piping"},
        {"00020005", "Max. Recommended Flow of Main Piping"},
        {"00020006", "Air Pipeline Network"},
        {"00020007", "Air Leakage Loss Cost"},
        {"00020008", "Selection of Air Blow Nozzle"},
        {"00020009", "Characteristics of Air Blow Nozzle"},
        {"00020010", "Selection of Air Blow Piping"},
        {"00020011", "Characteristics of Air Blow Piping"},
        {"00030001", "Selection of Regulator"},
        {"00030002", "Selection of Booster"},
        {"00030003", "Selection of Air Tank"},
        {"00030004", "Selection of Air Dryer"},
        {"00030005", "Selection of Aftercooler"},
        {"00030006", "Selection of Air Filter"},
        {"00040001", "Gas/Liquid/Steam Flow"},
        {"00040002", "Coolant Pipelines"},
        {"00050001", "System Integration"},
        {"00000008", "Settings"},
        {"00000006", "Help"},
        {"00000009", "Exit"},
        {"50000010", "Update"},
        {"20000010", "History"},
        {"00000007", "Currency"},
    };
    return texts;
}

// The built-in English caption of a text key; empty for a key it does not hold.
inline QString EnglishCaption(const QString& key) { return frame::fixed::EnglishMessage(key, EnglishCaptions()); }

// The main program's English text of the id, else the frame's.
inline QString EnglishMessage(const QString& id) {
    const QString own = frame::fixed::EnglishMessage(id, EnglishMessages());
    return own.isEmpty() ? frame::fixed::EnglishMessage(id) : own;
}

}  // namespace vrx::mainprog::fixed

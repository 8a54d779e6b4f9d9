#pragma once
// The frame's fixed texts: those shown when the program database cannot
// supply its own (it is the database that could not be opened), kept
// together here.
#include <QString>
#include <vector>

namespace vrx::frame::fixed {

// The English text of each message that the frame shows, used when the
// program database cannot be read (a test holds them equal to the
// database's own English texts).
struct EnglishText {
    const char* id;
    const char* text;
};
inline const std::vector<EnglishText>& EnglishMessages() {
    static const std::vector<EnglishText> texts = {
        {"R_MSG0002", "Set every input back to its default value?"},
        {"R_MSG0009", "Error"},
        {"R_MSG0010", "Database connection failed"},
        {"R_MSG0011", "Please enter a name for the new folder."},
        {"R_MSG0012", "This folder already exists. Save into it anyway?"},
        {"R_MSG0013", "The file name is empty or the file is not a history file of this calculation."},
        {"R_MSG0014", "The file already exists. Overwrite it?"},
        {"R_MSG0022", "The last inputs of this window are damaged and were not used; the window opens with its "
                      "default inputs:"},
        {"R_MSG0015", "The history file has been saved."},
        {"R_MSG0016", "The history file could not be written."},
        {"R_MSG0019", " is not a valid number."},
        {"R_MSG0020", "Message"},
        {"R_MSG0021", "Yes;No;OK;Cancel"},
        {"R_MSG0090", "This name cannot be used. A folder or file name must not be \".\" or \"..\" and must not "
                      "contain \"/\" or \"\\\"."},
        {"R_MSG0091", "No program could open the help page. Open it with a web browser:"},
        {"R_MSG0092", "The page could not be written:"},
        {"R_MSG0093", "The file could not be written; it keeps what it held before:"},
        {"R_MSG0094", "The disk is full."},
        {"R_MSG0095", "The folder or the file may not be written."},
        {"R_MSG0096", "What stands at its place is not a file."},
        {"R_MSG0097", "An unexpected error stopped the action. Nothing was changed."},
        {"R_MSG0098", "The program database could not be read or changed, so the action was not completed. "
                      "Nothing was changed."},
        {"R_MSG0099", " is not a whole number."},
    };
    return texts;
}
// Empty for an id the table does not hold.
inline QString EnglishMessage(const QString& id, const std::vector<EnglishText>& table = EnglishMessages()) {
    for (const EnglishText& t : table)
        if (id == QLatin1String(t.id))
            return QString::fromUtf8(t.text);
    return {};
}

// Connection-failure box: the database is missing or damaged. Its title is
// the English text of "R_MSG0010".
inline QString DatabaseOpenFailedText() {
    return QStringLiteral("The program database (data/Vrx.mdb) is missing or damaged and cannot be read. "
                          "The program goes on with its English texts; calculations that need the database "
                          "cannot be opened. Installing the program again repairs it.");
}
inline QString DatabaseOpenFailedTitle() { return EnglishMessage(QStringLiteral("R_MSG0010")); }

// A calculator window whose texts or unit items cannot be read from the
// database: it says so and does not open.
inline QString CalculatorDataUnreadableText() {
    return QStringLiteral("This calculation cannot be opened: its texts and input items could not be read "
                          "from the program database.");
}

// "System.ini" far larger than any settings file: neither read nor written.
// Its language cannot be known, so the text is English.
inline QString SettingsFileRefusedText() {
    return QStringLiteral("The settings file System.ini is far larger than a settings file can be and may be "
                          "damaged, so it is not used. The program goes on with its default settings and leaves "
                          "the file as it is: settings changed now are not kept. Replace the file with the one "
                          "of the installation to use settings again.");
}
inline QString SettingsFileRefusedTitle() { return QStringLiteral("Settings file not used"); }

// The unit controller's message-box texts while messages "R_MSG0020"
// (title), "R_MSG0019" (appended to an input that is not a number) and
// "R_MSG0021" (Yes;No;OK;Cancel) have no rows.
inline QString UnitMessageTitle() { return QStringLiteral("提示信息"); }
inline QString UnitInvalidNumberText() { return QStringLiteral("不是一个有效的浮点数值。"); }
inline QString UnitButtonCaptions() { return QStringLiteral("是;否;确认;放弃"); }

// A library a calculator loads when the user asks for it (the composition,
// the conductance search) that cannot be loaded, or lacks the export: the
// two texts are the same in every language.
inline QString LibraryNotLoadedText() { return QStringLiteral("无法加载指定的DLL,程序将终止运行！"); }
inline QString ExportNotFoundText() { return QStringLiteral("无法找到指定的接口函数,程序将终止运行！"); }

// Save-folder dialog of the HTML export: the English text of its messages
// ("R_MSG0009" title, "R_MSG0011" to "R_MSG0014", "R_MSG0090") and of the
// export's failure ("R_MSG0092", the reason on the next line), shown when
// the database has no text for them; empty for other ids.
inline QString SaveFolderMessage(const QString& id) {
    if (id == QLatin1String("R_MSG0009"))
        return QStringLiteral("Error");
    if (id == QLatin1String("R_MSG0011"))
        return QStringLiteral("Please enter a name for the new folder.");
    if (id == QLatin1String("R_MSG0012"))
        return QStringLiteral("This folder already exists. Save into it anyway?");
    if (id == QLatin1String("R_MSG0013"))
        return QStringLiteral("Please enter a file name.");
    if (id == QLatin1String("R_MSG0014"))
        return QStringLiteral("The file already exists. Overwrite it?");
    if (id == QLatin1String("R_MSG0090"))
        return QStringLiteral("This name cannot be used. A folder or file name must not be \".\" or \"..\" "
                              "and must not contain \"/\" or \"\\\".");
    if (id == QLatin1String("R_MSG0092"))
        return QStringLiteral("The page could not be written:");
    return {};
}

}  // namespace vrx::frame::fixed

#pragma once
// The frame's fixed texts: those shown when the program database cannot
// supply its own (it is the database that could not be opened), kept
// together here.
#include <QString>

namespace vrx::frame::fixed {

// Connection-failure box: text and title while the database cannot be read.
inline QString DatabaseOpenFailedText() { return QStringLiteral("The program database could not be opened."); }
inline QString DatabaseOpenFailedTitle() { return QStringLiteral("Database connection failed"); }

// Help that no program could open ("R_MSG0091" without a row); the page's
// path follows on the next line.
inline QString HelpNotOpenedText() {
    return QStringLiteral("No program could open the help page. Open it with a web browser:");
}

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

/*
 * Reads and writes the agreement settings in the [Version] section of the system settings file,
 * reads one language's texts from that file, finds the agreement picture in the program folder and
 * picks the row the picture is split at for printing. Every function opens the settings file
 * afresh, so a write by SwitchAgreementOff or the first-run language step shows in the next read.
 * The agreement window's print calls FindWhiteRow and hands its row on to SplitAgreement.
 */
#include "Agreement.h"

#include "base/LocaleTable.h"
#include "locale/SystemSettings.h"
#include "os/AppPaths.h"
#include "os/IniFile.h"

#include <QFileInfo>

namespace vrx::mainprog {

namespace {
const QString kVersion = QStringLiteral("Version");
}

bool ReadDisplayAgree() {
    return os::IniFile(frame::SystemIniPath()).readBool(kVersion, QStringLiteral("DisplayAgree"), true);
}

void SwitchAgreementOff() {
    frame::WriteSystemIni(
        [](os::IniFile& ini) { return ini.writeBool(kVersion, QStringLiteral("DisplayAgree"), false); });
}

void ApplyAgreementLanguage() {
    const std::optional<QString> line = ReadFirstRunLine();
    if (!line)
        return;
    os::IniFile ini(frame::SystemIniPath());
    // Any nonzero FirstRun means the first start is over, so the installer's language no longer
    // replaces the default.
    if (ini.readInteger(kVersion, QStringLiteral("FirstRun"), 0) != 0)
        return;
    const QString language = FirstRunLanguage(*line, ini);
    if (!language.isEmpty())
        frame::WriteLanguageName(language, true);
}

QString AgreementLanguage() {
    return frame::SafeLanguage(os::IniFile(frame::SystemIniPath())
                                   .readString(kVersion, QStringLiteral("DefaultLanguageName"), QStringLiteral("English")));
}

AgreementTexts::AgreementTexts(const QString& language) : language_(frame::SafeLanguage(language)) {}

QString AgreementTexts::text(const QString& key, const QString& fallback) const {
    return os::IniFile(frame::SystemIniPath()).readString(language_, key, fallback);
}

int AgreementTexts::charset(int fallback) const {
    return os::IniFile(frame::SystemIniPath()).readInteger(language_, QStringLiteral("Charset"), fallback);
}

QString AgreementPicturePath(const QString& language) {
    for (const QString& l : {frame::SafeLanguage(language), QStringLiteral("English")}) {
        const QString path = os::ProgramFile(QStringLiteral("Language/") + l + QStringLiteral(".bmp"));
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

int FindWhiteRow(const QImage& picture, int startRow) {
    if (picture.isNull())
        return -1;
    // RGB888 gives three bytes per pixel with alpha dropped, so a row counts as white only when
    // every byte is 0xFF.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    // The scan starts at the lower of startRow and the last row: a 900-row picture searched from
    // 1025 starts at row 899 and moves up.
    for (int y = std::min(startRow, rgb.height() - 1); y >= 0; --y) {
        const uchar* row = rgb.constScanLine(y);
        bool white = true;
        for (int x = 0; x < rgb.width() * 3 && white; ++x)
            white = row[x] == 0xFF;
        if (white)
            return y;
    }
    return -1;
}

AgreementParts SplitAgreement(const QImage& picture, int splitRow) {
    AgreementParts parts;
    const int width = std::min(kAgreementPrintWidth, picture.width());
    // Row 0 is excluded so the first part is never empty, and -1 from FindWhiteRow falls to the
    // whole picture. Example: 1200 rows split at 1025 give parts of 1025 and 175 rows. Only split
    // parts are cut to 500 pixels wide; the whole picture keeps its width.
    if (splitRow > 0 && splitRow < picture.height()) {
        parts.first = picture.copy(0, 0, width, splitRow);
        parts.second = picture.copy(0, splitRow, width, picture.height() - splitRow);
    } else {
        parts.first = picture;
    }
    return parts;
}

}  // namespace vrx::mainprog

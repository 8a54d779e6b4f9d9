/*
 * Turns the installer's first-run file into a language name. ReadFirstRunLine takes the file's
 * first line. LcidToLanguageName looks up the first whole number in that line in kLocales.
 * FirstRunLanguage then asks "System.ini" through EnableKeyOf and LanguageOffered whether that
 * language is switched on. For example, "LCID=1041" gives "Japanese", which is returned unless its
 * [Version] key reads off, in which case English is returned.
 */
#include "LocaleTable.h"

#include "os/AppPaths.h"
#include "os/IniFile.h"

#include <QFile>
#include <QRegularExpression>

namespace vrx::mainprog {

namespace {

struct LocaleLanguage {
    int localeId;
    const char* language;
};

// Windows locale identifiers of the languages the installer offers.
constexpr LocaleLanguage kLocales[] = {
    {1033, "English"}, {2052, "Chinese"},    {1041, "Japanese"},   {1031, "German"},
    {1036, "French"},  {1034, "Spanish"},    {1040, "Italian"},    {1042, "Korean"},
    {1049, "Russian"}, {1046, "Portuguese"}, {2070, "Portuguese"},
};

const QString kEnglish = QStringLiteral("English");

}  // namespace

QString FirstRunFilePath() { return os::ProgramFile(QStringLiteral("VrxLanguage.txt")); }

std::optional<QString> ReadFirstRunLine() {
    QFile file(FirstRunFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    // Only the first line is read; an empty but readable file yields an empty string, not nothing.
    QString line = QString::fromUtf8(file.readLine());
    // The loop strips any trailing run of line ends, such as "\r\n".
    while (line.endsWith(u'\n') || line.endsWith(u'\r'))
        line.chop(1);
    return line;
}

QString LanguageOfLocale(int localeId) {
    // The first matching identifier wins; 1046 and 2070 both give "Portuguese".
    for (const LocaleLanguage& l : kLocales)
        if (l.localeId == localeId)
            return QString::fromLatin1(l.language);
    return {};
}

QString LcidToLanguageName(const QString& text) {
    static const QRegularExpression number(QStringLiteral("\\d+"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch())
        return {};
    bool ok = false;
    // A digit run too long for an int, such as "99999999999", leaves ok false and yields empty.
    const int id = m.captured().toInt(&ok);
    return ok ? LanguageOfLocale(id) : QString();
}

QString EnableKeyOf(const QString& language) {
    static const char* const keys[] = {"Japanese", "Chinese", "Korean", "English", "Spanish",
                                       "French",   "German",  "Italian", "Portuguese", "Russian"};
    if (language == QLatin1String("ChineseTraditional"))
        return QStringLiteral("UseChineseTraditional");
    for (const char* k : keys)
        if (language == QLatin1String(k))
            return language;
    return {};
}

bool LanguageOffered(const os::IniReader& systemIni, const QString& language) {
    const QString key = EnableKeyOf(language);
    // An empty key short-circuits, so no ini read happens; the default true means a missing key
    // still offers the language.
    return !key.isEmpty() && systemIni.readBool(QStringLiteral("Version"), key, true);
}

QString FirstRunLanguage(const QString& line, const os::IniReader& systemIni) {
    const QString language = LcidToLanguageName(line);
    if (language.isEmpty())
        return {};
    // Empty means the line named no language at all, which callers can tell apart from the English
    // fall-back.
    return LanguageOffered(systemIni, language) ? language : kEnglish;
}

}  // namespace vrx::mainprog

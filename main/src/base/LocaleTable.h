#pragma once
// The installer's first-run file and the languages it can name. One table
// of locale identifiers and one fall-back serve every start-up step that
// reads the file, so that each step takes the same language from it.
// Widget-free.
#include <QString>
#include <optional>

namespace vrx::os {
class IniReader;
}

namespace vrx::mainprog {

// "VrxLanguage.txt" in the program folder: the installation writes a locale
// identifier in decimal on its first line.
QString FirstRunFilePath();
// The file's first line, or nothing when the file is missing or unreadable.
std::optional<QString> ReadFirstRunLine();

// The language of a locale identifier, or empty when the table has none.
QString LanguageOfLocale(int localeId);
// The language of a first-run line: its first whole number ("1041",
// "LCID=1041") looked up in the table; empty when there is none.
QString LcidToLanguageName(const QString& text);

// The key of section [Version] that offers a language ("UseChineseTraditional"
// for Traditional Chinese, else the language name), empty for other names.
QString EnableKeyOf(const QString& language);
// Whether "System.ini" offers the language: its key is on unless "0".
bool LanguageOffered(const os::IniReader& systemIni, const QString& language);

// The language a first-run line gives after the fall-back: empty when the
// line names none; English when the named language is switched off.
QString FirstRunLanguage(const QString& line, const os::IniReader& systemIni);

}  // namespace vrx::mainprog

/*
 * Maps a suite language name, after CanonicalLanguage, to a Qt translation locale through a fixed
 * table, and installs that locale's Qt translation.
 */
#include "QtLanguage.h"

#include "SystemSettings.h"
#include "ui/QtTranslation.h"

namespace vrx::frame {

QString QtLocaleOf(const QString& language) {
    struct Pair {
        const char* language;
        const char* locale;
    };
    // The suite's Portuguese is Brazil's; Chinese is simplified, its
    // traditional variant Taiwan's.
    static constexpr Pair kPairs[] = {
        {"Japanese", "ja"}, {"Chinese", "zh_CN"}, {"ChineseTraditional", "zh_TW"}, {"Korean", "ko"},
        {"Spanish", "es"},  {"French", "fr"},     {"German", "de"},                 {"Italian", "it"},
        {"Portuguese", "pt_BR"}, {"Russian", "ru"},
    };
    const QString name = CanonicalLanguage(language);
    for (const Pair& p : kPairs)
        if (name == QLatin1String(p.language))
            return QString::fromLatin1(p.locale);
    // English and unlisted names give an empty locale, which UseQtLanguage passes on unchanged to
    // UseQtTranslation.
    return {};
}

void UseQtLanguage(const QString& language) { ui::UseQtTranslation(QtLocaleOf(language)); }

}  // namespace vrx::frame

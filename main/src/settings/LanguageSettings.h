#pragma once
// The rules of the settings dialog's language page: the eleven languages
// it lists (flag, display-name key, language name), the five areas, and
// what OK writes to "System.ini". Widget-free.
#include <QString>
#include <cstdint>
#include <span>

namespace vrx::mainprog {

struct LanguageRow {
    int flag;            // index in the list's flag images
    const char* label;   // the hidden label that carries the display name
    int32_t tag;         // its text key
    const char* language;
};
// In the list's fixed order.
std::span<const LanguageRow> LanguageRows();
// The row of a language name, or -1.
int LanguageRowOf(const QString& language);
// The text key of a language's display name, or 0.
int32_t DisplayNameTag(const QString& language);

// Text keys of the area list, in list order (position + 1 = area number),
// and their design captions.
std::span<const int32_t> AreaTags();
QString AreaCaption(int position);

// What the page holds when OK is pressed.
struct LanguageChoice {
    int row = -1;               // selected language row, -1 for none
    bool defaultTicked = false;
    int areaPosition = -1;      // -1 for none
    bool bigFontClicked = false;
    bool bigFontTicked = false;
};
// The dialog's languages and area before OK, and afterwards.
struct LanguageState {
    QString current, byDefault;
    int areaAtShow = 1;
    bool languageChanged = false;
    bool defaultChanged = false;
};
// Writes what changed: the current language (with its font), the default
// language, the area, the big-font setting.
void ApplyLanguageChoice(const LanguageChoice& choice, LanguageState& state);

// The area number to show: [Version] UseArea when it can be read, else 1.
int AreaAtShow();

}  // namespace vrx::mainprog

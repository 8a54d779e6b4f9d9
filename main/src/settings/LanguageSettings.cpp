/*
 * Holds the language page's fixed tables and the rules for what its OK writes. The eleven language
 * rows and the five areas are constant arrays read through lookups by position or by name.
 * ApplyLanguageChoice compares the page's choice with the state the dialog showed and writes to
 * "System.ini" only what differs, recording in the state what changed.
 */
#include "LanguageSettings.h"

#include "base/LocaleTable.h"
#include "locale/SystemSettings.h"
#include "os/IniFile.h"

namespace vrx::mainprog {

namespace {

// Rows are in list order; the flag index gives each row's image, which follows a different order.
constexpr LanguageRow kRows[] = {
    {2, "Label3", 840000004, "Japanese"},   {3, "Label4", 840000005, "Chinese"},
    {0, "Label5", 840000006, "Korean"},     {4, "Label6", 840000007, "English"},
    {5, "Label7", 840000008, "Spanish"},    {6, "Label8", 840000009, "French"},
    {1, "Label9", 840000010, "German"},     {7, "Label10", 840000011, "Italian"},
    {8, "Label16", 840000022, "Portuguese"}, {9, "lbl2", 840000021, "Russian"},
    {10, "Label23", 840000025, "ChineseTraditional"},
};

// Tags and captions are parallel arrays: position 2 is area number 3.
constexpr int32_t kAreaTags[] = {840000016, 840000017, 840000018, 840000020, 840000019};
const char* const kAreaCaptions[] = {"Asia", "Europe", "North America", "South America", "All products"};

}  // namespace

std::span<const LanguageRow> LanguageRows() { return kRows; }

int LanguageRowOf(const QString& language) {
    for (size_t i = 0; i < std::size(kRows); ++i)
        if (language == QLatin1String(kRows[i].language))
            return static_cast<int>(i);
    return -1;
}

int32_t DisplayNameTag(const QString& language) {
    const int row = LanguageRowOf(language);
    return row < 0 ? 0 : kRows[row].tag;
}

std::span<const int32_t> AreaTags() { return kAreaTags; }

QString AreaCaption(int position) { return QString::fromLatin1(kAreaCaptions[position]); }

void ApplyLanguageChoice(const LanguageChoice& choice, LanguageState& state) {
    // A row outside the table gives an empty language, and nothing language-related is written.
    const bool inList = choice.row >= 0 && choice.row < static_cast<int>(std::size(kRows));
    const QString language = inList ? QString::fromLatin1(kRows[choice.row].language) : QString();
    // A language switched off is never written, however it was selected.
    const bool rowChosen = inList && LanguageOffered(os::IniFile(frame::SystemIniPath()), language);
    state.languageChanged = false;
    // Example: current English and French chosen: French is written and languageChanged is true;
    // English chosen again writes nothing.
    if (rowChosen && language != state.current) {
        state.languageChanged = true;
        state.current = language;
        frame::WriteLanguageName(language, false);
    }
    state.defaultChanged = false;
    // The default is written only when ticked and different from the default held.
    if (rowChosen && choice.defaultTicked && language != state.byDefault) {
        state.defaultChanged = true;
        state.byDefault = language;
        frame::WriteLanguageName(language, true);
    }
    // Example: position 2 writes area 3, unless 3 was the area shown.
    if (choice.areaPosition >= 0 && choice.areaPosition + 1 != state.areaAtShow)
        frame::WriteUseArea(choice.areaPosition + 1);
    // An untouched box writes nothing; a clicked one writes 1 or 0.
    if (choice.bigFontClicked)
        frame::WriteBigFont(choice.bigFontTicked ? 1 : 0);
}

int AreaAtShow() { return frame::ReadUseArea() ? frame::Settings().areaNumber : 1; }

}  // namespace vrx::mainprog

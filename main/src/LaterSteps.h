#pragma once
// Steps of the start-up and of the main menu whose windows are built
// later; each is called at its place and, until then, changes nothing.
#include <QString>

namespace vrx::mainprog {

// The agreement window at start-up: whether "System.ini" asks for it, and
// whether the user agreed. Until it exists, nobody is asked.
bool ReadDisplayAgree();
bool ShowAgreement();

// The first-run language from the installer's file; true when this run is
// the first and the first-settings dialog is to be shown.
bool ApplyFirstRunLanguage();
void ShowFirstSettings();

// The current currency: reads [Currency] of "System.ini"; refreshing it
// from the database comes with the currency editor.
void RefreshCurrencyInfo();
void ShowCurrencyEditor();

// What the settings dialog reports when it closes.
struct SettingsDialogResult {
    bool languageChanged = false;
    bool bigFontClicked = false;
};
SettingsDialogResult ShowSettingsDialog(const QString& currentLanguage, const QString& defaultLanguage);

// The history browser: the number of the calculator whose case it
// restored to "History.ini", or 0.
int ShowHistoryList();

}  // namespace vrx::mainprog

#include "LaterSteps.h"

#include "Version.h"
#include "os/IniFile.h"

namespace vrx::mainprog {

bool ReadDisplayAgree() {
    return os::IniFile(frame::SystemIniPath()).readBool(QStringLiteral("Version"), QStringLiteral("DisplayAgree"), true);
}

bool ShowAgreement() { return true; }

bool ApplyFirstRunLanguage() { return false; }

void ShowFirstSettings() {}

void RefreshCurrencyInfo() { frame::ReadCurrencyInfo(frame::Settings().currency); }

void ShowCurrencyEditor() {}

SettingsDialogResult ShowSettingsDialog(const QString&, const QString&) { return {}; }

int ShowHistoryList() { return 0; }

}  // namespace vrx::mainprog

#include "LaterSteps.h"

#include "Version.h"
#include "os/IniFile.h"

namespace vrx::mainprog {

bool ReadDisplayAgree() {
    return os::IniFile(frame::SystemIniPath()).readBool(QStringLiteral("Version"), QStringLiteral("DisplayAgree"), true);
}

bool ShowAgreement() { return true; }

int ShowHistoryList() { return 0; }

}  // namespace vrx::mainprog

/*
 * The most recently constructed TDM becomes the process-wide module that DM() returns.
 */
#include "u_dm.h"

#include "DisplayFnc.h"

namespace vrx::mainprog {

namespace {
TDM* gModule = nullptr;
}

TDM::TDM() : ADOQTemp(&ADOC) { gModule = this; }

TDM::~TDM() {
    // Destroying an older module leaves a newer one registered.
    if (gModule == this)
        gModule = nullptr;
}

TDM* DM() { return gModule; }

QString GetMsgText(const QString& id) {
    // No module means no database, so the text is empty.
    if (!gModule)
        return {};
    const QString text = frame::GetMessageText(id, gModule->ADOQTemp);
    gModule->ADOQTemp.close();
    return text;
}

}  // namespace vrx::mainprog

/*
 * Keeps the live data module reachable through DM and looks up message texts through its scratch
 * query, with built-in English as the fall-back.
 */
#include "DataModule.h"

#include "locale/DisplayFnc.h"
#include "MainFixedTexts.h"
#include "locale/RunReports.h"

namespace vrx::mainprog {

namespace {
TDM* gModule = nullptr;
}

TDM::TDM() : ADOQTemp(&ADOC) {
    gModule = this;
    frame::WatchForDamage(ADOC);
}

TDM::~TDM() {
    // The pointer is cleared only if it still names this module, so destroying an older module
    // leaves a newer one registered.
    if (gModule == this)
        gModule = nullptr;
}

TDM* DM() { return gModule; }

QString GetMsgText(const QString& id) {
    QString text;
    const bool read = gModule && frame::LookUpMessageText(id, gModule->ADOQTemp, text);
    if (gModule)
        gModule->ADOQTemp.close();
    return read && !text.trimmed().isEmpty() ? text : fixed::EnglishMessage(id);
}

}  // namespace vrx::mainprog

#include "LateLibrary.h"

#include "locale/FixedTexts.h"
#include "os/AppPaths.h"

#include <QFile>
#include <dlfcn.h>

namespace vrx::frame {

LateExport BindProgramFolderExport(const QString& fileName, const char* exportName) {
    LateExport out;
    // A path with a slash: the loader takes exactly this file. Its own
    // dependencies come from its RUNPATH, the program folder; the frame and
    // platform among them are the ones already loaded, shared.
    const QByteArray path = QFile::encodeName(os::ProgramFile(fileName));
    // Local: its own names stay out of the global scope. Never closed: its
    // windows and exit handlers may outlive the call.
    void* handle = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        out.failure = LateBindFailure::Library;
        out.detail = QString::fromLocal8Bit(why ? why : "");
        return out;
    }
    dlerror();
    out.address = dlsym(handle, exportName);
    if (!out.address) {
        const char* why = dlerror();
        out.failure = LateBindFailure::Export;
        out.detail = QString::fromLocal8Bit(why ? why : "");
    }
    return out;
}

QString LateBindFailureText(LateBindFailure failure) {
    switch (failure) {
    case LateBindFailure::Library:
        return fixed::LibraryNotLoadedText();
    case LateBindFailure::Export:
        return fixed::ExportNotFoundText();
    case LateBindFailure::None:
        break;
    }
    return {};
}

}  // namespace vrx::frame

/*
 * Loads "lib<name>.so" from the program folder when asked and looks up one export, reporting each
 * failure through the caller's `tell` with a fixed text.
 */
#include "LibraryExport.h"

#include "FixedTexts.h"
#include "os/AppPaths.h"

#include <QRegularExpression>
#include <dlfcn.h>

namespace vrx::frame {

void* LoadLibraryExport(const QString& library, const char* exportName,
                        const std::function<void(const QString&)>& tell) {
    // Only letters, digits and underscores pass, so "Drovin" loads "libDrovin.so" while "../x"
    // never reaches dlopen and is reported as not loaded.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_]+$"));
    void* handle = nullptr;
    if (plainName.match(library).hasMatch()) {
        const QByteArray path = os::ProgramFile(QStringLiteral("lib") + library + QStringLiteral(".so")).toLocal8Bit();
        // Kept loaded: its windows and the values they hand back outlive the call.
        handle = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    }
    if (!handle) {
        if (tell)
            tell(fixed::LibraryNotLoadedText());
        return nullptr;
    }
    // A null export name yields null and is reported as a missing export.
    void* address = exportName ? dlsym(handle, exportName) : nullptr;
    if (!address && tell)
        tell(fixed::LibraryExportMissingText());
    return address;
}

}  // namespace vrx::frame

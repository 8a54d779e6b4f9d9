#pragma once
// A calculator library that another calculator loads by file name only when
// the user asks for it (the composition or the conductance search picked up
// from a window): "lib<name>.so" from the program folder, loaded once into
// the process and never unloaded, its export looked up by name.
#include <QString>
#include <functional>

namespace vrx::frame {

// The export's address; null after `tell` was given the fixed text of what
// failed (the library could not be loaded, or it lacks the export). A name
// that is not a plain file name is not loaded.
void* LoadLibraryExport(const QString& library, const char* exportName,
                        const std::function<void(const QString&)>& tell);

template <class Function>
Function LoadLibraryFunction(const QString& library, const char* exportName,
                             const std::function<void(const QString&)>& tell) {
    return reinterpret_cast<Function>(LoadLibraryExport(library, exportName, tell));
}

}  // namespace vrx::frame

#pragma once
// A library of the program folder bound when the user asks for what it
// offers, not when the calculator is loaded: loaded by its file name from
// the program folder (never through the library search path), kept loaded
// for the rest of the run (a later call finds the same copy), and an export
// resolved by its name.
#include "FrameExport.h"
#include <QString>

namespace vrx::frame {

enum class LateBindFailure { None, Library, Export };

struct LateExport {
    void* address = nullptr;  // the export, or null with a failure
    LateBindFailure failure = LateBindFailure::None;
    QString detail;           // the loader's reason (for logs and tests)
};

// `fileName` is the library's file in the program folder ("libDrovin.so").
VRX_FRAME_EXPORT LateExport BindProgramFolderExport(const QString& fileName, const char* exportName);

// The fixed text a calculator shows for a failure (empty for None).
VRX_FRAME_EXPORT QString LateBindFailureText(LateBindFailure failure);

}  // namespace vrx::frame

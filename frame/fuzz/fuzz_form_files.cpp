// The window files of the program folder, which a user or another program
// may have changed: the remembered inputs ("FormInfo.ini") restored into a
// window, and a font layout ("FontSetL.ini") applied to it. Whatever the
// bytes, the restore ends (a value that is no number may stop it with its
// message) with the window's grids in bounds.
#include "locale/FontSet.h"
#include "FuzzForm.h"
#include "os/NumberText.h"

namespace fz = vrx::fuzz;
namespace fr = vrx::frame;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fz::StartFrame();
    // The large-font layout file is the one applied.
    fz::WriteFile(QStringLiteral("System.ini"), "[Version]\nBigFont=1\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fz::StartFrame();
    const QByteArray bytes = fz::Bytes(data, size);
    fz::WriteFile(QStringLiteral("FormInfo.ini"), bytes);
    fz::WriteFile(QStringLiteral("FontSetL.ini"), bytes);
    fz::FuzzForm w;
    try {
        fr::LoadFormInfo(w.form);
    } catch (const vrx::os::ConvertError&) {
        // The window shows the message and keeps what came before.
    }
    w.checkBounds();
    try {
        fr::ApplyFontSet(w.form);
    } catch (const vrx::os::ConvertError&) {
        // A damaged layout leaves the design layout.
    }
    w.checkBounds();
    return 0;
}

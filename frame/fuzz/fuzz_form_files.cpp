// The window files of the program folder, which a user or another program
// may have changed: the remembered inputs ("FormInfo.ini") restored into a
// window, and a font layout ("FontSetL.ini") applied to it, each from its
// text as the file's reader reads it. Whatever the bytes, the restore ends
// (a value that is no number may stop it with its message) with the
// window's grids in bounds.
#include "locale/FontSet.h"
#include "FuzzForm.h"
#include "os/IniText.h"
#include "os/NumberText.h"

namespace fz = vrx::fuzz;
namespace fr = vrx::frame;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fz::Window();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const vrx::os::IniText text(fz::Bytes(data, size));
    fz::FuzzForm& w = fz::Window();
    try {
        fr::LoadFormInfo(w.form, text);
    } catch (const vrx::os::ConvertError&) {
        // The window shows the message and keeps what came before.
    }
    w.checkBounds();
    try {
        fr::ApplyFontSet(w.form, text);
    } catch (const vrx::os::ConvertError&) {
        // A damaged layout leaves the design layout.
    }
    w.checkBounds();
    w.settle();
    w.untouched = !text.sectionExists(w.form.name());
    return 0;
}

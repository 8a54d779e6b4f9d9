// The window files of the program folder, which a user or another program
// may have changed: the remembered inputs ("FormInfo.ini") restored into a
// window as the windows restore them, checked whole against the window's
// controls and its declared keys, and a font layout ("FontSetL.ini")
// applied to it, each from its text as the file's reader reads it. A
// section is restored whole or refused with the reason; a restored one
// throws nothing and leaves the declared grid its declared shape; whatever
// the bytes, the window's grids end in bounds.
#include "locale/FontSet.h"
#include "FuzzForm.h"
#include "os/IniText.h"
#include "os/NumberText.h"

namespace fz = vrx::fuzz;
namespace fr = vrx::frame;

namespace {

// What the window declares of its case: its list of two columns (a
// number, a name) and keys of its own.
const fr::CaseKeys& Declared() {
    static const fr::CaseKeys keys = [] {
        fr::CaseKeys k;
        k.grids.push_back({QStringLiteral("grdList"), {fr::CaseValue::Number(0, 1000, true), fr::CaseValue::Text(40)}, 20});
        k.keys.push_back({QStringLiteral("Depth"), fr::CaseValue::Whole(0, 9)});
        k.keys.push_back({QStringLiteral("Ratio%1"), fr::CaseValue::Number(0, 1), 3});
        return k;
    }();
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fz::Window();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const vrx::os::IniText text(fz::Bytes(data, size));
    fz::FuzzForm& w = fz::Window();
    const bool ours = text.sectionExists(w.form.name());
    QString refused;
    bool restored = false;
    try {
        restored = fr::LoadFormInfo(w.form, text, Declared(), &refused);
    } catch (const vrx::os::ConvertError&) {
        fz::Broken("a checked restore stopped half-way", __FILE__, __LINE__);
    }
    READER_CHECK(restored == (ours && refused.isEmpty()));
    w.checkBounds();
    if (restored)
        READER_CHECK(w.grid->colCount() == 2 && w.grid->rowCount() <= 20);
    try {
        fr::ApplyFontSet(w.form, text);
    } catch (const vrx::os::ConvertError&) {
        // A damaged layout leaves the design layout.
    }
    w.checkBounds();
    w.settle();
    w.inputsTouched = restored;
    w.layoutTouched = ours;
    return 0;
}

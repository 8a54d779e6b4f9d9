/*
 * Runs a dialog from one of two other calculators and returns the C, S and b values the user
 * confirmed there, with their units. Bind resolves the named export from that library in the
 * program folder and copies the binding failure into the result, so a null function pointer means
 * the result is returned with picked false and no dialog is shown. The Lists guard creates the
 * composition's model and length lists before the call and clears them on every return path.
 */
#include "PickUp.h"

#include <drovin/Composition.h>
#include <mivane/ConSearch.h>

namespace vrx::charge {

namespace {

const char* const kComposition = "libDrovin.so";
const char* const kSearch = "libMivane.so";

template <class Fn>
Fn Bind(const char* library, const char* name, PickResult& result) {
    const frame::LateExport e = frame::BindProgramFolderExport(QString::fromLatin1(library), name);
    result.failure = e.failure;
    return reinterpret_cast<Fn>(e.address);
}

// The two lists the composition fills, freed however the call ends.
struct Lists {
    VrxStringList models, lengths;
    Lists() {
        VrxStringListInit(&models);
        VrxStringListInit(&lengths);
    }
    ~Lists() {
        VrxStringListClear(&models);
        VrxStringListClear(&lengths);
    }
};

}  // namespace

PickResult PickFromComposition(uintptr_t host) {
    PickResult r;
    Lists lists;
    using Fn = decltype(&ShowCompositionCaclForm_GetValue);
    const Fn show = Bind<Fn>(kComposition, "ShowCompositionCaclForm_GetValue", r);
    if (!show)
        return r;
    PickedConductance& v = r.values;
    int32_t unitB = 0;
    // The b unit and the model and length lists are passed because the export requires them, but
    // they are discarded. Only C, S, b and the C and S units reach the caller.
    r.picked = show(host, &v.c, &v.s, &v.b, &v.unitC, &v.unitS, &unitB, &lists.models, &lists.lengths, true);
    return r;
}

PickResult PickFromSearch(uintptr_t host) {
    PickResult r;
    const auto show = Bind<ShowConSearchCaclForm_GetValueFn>(kSearch, "ShowConSearchCaclForm_GetValue", r);
    if (!show)
        return r;
    PickedConductance& v = r.values;
    double length = 0;
    int32_t unitOther = 0, unitLength = 0;
    char model[100] = {};
    // The search export takes S before C and the S unit before the C unit. The length, the model
    // text and the other two units stay local.
    r.picked = show(host, &v.s, &v.c, &v.b, &length, &v.unitS, &v.unitC, &unitOther, &unitLength, model, 0, 2);
    return r;
}

}  // namespace vrx::charge

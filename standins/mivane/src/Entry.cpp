// The conductance search's two exports: the catalogue from the main menu,
// and the search that hands a picked part back to a calculator.
#include "calc/CalcEntry.h"
#include "ConSearchForm.h"
#include "mivane/ConSearch.h"

namespace {

using vrx::mivane::TConSearchForm;

// The library's window while it runs.
TConSearchForm* ConSearchForm = nullptr;

}  // namespace

extern "C" __attribute__((visibility("default"))) void ShowConSearchCaclForm(uintptr_t host) noexcept {
    vrx::frame::RunCalculatorEntry(
        host, [] { return ConSearchForm = new TConSearchForm(false, false); }, [](vrx::frame::TfrmVrxMainformFrame&) {},
        [](bool alive) {
            if (alive)
                delete ConSearchForm;
            ConSearchForm = nullptr;
        });
}

extern "C" __attribute__((visibility("default"))) bool ShowConSearchCaclForm_GetValue(
    uintptr_t host, double* sOrAv, double* c, double* b, double* length, int32_t* unitS, int32_t* unitC,
    int32_t* unitUnused, int32_t* unitLength, char* modelName, uint8_t avSearch, uint8_t /*medium*/) noexcept {
    using namespace vrx::mivane;
    std::optional<Part> picked;
    try {
        vrx::frame::RunCalculatorEntry(
            host, [avSearch] { return ConSearchForm = new TConSearchForm(true, avSearch == 1); },
            [](vrx::frame::TfrmVrxMainformFrame&) {},
            [&picked](bool alive) {
                if (alive) {
                    picked = ConSearchForm->picked();
                    delete ConSearchForm;
                }
                ConSearchForm = nullptr;
            });
        if (!picked)
            return false;
        // The caller reads the values only after true: all of them are written.
        const Part& p = *picked;
        if (sOrAv)
            *sOrAv = avSearch == 1 ? p.Av : p.S;
        if (c)
            *c = p.C;
        if (b)
            *b = p.b;
        if (length)
            *length = p.length;
        if (unitS)
            *unitS = kUnitAreaMm2;
        if (unitC)
            *unitC = kUnitConductance;
        if (unitUnused)
            *unitUnused = 0;
        if (unitLength)
            *unitLength = kUnitLengthMetre;
        CopyModelName(p.model, modelName, 100);
        return true;
    } catch (...) {
        return false;
    }
}

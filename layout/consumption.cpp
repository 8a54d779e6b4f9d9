// The air-consumption window: every kind's input page, the result page,
// the list of systems with its summary, the cost default dialog and the
// print dialog.
#include "LayoutTour.h"

extern "C" void ShowAirConsumptionCaclForm(uintptr_t host) noexcept;

namespace vrx::layout {
namespace {

using Consumption = LayoutTour;

TEST_F(Consumption, EveryPageKindAndDialog) {
    // Each dialog is paired with the button that closes it: btnClose for the print dialog and
    // btnCancel for the cost default dialog.
    lookAtDialogs({{"frmPrint1_7", "btnClose"}, {"frmAirCompressed", "btnCancel"}});
    // The whole visit is repeated for every situation the tour sets up.
    everySituation([&] {
        host->run(ShowAirConsumptionCaclForm, QStringLiteral("AirConsumptionForm"), [&] {
            look();
            for (const char* kind : {"BtnRotary", "BtnAirgripper", "BtnAirblow", "BtnCylinder"})
                pressAndLook(kind);
            // The values are typed after the last kind button, so the calculation runs on that
            // kind's page.
            host->type("EdtAmbient", "20");
            host->type("EdtNumber", "2");
            host->type("EdtActuationg", "3");
            host->type("EdtNt0_Cylinder", "40");
            host->type("EdtNt0_Stroke", "100");
            const std::pair<const char*, const char*> tubes[] = {
                {"EdtLeft_Inner", "4"},    {"EdtRigth_Inner", "4"},    {"EdtLeft_Length", "1"},
                {"EdtRigth_Length", "1"}, {"EdtLeft_Supply", "0.5"}, {"EdtRigth_Supply", "0.5"}};
            // A tube field that is disabled on this page is skipped instead of typed into.
            for (const auto& [field, value] : tubes)
                if (host->enabled(QString::fromLatin1(field)))
                    host->type(QString::fromLatin1(field), QString::fromLatin1(value));
            // The order matters: the result page exists only after calculating, and the steps
            // after it start from there.
            for (const char* step : {"BtnCalculation", "BtnReturn", "btn1", "BtnPrint"})
                pressAndLook(step);
        });
    });
    expectClean({"AirConsumptionForm"});
}

}  // namespace
}  // namespace vrx::layout

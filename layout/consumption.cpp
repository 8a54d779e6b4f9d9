// The air-consumption window: every kind's input page, the result page,
// the list of systems with its summary, the cost default dialog and the
// print dialog.
#include "LayoutTour.h"

extern "C" void ShowAirConsumptionCaclForm(uintptr_t host) noexcept;

namespace vrx::layout {
namespace {

using Consumption = LayoutTour;

TEST_F(Consumption, EveryPageKindAndDialog) {
    lookAtDialogs({{"frmPrint1_7", "btnClose"}, {"frmAirCompressed", "btnCancel"}});
    everySituation([&] {
        host->run(ShowAirConsumptionCaclForm, QStringLiteral("AirConsumptionForm"), [&] {
            look();
            for (const char* kind : {"BtnRotary", "BtnAirgripper", "BtnAirblow", "BtnCylinder"})
                pressAndLook(kind);
            host->type("EdtAmbient", "20");
            host->type("EdtNumber", "2");
            host->type("EdtActuationg", "3");
            host->type("EdtNt0_Cylinder", "40");
            host->type("EdtNt0_Stroke", "100");
            for (const char* f : {"EdtLeft_Inner", "EdtRigth_Inner", "EdtLeft_Length", "EdtRigth_Length",
                                  "EdtLeft_Supply", "EdtRigth_Supply"})
                if (host->enabled(QString::fromLatin1(f)))
                    host->type(QString::fromLatin1(f), f[7] == 'I' || f[8] == 'I' ? "4" : "1");
            for (const char* step : {"BtnCalculation", "BtnReturn", "btn1", "BtnPrint"})
                pressAndLook(step);
        });
    });
    expectClean({"AirConsumptionForm"});
}

}  // namespace
}  // namespace vrx::layout

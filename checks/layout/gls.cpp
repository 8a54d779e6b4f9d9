// The GLS window: its page after Calculate, its print dialog and the
// flow-coefficient dialog of the liquid page.
#include "LayoutTour.h"

extern "C" void ShowGLSCaclForm(uintptr_t host) noexcept;

namespace vrx::layout {
namespace {

using Gls = LayoutTour;

TEST_F(Gls, WindowPrintAndFlowCoefficientDialogs) {
    lookAtPrintDialogs({"frmPrint4_1"});
    lookAtDialogs({{"ParamInputForm", "BtnCancle"}});
    host->closeButton = QStringLiteral("skbtnMain");
    everySituation([&] {
        host->run(ShowGLSCaclForm, QStringLiteral("GLSForm"), [&] {
            look();
            for (const char* p : {"sbtnCalc", "skbtnPrint"})
                pressAndLook(p);
            host->chooseTab(QStringLiteral("PageControl1"), 1);
            pressAndLook("BtnLiquid_Select_AV");
            // The page in front is kept for the next opening: the gas page again.
            host->chooseTab(QStringLiteral("PageControl1"), 0);
        });
    });
    expectClean({"GLSForm", "ParamInputForm", "frmPrint4_1"});
}

}  // namespace
}  // namespace vrx::layout

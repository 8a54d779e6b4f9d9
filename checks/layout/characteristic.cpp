// The characteristic window (input and result pages), the composition
// window it opens (Drovin2's) and its print dialog.
#include "LayoutTour.h"

extern "C" void ShowCharacteristicForm(uintptr_t host) noexcept;

namespace vrx::layout {
namespace {

using Characteristic = LayoutTour;

TEST_F(Characteristic, EveryPageAndDialog) {
    host->dialogs[QStringLiteral("CompositionCaclForm")] = [&](QWidget* w) {
        look(w);
        host->click(QStringLiteral("sbtnCalc"));
        look(w);
        testing::ClickIn(w, "BtnOK");
    };
    lookAtPrintDialogs({"frmPrint2_11"});
    everySituation([&] {
        host->run(ShowCharacteristicForm, QStringLiteral("CharacteristicForm"), [&] {
            look();
            host->click(QStringLiteral("RbUsed"));
            host->click(QStringLiteral("BtnSerch_A"));
            look();
            host->click(QStringLiteral("BtnCalculation"));
            look();
            host->click(QStringLiteral("SkinButton3"));
        });
    });
    expectClean({"CharacteristicForm", "CompositionCaclForm", "frmPrint2_11"});
}

}  // namespace
}  // namespace vrx::layout

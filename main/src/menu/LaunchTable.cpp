/*
 * Maps each button tag of the main menu to the library entry point it calls. The table holds one
 * LaunchEntry per calculator, built by a macro from the entry's own identifier, so the name the
 * loader binds and the address stored can never differ. The main window looks up a clicked
 * button's tag with FindLaunch and calls `entry` with its window handle; LaunchTable hands the
 * whole table to any code that walks it. `notice` decides whether the caller shows the message
 * "R_MSG0042" before the call.
 */
#include "LaunchTable.h"

#include <array>

// The entry points, one per library; each opens its calculator window
// modally and returns when the user has closed it.
extern "C" {
void ShowUnitConversionForm(uintptr_t);
void ShowHumidityCaclForm(uintptr_t);
void ShowDrainCaclForm(uintptr_t);
void ShowStateCaclForm(uintptr_t);
void ShowFlowCaclForm(uintptr_t);
void ShowCompositionCaclForm(uintptr_t);
void ShowChargeCaclForm(uintptr_t);
void ShowAirConsumptionCaclForm(uintptr_t);
void ShowConSearchCaclForm(uintptr_t);
void ShowCompressedAirCostForm(uintptr_t);
void ShowCompressorPowerForm(uintptr_t);
void ShowEnergyConversionForm(uintptr_t);
void ShowPressureDropOfMainPipingForm(uintptr_t);
void ShowMaxRecommendedForm(uintptr_t);
void ShowAirPapeNetworkForm(uintptr_t);
void ShowAirLeakageLossCostForm(uintptr_t);
void ShowSelAirBlowNozzleForm(uintptr_t);
void ShowCalcAirBlowNozzleForm(uintptr_t);
void ShowSelectionAirPipForm(uintptr_t);
void ShowCharacteristicForm(uintptr_t);
void ShowOrlwinForm(uintptr_t);
void ShowGrisholtForm(uintptr_t);
void ShowSelAirTankForm(uintptr_t);
void ShowSelAirDryerForm(uintptr_t);
void ShowSelAftCoolerForm(uintptr_t);
void ShowSelAirFilterForm(uintptr_t);
void ShowGLSCaclForm(uintptr_t);
void ShowCoolantPipeNetworkForm(uintptr_t);
void ShowSystemIntegrationForm(uintptr_t);
}

namespace vrx::mainprog {

namespace {

// `#entry` turns the identifier into the export name text and `&entry` takes the address of the
// same declaration, so a renamed function fails to compile instead of leaving name and address
// apart.
#define VRX_LAUNCH(tag, button, library, entry, notice) {tag, button, library, #entry, &entry, notice}

// The size must equal the number of rows: with fewer rows the rest would be zero-filled entries
// with null names and entry points, and with more it does not compile. The rows are 1 + 8 + 11 + 6
// + 2 + 1 = 29.
constexpr std::array<LaunchEntry, 29> kTable = {{
    VRX_LAUNCH(800000001, "SkinButton1", "Umbrisk", ShowUnitConversionForm, false),
    VRX_LAUNCH(800010001, "skbtn101", "Wystral", ShowHumidityCaclForm, true),
    VRX_LAUNCH(800010002, "skbtn102", "Osmerd", ShowDrainCaclForm, true),
    VRX_LAUNCH(800010003, "skbtn103", "Tamsel", ShowStateCaclForm, true),
    VRX_LAUNCH(800010004, "skbtn104", "Fyndle", ShowFlowCaclForm, true),
    VRX_LAUNCH(800010005, "skbtn105", "Drovin", ShowCompositionCaclForm, true),
    VRX_LAUNCH(800010006, "skbtn106", "Corvane", ShowChargeCaclForm, true),
    VRX_LAUNCH(800010007, "skbtn107", "Ambrel", ShowAirConsumptionCaclForm, true),
    VRX_LAUNCH(800010008, "skbtn108", "Mivane", ShowConSearchCaclForm, true),
    VRX_LAUNCH(800020001, "skbtn201", "Kostrel", ShowCompressedAirCostForm, false),
    VRX_LAUNCH(800020002, "skbtn202", "Holtran", ShowCompressorPowerForm, false),
    VRX_LAUNCH(800020003, "skbtn203", "Tarvold", ShowEnergyConversionForm, false),
    VRX_LAUNCH(800020004, "skbtn204", "Faldrin", ShowPressureDropOfMainPipingForm, true),
    VRX_LAUNCH(800020005, "skbtn205", "Jorrim", ShowMaxRecommendedForm, true),
    VRX_LAUNCH(800020006, "skbtn206", "Brandel", ShowAirPapeNetworkForm, false),
    VRX_LAUNCH(800020007, "skbtn207", "Lekmora", ShowAirLeakageLossCostForm, false),
    VRX_LAUNCH(800020008, "skbtn208", "Zantiq", ShowSelAirBlowNozzleForm, false),
    VRX_LAUNCH(800020009, "skbtn209", "Nalverb", ShowCalcAirBlowNozzleForm, false),
    VRX_LAUNCH(800020010, "skbtn210", "Pelmora", ShowSelectionAirPipForm, false),
    VRX_LAUNCH(800020011, "skbtn211", "Quillet", ShowCharacteristicForm, false),
    VRX_LAUNCH(800030001, "skbtn301", "Orlwin", ShowOrlwinForm, false),
    VRX_LAUNCH(800030002, "skbtn302", "Grisholt", ShowGrisholtForm, false),
    VRX_LAUNCH(800030003, "skbtn303", "Belquist", ShowSelAirTankForm, false),
    VRX_LAUNCH(800030004, "skbtn304", "Hembrow", ShowSelAirDryerForm, false),
    VRX_LAUNCH(800030005, "skbtn305", "Yorvent", ShowSelAftCoolerForm, false),
    VRX_LAUNCH(800030006, "skbtn306", "Ilvarn", ShowSelAirFilterForm, false),
    VRX_LAUNCH(800040001, "skbtn401", "Gartusk", ShowGLSCaclForm, false),
    VRX_LAUNCH(800040002, "skbtn402", "Kelbry", ShowCoolantPipeNetworkForm, false),
    VRX_LAUNCH(800050001, "SkinButton7", "Vyrnac", ShowSystemIntegrationForm, false),
}};

#undef VRX_LAUNCH

}  // namespace

// The span views the static array, so it stays valid for the whole run.
std::span<const LaunchEntry> LaunchTable() { return kTable; }

// A linear search over the 29 rows that returns the first row with the tag; the tags in the table
// are distinct, so at most one matches. A tag not listed gives null, and the caller then calls
// nothing.
const LaunchEntry* FindLaunch(int32_t tag) {
    for (const LaunchEntry& e : kTable)
        if (e.tag == tag)
            return &e;
    return nullptr;
}

}  // namespace vrx::mainprog

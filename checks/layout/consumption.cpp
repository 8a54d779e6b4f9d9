// The air-consumption window: every kind's input page, the result page,
// the list of systems with its summary (a system of every type list's
// longest type, a name of twenty characters), the cost default dialog and
// the print dialog with its report.
#include "LayoutTour.h"

extern "C" void ShowAirConsumptionCaclForm(uintptr_t host) noexcept;

namespace vrx::layout {
namespace {

class Consumption : public LayoutTour {
protected:
    void typeWhereEnabled(std::initializer_list<std::pair<const char*, const char*>> fields) {
        for (const auto& [field, value] : fields)
            if (QWidget* w = host->find<QWidget>(QString::fromLatin1(field)); w && w->isVisible() && w->isEnabled())
                host->type(QString::fromLatin1(field), QString::fromLatin1(value));
    }
    // The entry of a list whose name is the widest in the list's font.
    void chooseLongestEntry(const char* list) {
        auto* box = host->find<QComboBox>(QString::fromLatin1(list));
        ASSERT_NE(box, nullptr) << list;
        const QFontMetrics metrics(box->font());
        int longest = 0;
        for (int i = 1; i < box->count(); ++i)
            if (metrics.horizontalAdvance(box->itemText(i)) > metrics.horizontalAdvance(box->itemText(longest)))
                longest = i;
        host->choose(QString::fromLatin1(list), longest);
    }
};

TEST_F(Consumption, EveryPageKindAndDialog) {
    lookAtPrintDialogs({"frmPrint1_7"});
    lookAtDialogs({{"frmAirCompressed", "btnCancel"}});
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
            const std::initializer_list<std::pair<const char*, const char*>> tubes = {
                {"EdtLeft_Inner", "4"},    {"EdtRigth_Inner", "4"},    {"EdtLeft_Length", "1"},
                {"EdtRigth_Length", "1"}, {"EdtLeft_Supply", "0.5"}, {"EdtRigth_Supply", "0.5"}};
            typeWhereEnabled(tubes);
            for (const char* step : {"BtnCalculation", "btn1", "BtnPrint", "BtnReturn"})
                pressAndLook(step);
            // A system of each kind with its type of the longest name, shown
            // in the summary; then a name of twenty characters in the list.
            for (const auto& [kind, types] : {std::pair{"BtnCylinder", "CmbNt0_Type"}, std::pair{"BtnRotary", "CmbNt1_Type"},
                                              std::pair{"BtnAirgripper", "CmbNt2_Type"}}) {
                host->click(QString::fromLatin1(kind));
                chooseLongestEntry(types);
                typeWhereEnabled({{"EdtNt1_LeftVolume", "10"}, {"EdtNt1_RigheVolume", "10"},
                                  {"EdtNt2_LeftVolume", "10"}, {"EdtNt2_RightVolume", "10"}});
                typeWhereEnabled(tubes);
                pressAndLook("BtnCalculation");
                pressAndLook("BtnReturn");
            }
            host->click(QStringLiteral("BtnCalculation"));
            host->type(QStringLiteral("EdtSysName"), QStringLiteral("WORKSHOP LINE 12 - B"));
            pressAndLook("BtnOk");
        });
    });
    expectClean({"AirConsumptionForm", "frmPrint1_7", "frmAirCompressed"});
}

}  // namespace
}  // namespace vrx::layout

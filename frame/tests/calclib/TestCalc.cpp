// A small calculator library built from the frame, as every calculator
// library is: one window on the calculator base, its inputs remembered and
// saved as history files, entered through its one export.
#include "calc/CalcEntry.h"
#include "calc/CalculatorWindow.h"
#include "ui/Controls.h"

#include <cstdint>

using namespace vrx::frame;
using namespace vrx::ui;

namespace {

class TTestCaclForm : public TCalculatorWindow<TfrmVrxCalcformFrame2> {
public:
    TLabel* lblBore;
    TEdit* edtBore;
    TCheckBox* chkDry;
    TComboBox* cmbKind;
    TLabel* lblReturn;

    // `ownData`: the window opens the English-only database through a data
    // module of its own, as the newer calculators do.
    explicit TTestCaclForm(const CalculatorDecl& decl = {15, "TestCaclForm"}, bool ownData = false)
        : TCalculatorWindow(decl), ownData_(ownData) {
        QWidget* work = ShellPanel8->qwidget();
        lblBore = new TLabel(work, QStringLiteral("lblBore"));
        lblBore->setCaption(QStringLiteral("Bore"));
        lblBore->setBounds(20, 24, 100, 18);
        edtBore = new TEdit(work, QStringLiteral("edtBore"));
        edtBore->setBounds(130, 20, 120, 22);
        chkDry = new TCheckBox(work, QStringLiteral("chkDry"));
        chkDry->setCaption(QStringLiteral("Dry air"));
        chkDry->setBounds(130, 60, 120, 22);
        cmbKind = new TComboBox(work, QStringLiteral("cmbKind"));
        cmbKind->setStyle(TComboBoxStyle::csDropDownList);
        cmbKind->setItems({QStringLiteral("single"), QStringLiteral("double")});
        cmbKind->setItemIndex(0);
        cmbKind->setBounds(130, 100, 120, 22);
        lblReturn = new TLabel(work, QStringLiteral("lblReturn"));
        lblReturn->setTag(820010009);
        lblReturn->setCaption(QStringLiteral("design"));
        lblReturn->setBounds(20, 140, 100, 18);
        skbtnSave->OnClick = [this](Component*) { calc().saveHistory(); };
        skbtnDispay->OnClick = [this](Component*) { calc().openHistory(); };
        skbtnMain->OnClick = [this](Component*) { close(); };
        doCreate();
    }
    // Opened to hand a value back: the last inputs are neither shown nor kept.
    bool handOver = false;

protected:
    bool calcRestoresInputs() override { return !handOver; }
    bool calcSavesInputs() override { return !handOver; }
    std::unique_ptr<TVrxDataModule> calcDataModule() override {
        if (!ownData_)
            return nullptr;
        return std::make_unique<TVrxDataModule>(QStringLiteral("Vrx_English.mdb"));
    }

private:
    bool ownData_;
};

TTestCaclForm* TestCaclForm = nullptr;

// The same window for a calculator that keeps no unit choices.
class TTestCaclForm2 : public TTestCaclForm {
public:
    TTestCaclForm2() : TTestCaclForm({17, "TestCaclForm2", false, false}) {}
};

}  // namespace

extern "C" __attribute__((visibility("default"))) void ShowTestCaclForm(uintptr_t host) {
    RunCalculatorForm<TTestCaclForm>(host, TestCaclForm);
}

extern "C" __attribute__((visibility("default"))) void ShowTestCaclForm2(uintptr_t host) {
    RunCalculatorForm<TTestCaclForm2>(host);  // no global of its own
}

extern "C" __attribute__((visibility("default"))) void ShowTestCaclFormHandOver(uintptr_t host) {
    RunCalculatorForm<TTestCaclForm>(host, TestCaclForm, [](TTestCaclForm& f) { f.handOver = true; });
}

extern "C" __attribute__((visibility("default"))) void ShowTestOwnDataCaclForm(uintptr_t host) {
    RunCalculatorEntry(
        host, [] { return TestCaclForm = new TTestCaclForm({15, "TestOwnDataCaclForm"}, true); },
        [](TfrmVrxMainformFrame&) {},
        [](bool alive) {
            if (alive)
                delete TestCaclForm;
            TestCaclForm = nullptr;
        });
}

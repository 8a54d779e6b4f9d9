#pragma once
// The air-consumption window as a user works it: entered through the
// library's export on the shared calculator host.
#include "testhost/CalcHostTest.h"

#include <QComboBox>
#include <QTableWidget>
#include <QTest>

extern "C" void ShowAirConsumptionCaclForm(uintptr_t host) noexcept;

namespace vrx::consumption::testing {

class FormHost : public vrx::testing::CalcHostTest {
protected:
    void Run(const std::function<void()>& user) {
        host->run(ShowAirConsumptionCaclForm, QStringLiteral("AirConsumptionForm"), user);
    }
};

// The window with the inputs of the hand-worked cases and the grids read back.
class ConsumptionWindow : public FormHost {
protected:
    int Rows(const char* grid) { return Grid(grid) ? Grid(grid)->rowCount() : 0; }
    QStringList Column(int col) {
        QStringList out;
        for (int r = 1; r < Rows("StringGridList"); ++r)
            out << Cell("StringGridList", col, r);
        return out;
    }
    void Select(int row) {
        QTableWidget* g = Grid("StringGridList");
        g->setCurrentCell(row, 3);
        QMetaObject::invokeMethod(g, "cellClicked", Qt::DirectConnection, Q_ARG(int, row), Q_ARG(int, 3));
    }
    void Mark(int row) { ClickCell("StringGridList", 0, row); }

    // The tubes and the common fields of every actuator case; a tube the
    // type does not use is switched off and left alone, as a user leaves it.
    void CommonInputs() {
        host->type("EdtAmbient", "20");
        host->type("EdtNumber", "2");
        host->type("EdtActuationg", "3");
        auto typeIfOn = [this](const char* field, const char* text) {
            if (host->enabled(field))
                host->type(field, text);
        };
        for (const char* f : {"EdtLeft_Inner", "EdtRigth_Inner"})
            typeIfOn(f, "4");
        for (const char* f : {"EdtLeft_Length", "EdtRigth_Length"})
            typeIfOn(f, "1");
        for (const char* f : {"EdtLeft_Supply", "EdtRigth_Supply"})
            typeIfOn(f, "0.5");
    }
    void Cylinder(int type) {
        host->click("BtnCylinder");
        host->choose("CmbNt0_Type", type);
        CommonInputs();
        host->type("EdtNt0_Cylinder", "40");
        if (host->enabled("EdtNt0_Rod"))
            host->type("EdtNt0_Rod", "16");
        host->type("EdtNt0_Stroke", "100");
    }
    // The entries of a picker list, and choosing one by its text. The design
    // keeps every picker hidden, so no user reaches one: the choice is
    // made as the window's code receives a user's choice, past the host.
    QStringList Items(const char* list) {
        auto* c = host->find<QComboBox>(QString::fromLatin1(list));
        QStringList out;
        for (int i = 0; c && i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
    void Choose(const char* list, const QString& text) {
        auto* c = host->find<QComboBox>(QString::fromLatin1(list));
        const int i = c ? c->findText(text) : -1;
        ASSERT_GE(i, 0) << list << " has no " << text.toStdString();
        c->setCurrentIndex(i);
        QMetaObject::invokeMethod(c, "activated", Qt::DirectConnection, Q_ARG(int, i));
        QApplication::processEvents();
    }
    // The clear button of a picker, hidden with it.
    void ClearPicker(const char* button) {
        if (auto* b = host->find<QAbstractButton>(QString::fromLatin1(button)))
            b->click();
        QApplication::processEvents();
    }
    // A product: its series, then its model.
    void Pick(const char* seriesList, const QString& series, const char* modelList, const QString& model) {
        Choose(seriesList, series);
        Choose(modelList, model);
    }
    // The air blow's pressure, time and count of the hand-worked cases.
    void BlowInputs() {
        host->type("EdtNt3_Nozzleinletpress", "0.5");
        host->type("EdtNt3_BlowTime", "1");
        host->type("EdtNt3_NumberofNozzle", "2");
    }
    // Three systems: cylinder type 0 (9.078), rotary (1.834), air blow at
    // 20 degC, 0.5 MPa (2 x 0.848230 x 6 = 10.17876).
    void ThreeSystems() {
        Cylinder(0);
        host->click("BtnCalculation");
        host->click("BtnReturn");
        host->click("BtnRotary");
        host->type("EdtNt1_LeftVolume", "10");
        host->type("EdtNt1_RigheVolume", "20");
        host->click("BtnCalculation");
        host->click("BtnReturn");
        host->click("BtnAirblow");
        host->type("EdtNt3_NozzleDiameter", "1");
        BlowInputs();
        host->click("BtnCalculation");
    }
    // The air consumption of the last system of the list (dm3 ANR).
    double LastAir() {
        const int rows = Rows("StringGridList");
        return Number(Cell("StringGridList", 4, rows - 1));
    }
};

}  // namespace vrx::consumption::testing

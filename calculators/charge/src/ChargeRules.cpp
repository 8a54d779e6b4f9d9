/*
 * Pure rules behind the tank charge window's four modes: they copy loaded items onto the pages
 * that repeat them, turn radio choices into flags and enabled inputs, check pressures, fill the
 * engine record's inputs and pick the rows and captions the grids show. Callers pass item values
 * through a `base` function that gives an item's value in calculation units, so no rule touches a
 * control. Choices, set by choose for each checked radio, feed FillInputs and SummaryRows, while
 * ResultRows reads result fields back from the same record type. The axis helpers size the chart
 * from the curves' extremes.
 */
#include "ChargeRules.h"

#include "units/ResultValues.h"
#include "chart/AxisStep.h"

#include <cmath>

namespace vrx::charge {

using R = TTankInOutInRec;

const std::vector<ItemCopy>& ItemCopies() {
    using namespace item;
    // Built once on the first call. The D_, TT_ and CD_ pages each get copies of the shared items,
    // and the cycle page also copies the supply and exhaust pressures; it has no copy of S.
    static const std::vector<ItemCopy> copies = {
        {P0, D_P0},        {V0, D_V0},      {T, D_T},        {C, D_C},   {S, D_S},   {B, D_B},
        {P0, TT_P1},       {V0, TT_V1},     {T, TT_T},       {C, TT_C},  {S, TT_S},  {B, TT_B},
        {P0, CD_P0},       {V0, CD_V0},     {T, CD_T},       {C, CD_C},  {B, CD_B},  {SupplyP1, CD_P1},
        {ExhaustP2, CD_P2}};
    return copies;
}

const char* RadioName(Radio radio) {
    // Indexed by the enum's value, so this order must match Radio's declaration order; a new radio
    // needs a name in the same slot and a larger kRadioCount.
    static const char* names[kRadioCount] = {"RbC_C",  "RbC_S",  "RbD_C",   "RbD_S",   "RbTT_C",
                                             "RbTT_S", "RbCD_Q1", "RbCD_C", "RbCD_Q21", "RbCD_C2"};
    return names[static_cast<int>(radio)];
}

// Each radio sets only its own flag, so a flag ends as the last choose call of its pair left it.
// byS slots 0, 1 and 2 are the Charge, Discharge and Tank to Tank pages, the same indices
// FillInputs reaches through the mode value.
void Choices::choose(Radio radio) {
    switch (radio) {
    case Radio::C_C: byS[0] = false; break;
    case Radio::C_S: byS[0] = true; break;
    case Radio::D_C: byS[1] = false; break;
    case Radio::D_S: byS[1] = true; break;
    case Radio::TT_C: byS[2] = false; break;
    case Radio::TT_S: byS[2] = true; break;
    case Radio::CD_Q1: supplyByC = false; break;
    case Radio::CD_C: supplyByC = true; break;
    case Radio::CD_Q21: exhaustByC = false; break;
    case Radio::CD_C2: exhaustByC = true; break;
    }
}

// Both exhaust choices of the cycle enable CD_P2, so that input stays enabled whichever radio of
// the pair is taken; the supply pair switches C and b together against Q1.
SwitchEffect EffectOf(Radio radio) {
    using namespace item;
    switch (radio) {
    case Radio::C_C: return {{C}, {S}};
    case Radio::C_S: return {{S}, {C}};
    case Radio::D_C: return {{D_C}, {D_S}};
    case Radio::D_S: return {{D_S}, {D_C}};
    case Radio::TT_C: return {{TT_C}, {TT_S}};
    case Radio::TT_S: return {{TT_S}, {TT_C}};
    case Radio::CD_Q1: return {{Q1}, {CD_C, CD_B}};
    case Radio::CD_C: return {{CD_C, CD_B}, {Q1}};
    case Radio::CD_Q21: return {{Q21, Q22, CD_P2}, {C2, B2}};
    case Radio::CD_C2: return {{C2, B2, CD_P2}, {Q21, Q22}};
    }
    return {};
}

// Charge and ChargeDischarge both fall to the default, the main page's C, S and b; FillInputs asks
// only for the first three modes.
Element ElementOf(Mode mode) {
    using namespace item;
    switch (mode) {
    case Mode::Discharge: return {D_C, D_S, D_B};
    case Mode::TankToTank: return {TT_C, TT_S, TT_B};
    default: return {C, S, B};
    }
}

// Comparisons are strict, so equal pressures fail: Charge with supply 0.5 and P0 0.5 returns
// R_ERR15_1. In the cycle a supply below P0 is reported first (an equal supply passes), then P0
// must exceed the exhaust pressure.
QString PressureCheck(Mode mode, const std::function<double(int)>& base) {
    using namespace item;
    switch (mode) {
    case Mode::Charge:
        return base(SupplyP1) > base(P0) ? QString() : QStringLiteral("R_ERR15_1");
    case Mode::Discharge:
        return base(D_P0) > base(ExhaustP2) ? QString() : QStringLiteral("R_ERR15_2");
    case Mode::TankToTank:
        return base(TT_P1) > base(TankP2) ? QString() : QStringLiteral("R_ERR15_3");
    case Mode::ChargeDischarge:
        if (base(CD_P1) < base(CD_P0))
            return QStringLiteral("R_ERR15_4");
        return base(CD_P0) > base(CD_P2) ? QString() : QStringLiteral("R_ERR15_5");
    }
    return {};
}

void FillInputs(R& r, Mode mode, const Choices& choices, const std::function<double(int)>& base) {
    using namespace item;
    r.TYPEID = static_cast<int32_t>(mode);
    // The cycle takes its element through its own supply choice below, not through byS.
    if (mode != Mode::ChargeDischarge) {
        const Element e = ElementOf(mode);
        const bool byS = choices.byS[static_cast<size_t>(mode)];
        r.b = base(e.b);
        // With S chosen, C becomes the S value divided by 5: S = 10 gives C = 2. b is read the
        // same way under either choice.
        r.C = byS ? base(e.s) / 5 : base(e.c);
    }
    switch (mode) {
    case Mode::Charge:
        r.P0 = base(P0), r.V = base(V0), r.T = base(T);
        r.J_PRESS = base(SupplyP1);
        break;
    case Mode::Discharge:
        r.P0 = base(D_P0), r.V = base(D_V0), r.T = base(D_T);
        r.H_PRESS = base(ExhaustP2);
        break;
    case Mode::TankToTank:
        r.P0 = base(TT_P1), r.V = base(TT_V1), r.T = base(TT_T);
        r.P0B = base(TankP2), r.VB = base(TankV2);
        break;
    case Mode::ChargeDischarge:
        r.P0 = base(CD_P0), r.V = base(CD_V0), r.T = base(CD_T);
        r.J_PRESS = base(CD_P1);
        r.SupplyByC = choices.supplyByC ? 1 : 0;
        // Only the chosen side's fields are written; the others keep whatever the record already
        // held.
        if (choices.supplyByC)
            r.C = base(CD_C), r.b = base(CD_B);
        else
            r.Q1 = base(Q1);
        r.ExhaustByC = choices.exhaustByC ? 1 : 0;
        r.H_PRESS = base(CD_P2);
        // The on-phase durations go to the C or the Q fields by the exhaust choice, which
        // FirstViewTime reads back the same way; the off-phase durations are shared.
        if (choices.exhaustByC) {
            r.C2 = base(C2), r.b2 = base(B2);
            r.On1TimeC = base(On1), r.On2TimeC = base(On2);
        } else {
            r.Q21 = base(Q21), r.Q22 = base(Q22);
            r.On1TimeQ = base(On1), r.On2TimeQ = base(On2);
        }
        r.Off1Time = base(Off1), r.Off2Time = base(Off2);
        break;
    }
}

double FirstViewTime(const R& r, Mode mode) {
    switch (mode) {
    case Mode::Charge: return r.ResIsoTimeCharge;
    case Mode::Discharge: return r.ResIsoTimeDischarge;
    case Mode::TankToTank: return r.ResIsoTimeTank;
    // In the cycle the view starts at the end of on-phase 1, read from the field pair FillInputs
    // filled for the exhaust choice.
    case Mode::ChargeDischarge: return r.ExhaustByC == 0 ? r.On1TimeQ : r.On1TimeC;
    }
    return 0;
}

bool FirstViewTimeSet(Mode mode) { return mode == Mode::ChargeDischarge; }

// Captureless lambdas convert to the plain function pointers ResultRow holds. The first three
// modes give a time row and then the balanced pressure row; the cycle gives OFF1, OFF2, ON1, ON2
// in that order, with the ON rows taken from the C or Q results by exhaustByC.
std::vector<ResultRow> ResultRows(Mode mode, bool exhaustByC) {
    const ResultRow pressure{"LblBalancedpressure", [](const R& r) { return r.ResIsoPress; },
                             [](const R& r) { return r.ResAdiaPress; }, true};
    switch (mode) {
    case Mode::Charge:
        return {{"LblChargetime", [](const R& r) { return r.ResIsoTimeCharge; },
                 [](const R& r) { return r.ResAdiaTimeCharge; }, false},
                pressure};
    case Mode::Discharge:
        return {{"LblDischargetime", [](const R& r) { return r.ResIsoTimeDischarge; },
                 [](const R& r) { return r.ResAdiaTimeDischarge; }, false},
                pressure};
    case Mode::TankToTank:
        return {{"LblBalancedtime", [](const R& r) { return r.ResIsoTimeTank; },
                 [](const R& r) { return r.ResAdiaTimeTank; }, false},
                pressure};
    case Mode::ChargeDischarge:
        break;
    }
    const ResultRow on1c{"LblPressureafterON1", [](const R& r) { return r.ResIsoOn1C; },
                         [](const R& r) { return r.ResAdiaOn1C; }, true};
    const ResultRow on1q{"LblPressureafterON1", [](const R& r) { return r.ResIsoOn1Q; },
                         [](const R& r) { return r.ResAdiaOn1Q; }, true};
    const ResultRow on2c{"LblPressureafterON2", [](const R& r) { return r.ResIsoOn2C; },
                         [](const R& r) { return r.ResAdiaOn2C; }, true};
    const ResultRow on2q{"LblPressureafterON2", [](const R& r) { return r.ResIsoOn2Q; },
                         [](const R& r) { return r.ResAdiaOn2Q; }, true};
    return {{"LblPressureafterOFF1", [](const R& r) { return r.ResIsoOff1; }, [](const R& r) { return r.ResAdiaOff1; },
             true},
            {"LblPressureafterOFF2", [](const R& r) { return r.ResIsoOff2; }, [](const R& r) { return r.ResAdiaOff2; },
             true},
            exhaustByC ? on1c : on1q, exhaustByC ? on2c : on2q};
}

std::vector<const char*> ViewRowCaptions(Mode mode) {
    if (mode == Mode::TankToTank)
        return {"LblTnak1Isothermal", "LblTnak1Adiabatic", "LblTnak2Isothermal", "LblTnak2Adiabatic"};
    return {"LblIsothermalchange", "LblAdiabaticchange"};
}

std::vector<const char*> LegendCaptions(Mode mode) {
    if (mode == Mode::TankToTank)
        return {"LblTnak1Isothermal", "LblTnak1Adiabatic", "LblTnak2Isothermal", "LblTnak2Adiabatic"};
    return {"LblIsothermal", "LblAdiabatic"};
}

std::vector<SummaryRow> SummaryRows(Mode mode, const Choices& c) {
    // Section rows carry only the tab or panel caption; their edit and unit stay empty.
    auto section = [](const char* caption) { return SummaryRow{true, QString::fromLatin1(caption), {}, {}}; };
    // The controls of a quantity of a page: caption ("Lbl", or "Rb" for a
    // choice), input and unit label ("Btn"; none for b).
    auto value = [](const char* page, const char* what, bool choice = false) {
        // Page CD with P0 gives LblCD_P0, EdtCD_P0 and BtnCD_P0; a choice such as C with S gives
        // RbC_S, the same name RadioName returns.
        const QString tail = QString::fromLatin1(page) + u'_' + QString::fromLatin1(what);
        // Any name starting with a lowercase b (b, b2) gets no unit label.
        const bool ratio = what[0] == 'b';
        return SummaryRow{false, (choice ? QStringLiteral("Rb") : QStringLiteral("Lbl")) + tail,
                          QStringLiteral("Edt") + tail, ratio ? QString() : QStringLiteral("Btn") + tail};
    };
    auto element = [&](const char* page, bool byS) {
        return std::vector<SummaryRow>{value(page, byS ? "S" : "C", true), value(page, "b")};
    };
    std::vector<SummaryRow> rows;
    auto add = [&rows](std::initializer_list<SummaryRow> more) { rows.insert(rows.end(), more); };
    switch (mode) {
    case Mode::Charge:
    case Mode::Discharge: {
        const bool charge = mode == Mode::Charge;
        // The Charge page shows the supply pressure P1, the Discharge page the exhaust pressure
        // P2.
        const char* page = charge ? "C" : "D";
        add({section(charge ? "TabSheet1" : "TabSheet2"), value(page, "P0"), value(page, "V0"), value(page, "T"),
             section(charge ? "PlC_Side" : "PlD_Side"), value(page, charge ? "P1" : "P2")});
        // The element rows follow the side section: the chosen radio (C or S), then b.
        const auto e = element(page, c.byS[charge ? 0 : 1]);
        rows.insert(rows.end(), e.begin(), e.end());
        return rows;
    }
    case Mode::TankToTank: {
        add({section("TabSheet3"), value("TT", "P1"), value("TT", "V1"), value("TT", "P2"), value("TT", "V2"),
             value("TT", "T"), section("PlTT_Side")});
        const auto e = element("TT", c.byS[2]);
        rows.insert(rows.end(), e.begin(), e.end());
        return rows;
    }
    case Mode::ChargeDischarge:
        break;
    }
    add({section("TabSheet4"), value("CD", "P0"), value("CD", "V0"), value("CD", "T"), section("PlCD_Charge")});
    // The supply rows follow the choice, either C and b or Q1 alone, and P1 comes after them
    // either way.
    if (c.supplyByC)
        add({value("CD", "C", true), value("CD", "b")});
    else
        add({value("CD", "Q1", true)});
    add({value("CD", "P1"), section("PlCD_Discharge")});
    // The exhaust rows are C2, b2, P2 or Q21, P2, Q22; the four phase durations close the list.
    if (c.exhaustByC)
        add({value("CD", "C2", true), value("CD", "b2"), value("CD", "P2")});
    else
        add({value("CD", "Q21", true), value("CD", "P2"), value("CD", "Q22")});
    add({value("CD", "ON1"), value("CD", "OFF1"), value("CD", "ON2"), value("CD", "OFF2")});
    return rows;
}

QString ResultText(double value) { return frame::ShownNumber(value, kResultDecimals); }

AxisRange PressureAxisRange(double least, double greatest) {
    // By default the range gets 5 % below the least value and above the greatest: 2 and 4 give 1.9
    // to 4.2. Negative values scale the other way so the margin still points away from the data:
    // -4 and -2 give -4.2 to -1.9, and -1 and 3 give -1.05 to 3.15.
    AxisRange r{least * 0.95, greatest * 1.05};
    if (least < 0 && greatest < 0)
        r = {least * 1.05, greatest * 0.95};
    else if (least < 0)
        r = {least * 1.05, greatest * 1.05};
    // The negated comparison also catches NaN. A flat range only fails here at zero, since 0 and 0
    // scale to 0 and 0, and it becomes -0.05 to 0.05; a NaN least centres the band on 0.
    if (!(r.max > r.min) || !std::isfinite(r.min) || !std::isfinite(r.max)) {
        const double mid = std::isfinite(least) ? least : 0.0;
        const double half = std::max(std::abs(mid) * 0.05, 0.05);
        r = {mid - half, mid + half};
    }
    return r;
}

// A last time that is zero, negative, NaN or infinite gives 0 to 1, so the axis always has width.
AxisRange TimeAxisRange(double lastTime) {
    if (lastTime > 0 && std::isfinite(lastTime))
        return {0, lastTime};
    return {0, 1};
}

// Rounds the span of the range, not its ends.
double TickStep(const AxisRange& range) { return ui::RoundAxisStep(range.max - range.min); }

}  // namespace vrx::charge

/*
 * Holds the table of the eleven calculation modes, numbered 1 to 11, each with its page, engine
 * target, input items and result items. The rest of the file works from that table: mode lookup,
 * the item lists per page, decoding result-row tags, the pressure check, filling the engine's
 * input record, and spreading the engine's result over result items. `FillRecord` points the
 * record's curve pointers at the call's own arrays. The record is therefore only usable while that
 * EngineCall lives and its arrays are not resized.
 */
#include "GlsRules.h"

namespace vrx::gls {

namespace {

using namespace item;

const std::vector<Mode>& Modes() {
    // Listed in number order, because ModeOf finds a mode at index number − 1.
    static const std::vector<Mode> modes = {
        {1, Page::Gas, RYURYO_TARGET_Q, {GasG, GasP1, GasP2, GasC, GasS, GasB, GasT}, {ResGasQ}},
        {2, Page::Gas, RYURYO_TARGET_C, {GasG, GasP1, GasP2, GasB, GasT, GasQ}, {ResGasC, ResGasS}},
        {3, Page::Gas, RYURYO_TARGET_P1, {GasG, GasP2, GasC, GasS, GasB, GasT, GasQ}, {ResGasP1}},
        {4, Page::Gas, RYURYO_TARGET_P2, {GasG, GasP1, GasC, GasS, GasB, GasT, GasQ}, {ResGasP2}},
        {5, Page::Liquid, RYURYO_TARGET_Q, {LiquidDP, LiquidAv}, {ResLiquidQ}},
        {6, Page::Liquid, RYURYO_TARGET_AV, {LiquidDP, LiquidQ}, {ResLiquidAv}},
        {7, Page::Liquid, RYURYO_TARGET_DP, {LiquidAv, LiquidQ}, {ResLiquidDP}},
        {8, Page::Steam, RYURYO_TARGET_Q, {SteamP1, SteamP2, SteamAv}, {ResSteamQ}},
        {9, Page::Steam, RYURYO_TARGET_AV, {SteamP1, SteamP2, SteamQ}, {ResSteamAv}},
        {10, Page::Steam, RYURYO_TARGET_P1, {SteamP2, SteamAv, SteamQ}, {ResSteamP1}},
        {11, Page::Steam, RYURYO_TARGET_P2, {SteamP1, SteamAv, SteamQ}, {ResSteamP2}},
    };
    return modes;
}

}  // namespace

const Mode& ModeOf(int number) {
    const std::vector<Mode>& modes = Modes();
    // Any number outside 1 to 11 falls back to mode 1, the gas Q mode. For example, 0 and 12 both
    // give mode 1.
    return number >= 1 && number <= static_cast<int>(modes.size()) ? modes[static_cast<size_t>(number - 1)]
                                                                   : modes.front();
}

std::vector<int> ModesOf(Page page) {
    std::vector<int> out;
    for (const Mode& m : Modes())
        if (m.page == page)
            out.push_back(m.number);
    return out;
}

const std::vector<int>& ResultItems() {
    static const std::vector<int> items = {ResGasQ,     ResGasC,     ResGasS,   ResGasP1,   ResGasP2,   ResLiquidQ,
                                           ResLiquidAv, ResLiquidDP, ResSteamQ, ResSteamAv, ResSteamP1, ResSteamP2};
    return items;
}

std::vector<int> InputItemsOf(Page page) {
    switch (page) {
        case Page::Gas:
            return {GasG, GasP1, GasP2, GasC, GasS, GasB, GasT, GasQ};
        case Page::Liquid:
            // LiquidG appears here as an input although no mode lists it.
            return {LiquidG, LiquidDP, LiquidAv, LiquidQ};
        case Page::Steam:
            return {SteamP1, SteamP2, SteamAv, SteamQ};
    }
    return {};
}

// Tags ≤ 0 give 0. For example, 800700013 gives 13.
int ResultItemOfTag(int tag) { return tag > 0 ? tag % 100 : 0; }

bool IsResultRowTag(int tag) {
    const int d = ResultItemOfTag(tag);
    // For example, 800700041 gives 41 and is a result row, 800700020 gives 20 and is not, and 0 is
    // never one.
    return tag > 0 && ((d >= 12 && d <= 19) || (d >= 41 && d <= 44));
}

const Field& Inputs::field(int item) const {
    // A missing item yields this default-constructed Field, shared by every miss.
    static const Field none;
    const auto it = fields.find(item);
    return it == fields.end() ? none : it->second;
}

QString PressureProblem(const Inputs& in) {
    const Page page = ModeOf(in.mode).page;
    if (page == Page::Liquid)
        return {};
    const Field& p1 = in.field(page == Page::Gas ? GasP1 : SteamP1);
    const Field& p2 = in.field(page == Page::Gas ? GasP2 : SteamP2);
    // Liquid has no pressure check. A disabled P1 or P2, being the unknown, also skips it.
    if (!p1.enabled || !p2.enabled)
        return {};
    // Written as a negation, so equal pressures fail too. For example, P1 = 0.5 and P2 = 0.5 give
    // R_ERR13_1.
    if (!(p1.base > p2.base))
        return QStringLiteral("R_ERR13_1");
    // Steam is calculated only down to half the upstream gauge pressure.
    if (page == Page::Steam && !(p2.base / p1.base > 0.5))
        return QStringLiteral("R_ERR13_3");
    return {};
}

void FillRecord(const Inputs& in, EngineCall& call) {
    const Mode& mode = ModeOf(in.mode);
    TRyuryoCondInRec& r = call.record;
    // The record is reset first, so no value from an earlier call remains.
    r = TRyuryoCondInRec{};
    // A disabled field, being the unknown, passes 0.
    auto given = [&](int i) { return in.field(i).enabled ? in.field(i).base : 0.0; };
    // S when its field has text, else C when its field has text, else S.
    const Field& s = in.field(GasS);
    const Field& c = in.field(GasC);
    // For example, an empty S with C text 2 sends S = 2, taken from C's base value.
    const double sValue = s.hasText ? s.base : c.hasText ? c.base : s.base;
    // Set from the page's enum value, then overwritten by the gas case below.
    r.Fluid = static_cast<int32_t>(mode.page);
    r.S = sValue;
    r.T = given(GasT);
    switch (mode.page) {
        case Page::Gas:
            r.Fluid = RYURYO_FLUID_GAS;
            r.Kind = 0;
            r.Target = mode.target;
            // The element given by S is that of C = S / 5, whatever the C
            // field holds; the conductance mode takes the C item as it stands.
            r.C = in.sGiven && mode.target != RYURYO_TARGET_C ? s.base / 5.0 : c.base;
            if (in.field(GasB).enabled)
                r.b = in.field(GasB).base;
            r.P1 = in.field(GasP1).base;
            r.P2 = in.field(GasP2).base;
            r.Q = given(GasQ);
            if (in.field(GasG).hasText)
                r.GasG = in.field(GasG).base;
            break;
        case Page::Liquid:
            r.Kind = 1;
            r.Target = mode.target;
            r.Q = given(LiquidQ);
            // The field holds Av in 1e-6 m2, so 12 is sent as 1.2e-5.
            r.Av = given(LiquidAv) * 1e-6;
            r.dP = given(LiquidDP);
            if (in.field(LiquidG).hasText)
                r.LiquidG = in.field(LiquidG).base;
            break;
        case Page::Steam:
            r.Kind = 1;
            r.Target = mode.target;
            r.P1 = in.field(SteamP1).base;
            r.P2 = in.field(SteamP2).base;
            r.Q = given(SteamQ);
            r.Av = given(SteamAv) * 1e-6;
            break;
    }
    r.Points = kCurvePoints;
    // Sized to kCurvePoints before the record takes their data pointers.
    call.curveQ.SetLength(kCurvePoints);
    call.curveP.SetLength(kCurvePoints);
    r.CurveQ = call.curveQ.data();
    r.CurveP = call.curveP.data();
}

std::vector<std::pair<int, double>> ResultValues(int mode, double engineResult) {
    const Mode& m = ModeOf(mode);
    if (m.target == RYURYO_TARGET_AV)
        return {{m.results.front(), engineResult * 1e6}};
    if (m.target == RYURYO_TARGET_C)
        return {{ResGasC, engineResult}, {ResGasS, 5.0 * engineResult}};
    return {{m.results.front(), engineResult}};
}

}  // namespace vrx::gls

/*
 * Rules of the flow calculator that need no window: which inputs and results a target has, its
 * picture and engine code, the checks before a calculation, the engine record, and number filling
 * for message texts. EngineConductance is shared by FlowAboveChoked and EngineRecord, so the
 * choked check tests the same conductance the engine receives.
 */
#include "FlowRules.h"

#include <QRegularExpression>
#include <cmath>

namespace vrx::flow {

// Example: target Q with S chosen gives cOrS true, c false, s true and q false, while b and t keep
// their default true.
InputEnabling EnablingFor(Target target, bool cChosen) {
    InputEnabling e;
    e.cOrS = target != Target::Conductance;
    e.p1 = target != Target::P1;
    e.p2 = target != Target::P2;
    e.q = target != Target::Q;
    // C and S are inputs only through their choice.
    e.c = e.cOrS && cChosen;
    e.s = e.cOrS && !cChosen;
    return e;
}

std::vector<int> ResultItems(Target target) {
    switch (target) {
    case Target::Q:
        return {item::ResQ};
    case Target::Conductance:
        return {item::ResC, item::ResS};
    case Target::P1:
        return {item::ResP1};
    case Target::P2:
        return {item::ResP2};
    }
    return {};
}

// Out-of-range values fall back to Q's picture, as EngineTarget falls back to Q's code.
int PictureId(Target target) {
    switch (target) {
    case Target::Q:
        return 130001;
    case Target::Conductance:
        return 130003;
    case Target::P1:
        return 130002;
    case Target::P2:
        return 130004;
    }
    return 130001;
}

int32_t EngineTarget(Target target) {
    switch (target) {
    case Target::Q:
        return RYURYO_TARGET_Q;
    case Target::Conductance:
        return RYURYO_TARGET_C;
    case Target::P1:
        return RYURYO_TARGET_P1;
    case Target::P2:
        return RYURYO_TARGET_P2;
    }
    return RYURYO_TARGET_Q;
}

// Equal pressures also count as out of order, since P1 must be strictly above P2.
bool PressuresOutOfOrder(bool p1Input, bool p2Input, const FlowInputs& in) {
    return p1Input && p2Input && !(in.p1 > in.p2);
}

// Example: C 1, P1 0.5, T 20 gives factor sqrt(293/293) = 1 and 600 x 1 x 0.6 = 360.
double ChokedFlow(double c, double p1, double t) {
    // The engine's temperature factor, 0 at or below absolute zero.
    const double factor = t > -273 ? std::sqrt(293 / (t + 273)) : 0;
    return factor * (c * 600 * (p1 + 0.1));
}

// Example: S 10 chosen with target Q gives 2; the conductance target returns in.c whatever is
// chosen.
double EngineConductance(Target target, bool sChosen, const FlowInputs& in) {
    return target != Target::Conductance && sChosen ? in.s / 5 : in.c;
}

// chokedFlow is written only for target P2. Example: S 2 gives C 0.4 and 600 x 0.4 x 0.6 = 144, so
// Q 300 returns true.
bool FlowAboveChoked(Target target, bool sChosen, const FlowInputs& in, double& chokedFlow) {
    if (target != Target::P2)
        return false;
    // The element the engine is given: S / 5 when S is the chosen input.
    chokedFlow = ChokedFlow(EngineConductance(target, sChosen, in), in.p1, in.t);
    return chokedFlow < in.q;
}

// The record is value-initialised first. The curve pointers stay the caller's, and S is passed as
// typed beside the derived C.
TRyuryoCondInRec EngineRecord(Target target, bool sChosen, const FlowInputs& in, double* curveQ, double* curveP) {
    TRyuryoCondInRec r{};
    r.Fluid = RYURYO_FLUID_AIR;
    r.Kind = 0;  // through C and b
    r.Target = EngineTarget(target);
    r.C = EngineConductance(target, sChosen, in);
    r.b = in.b;
    r.P1 = in.p1;
    r.P2 = in.p2;
    r.T = in.t;
    r.Q = in.q;
    r.S = in.s;
    r.Points = kCurvePoints;
    r.CurveQ = curveQ;
    r.CurveP = curveP;
    return r;
}

// Example: "Max %.1f" with "144" gives "Max 144"; "100%% of %d" gives "100% of 144".
QString FillNumber(const QString& text, const QString& number) {
    // A conversion as the database texts write them: "%", an optional
    // argument index, flags, width, precision and the letter.
    static const QRegularExpression placeholder(
        QStringLiteral("%%|%(?:\\d+:)?[-+ 0#]*\\d*(?:\\.\\d+)?[dueEfFgGnmpsx]"));
    QString out;
    bool filled = false;
    qsizetype from = 0;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(from, m.capturedStart() - from);
        if (m.captured() == QLatin1String("%%"))
            out += u'%';
        else if (!filled)
            out += number, filled = true;
        else
            out += m.captured();  // a second placeholder has no number: left as written
        from = m.capturedEnd();
    }
    out += text.mid(from);
    // A text without a placeholder gets the number appended, with a blank unless the text is empty
    // or already ends in one.
    if (!filled)
        out += (out.isEmpty() || out.endsWith(u' ') ? QString() : QStringLiteral(" ")) + number;
    return out;
}

}  // namespace vrx::flow

#include "PressureResults.h"

#include "os/NumberText.h"

#include <algorithm>

namespace vrx::piping {

namespace {

QString FixedPattern(int decimals) {
    const int d = std::clamp(decimals, 0, 18);
    return d == 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(d, u'0');
}

double RoundedThroughText(double value, int decimals) {
    double r = value;
    if (!os::TryStrToFloat(os::FormatFloat(FixedPattern(decimals), value), r))
        return value;
    return r;
}

}  // namespace

PressureValues FromEngine(const TUpperPipeOutRec& out) {
    PressureValues v;
    v.p1 = out.RES_PRESS;
    v.p2 = out.RES_MAIN_P;
    v.p3Min = out.RES_EDA_MIN;
    v.p3Max = out.RES_EDA_MAX;
    v.p4Min = out.RES_NOZZLE_MIN;
    v.p4Max = out.RES_NOZZLE_MAX;
    v.p5Min = out.RES_WORKP_MIN;
    v.p5Max = out.RES_WORKP_MAX;
    v.pressLoss = out.PressLoss;
    v.ratio = out.ConductanceRatio;
    v.consumption = out.Consumption;
    return v;
}

QString ResultText(double value, int decimals) { return os::FloatToStr(RoundedThroughText(value, decimals)); }

QString FiveDecimalText(double value, int decimals) {
    return os::FormatFloat(QStringLiteral("0.00000"), RoundedThroughText(value, decimals));
}

double ThreeDecimals(double value) { return RoundedThroughText(value, 3); }

ResultTable BuildResultTable(const PressureValues& v, int endCount, const ResultFormat& f) {
    ResultTable t;
    t.first[0][1] = f.minCaption;
    t.first[0][2] = f.maxCaption;
    const bool branches = endCount > 1;
    auto text = [&](ResultRow row, double value) {
        if (row == kRowP5 && f.fiveDecimalP5)
            return FiveDecimalText(value, f.decimals[row]);
        return ResultText(value, f.decimals[row]);
    };
    struct Line {
        ResultRow row;
        double min, max;
        bool hasMin;
    };
    const Line lines[] = {{kRowP1, 0, v.p1, false},
                          {kRowP2, 0, v.p2, false},
                          {kRowP3, v.p3Min, v.p3Max, branches},
                          {kRowP4, v.p4Min, v.p4Max, branches},
                          {kRowP5, v.p5Min, v.p5Max, branches}};
    for (const Line& l : lines) {
        auto& cells = t.first[static_cast<size_t>(l.row) + 1];
        cells[0] = f.captions[l.row];
        if (l.hasMin)
            cells[1] = text(l.row, l.min);
        cells[2] = text(l.row, l.max);
        cells[3] = f.unitNames[l.row];
    }
    const std::pair<ResultRow, double> second[] = {
        {kRowPressLoss, v.pressLoss}, {kRowRatio, v.ratio}, {kRowConsumption, v.consumption}};
    for (int r = 0; r < ResultTable::kRows2; ++r) {
        const auto [row, value] = second[r];
        t.second[static_cast<size_t>(r)] = {f.captions[row], text(row, value),
                                            row == kRowRatio ? QString() : f.unitNames[row]};
    }
    return t;
}

ChartLines BuildChartLines(const PressureValues& v, bool roundToThree) {
    auto y = [roundToThree](double value) { return roundToThree ? ThreeDecimals(value) : value; };
    ChartLines c;
    c.max = {y(v.p1), y(v.p2), y(v.p3Max), y(v.p4Max), y(v.p5Max)};
    c.min = {y(v.p2), y(v.p3Min), y(v.p4Min), y(v.p5Min)};
    c.axisTop = y(v.p1) + 0.1;
    return c;
}

}  // namespace vrx::piping

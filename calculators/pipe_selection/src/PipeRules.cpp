/*
 * Turns the input page's circuit choices and values into the engine's input record, picks the
 * circuit picture ids for a circuit and end-pipe count, steps through the wizard (skipping the
 * middle step when there is one end pipe), and writes, checks and reads back the eight result
 * pressures of history files. The three history functions share kHistoryKeys, which pairs each key
 * with the byte offset of its double in TUpperPipeOutRec. So writing, checking and reading go over
 * the same keys in the same order, and a new pressure needs only a new entry there.
 */
#include "PipeRules.h"

#include "persist/FormInfo.h"
#include "locale/TextHelpers.h"
#include "os/NumberText.h"

#include <cmath>
#include <cstddef>
#include <cstring>

namespace vrx::pipesel {

namespace {

// Fields by their offset in the packed record, read and written by copy:
// a double there need not be aligned.
struct HistoryKey {
    // The key exactly as written before '=' in a history line; reading compares it
    // case-insensitively.
    const char* key;
    // Byte offset of a double field; FieldAt and SetFieldAt read and write sizeof(double) bytes
    // there.
    size_t offset;
};
// The order of this table is the order of the written lines, and HistoryResultsFault reports the
// first failing key in this order.
constexpr HistoryKey kHistoryKeys[] = {
    {"CalcParm2.RES_PRESS", offsetof(TUpperPipeOutRec, RES_PRESS)},
    {"CalcParm2.RES_MAIN_P", offsetof(TUpperPipeOutRec, RES_MAIN_P)},
    {"CalcParm2.RES_EDA_MAX", offsetof(TUpperPipeOutRec, RES_EDA_MAX)},
    {"CalcParm2.RES_NOZZLE_MAX", offsetof(TUpperPipeOutRec, RES_NOZZLE_MAX)},
    {"CalcParm2.RES_WORKP_MAX", offsetof(TUpperPipeOutRec, RES_WORKP_MAX)},
    {"CalcParm2.RES_EDA_MIN", offsetof(TUpperPipeOutRec, RES_EDA_MIN)},
    {"CalcParm2.RES_NOZZLE_MIN", offsetof(TUpperPipeOutRec, RES_NOZZLE_MIN)},
    {"CalcParm2.RES_WORKP_MIN", offsetof(TUpperPipeOutRec, RES_WORKP_MIN)},
};

// memcpy copies the bytes out, so the field need not be aligned as a double would require for a
// direct read.
double FieldAt(const TUpperPipeOutRec& out, size_t offset) {
    double v;
    std::memcpy(&v, reinterpret_cast<const char*>(&out) + offset, sizeof v);
    return v;
}

// Mirror of FieldAt: the offset must name a double field, or neighbouring fields are overwritten.
void SetFieldAt(TUpperPipeOutRec& out, size_t offset, double v) {
    std::memcpy(reinterpret_cast<char*>(&out) + offset, &v, sizeof v);
}

}  // namespace

// The result starts as a copy of previous, so the pressure, ratio or drop that the circuit does
// not choose keeps its former value.
InputRecord BuildInputRecord(const Circuit& c, const std::function<double(int)>& value,
                             const TUpperPipeInRec& previous) {
    InputRecord r;
    TUpperPipeInRec& in = r.rec;
    in = previous;
    // PressKind is 0 when the nozzle pressure is given, else 1, and PressKind2 repeats it below.
    in.PressKind = c.nozzleGiven ? 0 : 1;
    if (c.nozzleGiven)
        in.NozzlePress = value(item::NozzlePress);
    else
        in.WorkPress = value(item::WorkPress);
    in.Distance = value(item::Distance);
    in.NozzleDia = value(item::NozzleDia);
    in.PressKind2 = in.PressKind;
    // RequiredKind is 0 for a required conductance ratio, 1 for a pressure drop.
    in.RequiredKind = c.ratioRequired ? 0 : 1;
    if (c.ratioRequired)
        in.CondRatio = value(item::CondRatio);
    else
        in.PressDrop = value(item::PressDrop);
    // These constants are written on every call whatever previous held.
    in.NozzleB = 0.5;
    in.UpperB = 0.5;
    in.Temp = 20.0;
    in.UseRegulator = c.regulator ? 1 : 0;
    in.ValveOnMain = c.valveOnMain ? 1 : 0;
    in.Symmetric = c.symmetric ? 1 : 0;
    // Both counts go through ReadWholeNumber via member pointers. On the first failure badItem
    // names the item and the record is returned at once, so supply and the lengths stay as in
    // previous.
    for (const auto& [itemNo, field] : {std::pair{item::EndCount, &TUpperPipeInRec::EndCount},
                                        std::pair{item::NozzlesPerEnd, &TUpperPipeInRec::NozzlesPerEnd}}) {
        if (!frame::ReadWholeNumber(value(itemNo), in.*field, r.message)) {
            r.badItem = itemNo;
            return r;
        }
    }
    in.SupplyPress = value(item::Supply);
    in.LengthA = value(item::LengthA);
    in.LengthB = value(item::LengthB);
    in.LengthC = value(item::LengthC);
    return r;
}

// Surrounding spaces are trimmed first, so " 3 " gives 3; any text that does not parse gives 0.
int EndCountOf(const QString& text) {
    int n = 0;
    return os::TryStrToInt(text.trimmed(), n) ? n : 0;
}

CircuitPictures PicturesFor(const Circuit& c, int n) {
    CircuitPictures p;
    p.regulator = c.regulator ? QStringLiteral("401002") : QStringLiteral("401001");
    p.valve = c.valveOnMain ? QStringLiteral("402002") : QStringLiteral("402001");
    // Order of the pictures of two and three end pipes: main and symmetric,
    // main and asymmetric, end and symmetric, end and asymmetric.
    const int variant = (c.valveOnMain ? 0 : 2) + (c.symmetric ? 0 : 1);
    static constexpr int two[] = {403005, 403003, 403006, 403004};
    static constexpr int three[] = {403009, 403007, 403010, 403008};
    // id stays 0 for zero or negative counts, leaving branches empty.
    int id = 0;
    if (n == 1)
        id = c.valveOnMain ? 403001 : 403002;
    else if (n == 2)
        id = two[variant];
    else if (n == 3)
        id = three[variant];
    else if (n > 3 && !c.symmetric)
        id = c.valveOnMain ? 403011 : 403012;
    else if (n > 3 && n % 2 == 1)
        id = c.valveOnMain ? 403015 : 403016;
    else if (n > 3)
        id = c.valveOnMain ? 403013 : 403014;
    if (id)
        p.branches = QString::number(id);
    return p;
}

// With one end pipe, main goes straight to end: StepAfter(2, 1) is 4, while StepAfter(2, 3) is 3.
int StepAfter(int step, int endCount) {
    if (step == kMainStep && endCount == 1)
        return kEndStep;
    return step + 1;
}

// Mirrors StepAfter: StepBefore(4, 1) is 2, skipping the middle step.
int StepBefore(int step, int endCount) {
    if (step == kEndStep && endCount == 1)
        return kMainStep;
    return step - 1;
}

// Steps 1 to 5 light panels 0 to 4; the input page (0) or result page (6) lights none.
std::array<int, 5> StepColours(int step) {
    std::array<int, 5> colours;
    for (int i = 0; i < 5; ++i)
        colours[static_cast<size_t>(i)] = i + 1 == step ? kCurrentStepColour : kStepColour;
    return colours;
}

QStringList HistoryKeyLines(const TUpperPipeOutRec& out) {
    QStringList lines;
    for (const HistoryKey& k : kHistoryKeys)
        lines << QLatin1String(k.key) + u'=' + os::FormatFloat(QStringLiteral("0.000"), FieldAt(out, k.offset));
    return lines;
}

// The NaN default makes a key missing from the section fail both comparisons, as does a NaN read
// from it; -0.2, below a full vacuum, also fails.
QString HistoryResultsFault(const frame::SavedSection& section) {
    // Gauge pressures in MPa: none below a full vacuum, none beyond any
    // pressure a compressed-air line carries.
    constexpr double kVacuum = -0.101325, kHighest = 1000;
    for (const HistoryKey& k : kHistoryKeys) {
        const double v = section.number(QLatin1String(k.key), std::nan(""));
        if (!(v >= kVacuum && v <= kHighest))
            return QLatin1String(k.key);
    }
    return {};
}

void ReadHistoryResults(const QStringList& sectionLines, TUpperPipeOutRec& out, bool missingAsZero) {
    // Without a DecimalSeparator line the values are taken as written with '.'; with several, the
    // last one wins because the loop does not stop.
    QString separator = QStringLiteral(".");
    for (const QString& line : sectionLines)
        if (line.section(u'=', 0, 0).trimmed().compare(QLatin1String("DecimalSeparator"), Qt::CaseInsensitive) == 0)
            separator = line.section(u'=', 1);
    for (const HistoryKey& k : kHistoryKeys) {
        bool found = false;
        double v = 0;
        // Only the first line with the key counts, because of the break. A value that does not
        // parse or is infinite counts as missing and falls to the missingAsZero rule.
        for (const QString& line : sectionLines) {
            if (line.section(u'=', 0, 0).trimmed().compare(QLatin1String(k.key), Qt::CaseInsensitive) != 0)
                continue;
            QString text = line.section(u'=', 1);
            frame::ConvertDecimalSeparator(separator, text);
            found = os::TryStrToFloat(text, v) && std::isfinite(v);
            break;
        }
        if (found)
            SetFieldAt(out, k.offset, v);
        else if (missingAsZero)
            SetFieldAt(out, k.offset, 0);
    }
}

}  // namespace vrx::pipesel

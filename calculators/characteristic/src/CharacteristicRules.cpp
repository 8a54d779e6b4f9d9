/*
 * Keeps the characteristic calculator's rules, independent of any window. A pipe's composition
 * record can be reset, handed to the composition window, taken back, listed for a grid and
 * restored from one. The file also writes and reads a composition's keys in a saved case, builds
 * the engine's records from item values and names the circuit pictures. Parts sit in fixed arrays
 * of kMaxParts, with RowCount giving how many are used, and each function that walks the used
 * parts bounds that count to kMaxParts first. Writing and reading share the keys that PartKey
 * builds, so both sides always agree.
 */
#include "CharacteristicRules.h"

#include "persist/FormInfo.h"
#include "locale/TextHelpers.h"
#include "units/NumberRules.h"
#include "os/NumberText.h"

#include <QStringBuilder>

#include <algorithm>
#include <array>
#include <cmath>

namespace vrx::charact {

namespace {

const char* const kPrefixes[kPipes] = {"CurRecordData_A.", "CurRecordData_B.", "CurRecordData_C."};

// Builds a saved key of one field of a pipe's part: pipe 1, field "C", part 3 gives
// "CurRecordData_B.C[3]"; `pipe` must be 0 to kPipes-1.
QString Key(int pipe, const char* field, int part) {
    return QLatin1String(kPrefixes[pipe]) + QLatin1String(field) + u'[' + QString::number(part) + u']';
}

// The keys of parts 1 to 10, made once: a case's compositions are read
// and written key by key.
enum Field { kCDisp, kSDisp, kC, kS, kB, kFields };
// `part` counts from 1, so part 1 is index 0; a part outside 1 to kMaxParts or a pipe outside the
// prefixes indexes past the arrays.
const QString& PartKey(int pipe, Field field, int part) {
    static const auto keys = [] {
        const char* const names[kFields] = {"CDisp", "SDisp", "C", "S", "B"};
        std::array<std::array<std::array<QString, kMaxParts>, kFields>, kPipes> k;
        for (int p = 0; p < kPipes; ++p)
            for (int f = 0; f < kFields; ++f)
                for (int n = 1; n <= kMaxParts; ++n)
                    k[static_cast<size_t>(p)][static_cast<size_t>(f)][static_cast<size_t>(n - 1)] = Key(p, names[f], n);
        return k;
    }();
    return keys[static_cast<size_t>(pipe)][static_cast<size_t>(field)][static_cast<size_t>(part - 1)];
}

}  // namespace

// No composition, two rows, and each part set to C 1.0, S 5.0 and b 0.3, shown by C rather than S;
// ReadCompositionKeys falls back to these same values for a missing key.
TCurParm ResetRecord() {
    TCurParm r;
    r.IsDef = true;
    r.RowCount = 2;
    r.CDisp.fill(true);
    r.SDisp.fill(false);
    r.C.fill(1.0);
    r.S.fill(5.0);
    r.B.fill(0.3);
    r.IsNew.fill(true);
    return r;
}

// Starts from the reset record, then copies the pipe's first `parts` parts, clamped to 0 to
// kMaxParts, and is IsDef only when none remain. S is five times the typed C: C text "2" gives
// ResC 2 and ResS 10. A text that does not parse leaves its result field as ResetRecord left it.
TCurParm HandOverImage(const TCurParm& pipe, int parts, const QString& cText, const QString& bText) {
    TCurParm r = ResetRecord();
    r.RowCount = std::clamp(parts, 0, kMaxParts);
    r.IsDef = r.RowCount == 0;
    double v = 0;
    if (os::TryStrToFloat(cText.trimmed(), v)) {
        r.ResC = v;
        r.ResS = 5 * v;
    }
    if (os::TryStrToFloat(bText.trimmed(), v))
        r.ResB = v;
    for (size_t i = 0; i < static_cast<size_t>(r.RowCount); ++i) {
        r.CDisp[i] = pipe.CDisp[i];
        r.SDisp[i] = pipe.SDisp[i];
        r.C[i] = pipe.C[i];
        r.S[i] = pipe.S[i];
        r.B[i] = pipe.B[i];
        r.Model[i] = pipe.Model[i];
        r.Length[i] = pipe.Length[i];
    }
    return r;
}

// Marks the pipe composed even with zero rows; IsNew is not copied, and parts past the new
// RowCount keep their old values.
void TakeComposition(TCurParm& pipe, const TCurParm& confirmed) {
    pipe.IsDef = false;
    pipe.RowCount = std::clamp(confirmed.RowCount, 0, kMaxParts);
    pipe.ResC = confirmed.ResC;
    pipe.ResS = confirmed.ResS;
    pipe.ResB = confirmed.ResB;
    for (size_t i = 0; i < static_cast<size_t>(pipe.RowCount); ++i) {
        pipe.CDisp[i] = confirmed.CDisp[i];
        pipe.SDisp[i] = confirmed.SDisp[i];
        pipe.C[i] = confirmed.C[i];
        pipe.S[i] = confirmed.S[i];
        pipe.B[i] = confirmed.B[i];
        pipe.Model[i] = confirmed.Model[i];
        pipe.Length[i] = confirmed.Length[i];
    }
}

// A zero length becomes an empty cell, not "0".
std::vector<CompositionRow> RowsOf(const TCurParm& record) {
    std::vector<CompositionRow> rows;
    for (size_t i = 0; i < static_cast<size_t>(std::clamp(record.RowCount, 0, kMaxParts)); ++i)
        rows.push_back({record.Model[i], record.Length[i] == 0 ? QString() : frame::PlainNumberText(record.Length[i])});
    return rows;
}

// Takes only Model and Length, up to kMaxParts rows; a length that does not parse becomes 0. C, S,
// b and the flags come from ReadCompositionKeys instead. Returns the number of parts taken.
int TakeRestoredRows(TCurParm& pipe, const std::vector<CompositionRow>& rows) {
    const int parts = static_cast<int>(std::min<size_t>(rows.size(), kMaxParts));
    for (size_t i = 0; i < static_cast<size_t>(parts); ++i) {
        pipe.Model[i] = rows[i].model;
        double length = 0;
        pipe.Length[i] = os::TryStrToFloat(rows[i].length.trimmed(), length) ? length : 0;
    }
    pipe.RowCount = parts;
    pipe.IsDef = parts == 0;
    return parts;
}

// Writes every one of the kMaxParts parts of every pipe, used or not, part by part and pipe by
// pipe within a part. Each part gets five lines, with the two flags written as 1 or 0.
QStringList CompositionKeyLines(const std::array<TCurParm, kPipes>& pipes) {
    QStringList lines;
    lines.reserve(kMaxParts * kPipes * kFields);
    for (int n = 1; n <= kMaxParts; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        for (int p = 0; p < kPipes; ++p) {
            const TCurParm& r = pipes[static_cast<size_t>(p)];
            // Each line made in one piece.
            lines << PartKey(p, kCDisp, n) % u'=' % (r.CDisp[i] ? u'1' : u'0')
                  << PartKey(p, kSDisp, n) % u'=' % (r.SDisp[i] ? u'1' : u'0')
                  << PartKey(p, kC, n) % u'=' % os::FloatToStr(r.C[i]) << PartKey(p, kS, n) % u'=' % os::FloatToStr(r.S[i])
                  << PartKey(p, kB, n) % u'=' % os::FloatToStr(r.B[i]);
        }
    }
    return lines;
}

// Model, Length and RowCount are not among these keys; TakeRestoredRows restores them from the
// list grid.
void ReadCompositionKeys(const QStringList& sectionLines, std::array<TCurParm, kPipes>& pipes) {
    const frame::SavedSection s(sectionLines);
    for (int n = 1; n <= kMaxParts; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        for (int p = 0; p < kPipes; ++p) {
            TCurParm& r = pipes[static_cast<size_t>(p)];
            r.CDisp[i] = s.integer(PartKey(p, kCDisp, n), 1) != 0;
            r.SDisp[i] = s.integer(PartKey(p, kSDisp, n), 0) != 0;
            r.C[i] = s.number(PartKey(p, kC, n), 1.0);
            r.S[i] = s.number(PartKey(p, kS, n), 5.0);
            r.B[i] = s.number(PartKey(p, kB, n), 0.3);
        }
    }
}

// Each field's key takes the place of an index as "%1" across kMaxParts indices. C and S may not
// be negative, and b runs from 0 to just below 1. The list grid holds a header plus a separator
// and kMaxParts rows per pipe: three pipes of ten parts give 34 rows.
frame::CaseKeys CharacteristicCaseKeys() {
    using frame::CaseValue;
    frame::CaseKeys keys;
    const CaseValue notNegative = CaseValue::Number(0, frame::kMaxCaseNumber);
    const std::pair<const char*, CaseValue> fields[] = {{"CDisp", CaseValue::Flag()},
                                                        {"SDisp", CaseValue::Flag()},
                                                        {"C", notNegative},
                                                        {"S", notNegative},
                                                        {"B", CaseValue::Number(0, std::nextafter(1.0, 0.0))}};
    for (int p = 0; p < kPipes; ++p)
        for (const auto& [field, value] : fields)
            keys.keys.push_back({Key(p, field, 0).replace(QStringLiteral("[0]"), QStringLiteral("[%1]")), value, kMaxParts});
    keys.grids.push_back({QStringLiteral("StringGridList"), {CaseValue::Text(), CaseValue::Text(), CaseValue::Text()},
                          1 + kPipes * (kMaxParts + 1)});
    return keys;
}

// End count and nozzles per end must be whole numbers. The first that is not sets badItem and
// message and returns with the rest of the record unset.
EngineRecords BuildEngineRecords(const Circuit& circuit, const std::function<double(int)>& value) {
    EngineRecords r;
    TUpperPipeInRec& in = r.in;
    for (const auto& [itemNo, field] : {std::pair{item::EndCount, &TUpperPipeInRec::EndCount},
                                        std::pair{item::NozzlesPerEnd, &TUpperPipeInRec::NozzlesPerEnd}}) {
        if (!frame::ReadWholeNumber(value(itemNo), in.*field, r.message)) {
            r.badItem = itemNo;
            return r;
        }
    }
    in.Distance = value(item::Distance);
    in.UseRegulator = circuit.regulator ? 1 : 0;
    in.Symmetric = circuit.symmetric ? 1 : 0;
    in.NozzleDia = value(item::NozzleDia);
    in.PressKind2 = 1;
    in.SupplyPress = value(item::Supply);
    in.NozzleB = 0.5;
    in.UpperB = 0.5;
    in.Temp = 20.0;
    // The middle pipe counts only from two end pipings on; below that its C and b go to the engine
    // as 0.
    const bool middle = in.EndCount >= 2;
    in.RES_MAINPIPE_C = value(item::SonicA);
    in.RES_EDAPIPE_C = value(item::SonicC);
    in.RES_EDAKANPIPE_C = middle ? value(item::SonicB) : 0;
    // The critical pressure ratios go into the out record, not the in record.
    r.out.MainB = value(item::CritA);
    r.out.EndB = value(item::CritC);
    r.out.MidB = middle ? value(item::CritB) : 0;
    return r;
}

// An empty text means 3 end pipings; a text that does not parse means 0.
int EndCountOf(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 3;
    int n = 0;
    return os::TryStrToInt(t, n) ? n : 0;
}

// `n` is the number of end pipings, and an n of 0 or less leaves no branch picture. For example, n
// 2 with an asymmetric circuit gives "413002".
CircuitPictures PicturesFor(const Circuit& c, int n) {
    CircuitPictures p;
    p.regulator = c.regulator ? QStringLiteral("411002") : QStringLiteral("411001");
    p.mainPipe = QStringLiteral("412001");
    if (n == 1)
        p.branches = QStringLiteral("413001");
    else if (n == 2)
        p.branches = c.symmetric ? QStringLiteral("413005") : QStringLiteral("413002");
    else if (n > 2)
        p.branches = c.symmetric ? QStringLiteral("413006") : QStringLiteral("413003");
    return p;
}

}  // namespace vrx::charact

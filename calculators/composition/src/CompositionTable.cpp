/*
 * Implements CompositionTable, whose rows keep both the text shown and the values behind it.
 * cellValue decides which one a cell stands for. select, editCell, editField, switchTo and
 * pickPart keep C and S paired through GridUnits. check validates the parts in use, and
 * engineRecord then builds the engine's input. writeRecord, readRecord, openWithParts, takeCells
 * and arrays/setArrays move the state to and from the hand-over record, other calculators and
 * saved inputs. Rows beyond count_ are reset to the defaults whenever the count or the units
 * change.
 */
#include "CompositionTable.h"

#include "units/NumberRules.h"
#include "units/ResultValues.h"
#include "os/NumberText.h"

#include <algorithm>
#include <cstring>

namespace vrx::composition {

namespace {

bool Number(const QString& text, double& v) { return !text.isEmpty() && os::TryStrToFloat(text, v); }

double NumberOr(const QString& text, double fallback) {
    double v = 0;
    return Number(text, v) ? v : fallback;
}

// The value a row keeps for a column.
double Kept(const PartRow& p, Column col) {
    // ColB maps to P, the working b; the number and model columns have no kept value and give 0.
    switch (col) {
    case ColC: return p.C;
    case ColS: return p.S;
    case ColB: return p.P;
    case ColLength: return p.Length;
    default: return 0;
    }
}

}  // namespace

QString CompositionTable::text(Column col, double v) const {
    return frame::ShownNumber(v, decimals_[static_cast<size_t>(col)]);
}

// Rounding in the shown text must not lose the kept value. With C kept as 1.23456 and two
// decimals, a cell showing "1.23" matches text() and yields 1.23456, while a typed "1.230" does
// not match and yields 1.23.
std::optional<double> CompositionTable::cellValue(int r, Column col) const {
    const PartRow& p = row(r);
    const QString shown = p.cell(col);
    const double kept = Kept(p, col);
    if (!shown.isEmpty() && shown == text(col, kept))
        return kept;
    double v = 0;
    return Number(shown, v) ? std::optional<double>(v) : std::nullopt;
}

CompositionTable::CompositionTable() { reset(PartDefaults{}); }

// Only C is shown, so a fresh row is a C row; its kept S is the default S, not one derived through
// the units.
void CompositionTable::defaultRow(int r) {
    PartRow& p = row(r);
    p = PartRow{};
    p.cells[ColNo] = QString::number(r);
    p.cells[ColC] = text(ColC, defaults_.C);
    p.cells[ColB] = text(ColB, defaults_.b);
    p.C = defaults_.C;
    p.S = defaults_.S;
    p.P = defaults_.b;
}

void CompositionTable::reset(const PartDefaults& defaults) {
    defaults_ = defaults;
    for (int r = 1; r <= kMaxParts; ++r)
        defaultRow(r);
    count_ = 2;
    current_ = 1;
    sonic_ = true;
    pattern_ = Pattern::Series;
}

// The rows between the old and new counts are defaulted either way. For example, 2 to 5 resets
// rows 3 to 5, and 5 to 3 resets rows 4 and 5.
void CompositionTable::setCount(int n) {
    n = std::clamp(n, 1, kMaxParts);
    for (int r = std::min(n, count_) + 1; r <= std::max(n, count_); ++r)
        defaultRow(r);
    count_ = n;
    current_ = std::min(current_, n);
}

// Rows outside the parts in use are ignored. Any other column only moves the current row, but
// every valid selection clears IsNew.
void CompositionTable::select(int r, Column col) {
    if (r < 1 || r > count_)
        return;
    current_ = r;
    PartRow& p = row(r);
    if (col == ColC) {
        p.cells[ColC] = text(ColC, p.C);
        p.cells[ColS].clear();
        p.CDisp = true, p.SDisp = false;
        sonic_ = true;
    } else if (col == ColS) {
        p.cells[ColS] = text(ColS, p.S);
        p.cells[ColC].clear();
        p.SDisp = true, p.CDisp = false;
        sonic_ = false;
    } else {
        moveTo(r);
    }
    p.IsNew = false;
}

// A shown C makes the row a C row, otherwise a shown S makes it an S row; with both empty, sonic_
// stays as it was.
void CompositionTable::moveTo(int r) {
    if (r < 1 || r > count_)
        return;
    current_ = r;
    const PartRow& p = row(r);
    if (!p.cell(ColC).isEmpty())
        sonic_ = true;
    else if (!p.cell(ColS).isEmpty())
        sonic_ = false;
}

// Refused for the number, model and length columns and for a locked row. The text is stored
// untrimmed; a text that is no number leaves the kept values unchanged.
bool CompositionTable::editCell(int r, Column col, const QString& text, const GridUnits& units) {
    if (r < 1 || r > count_ || col < ColC || col > ColB || row(r).locked())
        return false;
    PartRow& p = row(r);
    p.cells[col] = text;
    double v = 0;
    if (Number(text.trimmed(), v))
        take(p, col, v, units);
    // Otherwise shown as typed; the check reports it.
    return true;
}

// Unlike editCell, a text that is no number is dropped entirely, and a locked row is not refused.
void CompositionTable::editField(Column col, const QString& text, const GridUnits& units) {
    double v = 0;
    if (col < ColC || col > ColB || !Number(text.trimmed(), v))
        return;
    PartRow& p = row(current_);
    p.cells[col] = text.trimmed();
    take(p, col, v, units);
}

// The typed side is kept, and the other side is derived through the calculation units. With units
// equal to the calculation units, C 2 gives S 10.
void CompositionTable::take(PartRow& p, Column col, double v, const GridUnits& units) {
    if (col == ColC)
        p.C = v, p.S = units.sOfC(v);
    else if (col == ColS)
        p.S = v, p.C = units.cOfS(v);
    else
        p.P = v;
}

// The new side is derived from the other side's kept value. For example, S 10 becomes C 2 when the
// units equal the calculation units.
void CompositionTable::switchTo(bool sonic, const GridUnits& units) {
    PartRow& p = row(current_);
    if (sonic) {
        p.C = units.cOfS(p.S);
        p.cells[ColC] = text(ColC, p.C);
        p.cells[ColS].clear();
        p.CDisp = true, p.SDisp = false;
    } else {
        p.S = units.sOfC(p.C);
        p.cells[ColS] = text(ColS, p.S);
        p.cells[ColC].clear();
        p.SDisp = true, p.CDisp = false;
    }
    sonic_ = sonic;
}

// Both C and S are kept as given, and sonic_ decides which one is shown; a length of 0 leaves the
// length cell empty.
void CompositionTable::pickPart(double c, double s, double b, const QString& model, double length) {
    PartRow& p = row(current_);
    p.C = c, p.S = s;
    if (sonic_) {
        p.cells[ColC] = text(ColC, c);
        p.cells[ColS].clear();
        p.CDisp = true, p.SDisp = false;
    } else {
        p.cells[ColS] = text(ColS, s);
        p.cells[ColC].clear();
        p.SDisp = true, p.CDisp = false;
    }
    p.cells[ColModel] = model;
    p.cells[ColB] = text(ColB, b);
    p.P = b;
    p.Length = length != 0 ? length : 0;
    p.cells[ColLength] = length != 0 ? text(ColLength, length) : QString();
}

// C, S and b stay; with the model and length cells empty the row is no longer locked.
void CompositionTable::clearPart() {
    PartRow& p = row(current_);
    p.cells[ColModel].clear();
    p.cells[ColLength].clear();
    p.Length = 0;
}

void CompositionTable::convertColumn(Column col, const std::function<bool(double, double&)>& convert) {
    auto follow = [&](double& v) {
        double out = 0;
        if (convert(v, out))
            v = out;
    };
    // Only C and S have defaults, so the b and length columns leave the defaults alone.
    if (col == ColC)
        follow(defaults_.C);
    else if (col == ColS)
        follow(defaults_.S);
    // Each row converts the value its cell stands for, never the cell's
    // text, and shows the result; a refused conversion changes nothing.
    for (int r = 1; r <= count_; ++r) {
        // A cell showing "1.23" for a kept 1.23456 converts 1.23456, and a typed "2" converts 2.
        // An empty cell converts the kept value and stays empty.
        const std::optional<double> shown = cellValue(r, col);
        PartRow& p = row(r);
        double& kept = col == ColC ? p.C : col == ColS ? p.S : p.Length;
        double out = 0;
        if (!convert(shown.value_or(kept), out))
            continue;
        kept = out;
        if (shown)
            p.cells[col] = text(col, kept);
    }
    // Unused rows are re-defaulted so they show the defaults just converted.
    for (int r = count_ + 1; r <= kMaxParts; ++r)
        defaultRow(r);
}

bool Limits::contains(double v) const { return frame::WithinLimits(v, min, max); }

// Rows are checked in order: C and S both missing (reported in column C), then C, S and b. The
// first problem is returned, and a reason of None means every part passed.
CellProblem CompositionTable::check(const Limits& c, const Limits& s, const Limits& b) const {
    auto problem = [](CellProblem::Reason reason, int r, Column col, const QString& text) {
        CellProblem p;
        p.reason = reason, p.row = r, p.col = col, p.text = text;
        return p;
    };
    auto number = [&](int r, Column col, const QString& text, const Limits& limits) -> CellProblem {
        const std::optional<double> v = cellValue(r, col);
        if (!v)
            return problem(CellProblem::NotNumber, r, col, text);
        if (!limits.contains(*v))
            return problem(CellProblem::OutOfRange, r, col, text);
        return {};
    };
    for (int r = 1; r <= count_; ++r) {
        const PartRow& p = row(r);
        const QString ct = p.cell(ColC), st = p.cell(ColS), bt = p.cell(ColB);
        if (ct.isEmpty() && st.isEmpty())
            return problem(CellProblem::Missing, r, ColC, ct);
        if (!ct.isEmpty())
            if (CellProblem bad = number(r, ColC, ct, c))
                return bad;
        if (!st.isEmpty())
            if (CellProblem bad = number(r, ColS, st, s))
                return bad;
        if (bt.isEmpty())
            return problem(CellProblem::Missing, r, ColB, bt);
        if (CellProblem bad = number(r, ColB, bt, b))
            return bad;
    }
    return {};
}

TCondMixInRec CompositionTable::engineRecord(const GridUnits& units) const {
    TCondMixInRec rec;
    // Zeroed first, so the unused elements and any value without a number stay 0.
    std::memset(&rec, 0, sizeof rec);
    rec.Pattern = pattern_ == Pattern::Parallel ? 1 : 0;
    rec.Mode = 0;
    rec.Count = count_;
    for (int r = 1; r <= count_; ++r) {
        TCondMixElement& e = rec.Elements[r - 1];
        const std::optional<double> s = cellValue(r, ColS), c = cellValue(r, ColC), b = cellValue(r, ColB);
        if (s)
            e.S = units.toBase(ColS, *s);
        if (c)
            e.C = units.toBase(ColC, *c);
        if (b)
            e.b = *b;
        // For an S row, C is replaced by S / 5 in calculation units, so the pair is consistent: 10
        // mm2 gives C 2.
        if (!row(r).cell(ColS).isEmpty())
            e.C = e.S / 5;
    }
    return rec;
}

// The given side is the cell's number, falling back to the kept value, and the other side is
// derived from it. A length cell that is empty or not a number records 0.
void CompositionTable::writeRecord(TCurParm& record, const GridUnits& units) const {
    record.RowCount = count_;
    for (int r = 1; r <= count_; ++r) {
        const PartRow& p = row(r);
        const size_t i = static_cast<size_t>(r - 1);
        const bool cGiven = !p.cell(ColC).isEmpty(), sGiven = !p.cell(ColS).isEmpty();
        const double c = cellValue(r, ColC).value_or(p.C), s = cellValue(r, ColS).value_or(p.S);
        record.CDisp[i] = cGiven;
        record.SDisp[i] = sGiven;
        record.C[i] = cGiven ? c : units.cOfS(s);
        record.S[i] = sGiven ? s : units.sOfC(c);
        record.B[i] = cellValue(r, ColB).value_or(p.P);
        record.Model[i] = p.cell(ColModel);
        record.Length[i] = cellValue(r, ColLength).value_or(0);
    }
}

// Every row is defaulted first, so rows beyond the clamped count never keep old parts. A row's C
// and S are shown only as its flags say; moveTo(1) then sets sonic_ from row 1.
void CompositionTable::readRecord(const TCurParm& record) {
    for (int r = 1; r <= kMaxParts; ++r)
        defaultRow(r);
    count_ = std::clamp(record.RowCount, 1, kMaxParts);
    for (int r = 1; r <= count_; ++r) {
        const size_t i = static_cast<size_t>(r - 1);
        PartRow& p = row(r);
        p.C = record.C[i], p.S = record.S[i], p.P = record.B[i];
        p.Length = record.Length[i];
        p.CDisp = record.CDisp[i], p.SDisp = record.SDisp[i];
        p.IsNew = record.IsNew[i];
        p.cells[ColC] = p.CDisp ? text(ColC, p.C) : QString();
        p.cells[ColS] = p.SDisp ? text(ColS, p.S) : QString();
        p.cells[ColB] = text(ColB, p.P);
        p.cells[ColModel] = record.Model[i];
        p.cells[ColLength] = p.Length != 0 ? text(ColLength, p.Length) : QString();
    }
    current_ = 1;
    moveTo(1);
}

void CompositionTable::openWithParts(const PartLists& lists) {
    for (int r = 1; r <= kMaxParts; ++r)
        defaultRow(r);
    count_ = 2;
    current_ = 1;
    // Fewer than three models keep two parts; more go through setCount, which clamps to kMaxParts.
    if (lists.models.size() > 2)
        setCount(static_cast<int>(lists.models.size()));
    for (int i = 0; i < lists.models.size() && i < kMaxParts; ++i)
        row(i + 1).cells[ColModel] = lists.models[i];
    for (int i = 0; i < lists.lengths.size() && i < kMaxParts; ++i) {
        row(i + 1).cells[ColLength] = lists.lengths[i];
        // The length cell shows the text handed in; the kept length is its number, or 0.
        row(i + 1).Length = NumberOr(lists.lengths[i].trimmed(), 0);
    }
}

// Example: gridRows 4 gives three parts. Only cells and Length are taken; C, S, P and the flags
// stay as they were.
void CompositionTable::takeCells(int gridRows, const std::function<QString(int col, int row)>& cell) {
    const int n = std::clamp(gridRows - 1, 1, kMaxParts);
    for (int r = n + 1; r <= kMaxParts; ++r)
        defaultRow(r);
    for (int r = 1; r <= n; ++r) {
        PartRow& p = row(r);
        for (int c = 0; c < kColumns; ++c)
            p.cells[static_cast<size_t>(c)] = cell(c, r);
        p.Length = NumberOr(p.cell(ColLength), 0);
    }
    count_ = n;
    current_ = std::min(current_, n);
}

// All kMaxParts rows are copied, not only the parts in use.
CompositionTable::Arrays CompositionTable::arrays() const {
    Arrays a;
    for (int r = 1; r <= kMaxParts; ++r) {
        const size_t i = static_cast<size_t>(r - 1);
        const PartRow& p = row(r);
        a.CDisp[i] = p.CDisp, a.SDisp[i] = p.SDisp;
        a.P[i] = p.P, a.C[i] = p.C, a.S[i] = p.S;
    }
    return a;
}

void CompositionTable::setArrays(const Arrays& a) {
    for (int r = 1; r <= kMaxParts; ++r) {
        const size_t i = static_cast<size_t>(r - 1);
        PartRow& p = row(r);
        p.CDisp = a.CDisp[i], p.SDisp = a.SDisp[i];
        p.P = a.P[i], p.C = a.C[i], p.S = a.S[i];
    }
}

}  // namespace vrx::composition

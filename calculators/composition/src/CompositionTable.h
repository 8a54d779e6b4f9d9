#pragma once
// The state of the composition window: up to ten parts, each a grid row as
// shown (number, C, S, b, model, length) with the values the window keeps
// for it (C, S, the working b, length; whether C or S was given), the number
// of parts in use, the current row, the pattern and whether the current row
// is edited by C or by S. The grid shows this state; every rule that
// changes it is here. Values are in the window's current units; S = 5 x C
// holds in the calculation units (GridUnits converts). A cell the table
// writes shows its kept value by the suite's digits rule and stands for
// that value; a cell the user typed stands for the number typed.
#include "CompositionRules.h"

#include <tolvex/cond_mix.h>

#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace vrx::composition {

// The window's units of the C, S and Length columns.
class GridUnits {
public:
    virtual ~GridUnits() = default;
    // Between the column's unit shown and its calculation unit
    // (dm3/(s.bar), mm2, m).
    virtual double toBase(Column col, double shown) const = 0;
    virtual double fromBase(Column col, double base) const = 0;
    // S of a C and C of an S, both in the units shown.
    double sOfC(double c) const { return fromBase(ColS, 5 * toBase(ColC, c)); }
    double cOfS(double s) const { return fromBase(ColC, toBase(ColS, s) / 5); }
};

struct PartRow {
    std::array<QString, kColumns> cells;
    double C = 0, S = 0, P = 0, Length = 0;
    bool CDisp = true, SDisp = false, IsNew = true;
    QString cell(Column col) const { return cells[col].trimmed(); }
    // A catalogue part (picked in the conductance search).
    bool catalogue() const { return !cell(ColModel).isEmpty(); }
    // A row whose C, S and b come from elsewhere: no typing in them.
    bool locked() const { return catalogue() || !cell(ColLength).isEmpty(); }
};

// Defaults of a new part, in the units shown.
struct PartDefaults {
    double C = 1, S = 5, b = 0.3;
};

// Where a check found a cell it cannot take, and why.
struct CellProblem {
    enum Reason { None, NotNumber, OutOfRange, Missing };
    Reason reason = None;
    int row = 0;             // 1-based
    Column col = ColC;
    QString text;            // the cell's text
    explicit operator bool() const { return reason != None; }
};

struct Limits {
    double min = 0, max = 0;
    // As every input is held against its limits in the unit shown.
    bool contains(double v) const;
};

class CompositionTable {
public:
    CompositionTable();

    // Rows are numbered 1 to kMaxParts.
    PartRow& row(int r) { return rows_.at(static_cast<size_t>(r - 1)); }
    const PartRow& row(int r) const { return rows_.at(static_cast<size_t>(r - 1)); }
    int count() const { return count_; }
    int current() const { return current_; }
    const PartRow& currentRow() const { return row(current_); }
    bool sonic() const { return sonic_; }
    void setSonic(bool sonic) { sonic_ = sonic; }
    Pattern pattern() const { return pattern_; }
    void setPattern(Pattern p) { pattern_ = p; }
    const PartDefaults& defaults() const { return defaults_; }
    void setDefaults(const PartDefaults& d) { defaults_ = d; }

    // Every part back to the defaults, two parts in use, row 1 current and
    // edited by C.
    void reset(const PartDefaults& defaults);
    // Parts in use (1..10): new parts take the defaults; parts left out
    // are emptied and keep the defaults.
    void setCount(int n);
    // The decimals each column's numbers show (the columns' items').
    void setDecimals(const std::array<int, kColumns>& decimals) { decimals_ = decimals; }
    // A number as the table writes it into a cell of the column.
    QString text(Column col, double v) const;
    // The number a cell of row r stands for: the value kept for it when it
    // shows that value as the table wrote it, else the number typed; none
    // for an empty cell or a text that is no number.
    std::optional<double> cellValue(int r, Column col) const;

    // The user selects a cell: column C makes the row a C row (its C shown,
    // S emptied), column S an S row; other columns keep what the row has.
    void select(int r, Column col);
    // The current row without any change to it (a cell shown to the user).
    void moveTo(int r);
    // The user typed into a cell; numbers are taken (C with its S, S with
    // its C, b), other text only shown. False when the row does not take
    // typing in that column (the cell is to be shown again as it was).
    bool editCell(int r, Column col, const QString& text, const GridUnits& units);
    // The user typed into the current row's C, S or b field.
    void editField(Column col, const QString& text, const GridUnits& units);
    // The current row switches between C and S given.
    void switchTo(bool sonic, const GridUnits& units);
    // A catalogue part for the current row: C and S (units shown), b, model
    // and length (0: none); shown as C or S as the row is edited now.
    void pickPart(double c, double s, double b, const QString& model, double length);
    // The current row is no catalogue part any more.
    void clearPart();

    // A column's unit changed: the values kept and the cells shown follow.
    void convertColumn(Column col, const std::function<bool(double, double&)>& convert);

    // The first cell of the parts in use that the engine cannot take: C or
    // S given (as a number within its limits; both missing is refused) and
    // b given within its limits.
    CellProblem check(const Limits& c, const Limits& s, const Limits& b) const;
    // The engine's record: zeroed, then the parts in use in calculation
    // units (a given S sets C to S / 5). Call after a passing check.
    TCondMixInRec engineRecord(const GridUnits& units) const;

    // The record of the hand-over file, as confirmed: parts in use only
    // (the others, IsDef and IsNew stay as they were).
    void writeRecord(TCurParm& record, const GridUnits& units) const;
    // The parts of a hand-over record (not IsDef).
    void readRecord(const TCurParm& record);
    // The first two parts as another calculator opens the window, then its
    // models and lengths (more than two models: one part each).
    void openWithParts(const PartLists& lists);

    // The grid as restored from saved inputs: cells of rows 1.. (rows - 1).
    void takeCells(int gridRows, const std::function<QString(int col, int row)>& cell);

    // The five arrays that history files and the remembered inputs keep.
    struct Arrays {
        std::array<bool, kMaxParts> CDisp{}, SDisp{};
        std::array<double, kMaxParts> P{}, C{}, S{};
    };
    Arrays arrays() const;
    void setArrays(const Arrays& a);

private:
    std::array<PartRow, kMaxParts> rows_;
    int count_ = 2;
    int current_ = 1;
    bool sonic_ = true;
    Pattern pattern_ = Pattern::Series;
    PartDefaults defaults_;
    std::array<int, kColumns> decimals_{};
    void defaultRow(int r);
    // A number typed for C (S follows), S (C follows) or b.
    static void take(PartRow& p, Column col, double v, const GridUnits& units);
};

}  // namespace vrx::composition

/*
 * Turns the five per-part arrays of a composition (the C-given and S-given flags, and the working
 * b, C and S) into saved keys and back. ReadSavedArrays reads a saved section and falls back on
 * the grid's cells. HistoryArrayLines and RememberedArrayKeys write the arrays out in two key
 * formats. All three cover every part from 1 to kMaxParts, whatever the number of parts in use.
 * They share one table of key names, built on the first call to Indexed.
 */
#include "SavedArrays.h"

#include "persist/FormInfo.h"
#include "os/NumberText.h"

#include <QStringBuilder>

#include <array>

namespace vrx::composition {

namespace {

// An unparsable or blank text yields `fallback`. Surrounding spaces are ignored, so " 2 " reads as
// 2.
double NumberOf(const QString& text, double fallback) {
    double v = 0;
    return os::TryStrToFloat(text.trimmed(), v) ? v : fallback;
}

// "CDisp[1]" to "S[10]", made once: a case's arrays are read key by key.
const QString& Indexed(ArrayKey name, int n) {
    // A function-local static, so the key table is built once and its initialisation is
    // thread-safe. The returned references stay valid for the life of the program.
    static const auto keys = [] {
        std::array<std::array<QString, kMaxParts>, kArrayNames.size()> k;
        for (size_t a = 0; a < kArrayNames.size(); ++a)
            for (int part = 1; part <= kMaxParts; ++part)
                k[a][static_cast<size_t>(part - 1)] =
                    QLatin1String(kArrayNames[a]) + u'[' + QString::number(part) + u']';
        return k;
    }();
    // `n` is the 1-based part number and must lie in 1..kMaxParts. There is no range check.
    return keys[name][static_cast<size_t>(n - 1)];
}

}  // namespace

CompositionTable::Arrays ReadSavedArrays(const frame::SavedSection& saved, const QString& prefix,
                                         const CompositionTable& table, const GridUnits& units) {
    // Starting from the table's own arrays keeps any member of Arrays that is not read below.
    CompositionTable::Arrays a = table.arrays();
    for (int n = 1; n <= kMaxParts; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        const PartRow& row = table.row(n);
        // The keys CompositionCaseKeys declares, by their names there.
        auto read = [&](ArrayKey name, double fallback) {
            // With no prefix, the cached key is passed as it is and no new string is built.
            return saved.number(prefix.isEmpty() ? Indexed(name, n) : QString(prefix + Indexed(name, n)), fallback);
        };
        // C falls back to the C cell. If that cell is blank or not a number, C is derived from S
        // (the S cell, else row.S) through the grid's units. For example, a row showing only S 10
        // gets units.cOfS(10).
        const double c = NumberOf(row.cell(ColC), units.cOfS(NumberOf(row.cell(ColS), row.S)));
        a.C[i] = read(KeyC, c);
        // Must come after C: a missing S is derived from the C just read, so the pair stays
        // consistent.
        a.S[i] = read(KeyS, units.sOfC(a.C[i]));
        a.P[i] = read(KeyP, NumberOf(row.cell(ColB), row.P));
        // A missing flag is 1 when its cell shows text. Any non-zero saved number counts as true.
        a.CDisp[i] = read(KeyCDisp, row.cell(ColC).isEmpty() ? 0 : 1) != 0;
        a.SDisp[i] = read(KeySDisp, row.cell(ColS).isEmpty() ? 0 : 1) != 0;
    }
    return a;
}

// Five lines per part, in the order CDisp, SDisp, P, C, S. Flags are written as 0 or 1.
QStringList HistoryArrayLines(const CompositionTable::Arrays& a) {
    QStringList lines;
    for (int n = 1; n <= kMaxParts; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        // Each line made in one piece.
        lines << Indexed(KeyCDisp, n) % u'=' % (a.CDisp[i] ? u'1' : u'0')
              << Indexed(KeySDisp, n) % u'=' % (a.SDisp[i] ? u'1' : u'0')
              << Indexed(KeyP, n) % u'=' % os::FloatToStr(a.P[i]) << Indexed(KeyC, n) % u'=' % os::FloatToStr(a.C[i])
              << Indexed(KeyS, n) % u'=' % os::FloatToStr(a.S[i]);
    }
    return lines;
}

// Same values as the history lines, but keyed "CurParm.C[n]" and in the order C, S, CDisp, SDisp,
// P.
std::vector<std::pair<QString, QString>> RememberedArrayKeys(const CompositionTable::Arrays& a) {
    std::vector<std::pair<QString, QString>> keys;
    for (int n = 1; n <= kMaxParts; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        keys.emplace_back(QStringLiteral("CurParm.") + Indexed(KeyC, n), os::FloatToStr(a.C[i]));
        keys.emplace_back(QStringLiteral("CurParm.") + Indexed(KeyS, n), os::FloatToStr(a.S[i]));
        keys.emplace_back(QStringLiteral("CurParm.") + Indexed(KeyCDisp, n), QString::number(a.CDisp[i] ? 1 : 0));
        keys.emplace_back(QStringLiteral("CurParm.") + Indexed(KeySDisp, n), QString::number(a.SDisp[i] ? 1 : 0));
        keys.emplace_back(QStringLiteral("CurParm.") + Indexed(KeyP, n), os::FloatToStr(a.P[i]));
    }
    return keys;
}

}  // namespace vrx::composition

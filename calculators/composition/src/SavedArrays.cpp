#include "SavedArrays.h"

#include "persist/FormInfo.h"
#include "os/NumberText.h"

namespace vrx::composition {

namespace {

double NumberOf(const QString& text, double fallback) {
    double v = 0;
    return os::TryStrToFloat(text.trimmed(), v) ? v : fallback;
}

QString Indexed(const char* name, int n) { return QLatin1String(name) + u'[' + QString::number(n) + u']'; }

}  // namespace

CompositionTable::Arrays ReadSavedArrays(const frame::SavedSection& saved, const QString& prefix,
                                         const CompositionTable& table, const GridUnits& units) {
    CompositionTable::Arrays a = table.arrays();
    for (int n = 1; n <= kMaxParts; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        const PartRow& row = table.row(n);
        // The keys CompositionCaseKeys declares, by their names there.
        auto read = [&](ArrayKey name, double fallback) {
            return saved.number(prefix + Indexed(kArrayNames[name], n), fallback);
        };
        const double c = NumberOf(row.cell(ColC), units.cOfS(NumberOf(row.cell(ColS), row.S)));
        a.C[i] = read(KeyC, c);
        a.S[i] = read(KeyS, units.sOfC(a.C[i]));
        a.P[i] = read(KeyP, NumberOf(row.cell(ColB), row.P));
        a.CDisp[i] = read(KeyCDisp, row.cell(ColC).isEmpty() ? 0 : 1) != 0;
        a.SDisp[i] = read(KeySDisp, row.cell(ColS).isEmpty() ? 0 : 1) != 0;
    }
    return a;
}

QStringList HistoryArrayLines(const CompositionTable::Arrays& a) {
    QStringList lines;
    for (int n = 1; n <= kMaxParts; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        lines << Indexed("CDisp", n) + u'=' + QString::number(a.CDisp[i] ? 1 : 0)
              << Indexed("SDisp", n) + u'=' + QString::number(a.SDisp[i] ? 1 : 0)
              << Indexed("P", n) + u'=' + os::FloatToStr(a.P[i]) << Indexed("C", n) + u'=' + os::FloatToStr(a.C[i])
              << Indexed("S", n) + u'=' + os::FloatToStr(a.S[i]);
    }
    return lines;
}

std::vector<std::pair<QString, QString>> RememberedArrayKeys(const CompositionTable::Arrays& a) {
    std::vector<std::pair<QString, QString>> keys;
    for (int n = 1; n <= kMaxParts; ++n) {
        const size_t i = static_cast<size_t>(n - 1);
        keys.emplace_back(Indexed("CurParm.C", n), os::FloatToStr(a.C[i]));
        keys.emplace_back(Indexed("CurParm.S", n), os::FloatToStr(a.S[i]));
        keys.emplace_back(Indexed("CurParm.CDisp", n), QString::number(a.CDisp[i] ? 1 : 0));
        keys.emplace_back(Indexed("CurParm.SDisp", n), QString::number(a.SDisp[i] ? 1 : 0));
        keys.emplace_back(Indexed("CurParm.P", n), os::FloatToStr(a.P[i]));
    }
    return keys;
}

}  // namespace vrx::composition

#include "CompositionRules.h"

#include "persist/FormInfo.h"

#include <cmath>

namespace vrx::composition {

int PictureId(Pattern pattern, bool sonic) {
    return pattern == Pattern::Series ? (sonic ? 140001 : 140002) : (sonic ? 140003 : 140004);
}

QString HandOverFilePath() { return drovin::HandOverFilePath(); }

TCurParm ReadHandOverFile(const QString& path) {
    TCurParm r;
    static_cast<drovin::HandOverRecord&>(r) = drovin::ReadHandOverFile(path, 1);
    return r;
}

bool WriteHandOverFile(const QString& path, const TCurParm& record) { return drovin::WriteHandOverFile(path, record); }

PartLists TakePartLists(QStringList models, QStringList lengths) {
    if (models.size() > kMaxParts)
        models = models.mid(0, kMaxParts);
    if (lengths.size() > models.size())
        lengths = lengths.mid(0, models.size());
    return {models, lengths};
}

QString CompositionCaseFault(const frame::SavedSection& section) {
    const int rows = section.integer(QStringLiteral("SgList.RowCount"), 0);
    if (rows < 2 || rows > kMaxParts + 1)
        return QStringLiteral("more parts than a composition holds");
    for (int n = 1; n <= kMaxParts; ++n) {
        const auto value = [&](const char* name) {
            const QString key = QLatin1String(name) + u'[' + QString::number(n) + u']';
            return section.has(key) ? section.number(key, std::nan("")) : 0.0;
        };
        const double b = value("P");
        if (!(value("C") >= 0) || !(value("S") >= 0) || !(b >= 0 && b < 1))
            return QStringLiteral("part %1 is no part").arg(n);
    }
    return {};
}

}  // namespace vrx::composition

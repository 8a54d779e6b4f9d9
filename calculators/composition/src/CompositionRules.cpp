#include "CompositionRules.h"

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

}  // namespace vrx::composition

/*
 * Reads the parts catalogue from the database into memory, filters it for a search, and copies a
 * model name into a C buffer. Choose works only on the vector that LoadCatalogue returns and keeps
 * its order.
 */
#include "Catalogue.h"

#include "locale/SystemSettings.h"

#include <cstring>

namespace vrx::mivane {

std::vector<Part> LoadCatalogue(db::Query& query, const QString& language) {
    // The column name comes from the fixed list of languages only.
    const QString column = QStringLiteral("ITEM_NAME_") + frame::SafeLanguage(language);
    // Closing first drops any result left from earlier use of the shared query before its SQL is
    // replaced.
    query.close();
    query.setSql(QStringLiteral("SELECT p.Kind, p.Model, p.C, p.b, p.S, p.Av, p.Length, i.") + column +
                 QStringLiteral(" AS SeriesName FROM ConSearchParts p LEFT JOIN VenderItemMaster i"
                                " ON i.ITEM_UID = p.SeriesUid ORDER BY p.PartID"));
    std::vector<Part> parts;
    // A query that fails to open gives an empty catalogue rather than an error.
    if (!query.open())
        return parts;
    for (; !query.eof(); query.next()) {
        Part p;
        // The stored integer maps straight onto PartKind: 1 valve, 2 fitting, 3 tube.
        p.kind = static_cast<PartKind>(query.field(QStringLiteral("Kind")).asInteger());
        p.series = query.field(QStringLiteral("SeriesName")).asString();
        p.model = query.field(QStringLiteral("Model")).asString();
        p.C = query.field(QStringLiteral("C")).asFloat();
        p.b = query.field(QStringLiteral("b")).asFloat();
        p.S = query.field(QStringLiteral("S")).asFloat();
        p.Av = query.field(QStringLiteral("Av")).asFloat();
        p.length = query.field(QStringLiteral("Length")).asFloat();
        parts.push_back(p);
    }
    query.close();
    return parts;
}

std::vector<Part> Choose(const std::vector<Part>& all, PartKind kind, const QString& text, bool avSearch) {
    std::vector<Part> out;
    const QString wanted = text.trimmed();
    for (const Part& p : all) {
        if (kind != PartKind::Any && p.kind != kind)
            continue;
        // A flow-coefficient search drops parts whose Av is zero or less, the catalogue's mark for
        // none.
        if (avSearch && !(p.Av > 0))
            continue;
        if (!wanted.isEmpty() && !p.model.contains(wanted, Qt::CaseInsensitive))
            continue;
        out.push_back(p);
    }
    return out;
}

void CopyModelName(const QString& model, char* buffer, std::size_t size) {
    if (!buffer || size == 0)
        return;
    const QByteArray utf8 = model.toUtf8();
    // At most size - 1 bytes are taken, which leaves room for the zero. Only a cut string backs
    // up: with size 4, "abé" is 4 bytes, so n starts at 3 on the second byte of é and steps back
    // to 2, giving "ab".
    std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(utf8.size()), size - 1);
    // Back to the start of a character: continuation bytes are 10xxxxxx.
    if (n < static_cast<std::size_t>(utf8.size()))
        while (n > 0 && (static_cast<unsigned char>(utf8[static_cast<qsizetype>(n)]) & 0xC0) == 0x80)
            --n;
    std::memcpy(buffer, utf8.constData(), n);
    buffer[n] = '\0';
}

}  // namespace vrx::mivane

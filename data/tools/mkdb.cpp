// Build step: writes the encrypted program database from the SQL text
// files, then checks that every language column of every row is filled.
//   vrx_mkdb <database> <key file> <sql file>...
#include "db/Database.h"

#include <QFile>
#include <QStringList>
#include <cstdio>

using vrx::db::Connection;
using vrx::db::DbError;
using vrx::db::Query;

namespace {

const QStringList kLanguages = {"English", "Japanese", "Chinese", "ChineseTraditional", "Korean",
                                "Spanish", "French", "German", "Italian", "Portuguese", "Russian"};

// Rows whose language columns are empty, as "table.column: n" lines.
QStringList missingTexts(Connection& c) {
    QStringList problems;
    Query tables(&c);
    tables.setSql("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    tables.open();
    for (; !tables.eof(); tables.next()) {
        const QString table = tables.field("name").asString();
        Query info(&c);
        // Names come from the schema itself, never from outside text.
        info.setSql(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
        info.open();
        for (; !info.eof(); info.next()) {
            const QString column = info.field("name").asString();
            const bool languageColumn = std::any_of(kLanguages.begin(), kLanguages.end(), [&](const QString& l) {
                return column.endsWith(u'_' + l, Qt::CaseInsensitive);
            });
            if (!languageColumn)
                continue;
            Query count(&c);
            count.setSql(QStringLiteral("SELECT count(*) AS n FROM \"%1\" WHERE \"%2\" IS NULL").arg(table, column));
            count.open();
            if (const int n = count.field("n").asInteger(); n > 0)
                problems << QStringLiteral("%1.%2: %3 row(s) without text").arg(table, column).arg(n);
        }
    }
    return problems;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: vrx_mkdb <database> <key file> <sql file>...\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const QString keyFile = QString::fromLocal8Bit(argv[2]);
    QString sql;
    for (int i = 3; i < argc; ++i) {
        QFile f(QString::fromLocal8Bit(argv[i]));
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "vrx_mkdb: cannot read %s\n", argv[i]);
            return 1;
        }
        sql += QString::fromUtf8(f.readAll());
        sql += QStringLiteral("\n;\n");
    }
    const QString tmp = out + QStringLiteral(".tmp");
    try {
        Connection::CreateDatabase(tmp, keyFile, sql);
        Connection c(Connection::MakeConnectionString(tmp, keyFile));
        c.open();
        const QStringList problems = missingTexts(c);
        c.close();
        if (!problems.isEmpty()) {
            for (const QString& p : problems)
                std::fprintf(stderr, "vrx_mkdb: %s\n", qPrintable(p));
            QFile::remove(tmp);
            return 1;
        }
    } catch (const DbError& e) {
        std::fprintf(stderr, "vrx_mkdb: %s\n", qPrintable(e.message()));
        QFile::remove(tmp);
        return 1;
    }
    QFile::remove(out);
    if (!QFile::rename(tmp, out)) {
        std::fprintf(stderr, "vrx_mkdb: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}

// Build step: writes the encrypted program database from the SQL text
// files, then checks that every language column of every row is filled.
// With --language, the database holds the texts of that language only (the
// columns of the other languages stay, empty).
//   vrx_mkdb [--language <name>] <database> <key file> <sql file>...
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

// The language columns of every table, as (table, column, language).
struct LanguageColumn {
    QString table, column, language;
};
std::vector<LanguageColumn> languageColumns(Connection& c) {
    std::vector<LanguageColumn> columns;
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
            for (const QString& l : kLanguages)
                if (column.endsWith(u'_' + l, Qt::CaseInsensitive))
                    columns.push_back({table, column, l});
        }
    }
    return columns;
}

// Empties the columns of every language but `keep`.
void keepOneLanguage(Connection& c, const QString& keep) {
    for (const LanguageColumn& lc : languageColumns(c)) {
        if (lc.language == keep)
            continue;
        try {
            c.execute(QStringLiteral("UPDATE \"%1\" SET \"%2\" = NULL").arg(lc.table, lc.column));
        } catch (const DbError&) {  // a column that must not be null
            c.execute(QStringLiteral("UPDATE \"%1\" SET \"%2\" = ''").arg(lc.table, lc.column));
        }
    }
    c.execute(QStringLiteral("VACUUM"));
}

// Rows whose language columns (of `languages`) are empty, as
// "table.column: n" lines.
QStringList missingTexts(Connection& c, const QStringList& languages) {
    QStringList problems;
    for (const LanguageColumn& lc : languageColumns(c)) {
        if (!languages.contains(lc.language))
            continue;
        Query count(&c);
        count.setSql(QStringLiteral("SELECT count(*) AS n FROM \"%1\" WHERE \"%2\" IS NULL").arg(lc.table, lc.column));
        count.open();
        if (const int n = count.field("n").asInteger(); n > 0)
            problems << QStringLiteral("%1.%2: %3 row(s) without text").arg(lc.table, lc.column).arg(n);
    }
    return problems;
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    QString onlyLanguage;
    if (argc > 2 && QByteArray(argv[1]) == "--language") {
        onlyLanguage = QString::fromLocal8Bit(argv[2]);
        first = 3;
    }
    if (argc - first < 3 || (!onlyLanguage.isEmpty() && !kLanguages.contains(onlyLanguage))) {
        std::fprintf(stderr, "usage: vrx_mkdb [--language <name>] <database> <key file> <sql file>...\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[first]);
    const QString keyFile = QString::fromLocal8Bit(argv[first + 1]);
    QString sql;
    for (int i = first + 2; i < argc; ++i) {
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
        if (!onlyLanguage.isEmpty())
            keepOneLanguage(c, onlyLanguage);
        const QStringList problems = missingTexts(c, onlyLanguage.isEmpty() ? kLanguages : QStringList{onlyLanguage});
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

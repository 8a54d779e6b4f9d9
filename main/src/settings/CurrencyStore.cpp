/*
 * Reads and changes the table VrxCurrency and the [Currency] section of "System.ini".
 * CurrencyTable runs every statement on the one query it is given: select leaves the query open
 * for the caller to read and close, and exec runs a change, closes the query and throws if the
 * change failed. Column names are a prefix followed by a language name; every value is bound as a
 * parameter. The free functions read and write the section's keys, and RefreshCurrencyInfo and
 * WriteFirstCurrency combine a table row with those writes.
 */
#include "CurrencyStore.h"

#include "locale/FixedTexts.h"
#include "os/IniFile.h"
#include "os/SingleLine.h"
#include "base/DataModule.h"

namespace vrx::mainprog {

namespace {

const QString kCurrency = QStringLiteral("Currency");

// A column of one language; the language part only from the fixed names.
QString Column(const char* prefix, const QString& language) {
    // The prefix ends in an underscore and the language name comes straight after it, as in
    // Sign_1_ followed by the name.
    return QString::fromLatin1(prefix) + frame::SafeLanguage(language);
}

// The factor is read as text; FactorOf turns it into a number where one is needed.
CurrencyText TextOf(const db::Query& q, const QString& language) {
    return {q.field(Column("CountryName_", language)).asString(), q.field(Column("Sign_1_", language)).asString(),
            q.field(Column("Sign_2_", language)).asString(), q.field(Column("factor_", language)).asString()};
}

}  // namespace

// Built once on the first call and kept for the program's run.
const QStringList& CurrencyLanguages8() {
    static const QStringList l = {"Japanese", "Chinese", "Korean", "English",
                                  "Spanish",  "French",  "German", "Italian"};
    return l;
}

const QStringList& CurrencyLanguages11() {
    // The first eight positions are those of CurrencyLanguages8, so an index below 8 names the
    // same language in both lists.
    static const QStringList l = CurrencyLanguages8() + QStringList{"Portuguese", "Russian", "ChineseTraditional"};
    return l;
}

int FactorOf(const QString& text) {
    bool ok = false;
    // Example: " 250 " gives 250; an empty text or "1.5" gives 1000.
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : 1000;
}

void CurrencyTable::select(const QString& sql, const QVariantMap& params) {
    // The shared query may still be open from an earlier statement.
    query_.close();
    query_.setSql(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        query_.setParam(it.key(), it.value());
    query_.open();
}

void CurrencyTable::exec(const QString& sql, const QVariantMap& params) {
    query_.close();
    query_.setSql(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        query_.setParam(it.key(), it.value());
    // The query is closed whether the statement succeeded or not, so a throw still leaves it ready
    // for the next call.
    const bool done = query_.execSql();
    query_.close();
    // A change that could not reach the database must not look saved.
    if (!done)
        throw db::DbError(frame::fixed::DatabaseOpenFailedText());
}

std::vector<CurrencyTable::Row> CurrencyTable::rows(const QString& language) {
    std::vector<Row> result;
    // Rows come in ascending ID order, which a row appended with nextId keeps.
    select(QStringLiteral("SELECT * FROM VrxCurrency ORDER BY ID"));
    for (query_.first(); !query_.eof(); query_.next())
        result.push_back({query_.field(QStringLiteral("ID")).asInteger(), TextOf(query_, language)});
    query_.close();
    return result;
}

std::optional<std::vector<CurrencyText>> CurrencyTable::row(int id, const QStringList& languages) {
    select(QStringLiteral("SELECT * FROM VrxCurrency WHERE ID = :ID"), {{QStringLiteral("ID"), id}});
    std::optional<std::vector<CurrencyText>> result;
    // No matching row gives an empty optional; otherwise one text per requested language, in the
    // order requested.
    if (!query_.isEmpty()) {
        query_.first();
        result.emplace();
        for (const QString& l : languages)
            result->push_back(TextOf(query_, l));
    }
    query_.close();
    return result;
}

void CurrencyTable::update(int id, const QString& language, const CurrencyText& v) {
    // Only the column names are spliced into the SQL; the factor is stored as a number, so an
    // empty factor text becomes 1000.
    exec(QStringLiteral("UPDATE VrxCurrency SET %1 = :Country, %2 = :Sign1, %3 = :Sign2, %4 = :Factor WHERE ID = :ID")
             .arg(Column("CountryName_", language), Column("Sign_1_", language), Column("Sign_2_", language),
                  Column("factor_", language)),
         {{QStringLiteral("Country"), v.country},
          {QStringLiteral("Sign1"), v.sign1},
          {QStringLiteral("Sign2"), v.sign2},
          {QStringLiteral("Factor"), FactorOf(v.factor)},
          {QStringLiteral("ID"), id}});
}

bool CurrencyTable::countryExists(const QString& country, const QStringList& languages) {
    QStringList tests;
    for (const QString& l : languages)
        tests << Column("CountryName_", l) + QStringLiteral(" = :Country");
    if (tests.isEmpty())
        return false;
    select(QStringLiteral("SELECT ID FROM VrxCurrency WHERE ") + tests.join(QStringLiteral(" OR ")),
           {{QStringLiteral("Country"), country.trimmed()}});
    const bool found = !query_.isEmpty();
    query_.close();
    return found;
}

int CurrencyTable::nextId() {
    select(QStringLiteral("SELECT max(ID) AS ID FROM VrxCurrency"));
    int id = 0;
    if (!query_.isEmpty()) {
        query_.first();
        id = query_.field(QStringLiteral("ID")).asInteger();  // null for an empty table: 0
    }
    query_.close();
    // Example: a largest ID of 7 gives 8.
    return id + 1;
}

void CurrencyTable::insert(int id, const QString& language, const CurrencyText& v) {
    QStringList columns{QStringLiteral("ID"), Column("CountryName_", language)};
    QStringList values{QStringLiteral(":ID"), QStringLiteral(":Country")};
    for (const QString& l : frame::LanguageNames()) {
        // Signs and factor are written for every language, the country name only for the given
        // one; the repeated placeholders are bound once each.
        columns << Column("Sign_1_", l) << Column("Sign_2_", l) << Column("factor_", l);
        values << QStringLiteral(":Sign1") << QStringLiteral(":Sign2") << QStringLiteral(":Factor");
    }
    exec(QStringLiteral("INSERT INTO VrxCurrency (%1) VALUES (%2)")
             .arg(columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))),
         {{QStringLiteral("ID"), id},
          {QStringLiteral("Country"), v.country},
          {QStringLiteral("Sign1"), v.sign1},
          {QStringLiteral("Sign2"), v.sign2},
          {QStringLiteral("Factor"), FactorOf(v.factor)}});
}

void CurrencyTable::remove(int id) {
    exec(QStringLiteral("DELETE FROM VrxCurrency WHERE ID = :ID"), {{QStringLiteral("ID"), id}});
}

int CurrencyTable::count() {
    select(QStringLiteral("SELECT count(*) AS N FROM VrxCurrency"));
    int n = 0;
    if (!query_.isEmpty()) {
        query_.first();
        // An empty result leaves the count at 0.
        n = query_.field(QStringLiteral("N")).asInteger();
    }
    query_.close();
    return n;
}

CurrencyNumbers ReadCurrencyNumbers() {
    const os::IniFile ini(frame::SystemIniPath());
    CurrencyNumbers n;
    // Without the file, or without a key, the number is 1.
    if (!ini.exists())
        return n;
    n.currency = ini.readInteger(kCurrency, QStringLiteral("Currency"), 1);
    n.defaultCurrency = ini.readInteger(kCurrency, QStringLiteral("DefaultCurrency"), 1);
    return n;
}

void WriteCurrentCurrency(const frame::TCurrencyInfo& c, bool asDefault) {
    // Without the file nothing is written.
    if (!os::IniFile(frame::SystemIniPath()).exists())
        return;
    // A sign the table holds from earlier times with a line break is
    // written on one line: the calculators read the keys after it too.
    frame::WriteSystemIni([&](os::IniFile& ini) {
        bool all = ini.writeString(kCurrency, QStringLiteral("CurrencySign1"), os::ToSingleLine(c.CurrencySign1));
        // The call comes before `&& all`, so each key is still written after an earlier write
        // failed; the lambda reports true only when all four succeeded.
        all = ini.writeString(kCurrency, QStringLiteral("CurrencySign2"), os::ToSingleLine(c.CurrencySign2)) && all;
        all = ini.writeInteger(kCurrency, QStringLiteral("Factor"), c.Factor) && all;
        return ini.writeInteger(kCurrency, asDefault ? QStringLiteral("DefaultCurrency") : QStringLiteral("Currency"),
                                c.Currency) &&
               all;
    });
}

void RefreshCurrencyInfo(db::Query& query, const QString& language) {
    frame::TCurrencyInfo& current = frame::Settings().currency;
    // The settings are first read from the file, so they keep those values when the table has no
    // such row.
    frame::ReadCurrencyInfo(current);
    const int n = ReadCurrencyNumbers().currency;
    // Only one language is requested, so front() is the only entry.
    const auto row = CurrencyTable(query).row(n, {language});
    if (!row)
        return;
    const CurrencyText& t = row->front();
    current = {n, t.sign1, t.sign2, FactorOf(t.factor)};
    WriteCurrentCurrency(current, false);
}

void RefreshCurrencyInfo() {
    if (TDM* dm = DM())
        RefreshCurrencyInfo(dm->ADOQTemp, frame::Settings().languageName);
    else
        frame::ReadCurrencyInfo(frame::Settings().currency);
}

void WriteFirstCurrency(db::Query& query, const QString& language, int id) {
    if (!os::IniFile(frame::SystemIniPath()).exists())
        return;
    const auto row = CurrencyTable(query).row(id, {language});
    if (!row)
        return;
    const CurrencyText& t = row->front();
    frame::Settings().currency = {id, t.sign1, t.sign2, FactorOf(t.factor)};
    // The same row is written as the default first, then as the current currency.
    WriteCurrentCurrency(frame::Settings().currency, true);
    WriteCurrentCurrency(frame::Settings().currency, false);
}

}  // namespace vrx::mainprog

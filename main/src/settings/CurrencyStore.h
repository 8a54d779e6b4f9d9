#pragma once
// The currency table VrxCurrency of the program database and the section
// [Currency] of "System.ini" that the calculators read: reading, updating,
// adding and deleting currencies, and keeping the section in line with
// the table. Widget-free. Column names are built only from the fixed
// language names; every value reaches SQL as a bound parameter.
#include "locale/SystemSettings.h"
#include "db/Database.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vrx::mainprog {

// The column languages of the currency editor: eight in the stand-alone
// editor, eleven in the settings dialog.
const QStringList& CurrencyLanguages8();
const QStringList& CurrencyLanguages11();

// One language's columns of a row, as text (a factor may be missing).
struct CurrencyText {
    QString country, sign1, sign2, factor;
};

// A factor text as a number: a whole number as it stands, else 1000.
int FactorOf(const QString& text);

class CurrencyTable {
public:
    explicit CurrencyTable(db::Query& query) : query_(query) {}

    struct Row {
        int id = 0;
        CurrencyText text;
    };
    // Every row, by ID, with the columns of one language.
    std::vector<Row> rows(const QString& language);
    // The columns of one row in each of the languages; nothing when the
    // table has no row with that ID.
    std::optional<std::vector<CurrencyText>> row(int id, const QStringList& languages);
    // The country name, signs and factor of one language of a row.
    void update(int id, const QString& language, const CurrencyText& values);
    // Whether a row holds the (trimmed) name as its country name in any
    // of the languages.
    bool countryExists(const QString& country, const QStringList& languages);
    // The largest ID + 1; 1 for an empty table.
    int nextId();
    // A new row: the country name in the given language, the signs and
    // the factor in every language.
    void insert(int id, const QString& language, const CurrencyText& values);
    void remove(int id);
    int count();

private:
    db::Query& query_;
    void exec(const QString& sql, const QVariantMap& params);
    void select(const QString& sql, const QVariantMap& params = {});
};

// [Currency] Currency and DefaultCurrency of "System.ini" (1 when missing).
struct CurrencyNumbers {
    int currency = 1;
    int defaultCurrency = 1;
};
CurrencyNumbers ReadCurrencyNumbers();

// When "System.ini" exists: [Currency] CurrencySign1, CurrencySign2,
// Factor, then DefaultCurrency (as default) or Currency = the number.
void WriteCurrentCurrency(const frame::TCurrencyInfo& currency, bool asDefault);

// The current currency (the settings' currency) from the row of
// [Currency] Currency in the current language, written back as current;
// nothing changes when the table has no such row.
void RefreshCurrencyInfo(db::Query& query, const QString& language);
// The same with the data module's query and the current language.
void RefreshCurrencyInfo();

// The first settings: all five keys of [Currency] from the row with this
// ID in the language (when "System.ini" exists and the row does), which
// also becomes the current currency.
void WriteFirstCurrency(db::Query& query, const QString& language, int id);

}  // namespace vrx::mainprog

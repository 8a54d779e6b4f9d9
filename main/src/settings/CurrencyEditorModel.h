#pragma once
// The state and rules of the currency editor, shared by its two hosts
// (the settings dialog's currency page and the stand-alone dialog): the
// grid's rows in the current language, the selected currency in every
// column language, the currency numbers of "System.ini", and what Update,
// Add, Delete and OK do to the table and to the settings. Only OK writes
// the settings. Widget-free; the windows ask the questions and show the
// rows.
#include "CurrencyStore.h"

namespace vrx::mainprog {

// The selected currency in all column languages.
struct TAllCurrencyInfo {
    int ID = 0;
    int currentIndex = 0;  // 1-based position of the current language
    int editedIndex = 0;   // 1-based position of the language being edited
    QStringList languages;
    std::vector<CurrencyText> values;  // per language
};

class CurrencyEditorModel {
public:
    // `languages`: the host's column languages; the first `compared` of
    // them are searched for a duplicate country name.
    CurrencyEditorModel(db::Query& query, QStringList languages, int compared);

    // Loads the rows in the current language and the currency numbers. A
    // current language that is not among the column languages is added
    // to them, so the editor always edits what the grid shows.
    void prepare(const QString& currentLanguage);
    const QStringList& languages() const { return record_.languages; }
    const std::vector<CurrencyTable::Row>& rows() const { return rows_; }
    // The row of [Currency] Currency, else the first; -1 without rows.
    int initialRow() const;

    // The grid click: the row's currency becomes the current currency and
    // the record is loaded from the table. No row (-1): nothing selected.
    void select(int row);
    int selectedRow() const { return selected_; }
    bool hasSelection() const { return selected_ >= 0; }
    const TAllCurrencyInfo& record() const { return record_; }
    // The default box: the selected currency is [Currency] DefaultCurrency.
    bool isDefault() const { return hasSelection() && record_.ID == numbers_.defaultCurrency; }

    void setEditedLanguage(int index);
    const QString& editedLanguage() const;
    // The values of the edited language.
    CurrencyText edited() const;

    // Stores the values in the edited language of the selected row.
    void update(const CurrencyText& values);
    // Whether some row holds the name in one of the compared languages.
    bool isDuplicate(const QString& country);
    // Inserts a new currency (largest ID + 1) and selects its new row.
    void add(const CurrencyText& values);
    // The last currency cannot be deleted: a calculator needs one.
    bool canDelete() const { return hasSelection() && rows_.size() > 1; }
    // What a Delete did to the current and the default currency.
    struct Replacement {
        bool current = false;    // the current currency was deleted
        bool asDefault = false;  // the default currency was deleted
        QString name;            // the currency taking the place of either
    };
    // Deletes the selected currency and selects the current one again. A
    // deleted current or default currency is replaced by the first row,
    // which is then selected; the settings are written only by OK.
    Replacement remove();
    // OK: the current currency as default when the box is ticked (or the
    // replacement of a deleted default), then as current.
    void writeChoice(bool asDefault);

private:
    CurrencyTable table_;
    int compared_;
    QString current_;
    std::vector<CurrencyTable::Row> rows_;
    int selected_ = -1;
    TAllCurrencyInfo record_;
    // The numbers of "System.ini" as the editor holds them until OK (a
    // deleted currency replaced), and as the file holds them.
    CurrencyNumbers numbers_, saved_;
    void reload();
    frame::TCurrencyInfo currencyOf(int id) const;
};

}  // namespace vrx::mainprog

/*
 * Holds the currency editor's state between the table and the host windows. prepare must run
 * first: it fixes the column languages and their 1-based indices, loads the grid rows in the
 * current language and reads the currency numbers of "System.ini". select copies one row into the
 * record, in every column language, and makes it the settings' current currency. update, add and
 * remove change the table through CurrencyTable, then select a row again so the record and the
 * settings follow. writeChoice is the only step that writes "System.ini".
 */
#include "CurrencyEditorModel.h"

namespace vrx::mainprog {

CurrencyEditorModel::CurrencyEditorModel(db::Query& query, QStringList languages, int compared)
    : table_(query), compared_(compared) {
    record_.languages = std::move(languages);
}

void CurrencyEditorModel::prepare(const QString& currentLanguage) {
    current_ = frame::SafeLanguage(currentLanguage);
    if (!record_.languages.contains(current_))
        record_.languages << current_;
    // indexOf is 0-based and the record is 1-based, and the check above keeps the result at 1 or
    // more: with languages Japanese, Chinese and current Chinese, currentIndex is 2.
    record_.currentIndex = static_cast<int>(record_.languages.indexOf(current_)) + 1;
    record_.editedIndex = record_.currentIndex;
    reload();
    // Both start equal, so writeChoice sees a replaced default only after remove has changed
    // numbers_.
    numbers_ = saved_ = ReadCurrencyNumbers();
    selected_ = -1;
}

void CurrencyEditorModel::reload() { rows_ = table_.rows(current_); }

int CurrencyEditorModel::initialRow() const {
    // If the ini number is missing from the table, the first row is used: with row IDs 3, 5, 7 and
    // Currency 5 the result is 1, with Currency 4 it is 0.
    for (size_t r = 0; r < rows_.size(); ++r)
        if (rows_[r].id == numbers_.currency)
            return static_cast<int>(r);
    return rows_.empty() ? -1 : 0;
}

void CurrencyEditorModel::select(int row) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) {
        selected_ = -1;
        record_.ID = 0;
        // One empty text per language keeps values the same size as languages, so edited() and the
        // hosts can index it by language.
        record_.values.assign(record_.languages.size(), {});
        return;
    }
    selected_ = row;
    const CurrencyTable::Row& r = rows_[row];
    // This changes only the in-memory settings; "System.ini" follows on OK.
    frame::Settings().currency = {r.id, r.text.sign1, r.text.sign2, FactorOf(r.text.factor)};
    record_.ID = r.id;
    // If the row has gone from the table, empty texts keep the sizes equal.
    record_.values = table_.row(r.id, record_.languages).value_or(std::vector<CurrencyText>(record_.languages.size()));
}

void CurrencyEditorModel::setEditedLanguage(int index) {
    // Indices outside 1 to the language count are ignored, so editedLanguage() stays in range.
    if (index >= 1 && index <= record_.languages.size())
        record_.editedIndex = index;
}

const QString& CurrencyEditorModel::editedLanguage() const { return record_.languages.at(record_.editedIndex - 1); }

CurrencyText CurrencyEditorModel::edited() const {
    const int i = record_.editedIndex - 1;
    return i >= 0 && i < static_cast<int>(record_.values.size()) ? record_.values[i] : CurrencyText();
}

void CurrencyEditorModel::update(const CurrencyText& values) {
    if (!hasSelection())
        return;
    table_.update(record_.ID, editedLanguage(), values);
    // The grid's rows hold only the current language's text, so a change in another language
    // leaves them alone.
    if (record_.editedIndex == record_.currentIndex)
        rows_[selected_].text = values;
    // Selecting again rereads the record from the table and refreshes the settings' signs and
    // factor.
    select(selected_);
}

bool CurrencyEditorModel::isDuplicate(const QString& country) {
    // mid keeps at most `compared_` languages from the front; with 0 the list is empty and no name
    // counts as a duplicate.
    return table_.countryExists(country, record_.languages.mid(0, compared_));
}

void CurrencyEditorModel::add(const CurrencyText& values) {
    const int id = table_.nextId();
    table_.insert(id, editedLanguage(), values);
    // The row is read back in the grid's language, which may differ from the edited one; there the
    // country name may be empty.
    const auto row = table_.row(id, {current_});
    rows_.push_back({id, row ? row->front() : CurrencyText()});
    select(static_cast<int>(rows_.size()) - 1);
}

CurrencyEditorModel::Replacement CurrencyEditorModel::remove() {
    Replacement r;
    if (!canDelete())
        return r;
    const int deleted = record_.ID;
    table_.remove(deleted);
    reload();
    if (rows_.empty()) {
        select(-1);
        return r;
    }
    // Another currency's deletion leaves the user's choices as they are.
    r.current = deleted == numbers_.currency;
    r.asDefault = deleted == numbers_.defaultCurrency;
    const CurrencyTable::Row& first = rows_.front();
    if (r.current)
        numbers_.currency = first.id;
    if (r.asDefault)
        numbers_.defaultCurrency = first.id;
    if (r.current || r.asDefault)
        r.name = first.text.country.trimmed().isEmpty() ? first.text.sign1 : first.text.country;
    select(initialRow());
    return r;
}

frame::TCurrencyInfo CurrencyEditorModel::currencyOf(int id) const {
    for (const CurrencyTable::Row& r : rows_)
        if (r.id == id)
            return {r.id, r.text.sign1, r.text.sign2, FactorOf(r.text.factor)};
    return {};
}

void CurrencyEditorModel::writeChoice(bool asDefault) {
    if (!hasSelection())
        return;
    // The default key is written before the current one; an unticked box still writes a replaced
    // default, taken from the rows by its number.
    if (asDefault)
        WriteCurrentCurrency(frame::Settings().currency, true);
    else if (numbers_.defaultCurrency != saved_.defaultCurrency)
        WriteCurrentCurrency(currencyOf(numbers_.defaultCurrency), true);
    WriteCurrentCurrency(frame::Settings().currency, false);
    // Rereading makes both copies match the file, so a later OK starts from what was written.
    numbers_ = saved_ = ReadCurrencyNumbers();
}

}  // namespace vrx::mainprog

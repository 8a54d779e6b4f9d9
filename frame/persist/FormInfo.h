#pragma once
// Remembering a window's inputs: "FormInfo.ini" keeps the last inputs of
// each window for one run of the suite, and section [History] of a
// history file carries a saved case into a window. Both use one key
// scheme: the control's name followed by a suffix (".Text", ".Checked",
// "Cells[c,r]" ...). Numbers are written in the current decimal separator
// and every section ends with the separator it was written in.
//
// Restoring goes through the controls' own setters, so it fires exactly the
// events that the window layer's rule gives to a change made by code.
#include "FrameExport.h"
#include "CaseKeys.h"
#include "os/SafeFile.h"
#include "ui/Component.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

namespace vrx::db {
class Query;
}
namespace vrx::os {
class IniReader;
}
namespace vrx::ui {
class TForm;
}

namespace vrx::frame {

class TUnitControl;

// The unit controller's items as the persistence sees them, by item number
// (the control's tag), in each item's current unit. Each window has its own
// (a calculator window: its unit controller's items, UnitItemsStore); a
// control without an item, or of a window without a store, is saved by its
// own text.
class FormItemStore {
public:
    virtual ~FormItemStore() = default;
    struct InputValues {
        double value = 0, def = 0, max = 0, min = 0;
    };
    virtual bool hasItem(int tag) const = 0;
    virtual InputValues inputValues(int tag) const = 0;
    virtual void setInputValues(int tag, const InputValues& values) = 0;
    virtual int currentUnit(int tag) const = 0;
    // The label's unit: number and shown name.
    virtual void setCurrentUnit(int tag, int unit, const QString& unitName) = 0;
    // The item's input switched on (taking part in validation) or off
    // (left out), what was typed into it taken first.
    virtual void switchInput(int tag, bool on) = 0;
    // Whether `value`, in unit `unit` of the item's quantity, is one the
    // item takes: a unit it knows and a value within its limits.
    virtual bool takesValue(int tag, int unit, double value) const = 0;
    // Whether `unit` is one of the item's quantity (a store that cannot
    // tell takes any).
    virtual bool knowsUnit(int tag, int unit) const {
        (void)tag;
        (void)unit;
        return true;
    }
};
// The store bound to the window (null: none). SetFormItems binds one (null:
// unbinds) for as long as both live; the store outlives the binding.
FormItemStore* FormItems(const ui::TForm& form);
void SetFormItems(const ui::TForm& form, FormItemStore* store);

// The store over a unit controller's items.
class UnitItemsStore : public FormItemStore {
public:
    explicit UnitItemsStore(TUnitControl& units) : units_(units) {}
    bool hasItem(int tag) const override;
    InputValues inputValues(int tag) const override;
    void setInputValues(int tag, const InputValues& values) override;
    int currentUnit(int tag) const override;
    void setCurrentUnit(int tag, int unit, const QString& unitName) override;
    void switchInput(int tag, bool on) override;
    bool takesValue(int tag, int unit, double value) const override;
    bool knowsUnit(int tag, int unit) const override;

private:
    TUnitControl& units_;
};

// "FormInfo.ini" and "History.ini" in the program folder (both live for one run).
VRX_FRAME_EXPORT QString FormInfoPath();
VRX_FRAME_EXPORT QString HistoryIniPath();

// Writes the window's section of "FormInfo.ini" (program folder) anew, at
// the end of the file; `extraSection`, when not empty, is erased as well.
// A failed write leaves the file as it was.
os::WriteResult SaveFormInfo(ui::TForm& form, const QString& extraSection);
// The same with the calculator's own "key=value" lines (its further state)
// after the window's keys, before the closing "DecimalSeparator=..." line.
os::WriteResult SaveFormInfo(ui::TForm& form, const QString& extraSection, const QStringList& extraKeyLines);
// Restores the window from its section; false (nothing changed) when the
// file or the section is missing. The items keep their own limits and
// defaults whatever the file holds. Throws os::ConvertError on a count or
// unit that is not a whole number (the values before it stay).
bool LoadFormInfo(ui::TForm& form);
// The same, whole or not at all: the section is checked as a history case
// is (every key the controls read there and readable, each unit one of its
// item, each count within its control, the calculator's `keys` as
// declared; a text the user left in a field comes back as it was; a
// control whose keys it leaves out stays as it is). A damaged section
// changes nothing: false, and `refused` says why. Throws nothing on a
// damaged file.
bool LoadFormInfo(ui::TForm& form, const CaseKeys& keys, QString* refused);
// The same from the text of "FormInfo.ini" (os/IniText.h) or any other ini.
bool LoadFormInfo(ui::TForm& form, const os::IniReader& formInfo);
bool LoadFormInfo(ui::TForm& form, const os::IniReader& formInfo, const CaseKeys& keys, QString* refused);

class SavedSection;
// A calculator's own check of a saved case (its further keys, its part):
// empty when the case may be restored, else what is wrong with it.
using SectionCheck = std::function<QString(const SavedSection&)>;
// Restores the window from section [History] of the case being restored
// (below), else of "History.ini" (program folder): whole or not at all.
// Every key the window's controls read must be there and readable, each
// number within its item's limits in the unit the case names, each count
// within what the control can show, and `more` must pass; else nothing is
// changed, false is returned and `refused` (when given) says why.
bool LoadHistoryIni(ui::TForm& form, const SectionCheck& more = {}, QString* refused = nullptr);
// The same with the calculator's declared keys and grids checked too.
bool LoadHistoryIni(ui::TForm& form, const CaseKeys& keys, const SectionCheck& more, QString* refused);

// A case restored from a history file the user opened: its text held in
// memory while the window reads it, so that opening a file never depends
// on writing into the program folder. While one lives, LoadHistoryIni and
// HistorySectionValues read it instead of "History.ini".
class HistoryBeingRestored {
public:
    explicit HistoryBeingRestored(QByteArray iniText);
    ~HistoryBeingRestored();
    HistoryBeingRestored(const HistoryBeingRestored&) = delete;
    HistoryBeingRestored& operator=(const HistoryBeingRestored&) = delete;

private:
    QByteArray text_;
    const QByteArray* before_;
};
// The "key=value" lines of a section of the case being restored (or of
// "History.ini" when none is held).
VRX_FRAME_EXPORT QStringList HistorySectionValues(const QString& section);
// The lines of a history file: "[History]", the window's keys, the
// calculator's own `extraKeyLines` ("key=value", its further state), and
// "DecimalSeparator=..." last. A calculator reads its own keys back from
// section [History] of HistoryIniPath() after LoadHistoryIni.
QStringList HistoryLines(ui::TForm& form, const QStringList& extraKeyLines = {});

// A saved section's "key=value" lines, as a calculator reads its own keys
// back after LoadFormInfo or LoadHistoryIni: keys without regard to case
// (the first of a name counts), numbers in the decimal separator the
// section names in its "DecimalSeparator" key ("." when it names none).
class VRX_FRAME_EXPORT SavedSection {
public:
    explicit SavedSection(const QStringList& keyValues);
    bool has(const QString& key) const;
    QString text(const QString& key, const QString& def) const;
    QString separator() const;
    // `def` when the key is missing or its text is no finite number.
    double number(const QString& key, double def) const;
    // `def` when the key is missing or its text is no whole number.
    int integer(const QString& key, int def) const;

private:
    // The key's text, or null when the key is missing.
    const QString* find(const QString& key) const;

    QHash<QString, QString> values_;
    QString separator_;
};

// Largest grid a saved section may ask for: larger sizes are cut in
// "FormInfo.ini", and refuse a history case.
constexpr int kMaxGridRows = 2000;
constexpr int kMaxGridCols = 64;

// Every character equal to the (trimmed) separator becomes the current
// decimal separator; the result is trimmed.
VRX_FRAME_EXPORT void ConvertDecimalSeparator(const QString& separator, QString& text);

// By exact class: edits, rich edits and combo boxes are enabled (white,
// item active) or disabled (silver, empty, item inactive), an item's
// input through its unit controller (what was typed taken first, a field
// switched on showing its value as typed); radio buttons and labels only
// enabled or disabled.
VRX_FRAME_EXPORT void EnableInputControl(ui::Component* control);
VRX_FRAME_EXPORT void DisableInputControl(ui::Component* control);
// Labels, edits, value speed buttons, combo boxes and rich edits (exact class).
VRX_FRAME_EXPORT void ShowInputControl(ui::Component* control);
VRX_FRAME_EXPORT void HideInputControl(ui::Component* control);
// Backspace, "-", "." and digits pass; a second "." is dropped.
VRX_FRAME_EXPORT void FilterNumericKey(QChar& key, ui::Component* control);
// Focuses the control when its text is empty.
VRX_FRAME_EXPORT void FocusIfEmpty(ui::Component* control);
// Toggles right alignment of every edit and simple combo box.
VRX_FRAME_EXPORT void ToggleRightAlignInputs(ui::TForm& form);
// SHIJI becomes `shiji`, then STROKE becomes `stroke`, in any case.
VRX_FRAME_EXPORT QString ReplaceStrokeShiji(const QString& text, const QString& shiji, const QString& stroke);
// Replaces the file with the lines of the list.
bool SaveStringsToFile(const QString& fileName, const QStringList& lines);
// Runs a statement without result set on the query and closes it.
void ExecuteSql(const QString& statement, db::Query& query, const QVariantMap& params = {});

}  // namespace vrx::frame

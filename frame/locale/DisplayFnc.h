#pragma once
// Localisation of windows from the program database: messages by id,
// captions and hints by the text key in a control's tag, list entries by
// key range, and the help page.
#include "FrameExport.h"
#include "locale/FixedTexts.h"
#include "db/Database.h"
#include "ui/Component.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace vrx::ui {
class TForm;
class TComboBox;
}  // namespace vrx::ui

namespace vrx::frame {

// Text key of a tag: characters 2 to 9 of its decimal text (820010003 ->
// "20010003"); shorter tags give shorter keys.
VRX_FRAME_EXPORT QString TextKeyOfTag(qint64 tag);

// The caption table read once and looked up in memory: a key finds the
// first row, in table order, whose Item_Uid begins with it.
class VRX_FRAME_EXPORT ItemTexts {
public:
    // Runs the table query on `query`; nothing when the table has no rows
    // (or the connection is not open). The query is closed afterwards.
    static std::optional<ItemTexts> Load(db::Query& query, const QString& language);
    // Row index of the key, if any.
    std::optional<int> find(const QString& key) const;
    const QString& name(int row) const { return names_.at(row); }
    const QString& hint(int row) const { return hints_.at(row); }

private:
    std::vector<std::pair<QString, int>> sorted_;  // (Item_Uid, row), by Item_Uid then row
    QStringList names_, hints_;
};

// Clears `text`, then fills it with the message in the current language
// when the id has a row. False when the lookup cannot run: no open
// database, or one that turns out damaged (reported once in the run).
VRX_FRAME_EXPORT bool LookUpMessageText(const QString& id, db::Query& query, QString& text);
// A message in the current language wherever it is needed: through
// `query`, else the frame's data module, else a connection of its own (a
// window without either, the main program); the English text when the
// database cannot give it.
QString SuiteMessageText(const QString& id, db::Query* query = nullptr);
// As LookUpMessageText; when the lookup cannot run, the frame's built-in
// English text of the id (empty for an id it does not know).
VRX_FRAME_EXPORT void GetMessageText(const QString& id, db::Query& query, QString& text);
VRX_FRAME_EXPORT QString GetMessageText(const QString& id, db::Query& query);

// Fonts, mouse-move handler, captions and hints of every component of the
// form, from one read of the caption table. False (and the form unchanged)
// when the table has no rows. `formNumber` is not used.
VRX_FRAME_EXPORT bool LocalizeForm(ui::TForm& form, int formNumber, db::Query& query, const QString& language,
                  const ui::TMouseMoveEvent& mouseMove);

// The captions of the form's components from a fixed table of text keys
// (`id`: digits 2-9 of a tag) and texts, set as LocalizeForm sets them from
// the database (no fonts, hints or handlers): for a window that has to say
// something when the database cannot be read.
VRX_FRAME_EXPORT void LocalizeFormFixed(ui::TForm& form, const std::vector<fixed::EnglishText>& captions);

// The list gets the names of the keys of `first` to `last`; keys without a
// row add nothing. False with the list untouched when the table has no rows.
VRX_FRAME_EXPORT
bool FillComboFromItems(ui::TComboBox& combo, int calculator, qint64 first, qint64 last, db::Query& query);

// Opens help/<language>.html of the program folder (help/english.html when
// that page is missing) with the desktop's default application, without
// waiting; `done` learns later whether an application took it.
void ShowHelp(const QString& language, std::function<void(bool opened)> done);
QString HelpFilePath(const QString& language);

}  // namespace vrx::frame

/*
 * Localises forms and looks up messages from the program database. `LocalizeForm` reads the
 * caption table once into an `ItemTexts` object, then walks every component. It sets fonts from
 * System.ini, the mouse-move handler, and the caption and hint found by the text key derived from
 * the component's tag, applied by class through `setText`. Each message is looked up by id in the
 * message table, and falls back to the built-in English texts when the lookup cannot run.
 */
#include "DisplayFnc.h"

#include "FixedTexts.h"
#include "MainDB.h"
#include "RunReports.h"
#include "SystemSettings.h"
#include "os/AppPaths.h"
#include "os/IniFile.h"
#include "ui/Controls.h"
#include "ui/Dialogs.h"
#include "ui/Form.h"

#include <QFileInfo>
#include <algorithm>

namespace vrx::frame {

namespace {

// Reading in rowid order makes the row indexes that `Load` records follow table order, which
// `find` uses to prefer the earliest row.
const QString kItemTable = QStringLiteral("SELECT * FROM VenderItemMaster ORDER BY rowid");

// Classes (with their descendants) whose font the localisation sets.
const char* const kFontClasses[] = {
    "TRichEdit", "TEdit", "TPageControl", "TQRLabel", "TQRDBText", "TQRMemo", "TLabel", "TButton",
    "TSkinButton", "TSpeedButton", "TBitBtn", "TRadioButton", "TCheckBox", "TPanel", "TComboBox",
    "TDBGrid", "TStringGrid", "TFileListBox", "TShellTreeView", "TMemo", "TDBMemo", "TGroupBox"};
// Classes that get the window's mouse-move (hint line) handler.
const char* const kMouseMoveClasses[] = {"TPageControl", "TLabel", "TButton", "TSkinButton", "TSpeedButton",
                                         "TBitBtn", "TRadioButton", "TCheckBox", "TPanel"};
// Classes that take the text as caption, with the hint switched on.
const char* const kCaptionClasses[] = {"TLabel", "TButton", "TSkinButton", "TSpeedButton",
                                       "TBitBtn", "TRadioButton", "TCheckBox"};

// True when the component matches any class of the list; N is deduced from the array, so the lists
// need no separate counts.
template <size_t N>
bool isAnyOf(const ui::Component* c, const char* const (&classes)[N]) {
    return std::any_of(std::begin(classes), std::end(classes), [&](const char* cls) { return c->isA(cls); });
}

// With a null hint nothing happens, and a component that is not a control never gets a hint.
void setHintOn(ui::Component* c, const QString* hint) {
    if (!hint)
        return;
    if (ui::Control* ctl = ui::AsControl(c->object())) {
        ctl->setHint(*hint);
        ctl->setShowHint(true);
    }
}

// The text of a component's key, by its class; the hint too when given.
void setText(ui::Component* c, const QString& text, const QString* hint) {
    // Panels and tab sheets get one leading space after trimming, so "  Inputs " becomes "
    // Inputs". Tab sheets and memos get no hint, and components of any other class keep their
    // caption.
    if (isAnyOf(c, kCaptionClasses)) {
        c->setCaption(text);
        setHintOn(c, hint);
    } else if (c->isA("TPanel")) {
        c->setCaption(u' ' + text.trimmed());
        setHintOn(c, hint);
    } else if (c->isA("TTabSheet")) {
        c->setCaption(u' ' + text.trimmed());
    } else if (c->isA("TMemo")) {
        c->setCaption(text.trimmed());
    } else if (c->isA("TGroupBox")) {
        c->setCaption(text.trimmed());
        setHintOn(c, hint);
    }
}

}  // namespace

// `mid(1, 8)` drops the first character and keeps at most eight: tag 12 gives "2", tag 5 gives an
// empty key and tag -123 gives "123".
QString TextKeyOfTag(qint64 tag) { return QString::number(tag).mid(1, 8); }

std::optional<ItemTexts> ItemTexts::Load(db::Query& query, const QString& language) {
    const QString lang = SafeLanguage(language);
    query.close();
    query.setSql(kItemTable);
    query.open();
    // An empty table closes the query and yields nothing.
    if (query.isEmpty()) {
        query.close();
        return std::nullopt;
    }
    ItemTexts t;
    const int uidCol = query.fieldIndex(QStringLiteral("Item_Uid"));
    // The name and hint columns carry the language as a suffix, so each language needs its own
    // pair of columns.
    const int nameCol = query.fieldIndex(QStringLiteral("ITEM_NAME_") + lang);
    const int hintCol = query.fieldIndex(QStringLiteral("Hint_") + lang);
    if (uidCol < 0 || nameCol < 0 || hintCol < 0) {
        // A caption table without these columns is no table of ours.
        query.close();
        ReportDatabaseFailure();
        return std::nullopt;
    }
    int row = 0;
    // Rows are counted from 0 in query order, so `names_[row]`, `hints_[row]` and the row in
    // `sorted_` refer to the same record.
    for (query.first(); !query.eof(); query.next(), ++row) {
        t.sorted_.emplace_back(query.field(uidCol).asString(), row);
        t.names_ << query.field(nameCol).asString();
        t.hints_ << query.field(hintCol).asString();
    }
    query.close();
    // Pairs sort by Item_Uid first and then by row.
    std::sort(t.sorted_.begin(), t.sorted_.end());
    return t;
}

std::optional<int> ItemTexts::find(const QString& key) const {
    // Every Item_Uid that begins with the key sorts at or after it, together.
    auto it = std::lower_bound(sorted_.begin(), sorted_.end(), std::make_pair(key, -1));
    std::optional<int> first;
    for (; it != sorted_.end() && it->first.startsWith(key); ++it)
        if (!first || it->second < *first)
            first = it->second;
    return first;
}

bool LookUpMessageText(const QString& id, db::Query& query, QString& text) {
    // The text is cleared first, so a failed lookup or an id without a row leaves it empty.
    text.clear();
    query.close();
    query.setSql(QStringLiteral("SELECT * FROM VenderMsgMaster WHERE MSG_ID = :id"));
    query.setParam(QStringLiteral("id"), id);
    if (!query.open())
        return false;
    const int column = query.fieldIndex(QStringLiteral("MSG_STR_") + SafeLanguage(Settings().languageName));
    if (column < 0) {
        // A message table without the language's column is no table of ours.
        query.close();
        ReportDatabaseFailure();
        return false;
    }
    // Only the first matching row is read. An id without a row still returns true with an empty
    // text.
    if (!query.eof())
        text = query.field(column).asString();
    return true;
}

void GetMessageText(const QString& id, db::Query& query, QString& text) {
    // The English fallback applies only when the lookup cannot run; an id without a row stays
    // empty.
    if (!LookUpMessageText(id, query, text))
        text = fixed::EnglishMessage(id);
}

QString SuiteMessageText(const QString& id, db::Query* query) {
    QString t;
    // The query is chosen in this order: the argument, then the data module's message query, then
    // a connection created for this call and closed when it ends.
    if (!query)
        if (TVrxDataModule* dm = DataModule())
            query = &dm->QryMessage;
    try {
        if (query) {
            LookUpMessageText(id, *query, t);
        } else {
            db::Connection c(TVrxDataModule::ConnectionString());
            c.open();
            db::Query q(&c);
            LookUpMessageText(id, q, t);
        }
    } catch (const std::exception&) {
        t.clear();
    }
    return t.isEmpty() ? fixed::EnglishMessage(id) : t;
}

QString GetMessageText(const QString& id, db::Query& query) {
    QString text;
    GetMessageText(id, query, text);
    return text;
}

bool LocalizeForm(ui::TForm& form, int /*formNumber*/, db::Query& query, const QString& language,
                  const ui::TMouseMoveEvent& mouseMove) {
    const os::IniFile ini(SystemIniPath());
    const QString fontName = ini.readString(QStringLiteral("Version"), QStringLiteral("FontName"),
                                            QStringLiteral("MS Sans Serif"));
    const int charset = ini.readInteger(QStringLiteral("Version"), QStringLiteral("Charset"), 1);

    // With no caption table, the function returns false before any component is touched.
    const std::optional<ItemTexts> texts = ItemTexts::Load(query, language);
    if (!texts)
        return false;

    // Copy: a handler may create or free components while we walk.
    const std::vector<ui::Component*> components = form.components();
    for (ui::Component* c : components) {
        ui::Control* ctl = ui::AsControl(c->object());
        if (ctl && isAnyOf(c, kFontClasses)) {
            ui::TFont f = ctl->tfont();
            f.name = fontName;
            f.charset = charset;
            ctl->setTFont(f);
            const bool cjk = charset == 128 || charset == 129;
            if (c->isA("TRichEdit"))
                ctl->setHeight(cjk ? 22 : charset == 134 ? 23 : 20);
            else if (c->isA("TEdit"))
                ctl->setHeight(cjk ? 16 : 19);
            else if (c->isA("TComboBox"))
                ctl->setHeight(cjk ? 16 : 18);
        }
        if (ctl && isAnyOf(c, kMouseMoveClasses))
            ctl->OnMouseMove = mouseMove;

        // Items are captioned only when the menu's own tag is above 799 and the cast succeeds.
        // Each item needs an eight-character key, which takes a tag of at least nine characters.
        // Menus themselves never go on to the caption step.
        if (auto* menu = dynamic_cast<ui::TPopupMenu*>(c->object()); menu || c->isA("TPopupMenu")) {
            if (c->tag() > 799 && menu)
                for (ui::TMenuItem* item : menu->items()) {
                    const QString key = TextKeyOfTag(item->tag());
                    if (key.size() == 8)
                        if (auto row = texts->find(key))
                            item->setCaption(texts->name(*row));
                }
            continue;
        }
        // Components with a tag of 9999 or less keep their design caption; tag 10000 gives the key
        // "0000".
        if (c->tag() <= 9999)
            continue;
        const auto row = texts->find(TextKeyOfTag(c->tag()));
        if (!row)
            continue;  // the design caption stays
        // The hint pointer refers into `texts`, which outlives this call of `setText`.
        setText(c, texts->name(*row), &texts->hint(*row));
    }
    query.close();
    return true;
}

void LocalizeFormFixed(ui::TForm& form, const std::vector<fixed::EnglishText>& captions) {
    const std::vector<ui::Component*> components = form.components();
    for (ui::Component* c : components) {
        if (c->tag() <= 9999)
            continue;
        const QString key = TextKeyOfTag(c->tag());
        for (const fixed::EnglishText& t : captions)
            if (key == QLatin1String(t.id)) {
                setText(c, QString::fromUtf8(t.text), nullptr);
                break;
            }
    }
}

bool FillComboFromItems(ui::TComboBox& combo, int /*calculator*/, qint64 first, qint64 last, db::Query& query) {
    // The language comes from the settings, not from a parameter.
    const std::optional<ItemTexts> texts = ItemTexts::Load(query, Settings().languageName);
    if (!texts)
        return false;
    QStringList entries;
    // The range includes both ends. Keys without a row are skipped, so the list can be shorter
    // than the range, and `first > last` sets an empty list and still returns true.
    for (qint64 n = first; n <= last; ++n)
        if (auto row = texts->find(TextKeyOfTag(n)))
            entries << texts->name(*row);
    combo.setItems(entries);
    return true;
}

QString HelpFilePath(const QString& language) {
    const QString own = os::ProgramFile(QStringLiteral("help/") + SafeLanguage(language) + QStringLiteral(".html"));
    // The English page is used when the language's path is not a regular file, such as a missing
    // file or a folder.
    return QFileInfo(own).isFile() ? own : os::ProgramFile(QStringLiteral("help/english.html"));
}

void ShowHelp(const QString& language, std::function<void(bool)> done) {
    ui::Dialogs().openDocument(HelpFilePath(language), std::move(done));
}

}  // namespace vrx::frame

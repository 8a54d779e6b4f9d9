/*
 * Reads and writes a calculator's saved cases: the history section text, optionally followed by a
 * part and a 4-byte length, all passed through an XOR scrambler whose two keys change with each
 * file byte. Saving joins the window's lines and extras, scrambles the result and writes it;
 * opening reads the file, optionally unscrambles it, splits it and checks it with IsHistoryText
 * before keeping the text. A case handed to a calculator from outside goes either to History.ini
 * and HistoryPart.dat in the program folder, registered as run files, or to one process-wide held
 * slot that TakeHeldHistoryHandOver empties. Both dialogues load their message texts once from the
 * database, then run entirely in their constructors.
 */
#include "HistoryFiles.h"

#include "FormInfo.h"
#include "RunFiles.h"
#include "locale/LocalizedMessageDlg.h"
#include "locale/SystemSettings.h"
#include "locale/WriteFailures.h"
#include "db/Database.h"
#include "os/AppPaths.h"
#include "os/IniFile.h"
#include "os/SafeFile.h"
#include "ui/Dialogs.h"
#include "ui/Form.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <optional>

namespace vrx::frame {

namespace {

// Even offsets use one key and odd offsets the other. After each byte, its key is advanced from
// the file-side byte (the output when scrambling, the input when unscrambling), so both directions
// change the keys in the same way and unscrambling inverts scrambling. Only the first count bytes
// are touched.
template <bool Scramble>
bool transform(uint8_t* buffer, uint16_t count, uint8_t seedEven, uint8_t seedOdd) {
    if (count == 0)
        return false;
    uint8_t key[2] = {seedEven, seedOdd};
    for (unsigned i = 0; i < count; ++i) {
        uint8_t& k = key[i & 1u];
        const uint8_t in = buffer[i];
        const uint8_t out = static_cast<uint8_t>(in ^ k);
        const uint8_t stored = Scramble ? out : in;
        buffer[i] = out;
        k = static_cast<uint8_t>((k + stored) * scrambler::kMultiplier - scrambler::kAddend);
    }
    return true;
}

template <bool Scramble>
bool transformFile(const QString& fileName) {
    // A read failure, including a file above kMaxHistoryFileBytes, gives false without writing.
    // Example: a 70000-byte file has 70000 % 65536 = 4464 bytes transformed and the rest written
    // back unchanged, while a file of exactly 65536 bytes gets a count of 0 and is left alone.
    QByteArray bytes;
    if (os::ReadFileWhole(fileName, kMaxHistoryFileBytes, bytes) != os::ReadFailure::None)
        return false;
    const uint16_t count = ScrambleCount(bytes.size());
    if (count == 0)
        return true;  // nothing to transform: the file stands as it is
    transform<Scramble>(reinterpret_cast<uint8_t*>(bytes.data()), count, scrambler::kSeedEven, scrambler::kSeedOdd);
    return static_cast<bool>(os::WriteFileWhole(fileName, bytes));
}

bool writeWhole(const QString& fileName, const QByteArray& bytes) {
    return static_cast<bool>(os::WriteFileWhole(fileName, bytes));
}

QString readLanguage() {
    const os::IniFile ini(SystemIniPath());
    return SafeLanguage(ini.readString(QStringLiteral("Version"), QStringLiteral("LanguageName"), QStringLiteral("English")));
}

// The messages of the dialogue, from one read of the message table; a
// missing message (or database) gives an empty text.
class Messages {
public:
    // Any database error drops the texts read so far, so every get() then returns empty rather
    // than a partial table. The language chooses the column msg_str_<language>.
    Messages(db::Query& query, const QString& language) {
        try {
            query.close();
            query.setSql(QStringLiteral("SELECT * from vendermsgmaster"));
            if (!query.open())
                return;
            const QString column = QStringLiteral("msg_str_") + language;
            for (query.first(); !query.eof(); query.next())
                texts_.emplace_back(query.field(QStringLiteral("MSG_ID")).asString(), query.field(column).asString());
            query.close();
        } catch (const db::DbError&) {
            texts_.clear();
        }
    }
    // Case-insensitive linear search; when an id appears twice, the first row read wins.
    QString get(const QString& id) const {
        for (const auto& [key, text] : texts_)
            if (key.compare(id, Qt::CaseInsensitive) == 0)
                return text;
        return {};
    }

private:
    std::vector<std::pair<QString, QString>> texts_;
};

// For n = 16 this gives the default extension "*.H16" and the filter "H16[*.H16]|*.H16".
ui::FileRequest historyRequest(int n) {
    ui::FileRequest r;
    const QString h = QStringLiteral("H") + QString::number(n);
    r.defaultExt = QStringLiteral("*.") + h;
    r.filter = h + QStringLiteral("[*.") + h + QStringLiteral("]|*.") + h;
    r.initialDir = QStringLiteral("C:\\");
    return r;
}

// Least significant byte first: 0x00000105 gives 05 01 00 00, and readLe32 rebuilds the value by
// shifting from the last byte down. The caller must make sure four bytes exist at 'at'.
QByteArray le32(uint32_t v) {
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return b;
}

uint32_t readLe32(const QByteArray& b, qsizetype at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<uint8_t>(b[at + i]);
    return v;
}


}  // namespace

// Built once on the first call and shared for the rest of the process.
const std::vector<int>& HistoryCalculatorNumbers() {
    static const std::vector<int> numbers = {16, 15, 40, 41, 14, 70, 39, 13, 31};
    return numbers;
}

QString HistoryExtension(int n) { return QStringLiteral(".H") + QString::number(n); }

bool ScrambleBuffer(uint8_t* buffer, uint16_t count, uint8_t seedEven, uint8_t seedOdd) {
    return transform<true>(buffer, count, seedEven, seedOdd);
}

bool UnscrambleBuffer(uint8_t* buffer, uint16_t count, uint8_t seedEven, uint8_t seedOdd) {
    return transform<false>(buffer, count, seedEven, seedOdd);
}

// Wraps rather than caps: sizes 65536 and 131072 both give 0, so such buffers stay as they are.
uint16_t ScrambleCount(qint64 size) { return static_cast<uint16_t>(size % 65536); }

bool ScrambleFile(const QString& fileName) { return transformFile<true>(fileName); }
bool UnscrambleFile(const QString& fileName) { return transformFile<false>(fileName); }

// Uses the suite's fixed seeds, so the result can only be read back by UnscrambleBytes or
// UnscrambleFile with the same seeds.
void ScrambleBytes(QByteArray& bytes) {
    transform<true>(reinterpret_cast<uint8_t*>(bytes.data()), ScrambleCount(bytes.size()), scrambler::kSeedEven,
                    scrambler::kSeedOdd);
}

void UnscrambleBytes(QByteArray& bytes) {
    transform<false>(reinterpret_cast<uint8_t*>(bytes.data()), ScrambleCount(bytes.size()), scrambler::kSeedEven,
                     scrambler::kSeedOdd);
}

QByteArray JoinHistoryBytes(const QByteArray& ini, const QByteArray& part) {
    // Example: a 20-byte ini and a 6-byte part give 30 bytes, the last four being 14 00 00 00.
    return ini + part + le32(static_cast<uint32_t>(ini.size()));
}

bool SplitHistoryBytes(const QByteArray& bytes, QByteArray& ini, QByteArray& part) {
    // The length comes from a file that may not be ours: it must split it.
    if (bytes.size() < 4)
        return false;
    // In the 30-byte example this reads 20, and the part becomes mid(20, 6). Without the size
    // check, left and mid would clamp silently and accept a cut-short file.
    const qint64 length = readLe32(bytes, bytes.size() - 4);
    if (length > bytes.size() - 4)
        return false;
    // The ini must also be a valid section, so a plain history file whose last four bytes happen
    // to read as a small length is not split.
    if (!IsHistoryText(bytes.left(length)))
        return false;
    ini = bytes.left(length);
    part = bytes.mid(length, bytes.size() - 4 - length);
    return true;
}

bool IsHistoryText(const QByteArray& bytes) {
    // Stateless UTF-8 decoding; any invalid sequence marks the whole text as not history.
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decode(bytes);
    if (decode.hasError())
        return false;
    // Splitting on '\n' alone leaves the '\r' of CRLF lines, which trimmed() then removes.
    const QStringList lines = text.split(u'\n');
    if (lines.isEmpty() || lines.first().trimmed() != QLatin1String("[History]"))
        return false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        const int eq = line.indexOf(u'=');
        // Each line needs a key before '='; section headers and NUL characters are refused, so the
        // text holds a single section.
        if (eq <= 0 || line.startsWith(u'[') || line.contains(QChar(0)))
            return false;
        const QString key = line.left(eq).trimmed();
        const bool rows = key.endsWith(QLatin1String(".RowCount"), Qt::CaseInsensitive);
        const bool cols = key.endsWith(QLatin1String(".ColCount"), Qt::CaseInsensitive);
        // Only RowCount and ColCount keys have their values checked: a value that is not an
        // integer, is negative, or exceeds kMaxGridRows or kMaxGridCols refuses the whole text.
        if (rows || cols) {
            bool ok = false;
            const int v = line.mid(eq + 1).trimmed().toInt(&ok);
            if (!ok || v < 0 || v > (rows ? kMaxGridRows : kMaxGridCols))
                return false;
        }
    }
    return true;
}

QString HistoryPartPath() { return os::ProgramFile(QStringLiteral("HistoryPart.dat")); }

bool WriteHistoryHandOver(const QByteArray& unscrambled) {
    // Both old files go first, so a part from an earlier case never pairs with this ini;
    // registering them lets RemoveRunFiles delete them at exit.
    QFile::remove(HistoryIniPath());
    QFile::remove(HistoryPartPath());
    RegisterRunFile(QStringLiteral("History.ini"));
    RegisterRunFile(QStringLiteral("HistoryPart.dat"));
    QByteArray ini, part;
    const bool split = SplitHistoryBytes(unscrambled, ini, part);
    // A buffer without a valid trailer is taken whole, and no part file is written.
    if (!split)
        ini = unscrambled;
    if (IsHistoryText(ini) && writeWhole(HistoryIniPath(), ini) && (!split || writeWhole(HistoryPartPath(), part)))
        return true;
    // On any failure neither file is left, so a calculator never finds half a case.
    QFile::remove(HistoryIniPath());
    QFile::remove(HistoryPartPath());
    return false;
}

QByteArray TakeHistoryPart() {
    QByteArray part;
    // A missing or unreadable file gives an empty part; the file is removed either way, so the
    // part is taken at most once.
    if (os::ReadFileWhole(HistoryPartPath(), kMaxHistoryFileBytes, part) != os::ReadFailure::None)
        part.clear();
    QFile::remove(HistoryPartPath());
    return part;
}

namespace {

struct HeldCase {
    QByteArray ini, part;
};

// One slot for the whole process; a second HoldHistoryHandOver replaces a case that has not been
// taken.
std::optional<HeldCase>& heldCase() {
    static std::optional<HeldCase> held;
    return held;
}

}  // namespace

void RemoveHistoryHandOver() {
    QFile::remove(HistoryIniPath());
    QFile::remove(HistoryPartPath());
    heldCase().reset();
}

void HoldHistoryHandOver(const QByteArray& ini, const QByteArray& part) { heldCase() = HeldCase{ini, part}; }

// Copies the case and then clears the slot, so each held case is handed out only once.
bool TakeHeldHistoryHandOver(QByteArray& ini, QByteArray& part) {
    if (!heldCase())
        return false;
    ini = heldCase()->ini;
    part = heldCase()->part;
    heldCase().reset();
    return true;
}

// ------------------------------------------------------------------ save

TSaveHistoryDlg::TSaveHistoryDlg(int calculatorNumber, ui::TForm& form, db::Query& query,
                                 const HistoryExtras& extras)
    : calculatorNumber_(calculatorNumber), form_(form), extras_(extras) {
    // The messages are read before the dialogue runs, because run() shows them.
    language_ = readLanguage();
    const Messages m(query, language_);
    title_ = m.get(QStringLiteral("R_MSG0020"));
    msg13_ = m.get(QStringLiteral("R_MSG0013"));
    msg14_ = m.get(QStringLiteral("R_MSG0014"));
    msg15_ = m.get(QStringLiteral("R_MSG0015"));
    msg16_ = m.get(QStringLiteral("R_MSG0016"));
    buttons_ = m.get(QStringLiteral("R_MSG0021"));
    saved_ = run(query);
}

bool TSaveHistoryDlg::run(db::Query& query) {
    // A cancelled dialogue returns false and shows no message.
    const std::optional<QString> chosen = ui::Dialogs().saveFile(historyRequest(calculatorNumber_));
    if (!chosen)
        return false;
    fileName_ = *chosen;
    if (fileName_.trimmed().isEmpty()) {
        ShowLocalizedMessageDlg(msg13_, title_, ui::TMsgDlgType::mtWarning, ui::mbOK, buttons_);
        return false;
    }
    // Overwriting needs an explicit Yes; No or closing the message keeps the existing file.
    if (QFileInfo::exists(fileName_) &&
        ShowLocalizedMessageDlg(msg14_, title_, ui::TMsgDlgType::mtInformation, ui::mbYes | ui::mbNo, buttons_) !=
            ui::mrYes)
        return false;

    // Every line ends with CRLF, the last one included, which IsHistoryText accepts because it
    // trims each line.
    const QByteArray ini =
        HistoryLines(form_, extras_.keyLines).join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
    QByteArray bytes = extras_.hasPart ? JoinHistoryBytes(ini, extras_.part) : ini;
    // Scrambling after the join covers the trailer too, so opening must unscramble before it
    // splits.
    ScrambleBytes(bytes);
    // Through a temporary file: a failed write keeps the previous file,
    // and the message says which file and why.
    if (const os::WriteResult written = os::WriteFileWhole(fileName_, bytes); !written) {
        QString text = msg16_ + u'\n' + QDir::toNativeSeparators(fileName_);
        if (const QString reason = WriteFailureReason(written, &query); !reason.isEmpty())
            text += u'\n' + reason;
        ShowLocalizedMessageDlg(text, title_, ui::TMsgDlgType::mtWarning, ui::mbOK, buttons_);
        return false;
    }
    // The file by the name it was saved under, which the user may look for.
    ShowLocalizedMessageDlg(msg15_ + u'\n' + QDir::toNativeSeparators(fileName_), title_,
                            ui::TMsgDlgType::mtInformation, ui::mbOK, buttons_);
    return true;
}

// ------------------------------------------------------------------ open

TDispHistoryDlg::TDispHistoryDlg(int calculatorNumber, ui::TForm& form, db::Query& query, bool unscramble,
                                 bool withPart)
    : calculatorNumber_(calculatorNumber), form_(form), unscramble_(unscramble), withPart_(withPart) {
    language_ = readLanguage();
    const Messages m(query, language_);
    title_ = m.get(QStringLiteral("R_MSG0009"));
    msg13_ = m.get(QStringLiteral("R_MSG0013"));
    buttons_ = m.get(QStringLiteral("R_MSG0021"));
    opened_ = run();
}

void TDispHistoryDlg::refuse() {
    // The file refused is named, as a refused case in it is.
    QString text = msg13_;
    // With a blank name, only the message is shown.
    if (!fileName_.trimmed().isEmpty())
        text += u'\n' + QDir::toNativeSeparators(fileName_);
    ShowLocalizedMessageDlg(text, title_, ui::TMsgDlgType::mtWarning, ui::mbOK, buttons_);
}

bool TDispHistoryDlg::run() {
    const std::optional<QString> chosen = ui::Dialogs().openFile(historyRequest(calculatorNumber_));
    if (!chosen)
        return false;
    fileName_ = *chosen;
    // The file's own extension, exactly (a point in a folder name does not count).
    const QFileInfo info(fileName_);
    const QString name = info.fileName();
    const int dot = name.lastIndexOf(u'.');
    // The comparison is case-sensitive: for calculator 16, "case.H16" passes, while "case.h16" and
    // "case.H160" are refused.
    if (fileName_.trimmed().isEmpty() || dot < 0 || name.mid(dot) != HistoryExtension(calculatorNumber_)) {
        refuse();
        return false;
    }
    // Only a regular file of a history file's size is read: a pipe would
    // never end, a huge file would hold the window for nothing.
    QByteArray bytes;
    if (os::ReadFileWhole(fileName_, kMaxHistoryFileBytes, bytes) != os::ReadFailure::None)
        return fail();
    // Unscrambling has to come before the split, the reverse of saving, which joined first and
    // then scrambled.
    if (unscramble_)
        UnscrambleBytes(bytes);
    QByteArray ini = bytes;
    // Without withPart the whole buffer is the ini text; with it, a file that lacks a valid
    // trailer is refused.
    if (withPart_ && !SplitHistoryBytes(bytes, ini, part_))
        return fail();
    // This check covers the path without a part; for a split file, SplitHistoryBytes has already
    // checked the ini.
    if (!IsHistoryText(ini))
        return fail();
    ini_ = ini;
    return true;
}

// Clears both buffers, so iniText() and part() are empty after any refusal rather than holding a
// partial read.
bool TDispHistoryDlg::fail() {
    ini_.clear();
    part_.clear();
    refuse();
    return false;
}

}  // namespace vrx::frame

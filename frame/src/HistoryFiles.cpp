/*
 * Saves and opens calculator history files. TSaveHistoryDlg asks for a file name and builds the
 * history as UTF-8 text. For the air consumption calculator it appends list data and a 4-byte
 * length, then scrambles everything and writes it through QSaveFile. TDispHistoryDlg asks for a
 * file, checks its extension and unpacks it into History.ini, and for the air consumption
 * calculator also Tmp.xml, in the program folder, removing those work files when any step fails.
 * Both dialogues read their message texts once in the language set in the system INI file and run
 * from their constructors.
 */
#include "HistoryFiles.h"

#include "FormInfo.h"
#include "UFunc.h"
#include "Version.h"
#include "db/Database.h"
#include "os/AppPaths.h"
#include "os/IniFile.h"
#include "ui/Dialogs.h"
#include "ui/Form.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace vrx::frame {

namespace {

// Each byte is XORed with one of two running keys, alternating between even and odd positions.
// After each byte its key is updated from itself plus the scrambled byte: the output when
// scrambling, the input when unscrambling. Both directions feed the same byte into the key, so
// unscrambling with the same seeds inverts scrambling. A zero count returns false and leaves the
// buffer untouched.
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
    // The whole file is read and transformed in memory, then replaced through QSaveFile, so a
    // failed write leaves the original file in place.
    QFile in(fileName);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = in.readAll();
    if (in.error() != QFile::NoError)
        return false;
    in.close();
    // Only the first size-modulo-65536 bytes are transformed, and the remaining bytes are written
    // back unchanged.
    const uint16_t count = ScrambleCount(bytes.size());
    // A count of zero, as for an empty file, reports success without rewriting the file.
    if (count == 0)
        return true;  // nothing to transform: the file stands as it is
    transform<Scramble>(reinterpret_cast<uint8_t*>(bytes.data()), count, scrambler::kSeedEven, scrambler::kSeedOdd);
    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return false;
    return out.commit();
}

bool writeWhole(const QString& fileName, const QByteArray& bytes) {
    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return false;
    return out.commit();
}

QString readLanguage() {
    const os::IniFile ini(SystemIniPath());
    return SafeLanguage(ini.readString(QStringLiteral("Version"), QStringLiteral("LanguageName"), QStringLiteral("English")));
}

// The messages of the dialogue, from one read of the message table; a
// missing message (or database) gives an empty text.
class Messages {
public:
    // Every row of the message table is read once, pairing MSG_ID with the column msg_str_ plus
    // the language name. A failed open leaves the list empty. A database error clears any rows
    // already read, so every lookup then returns empty text.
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
    // The search is linear and ignores case, and when ids repeat the first match wins.
    QString get(const QString& id) const {
        for (const auto& [key, text] : texts_)
            if (key.compare(id, Qt::CaseInsensitive) == 0)
                return text;
        return {};
    }

private:
    std::vector<std::pair<QString, QString>> texts_;
};

// For calculator 16 the default extension is "*.H16" and the filter is "H16[*.H16]|*.H16", and the
// dialogue starts in C:\.
ui::FileRequest historyRequest(int n) {
    ui::FileRequest r;
    const QString h = QStringLiteral("H") + QString::number(n);
    r.defaultExt = QStringLiteral("*.") + h;
    r.filter = h + QStringLiteral("[*.") + h + QStringLiteral("]|*.") + h;
    r.initialDir = QStringLiteral("C:\\");
    return r;
}

// The four bytes go least significant first, so 300 gives 2C 01 00 00.
QByteArray le32(uint32_t v) {
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return b;
}

// This is the inverse of le32 and reads four bytes starting at at. The caller must make sure four
// bytes remain from there. 2C 01 00 00 gives 300.
uint32_t readLe32(const QByteArray& b, qsizetype at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<uint8_t>(b[at + i]);
    return v;
}

QString workFile(const char* name) { return os::ProgramFile(QLatin1String(name)); }

}  // namespace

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

// transform takes a 16-bit count, so the size is reduced modulo 65536. A 70000-byte buffer has
// only its first 4464 bytes transformed.
uint16_t ScrambleCount(qint64 size) { return static_cast<uint16_t>(size % 65536); }

bool ScrambleFile(const QString& fileName) { return transformFile<true>(fileName); }
bool UnscrambleFile(const QString& fileName) { return transformFile<false>(fileName); }

// These use the same fixed seeds as the file functions, so bytes scrambled here can be restored by
// UnscrambleFile.
void ScrambleBytes(QByteArray& bytes) {
    transform<true>(reinterpret_cast<uint8_t*>(bytes.data()), ScrambleCount(bytes.size()), scrambler::kSeedEven,
                    scrambler::kSeedOdd);
}

void UnscrambleBytes(QByteArray& bytes) {
    transform<false>(reinterpret_cast<uint8_t*>(bytes.data()), ScrambleCount(bytes.size()), scrambler::kSeedEven,
                     scrambler::kSeedOdd);
}

QByteArray EmptyListPacket() {
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
        "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS></FIELDS></METADATA><ROWDATA></ROWDATA></DATAPACKET>\r\n");
}

// The text must decode as strict UTF-8 and begin with a [History] line. Every later non-blank line
// needs an '=' after a non-empty key, must not start with '[' and must hold no NUL. Keys ending in
// .RowCount or .ColCount need an integer from 0 to kMaxGridRows or kMaxGridCols. Splitting on line
// feeds and then trimming also handles CR LF endings. Empty input fails, because its single line
// is empty.
bool IsHistoryText(const QByteArray& bytes) {
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decode(bytes);
    if (decode.hasError())
        return false;
    const QStringList lines = text.split(u'\n');
    if (lines.isEmpty() || lines.first().trimmed() != QLatin1String("[History]"))
        return false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        const int eq = line.indexOf(u'=');
        if (eq <= 0 || line.startsWith(u'[') || line.contains(QChar(0)))
            return false;
        const QString key = line.left(eq).trimmed();
        const bool rows = key.endsWith(QLatin1String(".RowCount"), Qt::CaseInsensitive);
        const bool cols = key.endsWith(QLatin1String(".ColCount"), Qt::CaseInsensitive);
        if (rows || cols) {
            bool ok = false;
            const int v = line.mid(eq + 1).trimmed().toInt(&ok);
            if (!ok || v < 0 || v > (rows ? kMaxGridRows : kMaxGridCols))
                return false;
        }
    }
    return true;
}

// ------------------------------------------------------------------ save

TSaveHistoryDlg::TSaveHistoryDlg(int calculatorNumber, ui::TForm& form, db::Query& query)
    : calculatorNumber_(calculatorNumber), form_(form) {
    // The message texts are read before the dialogue opens, and run() is called from the
    // constructor, so saved_ holds the outcome as soon as the object exists.
    language_ = readLanguage();
    const Messages m(query, language_);
    title_ = m.get(QStringLiteral("R_MSG0020"));
    msg13_ = m.get(QStringLiteral("R_MSG0013"));
    msg14_ = m.get(QStringLiteral("R_MSG0014"));
    msg15_ = m.get(QStringLiteral("R_MSG0015"));
    msg16_ = m.get(QStringLiteral("R_MSG0016"));
    buttons_ = m.get(QStringLiteral("R_MSG0021"));
    saved_ = run();
}

bool TSaveHistoryDlg::run() {
    const std::optional<QString> chosen = ui::Dialogs().saveFile(historyRequest(calculatorNumber_));
    if (!chosen)
        return false;
    fileName_ = *chosen;
    // A chosen but blank name shows R_MSG0013 and saves nothing. An existing file is replaced only
    // after the user answers Yes to R_MSG0014.
    if (fileName_.trimmed().isEmpty()) {
        ShowLocalizedMessageDlg(msg13_, title_, ui::TMsgDlgType::mtWarning, ui::mbOK, buttons_);
        return false;
    }
    if (QFileInfo::exists(fileName_) &&
        ShowLocalizedMessageDlg(msg14_, title_, ui::TMsgDlgType::mtInformation, ui::mbYes | ui::mbNo, buttons_) !=
            ui::mrYes)
        return false;

    // The history text is the form's lines joined with CR LF, plus a final CR LF, encoded as
    // UTF-8.
    const QByteArray ini = HistoryLines(form_, calculatorNumber_).join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
    QByteArray bytes = ini;
    const QString listFile = workFile("tmp.xml");
    // For the air consumption calculator the bytes are the history text, then the list data from
    // tmp.xml, then the text's length as 4 little-endian bytes, which TDispHistoryDlg::run uses to
    // split them again. An empty data packet replaces the list data when tmp.xml is missing or
    // empty. A 120-byte text with a 300-byte list gives 424 bytes ending in 78 00 00 00.
    if (calculatorNumber_ == kAirConsumptionCalculator) {
        QByteArray list;
        if (QFile f(listFile); f.exists() && f.open(QIODevice::ReadOnly))
            list = f.readAll();
        if (list.isEmpty())
            list = EmptyListPacket();
        bytes += list + le32(static_cast<uint32_t>(ini.size()));
    }
    // The whole package, including the length, is scrambled as one buffer.
    ScrambleBytes(bytes);
    // Through a temporary file: a failed write keeps the previous file.
    if (!writeWhole(fileName_, bytes)) {
        ShowLocalizedMessageDlg(msg16_, title_, ui::TMsgDlgType::mtWarning, ui::mbOK, buttons_);
        return false;
    }
    // The work files are removed only after a successful write.
    if (calculatorNumber_ == kAirConsumptionCalculator) {
        QFile::remove(workFile("SaveTmp.xml"));
        QFile::remove(listFile);
    }
    ShowLocalizedMessageDlg(msg15_, title_, ui::TMsgDlgType::mtWarning, ui::mbOK, buttons_);
    return true;
}

// ------------------------------------------------------------------ open

TDispHistoryDlg::TDispHistoryDlg(int calculatorNumber, ui::TForm& form, db::Query& query, bool unscramble)
    : calculatorNumber_(calculatorNumber), form_(form), unscramble_(unscramble) {
    // R_MSG0009 is the title and R_MSG0013 the text of every refusal. run() is called from the
    // constructor, and its result is stored in opened_.
    language_ = readLanguage();
    const Messages m(query, language_);
    title_ = m.get(QStringLiteral("R_MSG0009"));
    msg13_ = m.get(QStringLiteral("R_MSG0013"));
    buttons_ = m.get(QStringLiteral("R_MSG0021"));
    opened_ = run();
}

void TDispHistoryDlg::refuse() {
    ShowLocalizedMessageDlg(msg13_, title_, ui::TMsgDlgType::mtWarning, ui::mbOK, buttons_);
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
    // The extension must match exactly, including case. For calculator 16, "a.H16" passes, while
    // "a.h16" and "a.H160" are refused.
    if (fileName_.trimmed().isEmpty() || dot < 0 || name.mid(dot) != HistoryExtension(calculatorNumber_)) {
        refuse();
        return false;
    }
    const QString historyIni = workFile("History.ini");
    const QString listFile = workFile("Tmp.xml");
    const QString copy = workFile("tmp.dat");
    QFile::remove(historyIni);  // a failed copy must leave none behind
    // fail removes every work file this run may have written, shows the refusal and returns false,
    // so no partial results remain.
    auto fail = [&] {
        QFile::remove(historyIni);
        QFile::remove(listFile);
        QFile::remove(copy);
        refuse();
        return false;
    };

    if (calculatorNumber_ == kAirConsumptionCalculator) {
        // The chosen file is copied and the copy is unscrambled, so the user's file itself is not
        // rewritten.
        QFile::remove(copy);
        if (!QFile::copy(fileName_, copy) || !UnscrambleFile(copy))
            return fail();
        QFile f(copy);
        if (!f.open(QIODevice::ReadOnly))
            return fail();
        const QByteArray bytes = f.readAll();
        f.close();
        // The length comes from a file that may not be ours: it must split it.
        if (bytes.size() < 4)
            return fail();
        // The last 4 bytes give the text length, which may not exceed the bytes before them. For
        // 424 bytes ending in 120, bytes 0 to 119 become History.ini and bytes 120 to 419 become
        // Tmp.xml.
        const qint64 length = readLe32(bytes, bytes.size() - 4);
        if (length > bytes.size() - 4)
            return fail();
        const QByteArray ini = bytes.left(length);
        if (!IsHistoryText(ini) || !writeWhole(historyIni, ini) ||
            !writeWhole(listFile, bytes.mid(length, bytes.size() - 4 - length)))
            return fail();
        QFile::remove(copy);
        return true;
    }
    if (!QFile::copy(fileName_, historyIni))
        return fail();
    // Owner write is set on the copy so that UnscrambleFile can replace it.
    QFile::setPermissions(historyIni, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // Other calculators' files are unscrambled only when the caller asks. Either way the result
    // must pass IsHistoryText.
    if (unscramble_ && !UnscrambleFile(historyIni))
        return fail();
    QFile f(historyIni);
    if (!f.open(QIODevice::ReadOnly) || !IsHistoryText(f.readAll()))
        return fail();
    return true;
}

}  // namespace vrx::frame

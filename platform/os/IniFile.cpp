#include "IniFile.h"

#include "NumberText.h"
#include "SafeFile.h"
#include "SingleLine.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>

#include <algorithm>
#include <optional>

#include <sys/stat.h>
#include <time.h>

namespace vrx::os {

struct IniFile::Line {
    enum Kind { Other, Section, Key } kind = Other;
    QByteArray raw;  // the line as read, without its line end
    QString name;    // section or key name, trimmed
    QString value;   // key value, trimmed
};

struct IniFile::Snapshot {
    std::vector<Line> lines;
    bool bom = false;  // UTF-8 byte-order mark in front, kept when rewritten
    bool crlf = false;
    bool present = false;
    bool tooLarge = false;
};

namespace {

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// True the first time a name is met, without regard to case.
bool firstOfName(QSet<QString>& seen, const QString& name) {
    const qsizetype before = seen.size();
    seen.insert(name.toCaseFolded());
    return seen.size() > before;
}

qint64 nanoseconds(const timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; }

// What tells one state of a file from another without reading it.
struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = 0, modified = 0, changed = 0;  // times in nanoseconds
    bool operator==(const Stamp&) const = default;
};

enum class FileState { Missing, Regular, Other };

FileState stampOf(const QString& path, Stamp& s) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return FileState::Missing;
    // A pipe or device under the file's name would block or never end.
    if (!S_ISREG(st.st_mode))
        return FileState::Other;
    s = {st.st_dev, st.st_ino, qint64(st.st_size), nanoseconds(st.st_mtim), nanoseconds(st.st_ctim)};
    return FileState::Regular;
}

// The clock the file system stamps changes with.
qint64 fileClockNow() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME_COARSE, &t);
    return nanoseconds(t);
}

// A change within this time after the one a stamp shows may carry the same
// stamp: times in whole seconds (file systems that keep no finer ones) may
// be two seconds coarse; finer ones a clock tick, with room to spare.
qint64 stampResolution(const Stamp& s) {
    const bool wholeSeconds = s.modified % 1000000000 == 0 && s.changed % 1000000000 == 0;
    return wholeSeconds ? qint64(2000000000) : qint64(10000000);
}

// Reads at most `limit` + 1 bytes: more than the limit is too large.
bool readBytes(const QString& path, qint64 limit, QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    bytes = f.read(limit + 1);
    return true;
}

// ---------------------------------------------------------------- counts

// For every ini reader of the process, on any thread.
struct CountTable {
    QMutex mutex;
    QHash<QString, IniFile::Counts> byFile;
};

CountTable& counts() {
    static CountTable table;
    return table;
}

void count(const QString& key, bool load) {
    CountTable& t = counts();
    QMutexLocker lock(&t.mutex);
    IniFile::Counts& c = t.byFile[key];
    ++c.reads;
    if (load)
        ++c.loads;
}

}  // namespace

IniFile::Counts IniFile::CountsOf(const QString& fileName) {
    const QString key = QFileInfo(fileName).absoluteFilePath();
    CountTable& t = counts();
    QMutexLocker lock(&t.mutex);
    return t.byFile.value(key);
}

// ----------------------------------------------------------------- cache

namespace {

struct CacheEntry {
    Stamp stamp;
    QByteArray bytes;
    std::shared_ptr<const void> snapshot;  // IniFile::Snapshot
    qint64 checkedAt = 0;                  // file clock after the bytes were last read
    quint64 used = 0;
};

// A few files are in use at a time; the least recently used goes first.
constexpr int kCacheEntries = 16;

class Cache {
public:
    QMutex mutex;
    QHash<QString, CacheEntry> entries;
    quint64 clock = 0;

    void put(const QString& key, CacheEntry e) {
        e.used = ++clock;
        if (!entries.contains(key) && entries.size() >= kCacheEntries) {
            auto oldest = entries.begin();
            for (auto it = entries.begin(); it != entries.end(); ++it)
                if (it->used < oldest->used)
                    oldest = it;
            entries.erase(oldest);
        }
        entries.insert(key, std::move(e));
    }
};

Cache& cache() {
    static Cache c;
    return c;
}

// No change since the bytes were read can share the stamp: any change
// after that moment stamps a later time.
bool stampTellsChanges(const CacheEntry& e) {
    return e.checkedAt > std::max(e.stamp.modified, e.stamp.changed) + stampResolution(e.stamp);
}

// ------------------------------------------------------ unwritten values

// Values this run wrote that the disk refused: they hold for the rest of
// the run, for every ini reader of the process, on any thread.
struct UnwrittenValues {
    QMutex mutex;
    QHash<QString, QString> byKey;
};

UnwrittenValues& unwrittenValues() {
    static UnwrittenValues values;
    return values;
}

QString unwrittenKey(const QString& file, const QString& section, const QString& key) {
    return file + QChar(0x1f) + section.toCaseFolded() + QChar(0x1f) + key.toCaseFolded();
}

std::optional<QString> unwritten(const QString& k) {
    UnwrittenValues& u = unwrittenValues();
    QMutexLocker lock(&u.mutex);
    const auto it = u.byKey.constFind(k);
    return it == u.byKey.constEnd() ? std::nullopt : std::optional<QString>(*it);
}

void setUnwritten(const QString& k, const QString* value) {
    UnwrittenValues& u = unwrittenValues();
    QMutexLocker lock(&u.mutex);
    if (value)
        u.byKey.insert(k, *value);
    else
        u.byKey.remove(k);
}

}  // namespace

IniFile::IniFile(QString fileName)
    : fileName_(std::move(fileName)), key_(QFileInfo(fileName_).absoluteFilePath()) {}

bool IniFile::exists() const { return QFileInfo::exists(fileName_); }

bool IniFile::tooLarge() const { return load()->tooLarge; }

IniFile::Line IniFile::parseLine(const QString& text) { return parseLine(text.toUtf8()); }

IniFile::Line IniFile::parseLine(const QByteArray& raw) {
    Line l;
    l.raw = raw;
    const QString t = QString::fromUtf8(raw).trimmed();
    if (t.startsWith(u'[')) {
        l.kind = Line::Section;
        const int close = t.indexOf(u']');
        l.name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
        return l;
    }
    if (t.startsWith(u';'))
        return l;
    const int eq = t.indexOf(u'=');
    if (eq <= 0)
        return l;
    l.kind = Line::Key;
    l.name = t.left(eq).trimmed();
    l.value = t.mid(eq + 1).trimmed();
    return l;
}

IniFile::SnapshotPtr IniFile::load() const {
    static const SnapshotPtr missing = std::make_shared<const Snapshot>();
    static const SnapshotPtr oversized = [] {
        auto s = std::make_shared<Snapshot>();
        s->present = true;
        s->tooLarge = true;
        return SnapshotPtr(s);
    }();

    Cache& c = cache();
    Stamp stamp;
    const FileState state = stampOf(key_, stamp);
    QMutexLocker lock(&c.mutex);
    if (state != FileState::Regular) {
        c.entries.remove(key_);
        return missing;
    }
    if (stamp.size > kMaxFileSize)
        return oversized;

    auto it = c.entries.find(key_);
    const bool sameStamp = it != c.entries.end() && it->stamp == stamp;
    if (sameStamp && stampTellsChanges(*it)) {
        it->used = ++c.clock;
        return std::static_pointer_cast<const Snapshot>(it->snapshot);
    }
    QByteArray bytes;
    if (!readBytes(key_, kMaxFileSize, bytes)) {
        c.entries.remove(key_);
        return missing;
    }
    if (bytes.size() > kMaxFileSize)
        return oversized;
    if (sameStamp && bytes == it->bytes) {
        // Changed too recently for the stamp to tell, but still the same.
        count(key_, false);
        it->checkedAt = fileClockNow();
        it->used = ++c.clock;
        return std::static_pointer_cast<const Snapshot>(it->snapshot);
    }
    count(key_, true);

    auto s = std::make_shared<Snapshot>(parse(bytes));
    c.put(key_, CacheEntry{stamp, std::move(bytes), s, fileClockNow(), 0});
    return s;
}

IniFile::Snapshot IniFile::parse(const QByteArray& bytes) {
    Snapshot s;
    s.present = true;
    QByteArray text = bytes;
    s.bom = text.startsWith("\xEF\xBB\xBF");
    if (s.bom)
        text.remove(0, 3);
    s.crlf = text.contains("\r\n");
    QList<QByteArray> raw = text.split('\n');
    if (!raw.isEmpty() && raw.last().isEmpty())
        raw.removeLast();
    s.lines.reserve(raw.size());
    for (QByteArray& r : raw) {
        if (r.endsWith('\r'))
            r.chop(1);
        s.lines.push_back(parseLine(r));
    }
    return s;
}

bool IniFile::save(const Snapshot& s) const {
    if (s.tooLarge)
        return false;
    const QByteArray eol = s.crlf ? QByteArray("\r\n") : QByteArray("\n");
    QByteArray bytes = s.bom ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    for (const Line& l : s.lines) {
        bytes += l.raw;
        bytes += eol;
    }
    lastWrite_ = WriteFileWhole(fileName_, bytes);
    if (!lastWrite_)
        return false;
    // What was written is what the next read finds, unless someone else
    // writes the file meanwhile (the stamp or, while recent, the bytes tell).
    Stamp stamp;
    Cache& c = cache();
    QMutexLocker lock(&c.mutex);
    if (stampOf(key_, stamp) == FileState::Regular && stamp.size == bytes.size()) {
        auto copy = std::make_shared<Snapshot>(s);
        copy->present = true;
        c.put(key_, CacheEntry{stamp, std::move(bytes), std::move(copy), fileClockNow(), 0});
    } else {
        c.entries.remove(key_);
    }
    return true;
}

int IniFile::findSection(const Snapshot& s, const QString& section) {
    for (size_t i = 0; i < s.lines.size(); ++i)
        if (s.lines[i].kind == Line::Section && sameName(s.lines[i].name, section))
            return static_cast<int>(i);
    return -1;
}

int IniFile::sectionEnd(const Snapshot& s, int sectionLine) {
    size_t i = static_cast<size_t>(sectionLine) + 1;
    while (i < s.lines.size() && s.lines[i].kind != Line::Section)
        ++i;
    return static_cast<int>(i);
}

int IniFile::findKey(const Snapshot& s, int sectionLine, const QString& key) {
    const int end = sectionEnd(s, sectionLine);
    for (int i = sectionLine + 1; i < end; ++i)
        if (s.lines[i].kind == Line::Key && sameName(s.lines[i].name, key))
            return i;
    return -1;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const {
    if (const std::optional<QString> v = unwritten(unwrittenKey(key_, section, key)))
        return *v;
    const SnapshotPtr s = load();
    const int sec = findSection(*s, section);
    if (sec < 0)
        return def;
    const int k = findKey(*s, sec, key);
    return k < 0 ? def : s->lines[k].value;
}

int32_t IniFile::readInteger(const QString& section, const QString& key, int32_t def) const {
    const QString v = readString(section, key, QString());
    bool ok = false;
    const int32_t n = v.toInt(&ok, 10);
    return ok ? n : def;
}

bool IniFile::readBool(const QString& section, const QString& key, bool def) const {
    if (!valueExists(section, key))
        return def;
    return readString(section, key, QString()) != QLatin1String("0");
}

double IniFile::readFloat(const QString& section, const QString& key, double def) const {
    double v = 0;
    return TryStrToFloat(readString(section, key, QString()), v) ? v : def;
}

bool IniFile::Holds(const QString& section, const QString& key, const QString& value) {
    // A key line starting so would read as a section header or a comment.
    const QString k = key.trimmed();
    return IsSingleLine(section) && IsSingleLine(key) && IsSingleLine(value) && !section.contains(u']') &&
           !k.contains(u'=') && !k.startsWith(u'[') && !k.startsWith(u';');
}

bool IniFile::holdsHere(const QString& section, const QString& key, const QString& value) const {
    if (!IsSingleLine(value))
        return false;
    // Names the file has already stay as they are; only new ones are written.
    const SnapshotPtr s = load();
    const int sec = findSection(*s, section);
    if (sec >= 0 && findKey(*s, sec, key) >= 0)
        return true;
    return Holds(sec >= 0 ? QStringLiteral("-") : section, key, value);
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    // Written raw, such a value would cut the file into other sections
    // and keys: it is refused, and what held before holds on.
    if (!holdsHere(section, key, value)) {
        lastWrite_ = {WriteFailure::NotText, 0};
        return false;
    }
    const bool written = writeToFile(section, key, value);
    setUnwritten(unwrittenKey(key_, section, key), written ? nullptr : &value);
    return written;
}

bool IniFile::writeToFile(const QString& section, const QString& key, const QString& value) {
    const SnapshotPtr loaded = load();
    if (loaded->tooLarge)
        return false;
    Snapshot s = *loaded;
    const int sec = findSection(s, section);
    Line kv = parseLine(key + u'=' + value);
    if (sec < 0) {
        s.lines.push_back(parseLine(u'[' + section + u']'));
        s.lines.push_back(kv);
        return save(s);
    }
    const int k = findKey(s, sec, key);
    if (k >= 0) {
        // Keep the key's own spelling (its very bytes); only the value changes.
        QByteArray name = s.lines[k].raw.left(s.lines[k].raw.indexOf('=')).trimmed();
        s.lines[k] = parseLine(name + '=' + value.toUtf8());
        return save(s);
    }
    // New key after the last key line of the section (blank lines stay after it).
    int at = sec + 1;
    const int end = sectionEnd(s, sec);
    for (int i = sec + 1; i < end; ++i)
        if (s.lines[i].kind == Line::Key)
            at = i + 1;
    s.lines.insert(s.lines.begin() + at, kv);
    return save(s);
}

bool IniFile::writeInteger(const QString& section, const QString& key, int32_t value) {
    return writeString(section, key, QString::number(value));
}

bool IniFile::writeBool(const QString& section, const QString& key, bool value) {
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::writeFloat(const QString& section, const QString& key, double value) {
    return writeString(section, key, FloatToStr(value));
}

bool IniFile::sectionExists(const QString& section) const {
    return findSection(*load(), section) >= 0;
}

bool IniFile::valueExists(const QString& section, const QString& key) const {
    if (unwritten(unwrittenKey(key_, section, key)))
        return true;
    const SnapshotPtr s = load();
    const int sec = findSection(*s, section);
    return sec >= 0 && findKey(*s, sec, key) >= 0;
}

QStringList IniFile::readSections() const {
    QStringList out;
    QSet<QString> seen;
    for (const Line& l : load()->lines)
        if (l.kind == Line::Section && firstOfName(seen, l.name))
            out << l.name;
    return out;
}

QStringList IniFile::readSection(const QString& section) const {
    QStringList out;
    for (const Line* l : firstKeyLines(*load(), section))
        out << l->name;
    return out;
}

QStringList IniFile::readSectionValues(const QString& section) const {
    QStringList out;
    for (const Line* l : firstKeyLines(*load(), section))
        out << l->name + u'=' + l->value;
    return out;
}

QStringList IniFile::SectionValuesOfText(const QByteArray& text, const QString& section) {
    const Snapshot s = parse(text);
    QStringList out;
    for (const Line* l : firstKeyLines(s, section))
        out << l->name + u'=' + l->value;
    return out;
}

std::vector<const IniFile::Line*> IniFile::firstKeyLines(const Snapshot& s, const QString& section) {
    std::vector<const Line*> out;
    const int sec = findSection(s, section);
    if (sec < 0)
        return out;
    QSet<QString> seen;
    for (int i = sec + 1, end = sectionEnd(s, sec); i < end; ++i)
        if (s.lines[i].kind == Line::Key && firstOfName(seen, s.lines[i].name))
            out.push_back(&s.lines[i]);
    return out;
}

bool IniFile::eraseSection(const QString& section) {
    const SnapshotPtr loaded = load();
    if (!loaded->present)
        return true;
    if (loaded->tooLarge)
        return false;
    // Every section of that name goes, as the platform's erase does.
    Snapshot s = *loaded;
    s.lines.clear();
    bool inErased = false, changed = false;
    for (const Line& l : loaded->lines) {
        if (l.kind == Line::Section)
            inErased = sameName(l.name, section);
        if (inErased)
            changed = true;
        else
            s.lines.push_back(l);
    }
    return !changed || save(s);
}

bool IniFile::deleteKey(const QString& section, const QString& key) {
    const SnapshotPtr loaded = load();
    if (loaded->tooLarge)
        return false;
    const int sec = findSection(*loaded, section);
    if (sec < 0)
        return true;
    const int k = findKey(*loaded, sec, key);
    if (k < 0)
        return true;
    Snapshot s = *loaded;
    s.lines.erase(s.lines.begin() + k);
    return save(s);
}

}  // namespace vrx::os

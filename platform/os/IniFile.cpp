#include "IniFile.h"

#include "SafeFile.h"
#include "SingleLine.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <algorithm>
#include <optional>

#include <sys/stat.h>
#include <time.h>

namespace vrx::os {

struct IniFile::Snapshot {
    IniText text;
    bool present = false;
    bool tooLarge = false;
};

namespace {

qint64 nanoseconds(const timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; }

// What tells one state of a file from another without reading it.
struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = 0, modified = 0, changed = 0;  // times in nanoseconds
    bool operator==(const Stamp&) const = default;
};

enum class FileState { Missing, Regular, Other };

FileState stampOf(const QByteArray& path, Stamp& s) {
    struct stat st {};
    if (::stat(path.constData(), &st) != 0)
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

std::optional<QString> unwritten(const QString& file, const QString& section, const QString& key) {
    UnwrittenValues& u = unwrittenValues();
    QMutexLocker lock(&u.mutex);
    // Nearly always none: no key is built for the lookup then.
    if (u.byKey.isEmpty())
        return std::nullopt;
    const auto it = u.byKey.constFind(unwrittenKey(file, section, key));
    return it == u.byKey.constEnd() ? std::nullopt : std::optional<QString>(*it);
}

void setUnwritten(const QString& file, const QString& section, const QString& key, const QString* value) {
    UnwrittenValues& u = unwrittenValues();
    QMutexLocker lock(&u.mutex);
    if (value)
        u.byKey.insert(unwrittenKey(file, section, key), *value);
    else if (!u.byKey.isEmpty())
        u.byKey.remove(unwrittenKey(file, section, key));
}

}  // namespace

IniFile::IniFile(QString fileName)
    : fileName_(std::move(fileName)), key_(QFileInfo(fileName_).absoluteFilePath()), path_(QFile::encodeName(key_)) {}

void IniFile::ForgetCache() {
    Cache& c = cache();
    QMutexLocker lock(&c.mutex);
    c.entries.clear();
}

bool IniFile::exists() const { return QFileInfo::exists(fileName_); }

bool IniFile::tooLarge() const { return load()->tooLarge; }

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
    const FileState state = stampOf(path_, stamp);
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
    const ReadFailure read = ReadStatedFile(path_, stamp.size, kMaxFileSize, bytes);
    if (read == ReadFailure::TooLarge)
        return oversized;
    if (read != ReadFailure::None) {
        c.entries.remove(key_);
        return missing;
    }
    if (sameStamp && bytes == it->bytes) {
        // Changed too recently for the stamp to tell, but still the same.
        count(key_, false);
        it->checkedAt = fileClockNow();
        it->used = ++c.clock;
        return std::static_pointer_cast<const Snapshot>(it->snapshot);
    }
    count(key_, true);

    auto s = std::make_shared<Snapshot>(Snapshot{IniText(bytes), true, false});
    c.put(key_, CacheEntry{stamp, std::move(bytes), s, fileClockNow(), 0});
    return s;
}

bool IniFile::save(const IniText& text) const {
    QByteArray bytes = text.bytes();
    lastWrite_ = WriteFileWhole(fileName_, bytes);
    if (!lastWrite_)
        return false;
    // What was written is what the next read finds, unless someone else
    // writes the file meanwhile (the stamp or, while recent, the bytes tell).
    Stamp stamp;
    Cache& c = cache();
    QMutexLocker lock(&c.mutex);
    if (stampOf(path_, stamp) == FileState::Regular && stamp.size == bytes.size()) {
        auto copy = std::make_shared<Snapshot>(Snapshot{text, true, false});
        c.put(key_, CacheEntry{stamp, std::move(bytes), std::move(copy), fileClockNow(), 0});
    } else {
        c.entries.remove(key_);
    }
    return true;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const {
    if (const std::optional<QString> v = unwritten(key_, section, key))
        return *v;
    return load()->text.readString(section, key, def);
}

bool IniFile::Holds(const QString& section, const QString& key, const QString& value) {
    // A key line starting so would read as a section header or a comment.
    const QString k = key.trimmed();
    return IsSingleLine(section) && IsSingleLine(key) && IsSingleLine(value) && !section.contains(u']') &&
           !k.contains(u'=') && !k.startsWith(u'[') && !k.startsWith(u';');
}

bool IniFile::holdsHere(const IniText& text, const QString& section, const QString& key, const QString& value) {
    if (!IsSingleLine(value))
        return false;
    // Names the file has already stay as they are; only new ones are written.
    if (text.valueExists(section, key))
        return true;
    return Holds(text.sectionExists(section) ? QStringLiteral("-") : section, key, value);
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    // One state of the file is checked and written on.
    const SnapshotPtr loaded = load();
    // Written raw, such a value would cut the file into other sections
    // and keys: it is refused, and what held before holds on.
    if (!holdsHere(loaded->text, section, key, value)) {
        lastWrite_ = {WriteFailure::NotText, 0};
        return false;
    }
    bool written = false;
    if (!loaded->tooLarge) {
        IniText text = loaded->text;
        text.writeString(section, key, value);
        written = save(text);
    }
    setUnwritten(key_, section, key, written ? nullptr : &value);
    return written;
}

bool IniFile::sectionExists(const QString& section) const { return load()->text.sectionExists(section); }

bool IniFile::valueExists(const QString& section, const QString& key) const {
    return unwritten(key_, section, key) || load()->text.valueExists(section, key);
}

QStringList IniFile::readSections() const { return load()->text.readSections(); }

QStringList IniFile::readSection(const QString& section) const { return load()->text.readSection(section); }

QStringList IniFile::readSectionValues(const QString& section) const {
    return load()->text.readSectionValues(section);
}

QStringList IniFile::SectionValuesOfText(const QByteArray& text, const QString& section) {
    return IniText(text).readSectionValues(section);
}

bool IniFile::eraseSection(const QString& section) {
    const SnapshotPtr loaded = load();
    if (!loaded->present)
        return true;
    if (loaded->tooLarge)
        return false;
    if (!loaded->text.sectionExists(section))
        return true;
    IniText text = loaded->text;
    text.eraseSection(section);
    return save(text);
}

bool IniFile::deleteKey(const QString& section, const QString& key) {
    const SnapshotPtr loaded = load();
    if (loaded->tooLarge)
        return false;
    if (!loaded->text.valueExists(section, key))
        return true;
    IniText text = loaded->text;
    text.deleteKey(section, key);
    return save(text);
}

}  // namespace vrx::os

#pragma once
// Ini files with the classic Windows rules: sections and keys are matched
// without regard to case, the first match wins, values are returned as they
// stand (trimmed of surrounding blanks), a missing key yields the caller's
// default, every write goes to disk at once and the first write creates the
// file. Files with CRLF or LF line ends are read; a file keeps its own line
// end style when rewritten.
//
// A UTF-8 byte-order mark is skipped when read and kept when rewritten.
//
// A file is read and parsed once and reused while it stays as it was (its
// size, times and inode; while its last change is too recent for its times
// to tell, its bytes are compared as well), so that reading many keys
// costs one parse. Lines are kept as bytes: a rewrite keeps every line it
// does not change byte for byte, even bytes that are not UTF-8 text.
// A file larger than kMaxFileSize is no ini file of ours: it reads as empty
// and is never written.
#include "SafeFile.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace vrx::os {

class IniFile {
public:
    // Far above any ini file the suite writes (a few kilobytes).
    static constexpr qint64 kMaxFileSize = 1024 * 1024;

    explicit IniFile(QString fileName);

    const QString& fileName() const { return fileName_; }
    bool exists() const;
    // The file exists but is larger than kMaxFileSize: reads give the
    // defaults and writes are refused, the file left as it is.
    bool tooLarge() const;

    QString readString(const QString& section, const QString& key, const QString& def) const;
    // Text that is not a whole number within 32 bits yields the default.
    int32_t readInteger(const QString& section, const QString& key, int32_t def) const;
    // A present key is true unless its text is "0".
    bool readBool(const QString& section, const QString& key, bool def) const;
    // Number in the current DecimalSeparator; text that does not convert yields the default.
    double readFloat(const QString& section, const QString& key, double def) const;

    // Each write rewrites the file through the checked writer (SafeFile.h);
    // false when the file cannot be written, the file then as it was. A
    // value that could not be written still holds for the rest of the run:
    // every reader of the process reads it (readString and what builds on
    // it, valueExists) until a later write of it reaches the file.
    // A value, or a section or key the write adds, that would not read
    // back as it was written (Holds) is refused: false, lastWrite()
    // NotText, nothing changes.
    bool writeString(const QString& section, const QString& key, const QString& value);
    bool writeInteger(const QString& section, const QString& key, int32_t value);
    bool writeBool(const QString& section, const QString& key, bool value);
    bool writeFloat(const QString& section, const QString& key, double value);

    // Whether a section, key and value stand in an ini file as written:
    // none holds a line break or control character (SingleLine.h), the
    // section no "]", the key no "=" and it starts with neither "[" nor ";".
    static bool Holds(const QString& section, const QString& key, const QString& value);

    // Why the last write through this object failed.
    const WriteResult& lastWrite() const { return lastWrite_; }

    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;
    QStringList readSections() const;
    // Keys of the first matching section, in file order.
    QStringList readSection(const QString& section) const;
    // "key=value" lines of the first matching section.
    QStringList readSectionValues(const QString& section) const;
    // The same for ini text held in memory.
    static QStringList SectionValuesOfText(const QByteArray& text, const QString& section);
    bool eraseSection(const QString& section);
    bool deleteKey(const QString& section, const QString& key);

    // Test hook: how often the file of that name was parsed (loads) and
    // how often its bytes were read at all (reads, a load or a check of a
    // recent change), by every ini reader of the process.
    struct Counts {
        qint64 loads = 0;
        qint64 reads = 0;
    };
    static Counts CountsOf(const QString& fileName);

private:
    struct Line;
    struct Snapshot;
    using SnapshotPtr = std::shared_ptr<const Snapshot>;
    SnapshotPtr load() const;
    static Snapshot parse(const QByteArray& bytes);
    bool save(const Snapshot& s) const;
    bool writeToFile(const QString& section, const QString& key, const QString& value);
    // Holds for the value, and for the section and key where the file has
    // no such names yet.
    bool holdsHere(const QString& section, const QString& key, const QString& value) const;
    // Index of the first section line with that name, or -1.
    static int findSection(const Snapshot& s, const QString& section);
    // Index of the first key line with that name inside the section, or -1.
    static int findKey(const Snapshot& s, int sectionLine, const QString& key);
    // One past the last line of the section that starts at sectionLine.
    static int sectionEnd(const Snapshot& s, int sectionLine);
    // The first line of each key of the first matching section.
    static std::vector<const Line*> firstKeyLines(const Snapshot& s, const QString& section);
    static Line parseLine(const QByteArray& raw);
    static Line parseLine(const QString& text);

    QString fileName_;
    mutable WriteResult lastWrite_;
    QString key_;  // the absolute path: one cache entry per file
};

}  // namespace vrx::os

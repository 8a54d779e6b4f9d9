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
// The file's text is read and edited as an IniText (IniText.h).
//
// A file is read and parsed once and reused while it stays as it was (its
// size, times and inode; while its last change is too recent for its times
// to tell, its bytes are compared as well), so that reading many keys
// costs one parse. Lines are kept as bytes: a rewrite keeps every line it
// does not change byte for byte, even bytes that are not UTF-8 text.
// A file larger than kMaxFileSize is no ini file of ours: it reads as empty
// and is never written.
#include "os/OsExport.h"
#include "IniText.h"
#include "SafeFile.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace vrx::os {

class VRX_OS_EXPORT IniFile : public IniReader, public IniWriter {
public:
    // Far above any ini file the suite writes (a few kilobytes).
    static constexpr qint64 kMaxFileSize = 1024 * 1024;

    explicit IniFile(QString fileName);

    const QString& fileName() const { return fileName_; }
    bool exists() const;
    // The file exists but is larger than kMaxFileSize: reads give the
    // defaults and writes are refused, the file left as it is.
    bool tooLarge() const;

    QString readString(const QString& section, const QString& key, const QString& def) const override;

    // Each write rewrites the file through the checked writer (SafeFile.h);
    // false when the file cannot be written, the file then as it was. A
    // value that could not be written still holds for the rest of the run:
    // every reader of the process reads it (readString and what builds on
    // it, valueExists) until a later write of it reaches the file.
    // A value, or a section or key the write adds, that would not read
    // back as it was written (Holds) is refused: false, lastWrite()
    // NotText, nothing changes.
    bool writeString(const QString& section, const QString& key, const QString& value) override;

    // Whether a section, key and value stand in an ini file as written:
    // none holds a line break or control character (SingleLine.h), the
    // section no "]", the key no "=" and it starts with neither "[" nor ";".
    static bool Holds(const QString& section, const QString& key, const QString& value);

    // Why the last write through this object failed.
    const WriteResult& lastWrite() const { return lastWrite_; }

    bool sectionExists(const QString& section) const override;
    bool valueExists(const QString& section, const QString& key) const override;
    QStringList readSections() const override;
    QStringList readSection(const QString& section) const override;
    QStringList readSectionValues(const QString& section) const override;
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
    // Test hook: every file's text is read again at its next lookup, as in
    // a new process (a fuzz input then frees all it read).
    static void ForgetCache();

private:
    struct Snapshot;
    using SnapshotPtr = std::shared_ptr<const Snapshot>;
    SnapshotPtr load() const;
    bool save(const IniText& text) const;
    static bool holdsHere(const IniText& text, const QString& section, const QString& key, const QString& value);

    QString fileName_;
    mutable WriteResult lastWrite_;
    QString key_;      // the absolute path: one cache entry per file
    QByteArray path_;  // the same as the system spells it
};

}  // namespace vrx::os

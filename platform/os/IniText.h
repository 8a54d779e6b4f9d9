#pragma once
// Ini text held in memory, with the rules of IniFile (IniFile.h): sections
// and keys matched without regard to case, the first match wins, values
// trimmed, a missing key yields the caller's default. Lines are kept as
// bytes, so that a write changes only the line it writes (or adds one) and
// keeps every other line, the byte-order mark and the line end style.
//
// IniFile keeps each state of its file as an IniText and writes what an
// IniText edit gives; readers that take an IniReader read a file and text
// in memory alike.
#include "os/OsExport.h"
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace vrx::os {

// Reading an ini, from a file or from memory. The typed reads convert the
// text that readString gives.
class VRX_OS_EXPORT IniReader {
public:
    virtual ~IniReader() = default;
    virtual QString readString(const QString& section, const QString& key, const QString& def) const = 0;
    virtual bool sectionExists(const QString& section) const = 0;
    virtual bool valueExists(const QString& section, const QString& key) const = 0;
    // Section names, the first of each name.
    virtual QStringList readSections() const = 0;
    // Keys of the first matching section, in text order.
    virtual QStringList readSection(const QString& section) const = 0;
    // "key=value" lines of the first matching section.
    virtual QStringList readSectionValues(const QString& section) const = 0;

    // Text that is not a whole number within 32 bits yields the default.
    int32_t readInteger(const QString& section, const QString& key, int32_t def) const;
    // A present key is true unless its text is "0".
    bool readBool(const QString& section, const QString& key, bool def) const;
    // Number in the current DecimalSeparator; text that does not convert yields the default.
    double readFloat(const QString& section, const QString& key, double def) const;
};

// Writing an ini. The typed writes give readString's text of the value:
// booleans as "1" and "0", numbers in the current DecimalSeparator.
class VRX_OS_EXPORT IniWriter {
public:
    virtual ~IniWriter() = default;
    // False when the value could not be written.
    virtual bool writeString(const QString& section, const QString& key, const QString& value) = 0;
    bool writeInteger(const QString& section, const QString& key, int32_t value);
    bool writeBool(const QString& section, const QString& key, bool value);
    bool writeFloat(const QString& section, const QString& key, double value);
};

class VRX_OS_EXPORT IniText : public IniReader, public IniWriter {
public:
    IniText() = default;
    // The text as a file holds it: a UTF-8 byte-order mark in front is
    // skipped, lines end at LF with or without CR before it.
    explicit IniText(const QByteArray& bytes);

    // The text as a file would hold it: the byte-order mark when the text
    // had one, every line ended with CRLF when the text had a CRLF (else LF).
    QByteArray bytes() const;

    QString readString(const QString& section, const QString& key, const QString& def) const override;
    bool sectionExists(const QString& section) const override;
    bool valueExists(const QString& section, const QString& key) const override;
    QStringList readSections() const override;
    QStringList readSection(const QString& section) const override;
    QStringList readSectionValues(const QString& section) const override;

    // Changes the key's line (its value only, the key's spelling kept), else
    // adds the key after the last key line of the section, else the section
    // with the key at the end. Always true: memory takes every value.
    bool writeString(const QString& section, const QString& key, const QString& value) override;
    // Removes every section of that name.
    void eraseSection(const QString& section);
    // Removes the key's line from the first section of that name.
    void deleteKey(const QString& section, const QString& key);

private:
    struct Line {
        enum Kind { Other, Section, Key } kind = Other;
        // The line as read, without its line end: for a line of the text
        // read, a view into source_ (no copy per line).
        QByteArray raw;
        QString name;   // section or key name, trimmed
        QString value;  // key value, trimmed
    };
    static Line parseLine(const QByteArray& raw);
    // Where each name is, so that a lookup does not scan the lines: the
    // first section line of each name (and the section's number in text
    // order), the first line of each key name within each section (by
    // that number). Names are views of the lines' own names; the index is
    // made with the text and kept by every edit, never while reading, so
    // that readers on several threads may share one text.
    struct Name {
        QStringView text;
        bool operator==(const Name& o) const;
    };
    friend size_t qHash(const Name& n, size_t seed);
    struct KeyName {
        int section;  // the section's number in text order
        Name name;
        bool operator==(const KeyName& o) const { return section == o.section && name == o.name; }
    };
    friend size_t qHash(const KeyName& k, size_t seed);
    struct SectionAt {
        int line = -1, number = -1;
    };
    struct KeyAt {
        int line = -1;
    };
    // The first section line with that name, or null.
    const SectionAt* findSection(const QString& section) const;
    // Index of the first key line with that name inside the section, or -1.
    int findKey(const SectionAt& section, const QString& key) const;
    // One past the last line of the section that starts at sectionLine.
    int sectionEnd(int sectionLine) const;
    // The first line of each key of the first matching section.
    std::vector<const Line*> firstKeyLines(const QString& section) const;

    void reindex();
    // A line put in at `at`: the lines from there on moved one down.
    void shiftIndex(int at);
    QHash<Name, SectionAt> sections_;
    QHash<KeyName, KeyAt> keys_;
    int sectionCount_ = 0;
    int lastSectionLine_ = -1;  // the last section line of the text, or -1

    std::vector<Line> lines_;
    QByteArray source_;  // the bytes read, which the lines read view
    bool bom_ = false;  // UTF-8 byte-order mark in front, kept when rewritten
    bool crlf_ = false;
};

}  // namespace vrx::os

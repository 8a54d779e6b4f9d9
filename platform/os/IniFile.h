#pragma once
// Ini files with the classic Windows rules: sections and keys are matched
// without regard to case, the first match wins, values are returned as they
// stand (trimmed of surrounding blanks), a missing key yields the caller's
// default, every write goes to disk at once and the first write creates the
// file. Files with CRLF or LF line ends are read; a file keeps its own line
// end style when rewritten.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace vrx::os {

class IniFile {
public:
    explicit IniFile(QString fileName);

    const QString& fileName() const { return fileName_; }
    bool exists() const;

    QString readString(const QString& section, const QString& key, const QString& def) const;
    // Text that is not a whole number within 32 bits yields the default.
    int32_t readInteger(const QString& section, const QString& key, int32_t def) const;
    // A present key is true unless its text is "0".
    bool readBool(const QString& section, const QString& key, bool def) const;
    // Number in the current DecimalSeparator; text that does not convert yields the default.
    double readFloat(const QString& section, const QString& key, double def) const;

    // Each write rewrites the file; false when the file cannot be written.
    bool writeString(const QString& section, const QString& key, const QString& value);
    bool writeInteger(const QString& section, const QString& key, int32_t value);
    bool writeBool(const QString& section, const QString& key, bool value);
    bool writeFloat(const QString& section, const QString& key, double value);

    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;
    QStringList readSections() const;
    // Keys of the first matching section, in file order.
    QStringList readSection(const QString& section) const;
    // "key=value" lines of the first matching section.
    QStringList readSectionValues(const QString& section) const;
    bool eraseSection(const QString& section);
    bool deleteKey(const QString& section, const QString& key);

private:
    struct Line {
        enum Kind { Other, Section, Key } kind = Other;
        QString text;   // the line as read (without its line end)
        QString name;   // section or key name, trimmed
        QString value;  // key value, trimmed
    };
    struct Snapshot {
        std::vector<Line> lines;
        bool crlf = false;
        bool present = false;
    };
    Snapshot load() const;
    bool save(const Snapshot& s) const;
    // Index of the first section line with that name, or -1.
    static int findSection(const Snapshot& s, const QString& section);
    // Index of the first key line with that name inside the section, or -1.
    static int findKey(const Snapshot& s, int sectionLine, const QString& key);
    // One past the last line of the section that starts at sectionLine.
    static int sectionEnd(const Snapshot& s, int sectionLine);
    static Line parseLine(const QString& text);

    QString fileName_;
};

}  // namespace vrx::os

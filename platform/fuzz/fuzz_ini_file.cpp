// Ini files from anywhere (settings, remembered inputs, history text, the
// update list): whatever the bytes, reading ends, lists agree with lookups,
// a second reader sees the same, and a write changes exactly the line it
// writes (or adds one), keeping every other line byte for byte and the
// byte-order mark; a file over the size limit is neither read nor written.
#include "os/IniFile.h"
#include "testing/FuzzSupport.h"

#include <QList>
#include <algorithm>

using vrx::os::IniFile;
namespace fz = vrx::fuzz;

namespace {

// The file's lines as the reader takes them: without a byte-order mark,
// split at LF, one CR before it dropped, no empty last line.
QList<QByteArray> LinesOf(QByteArray bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    return lines;
}

// `after` is `before` with one line changed (or none).
bool OneLineChanged(const QList<QByteArray>& before, const QList<QByteArray>& after) {
    if (after.size() != before.size())
        return false;
    int differences = 0;
    for (int i = 0; i < before.size(); ++i)
        differences += before[i] != after[i];
    return differences <= 1;
}

// `after` is `before` with one line put in somewhere.
bool OneLineAdded(const QList<QByteArray>& before, const QList<QByteArray>& after) {
    if (after.size() != before.size() + 1)
        return false;
    int m = 0;
    while (m < before.size() && before[m] == after[m])
        ++m;
    return after.mid(m + 1) == before.mid(m);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes = fz::Bytes(data, size);
    // Now and then a file beyond the limit.
    if (bytes.startsWith("\xFE\xFE"))
        bytes += QByteArray(IniFile::kMaxFileSize, ';');
    const QString path = fz::WriteFile(QStringLiteral("fuzz.ini"), bytes);
    IniFile ini(path);

    if (ini.tooLarge()) {
        READER_CHECK(bytes.size() > IniFile::kMaxFileSize);
        READER_CHECK(ini.readSections().isEmpty());
        READER_CHECK(!ini.writeString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")));
        READER_CHECK(!ini.eraseSection(QStringLiteral("S")));
        READER_CHECK(fz::ReadFile(QStringLiteral("fuzz.ini")) == bytes);
        return 0;
    }

    // Every key of a few sections (each read of a file this recent compares
    // its bytes: the rest would add time, not paths).
    const QStringList sections = ini.readSections();
    QString firstSection, firstKey;
    for (const QString& section : sections.mid(0, 4)) {
        READER_CHECK(ini.sectionExists(section));
        const QStringList keys = ini.readSection(section);
        const QStringList values = ini.readSectionValues(section);
        READER_CHECK(keys.size() == values.size());
        for (int k = 0; k < std::min<int>(keys.size(), 8); ++k) {
            READER_CHECK(ini.valueExists(section, keys[k]));
            const QString value = ini.readString(section, keys[k], QStringLiteral("\x01"));
            READER_CHECK(values[k] == keys[k] + u'=' + value);
            // Another reader of the same file sees the same.
            READER_CHECK(IniFile(path).readString(section, keys[k], QString()) == value);
            if (k == 0) {
                (void)ini.readInteger(section, keys[k], 0);
                (void)ini.readFloat(section, keys[k], 0);
                (void)ini.readBool(section, keys[k], false);
            }
        }
        if (firstSection.isEmpty() && !keys.isEmpty()) {
            firstSection = section;
            firstKey = keys.first();
        }
    }
    if (sections.isEmpty())
        return 0;

    // A key rewritten: that line alone changes.
    QList<QByteArray> before = LinesOf(bytes);
    if (!firstKey.isEmpty()) {
        READER_CHECK(ini.writeString(firstSection, firstKey, QStringLiteral("fuzz")));
        READER_CHECK(ini.readString(firstSection, firstKey, QString()) == QLatin1String("fuzz"));
        const QList<QByteArray> after = LinesOf(fz::ReadFile(QStringLiteral("fuzz.ini")));
        READER_CHECK(OneLineChanged(before, after));
        before = after;
    }
    // A new key: one line more, the others as they were.
    const QString section = sections.first();
    if (!ini.valueExists(section, QStringLiteral("FuzzNewKey"))) {
        READER_CHECK(ini.writeString(section, QStringLiteral("FuzzNewKey"), QStringLiteral("1")));
        READER_CHECK(ini.readInteger(section, QStringLiteral("FuzzNewKey"), 0) == 1);
        const QList<QByteArray> after = LinesOf(fz::ReadFile(QStringLiteral("fuzz.ini")));
        READER_CHECK(OneLineAdded(before, after));
    }
    READER_CHECK(ini.eraseSection(section));
    READER_CHECK(!ini.sectionExists(section));
    // The byte-order mark stays what it was.
    READER_CHECK(fz::ReadFile(QStringLiteral("fuzz.ini")).startsWith("\xEF\xBB\xBF") == bytes.startsWith("\xEF\xBB\xBF"));
    return 0;
}

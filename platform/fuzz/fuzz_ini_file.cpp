// Ini files from anywhere (settings, remembered inputs, history text, the
// update list): whatever the bytes, reading ends, lists agree with lookups,
// and a write changes exactly the line it writes (or adds one), keeping
// every other line byte for byte and the byte-order mark. All of that on
// the text in memory, where the file's reader reads and edits it; the file
// itself once per input: it reads as its text does, a second reader sees
// the same, a write and an erase leave in the file what the same edits of
// the text give, and a file over the size limit is neither read nor
// written.
#include "os/IniFile.h"
#include "os/IniText.h"
#include "testkit/FuzzSupport.h"

#include <QByteArrayView>
#include <QList>
#include <algorithm>

using vrx::os::IniFile;
using vrx::os::IniText;
namespace fz = vrx::fuzz;

namespace {

// Sections and keys looked up per input: each lookup scans the lines, and
// more would add time, not paths.
constexpr int kSections = 16;
constexpr int kKeys = 16;

const QString kNewKey = QStringLiteral("FuzzNewKey");

// The file's lines as the reader takes them: without a byte-order mark,
// split at LF, one CR before it dropped, no empty last line. Views into
// the bytes, which must outlive them.
using Lines = QList<QByteArrayView>;
Lines LinesOf(const QByteArray& bytes) {
    QByteArrayView text(bytes);
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    Lines lines;
    while (!text.isEmpty()) {
        const qsizetype end = text.indexOf('\n');
        QByteArrayView l = end < 0 ? text : text.first(end);
        text = end < 0 ? QByteArrayView() : text.sliced(end + 1);
        if (l.endsWith('\r'))
            l.chop(1);
        lines << l;
    }
    return lines;
}

// `after` is `before` with one line changed (or none).
bool OneLineChanged(const Lines& before, const Lines& after) {
    if (after.size() != before.size())
        return false;
    int differences = 0;
    for (int i = 0; i < before.size(); ++i)
        differences += before[i] != after[i];
    return differences <= 1;
}

// `after` is `before` with one line put in somewhere.
bool OneLineAdded(const Lines& before, const Lines& after) {
    if (after.size() != before.size() + 1)
        return false;
    int m = 0;
    while (m < before.size() && before[m] == after[m])
        ++m;
    return after.mid(m + 1) == before.mid(m);
}

bool HasByteOrderMark(const QByteArray& bytes) { return bytes.startsWith("\xEF\xBB\xBF"); }

// The first key of the first sections that has one, as the writes below take it.
struct FirstKey {
    QString section, key;
};

// Lookups agree with the lists, on the text in memory.
FirstKey CheckLookups(const IniText& text) {
    FirstKey first;
    const QStringList sections = text.readSections();
    for (const QString& section : sections.mid(0, kSections)) {
        READER_CHECK(text.sectionExists(section));
        const QStringList keys = text.readSection(section);
        const QStringList values = text.readSectionValues(section);
        READER_CHECK(keys.size() == values.size());
        for (int k = 0; k < std::min<int>(keys.size(), kKeys); ++k) {
            READER_CHECK(text.valueExists(section, keys[k]));
            const QString value = text.readString(section, keys[k], QStringLiteral("\x01"));
            READER_CHECK(values[k] == keys[k] + u'=' + value);
            if (k == 0) {
                (void)text.readInteger(section, keys[k], 0);
                (void)text.readFloat(section, keys[k], 0);
                (void)text.readBool(section, keys[k], false);
            }
        }
        if (first.section.isEmpty() && !keys.isEmpty())
            first = {section, keys.first()};
    }
    return first;
}

// The edits a file's writes make, on the text in memory: a key rewritten
// changes that line alone, a new key adds one line, an erased section is
// gone, and the byte-order mark stays what it was. The text after each.
struct Edited {
    QByteArray rewritten, added, erased;
};

Edited CheckEdits(const QByteArray& bytes, const IniText& read, const FirstKey& first) {
    Edited out;
    IniText text = read;
    Lines before = LinesOf(bytes);
    if (!first.key.isEmpty()) {
        READER_CHECK(text.writeString(first.section, first.key, QStringLiteral("fuzz")));
        READER_CHECK(text.readString(first.section, first.key, QString()) == QLatin1String("fuzz"));
        out.rewritten = text.bytes();
        const Lines after = LinesOf(out.rewritten);
        READER_CHECK(OneLineChanged(before, after));
        before = after;
    }
    const QString section = text.readSections().first();
    if (!text.valueExists(section, kNewKey)) {
        READER_CHECK(text.writeInteger(section, kNewKey, 1));
        READER_CHECK(text.readInteger(section, kNewKey, 0) == 1);
        out.added = text.bytes();
        READER_CHECK(OneLineAdded(before, LinesOf(out.added)));
    }
    text.eraseSection(section);
    READER_CHECK(!text.sectionExists(section));
    out.erased = text.bytes();
    READER_CHECK(HasByteOrderMark(out.erased) == HasByteOrderMark(bytes));
    return out;
}

// The file reads as its text, a second reader sees the same, and the file
// holds what the text's edits give.
void CheckFile(const QString& path, const IniText& text, const FirstKey& first, const Edited& edited) {
    IniFile ini(path);
    const QStringList sections = ini.readSections();
    READER_CHECK(sections == text.readSections());
    const QString section = sections.first();
    const QStringList values = ini.readSectionValues(section);
    READER_CHECK(values == text.readSectionValues(section));
    READER_CHECK(IniFile(path).readSectionValues(section) == values);
    if (!first.key.isEmpty()) {
        READER_CHECK(ini.writeString(first.section, first.key, QStringLiteral("fuzz")));
        READER_CHECK(fz::ReadFile(QStringLiteral("fuzz.ini")) == edited.rewritten);
    }
    if (!edited.added.isEmpty()) {
        READER_CHECK(ini.writeInteger(section, kNewKey, 1));
        READER_CHECK(fz::ReadFile(QStringLiteral("fuzz.ini")) == edited.added);
        READER_CHECK(IniFile(path).readInteger(section, kNewKey, 0) == 1);
    }
    READER_CHECK(ini.eraseSection(section));
    READER_CHECK(fz::ReadFile(QStringLiteral("fuzz.ini")) == edited.erased);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes = fz::Bytes(data, size);
    // Now and then a file beyond the limit.
    if (bytes.startsWith("\xFE\xFE")) {
        bytes += QByteArray(IniFile::kMaxFileSize, ';');
        IniFile ini(fz::WriteFile(QStringLiteral("fuzz.ini"), bytes));
        READER_CHECK(ini.tooLarge());
        READER_CHECK(ini.readSections().isEmpty());
        READER_CHECK(!ini.writeString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")));
        READER_CHECK(!ini.eraseSection(QStringLiteral("S")));
        READER_CHECK(fz::ReadFile(QStringLiteral("fuzz.ini")) == bytes);
        return 0;
    }

    const IniText text(bytes);
    const FirstKey first = CheckLookups(text);
    if (text.readSections().isEmpty())
        return 0;
    const Edited edited = CheckEdits(bytes, text, first);
    CheckFile(fz::WriteFile(QStringLiteral("fuzz.ini"), bytes), text, first, edited);
    return 0;
}

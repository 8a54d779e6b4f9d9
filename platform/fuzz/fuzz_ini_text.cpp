// Ini text from anywhere (settings, remembered inputs, history text, the
// update list), as the ini file's reader reads and edits it in memory:
// whatever the bytes, reading ends, lists agree with lookups, and a write
// changes exactly the line it writes (or adds one), keeping every other
// line byte for byte and the byte-order mark. The file itself:
// fuzz_ini_file.cpp.
#include "IniFuzz.h"
#include "os/IniText.h"
#include "testkit/FuzzSupport.h"

#include <QByteArrayView>
#include <QList>
#include <algorithm>

using vrx::os::IniText;
namespace fz = vrx::fuzz;

namespace {

// The file's lines as the reader takes them: without a byte-order mark,
// split at LF, one CR before it dropped, no empty last line. Views into
// the bytes, which must outlive them.
using Lines = QList<QByteArrayView>;
Lines LinesOf(const QByteArray& bytes) {
    QByteArrayView text(bytes);
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    Lines lines;
    lines.reserve(text.count('\n') + 1);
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

// `line` is "key=value" (compared in place: one lookup of many per input).
bool IsKeyValue(const QString& line, const QString& key, const QString& value) {
    return line.size() == key.size() + 1 + value.size() && line.startsWith(key) && line[key.size()] == u'=' &&
           line.endsWith(value);
}

// Lookups agree with the lists, on the text in memory.
void CheckLookups(const IniText& text) {
    const QStringList sections = text.readSections();
    for (const QString& section : sections.mid(0, fz::kIniSections)) {
        READER_CHECK(text.sectionExists(section));
        const QStringList keys = text.readSection(section);
        const QStringList values = text.readSectionValues(section);
        READER_CHECK(keys.size() == values.size());
        for (int k = 0; k < std::min<int>(keys.size(), fz::kIniKeys); ++k) {
            READER_CHECK(text.valueExists(section, keys[k]));
            const QString value = text.readString(section, keys[k], QStringLiteral("\x01"));
            READER_CHECK(IsKeyValue(values[k], keys[k], value));
            if (k == 0) {
                (void)text.readInteger(section, keys[k], 0);
                (void)text.readFloat(section, keys[k], 0);
                (void)text.readBool(section, keys[k], false);
            }
        }
    }
}

// The edits a file's writes make, one after the other: a key rewritten
// changes that line alone, a new key adds one line, an erased section is
// gone, and the byte-order mark stays what it was.
void CheckEdits(const QByteArray& bytes, const IniText& read) {
    IniText text = read;
    // The lines view the bytes of each state, kept until the last check.
    Lines before = LinesOf(bytes);
    QByteArray rewritten, added;
    if (const fz::FirstKey first = fz::FirstKeyOf(text); !first.key.isEmpty()) {
        READER_CHECK(text.writeString(first.section, first.key, QStringLiteral("fuzz")));
        READER_CHECK(text.readString(first.section, first.key, QString()) == QLatin1String("fuzz"));
        rewritten = text.bytes();
        const Lines after = LinesOf(rewritten);
        READER_CHECK(OneLineChanged(before, after));
        before = after;
    }
    const QString section = text.readSections().first();
    if (!text.valueExists(section, fz::NewIniKey())) {
        READER_CHECK(text.writeInteger(section, fz::NewIniKey(), 1));
        READER_CHECK(text.readInteger(section, fz::NewIniKey(), 0) == 1);
        added = text.bytes();
        READER_CHECK(OneLineAdded(before, LinesOf(added)));
    }
    text.eraseSection(section);
    READER_CHECK(!text.sectionExists(section));
    READER_CHECK(HasByteOrderMark(text.bytes()) == HasByteOrderMark(bytes));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fz::Bytes(data, size);
    const IniText text(bytes);
    CheckLookups(text);
    if (!text.readSections().isEmpty())
        CheckEdits(bytes, text);
    return 0;
}

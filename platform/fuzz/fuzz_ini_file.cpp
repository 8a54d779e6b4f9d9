// Ini files from anywhere, the file itself (what its text gives in memory:
// fuzz_ini_text.cpp): it reads as its text does, a second reader sees the
// same, a write or an erase leaves in the file what the same edit of the
// text gives, and a file over the size limit is neither read nor written.
#include "IniFuzz.h"
#include "os/IniFile.h"
#include "os/IniText.h"
#include "testkit/FuzzSupport.h"

using vrx::os::IniFile;
using vrx::os::IniText;
namespace fz = vrx::fuzz;

namespace {

const QString kName = QStringLiteral("fuzz.ini");

// The file reads as its text, a second reader sees the same, and the file
// holds what the same edit of the text gives. One write per input, of the
// three kinds by the input's length: each rewrites the whole file.
void CheckFile(const QString& path, const IniText& text, int kind) {
    IniFile ini(path);
    const QStringList sections = ini.readSections();
    READER_CHECK(sections == text.readSections());
    const QString section = sections.first();
    const QStringList values = ini.readSectionValues(section);
    READER_CHECK(values == text.readSectionValues(section));
    READER_CHECK(IniFile(path).readSectionValues(section) == values);
    IniText expected = text;
    if (const fz::FirstKey first = fz::FirstKeyOf(text); kind == 0 && !first.key.isEmpty()) {
        READER_CHECK(ini.writeString(first.section, first.key, QStringLiteral("fuzz")));
        expected.writeString(first.section, first.key, QStringLiteral("fuzz"));
    } else if (kind == 1 && !text.valueExists(section, fz::NewIniKey())) {
        READER_CHECK(ini.writeInteger(section, fz::NewIniKey(), 1));
        expected.writeInteger(section, fz::NewIniKey(), 1);
        READER_CHECK(IniFile(path).readInteger(section, fz::NewIniKey(), 0) == 1);
    } else {
        READER_CHECK(ini.eraseSection(section));
        expected.eraseSection(section);
    }
    READER_CHECK(fz::ReadFile(kName) == expected.bytes());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fz::Bytes(data, size);
    // Now and then a file beyond the limit, which stays as it is.
    if (bytes.startsWith("\xFE\xFE")) {
        IniFile ini(fz::WriteLongFile(kName, bytes, IniFile::kMaxFileSize + 1));
        const fz::FileStamp before = fz::StampOf(kName);
        READER_CHECK(ini.tooLarge());
        READER_CHECK(ini.readSections().isEmpty());
        READER_CHECK(!ini.writeString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")));
        READER_CHECK(!ini.eraseSection(QStringLiteral("S")));
        READER_CHECK(fz::StampOf(kName) == before);
        return 0;
    }
    const IniText text(bytes);
    if (text.readSections().isEmpty())
        return 0;
    CheckFile(fz::WriteFile(kName, bytes), text, static_cast<int>(size % 3));
    // Each input frees what it read (else libFuzzer runs it again to look
    // for a leak).
    IniFile::ForgetCache();
    return 0;
}

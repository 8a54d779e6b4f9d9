// Ini text in memory: it reads as the same bytes read from a file do, and
// its edits are the file's, line for line.
#include "os/IniFile.h"
#include "os/IniText.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using vrx::os::IniFile;
using vrx::os::IniText;

namespace {

// Writes and reads raw bytes in a fresh temporary directory, so IniFile and IniText can be checked
// against the same content.
class IniTextTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath("t.ini"); }
    void writeRaw(const QByteArray& bytes) {
        QFile f(path());
        // Truncate makes a shorter rewrite leave no tail of the earlier bytes, since the edit test
        // rewrites the file once per case.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    QByteArray readRaw() const {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// Holds a byte order mark, a comment, CRLF ends, a padded key, the same key twice in different
// case, a blank line, a second [version] section and a line without '='.
const QByteArray kText = "\xEF\xBB\xBF; settings\r\n[Version]\r\nlanguagename = German \r\nLanguageName=Second\r\n"
                         "FontName=Sans\r\n\r\n[Currency]\r\nFactor=1000\r\n[version]\r\nOnly=later\r\nnot a key\r\n";

TEST_F(IniTextTest, ReadsAsTheFileOfTheSameBytes) {
    writeRaw(kText);
    const IniFile file(path());
    const IniText text(kText);
    // The second [version] adds no name: each section is listed once, spelled as it first appears.
    EXPECT_EQ(text.readSections(), QStringList({"Version", "Currency"}));
    EXPECT_EQ(text.readSections(), file.readSections());
    for (const char* section : {"Version", "currency", "Nowhere"}) {
        EXPECT_EQ(text.readSection(section), file.readSection(section)) << section;
        EXPECT_EQ(text.readSectionValues(section), file.readSectionValues(section)) << section;
    }
    // Only the first Version section counts; the second LanguageName is dropped, and the first
    // keeps the file's spelling with its value trimmed.
    EXPECT_EQ(text.readSectionValues("VERSION"), QStringList({"languagename=German", "FontName=Sans"}));
    EXPECT_EQ(text.readString("Version", "LanguageName", "x"), "German");
    // Only lives in the later [version] section, which lookups never reach.
    EXPECT_EQ(text.readString("Version", "Only", "missing"), "missing");
    EXPECT_EQ(text.readInteger("Currency", "Factor", 0), 1000);
    EXPECT_TRUE(text.readBool("Currency", "Factor", false));
    EXPECT_DOUBLE_EQ(text.readFloat("Currency", "Factor", 0), 1000);
    // A line without '=' is not a key.
    EXPECT_FALSE(text.valueExists("Currency", "not a key"));
    // Written back unchanged, the bytes are the same.
    EXPECT_EQ(text.bytes(), kText);
}

// Names match as Qt's case-insensitive comparison matches them, letters
// outside the basic plane (written as surrogate pairs) included.
TEST_F(IniTextTest, NamesMatchInAnyCaseInEveryScript) {
    const IniText text(QByteArray("[\xC3\x84rger]\nK\xC3\xA9y=1\n[\xD0\xAF]\n\xF0\x90\x90\x80=2\n"));
    struct Lookup {
        const char* section;
        const char* key;
        const char* expected;
    } const lookups[] = {
        {"\xC3\xA4RGER", "k\xC3\x89Y", "1"},           // Ä/ä, é/É
        {"\xD1\x8F", "\xF0\x90\x90\xA8", "2"},         // Я/я, Deseret 𐐀/𐐨
        {"\xD1\x8F", "\xF0\x90\x90\x80", "2"},
        {"\xD1\x8F", "\xF0\x90\x90\x81", "none"},      // another letter of the same pair block
    };
    for (const Lookup& l : lookups)
        EXPECT_EQ(text.readString(QString::fromUtf8(l.section), QString::fromUtf8(l.key), "none"), l.expected)
            << l.section << " " << l.key;
}

// Each edit runs once on an IniText and once through IniFile on a file holding kText, and both
// must give the same expected bytes.
TEST_F(IniTextTest, EditsChangeTheirLineAloneAndTheFileWritesWhatTheyGive) {
    struct Edit {
        const char* name;
        void (*onText)(IniText&);
        bool (*onFile)(IniFile&);
        QByteArray expected;
    };
    // In order: the value is replaced and the padding around '=' collapsed while the key keeps its
    // spelling and the second LanguageName stays; Charset goes after FontName, before the blank
    // line; a new section is appended with the text's CRLF; erasing removes both [Version] and
    // [version] with all their lines; and deleting a key keeps its section header.
    const Edit edits[] = {
        {"a key's value, its spelling kept", [](IniText& t) { t.writeString("VERSION", "LanguageName", "French"); },
         [](IniFile& f) { return f.writeString("VERSION", "LanguageName", "French"); },
         "\xEF\xBB\xBF; settings\r\n[Version]\r\nlanguagename=French\r\nLanguageName=Second\r\nFontName=Sans\r\n\r\n"
         "[Currency]\r\nFactor=1000\r\n[version]\r\nOnly=later\r\nnot a key\r\n"},
        {"a new key after the section's last key", [](IniText& t) { t.writeInteger("Version", "Charset", 0); },
         [](IniFile& f) { return f.writeInteger("Version", "Charset", 0); },
         "\xEF\xBB\xBF; settings\r\n[Version]\r\nlanguagename = German \r\nLanguageName=Second\r\nFontName=Sans\r\n"
         "Charset=0\r\n\r\n[Currency]\r\nFactor=1000\r\n[version]\r\nOnly=later\r\nnot a key\r\n"},
        {"a new section at the end", [](IniText& t) { t.writeBool("Proxy", "Use", true); },
         [](IniFile& f) { return f.writeBool("Proxy", "Use", true); },
         kText + "[Proxy]\r\nUse=1\r\n"},
        {"every section of a name erased", [](IniText& t) { t.eraseSection("VERSION"); },
         [](IniFile& f) { return f.eraseSection("VERSION"); },
         "\xEF\xBB\xBF; settings\r\n[Currency]\r\nFactor=1000\r\n"},
        {"a key deleted", [](IniText& t) { t.deleteKey("currency", "FACTOR"); },
         [](IniFile& f) { return f.deleteKey("currency", "FACTOR"); },
         "\xEF\xBB\xBF; settings\r\n[Version]\r\nlanguagename = German \r\nLanguageName=Second\r\nFontName=Sans\r\n\r\n"
         "[Currency]\r\n[version]\r\nOnly=later\r\nnot a key\r\n"},
    };
    for (const Edit& e : edits) {
        // Every case starts from a fresh copy of kText, so the cases do not affect one another.
        IniText text(kText);
        e.onText(text);
        EXPECT_EQ(text.bytes(), e.expected) << e.name;
        writeRaw(kText);
        IniFile file(path());
        ASSERT_TRUE(e.onFile(file)) << e.name;
        EXPECT_EQ(readRaw(), e.expected) << e.name;
    }
}

TEST_F(IniTextTest, NewTextIsWrittenWithLineFeeds) {
    // A text with no bytes has no line ending to copy, so new lines end in a bare line feed.
    IniText text;
    EXPECT_TRUE(text.bytes().isEmpty());
    text.writeString("RecordData", "IsDef", "1");
    text.writeFloat("RecordData", "C1", 2.5);
    EXPECT_EQ(text.bytes(), QByteArray("[RecordData]\nIsDef=1\nC1=2.5\n"));
    EXPECT_EQ(IniText(text.bytes()).readFloat("RecordData", "C1", 0), 2.5);
}

// A new key goes after the last key of its section, before the comments
// and blank lines that end it, in the last section as in any other; one
// after another, as a record is written.
TEST_F(IniTextTest, NewKeysGoAfterTheLastKeyOfTheirSection) {
    struct Write {
        const char *section, *key, *expected;
    } const writes[] = {
        {"B", "y", "[A]\nk=1\n\n[B]\nx=1\ny=v\n; note\n\n"},
        {"A", "j", "[A]\nk=1\nj=v\n\n[B]\nx=1\ny=v\n; note\n\n"},
        {"b", "z", "[A]\nk=1\nj=v\n\n[B]\nx=1\ny=v\nz=v\n; note\n\n"},
        {"C", "w", "[A]\nk=1\nj=v\n\n[B]\nx=1\ny=v\nz=v\n; note\n\n[C]\nw=v\n"},
        {"B", "u", "[A]\nk=1\nj=v\n\n[B]\nx=1\ny=v\nz=v\nu=v\n; note\n\n[C]\nw=v\n"},
    };
    // Each write builds on the result of the one before: y goes after x but before "; note" and
    // the blank line, and C, which is new, is appended at the end.
    IniText text(QByteArray("[A]\nk=1\n\n[B]\nx=1\n; note\n\n"));
    for (const Write& w : writes) {
        text.writeString(w.section, w.key, "v");
        EXPECT_EQ(text.bytes(), QByteArray(w.expected)) << w.section << " " << w.key;
        EXPECT_EQ(text.readString(w.section, w.key, "-"), "v") << w.section << " " << w.key;
    }
    IniText empty(QByteArray("[C]\n; only\n"));
    // A section holding only a comment takes its first key straight after the header, ahead of the
    // comment.
    empty.writeString("C", "w", "v");
    EXPECT_EQ(empty.bytes(), QByteArray("[C]\nw=v\n; only\n"));
    // A line put in above moves the last section down: the section just
    // before it is not taken for the last.
    IniText moved(QByteArray("[A]\nk=1\n[B]\n[C]\nc=1\n"));
    moved.writeString("A", "j", "v");
    // y must land under [B] at its new place, not after c=1 in [C].
    moved.writeString("B", "y", "v");
    EXPECT_EQ(moved.bytes(), QByteArray("[A]\nk=1\nj=v\n[B]\ny=v\n[C]\nc=1\n"));
}

// Every edit leaves the text reading as its own bytes read afresh, edits
// that move later lines and names that read otherwise than written too.
TEST_F(IniTextTest, AfterEachEditLookupsFindWhatItsBytesHold) {
    // Compares the edited text with one parsed afresh from its bytes, for every section and a
    // missing one, and for every key plus Charset and Missing, so stale lookup state left after an
    // edit would show.
    const auto sameAsFresh = [](const IniText& text, const char* after) {
        const IniText fresh(text.bytes());
        const QStringList sections = fresh.readSections();
        EXPECT_EQ(text.readSections(), sections) << after;
        for (const QString& section : sections + QStringList({"Nowhere"})) {
            EXPECT_EQ(text.sectionExists(section), fresh.sectionExists(section)) << after;
            EXPECT_EQ(text.readSectionValues(section), fresh.readSectionValues(section)) << after << " " << qPrintable(section);
            for (const QString& key : fresh.readSection(section) + QStringList({"Charset", "Missing"})) {
                EXPECT_EQ(text.valueExists(section, key), fresh.valueExists(section, key)) << after;
                EXPECT_EQ(text.readString(section, key, "-"), fresh.readString(section, key, "-")) << after;
            }
        }
    };
    struct Edit {
        const char* name;
        void (*apply)(IniText&);
    };
    // Several keys and sections are chosen so their written lines read back as something else,
    // such as a different key or a section header; the check is that lookups follow the bytes, not
    // what was passed in.
    const Edit edits[] = {
        {"a value rewritten", [](IniText& t) { t.writeString("version", "LANGUAGENAME", "French"); }},
        {"a key added before later sections", [](IniText& t) { t.writeInteger("Version", "Charset", 0); }},
        {"the first of two keys deleted", [](IniText& t) { t.deleteKey("Version", "languagename"); }},
        {"a key of that name again", [](IniText& t) { t.writeString("Version", "LanguageName", "Third"); }},
        {"a key that reads as another", [](IniText& t) { t.writeString("Currency", " Factor=2", "3"); }},
        {"a key that reads as a section", [](IniText& t) { t.writeString("Currency", "[Proxy", "1"); }},
        {"a key of the section it made", [](IniText& t) { t.writeString("Proxy=1", "Use", "1"); }},
        {"a new section", [](IniText& t) { t.writeString("Tail", "K", "v"); }},
        {"a key in the first section", [](IniText& t) { t.writeString("Version", "Added", "x"); }},
        {"sections erased", [](IniText& t) { t.eraseSection("VERSION"); }},
        {"a key after the erase", [](IniText& t) { t.writeString("Tail", "K2", "w"); }},
    };
    IniText text(kText);
    sameAsFresh(text, "read");
    for (const Edit& e : edits) {
        // The copy is taken before each edit, so an edit that reached shared state would show up
        // in the copy's bytes or lookups.
        const IniText before = text;
        const QByteArray beforeBytes = before.bytes();
        e.apply(text);
        sameAsFresh(text, e.name);
        // A copy keeps reading as it was.
        EXPECT_EQ(before.bytes(), beforeBytes) << e.name;
        sameAsFresh(before, e.name);
    }
}

}  // namespace

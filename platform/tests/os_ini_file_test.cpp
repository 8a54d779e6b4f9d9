#include "os/IniFile.h"
#include "os/NumberText.h"
#include "testkit/FileFaults.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <sys/stat.h>
#include <gtest/gtest.h>

using vrx::os::IniFile;

namespace {

class IniFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& name = QStringLiteral("t.ini")) const { return dir.filePath(name); }
    void writeRaw(const QByteArray& bytes, const QString& name = QStringLiteral("t.ini")) {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readRaw(const QString& name = QStringLiteral("t.ini")) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(IniFileTest, ReadsWithTheClassicRules) {
    writeRaw("[Version]\r\n"
             "LanguageName = Japanese \r\n"
             "languagename=Second\r\n"
             "UseArea=12x\r\n"
             "BigFont= 42 \r\n"
             "Empty=\r\n"
             "; comment=ignored\r\n"
             "Flag0=0\r\nFlag2=2\r\nFlagYes=yes\r\n"
             "[version]\r\n"
             "Only=in the second section\r\n"
             "[Other]\r\n"
             "LanguageName=Other\r\n");
    IniFile ini(path());
    // Case-insensitive section and key, first match wins, value trimmed.
    EXPECT_EQ(ini.readString("VERSION", "languageNAME", "x"), "Japanese");
    // A second section of the same name is never reached.
    EXPECT_EQ(ini.readString("Version", "Only", "dflt"), "dflt");
    EXPECT_EQ(ini.readString("Version", "Missing", "dflt"), "dflt");
    EXPECT_EQ(ini.readString("Nowhere", "LanguageName", "dflt"), "dflt");
    EXPECT_EQ(ini.readString("Version", "Empty", "dflt"), "");
    EXPECT_EQ(ini.readString("Version", "; comment", "dflt"), "dflt");
    // Integer fall-back.
    EXPECT_EQ(ini.readInteger("Version", "UseArea", 1), 1);
    EXPECT_EQ(ini.readInteger("Version", "BigFont", 0), 42);
    EXPECT_EQ(ini.readInteger("Version", "Empty", 7), 7);
    EXPECT_EQ(ini.readInteger("Version", "Missing", -3), -3);
    // Boolean: true unless "0"; missing gives the default.
    EXPECT_FALSE(ini.readBool("Version", "Flag0", true));
    EXPECT_TRUE(ini.readBool("Version", "Flag2", false));
    EXPECT_TRUE(ini.readBool("Version", "FlagYes", false));
    EXPECT_FALSE(ini.readBool("Version", "Missing", false));
    EXPECT_TRUE(ini.readBool("Version", "Missing", true));
    EXPECT_EQ(ini.readSection("version"),
              QStringList({"LanguageName", "UseArea", "BigFont", "Empty", "Flag0", "Flag2", "FlagYes"}));
    EXPECT_EQ(ini.readSections(), QStringList({"Version", "Other"}));
}

TEST_F(IniFileTest, IntegerOutOfRangeFallsBack) {
    writeRaw("[S]\nBig=4294967296\nNeg=-2147483648\n");
    IniFile ini(path());
    EXPECT_EQ(ini.readInteger("S", "Big", 5), 5);
    EXPECT_EQ(ini.readInteger("S", "Neg", 5), -2147483648);
}

TEST_F(IniFileTest, MissingFileGivesDefaultsAndFirstWriteCreatesIt) {
    IniFile ini(path("new.ini"));
    EXPECT_FALSE(ini.exists());
    EXPECT_EQ(ini.readString("A", "b", "d"), "d");
    EXPECT_TRUE(ini.writeBool("Version", "DisplayAgree", false));
    EXPECT_TRUE(ini.exists());
    EXPECT_TRUE(ini.writeBool("Version", "Other", true));
    EXPECT_TRUE(ini.writeInteger("FormState", "Width", 1024));
    EXPECT_EQ(readRaw("new.ini"), QByteArray("[Version]\nDisplayAgree=0\nOther=1\n[FormState]\nWidth=1024\n"));
}

TEST_F(IniFileTest, WritesAtOnceKeepingLayoutLineEndsAndByteOrderMark) {
    writeRaw("\xEF\xBB\xBF; settings\r\n[Version]\r\nlanguagename=English\r\nFontName=Sans\r\n\r\n[Currency]\r\nFactor=1000\r\n");
    IniFile ini(path());
    ASSERT_TRUE(ini.writeString("VERSION", "LanguageName", "German"));
    ASSERT_TRUE(ini.writeString("Version", "Charset", "0"));
    // A second object sees the change at once: nothing is buffered.
    EXPECT_EQ(IniFile(path()).readString("Version", "LanguageName", ""), "German");
    EXPECT_EQ(readRaw(),
              QByteArray("\xEF\xBB\xBF; settings\r\n[Version]\r\nlanguagename=German\r\nFontName=Sans\r\nCharset=0\r\n\r\n"
                         "[Currency]\r\nFactor=1000\r\n"));
}

TEST_F(IniFileTest, EraseSectionAndDeleteKey) {
    writeRaw("[A]\nx=1\n[B]\ny=2\n[a]\nz=3\n");
    IniFile ini(path());
    ASSERT_TRUE(ini.deleteKey("B", "Y"));
    EXPECT_FALSE(ini.valueExists("B", "y"));
    EXPECT_TRUE(ini.sectionExists("b"));
    ASSERT_TRUE(ini.eraseSection("a"));
    EXPECT_EQ(readRaw(), QByteArray("[B]\n"));
}

TEST_F(IniFileTest, FloatsFollowTheDecimalSeparator) {
    IniFile ini(path());
    vrx::os::SetDecimalSeparator(u',');
    ini.writeFloat("S", "v", 1.5);
    EXPECT_EQ(ini.readString("S", "v", ""), "1,5");
    EXPECT_DOUBLE_EQ(ini.readFloat("S", "v", 0), 1.5);
    vrx::os::SetDecimalSeparator(u'.');
    EXPECT_DOUBLE_EQ(ini.readFloat("S", "v", -1), -1);  // "1,5" is not a number now
}

}  // namespace

namespace {

TEST_F(IniFileTest, AFileIsParsedOnceWhileItStaysTheSame) {
    writeRaw("[Version]\nLanguageName=German\nUseArea=2\n[Currency]\nFactor=1000\n");
    const IniFile::Counts before = IniFile::CountsOf(path());
    for (int i = 0; i < 20; ++i) {
        IniFile ini(path());
        EXPECT_EQ(ini.readString("Version", "LanguageName", ""), "German");
        EXPECT_EQ(ini.readInteger("Currency", "Factor", 0), 1000);
    }
    EXPECT_EQ(IniFile::CountsOf(path()).loads - before.loads, 1);
    // Our own writes are known without reading the file again.
    IniFile ini(path());
    ASSERT_TRUE(ini.writeInteger("Version", "UseArea", 3));
    EXPECT_EQ(ini.readInteger("Version", "UseArea", 0), 3);
    EXPECT_EQ(IniFile::CountsOf(path()).loads - before.loads, 1);
}

TEST_F(IniFileTest, AChangeByAnotherWriterIsSeenEvenWithTheSameSizeAtOnce) {
    // Written in place (same inode, same size) within the same clock tick:
    // only the bytes can tell.
    writeRaw("[S]\nk=aaaa\n");
    EXPECT_EQ(IniFile(path()).readString("S", "k", ""), "aaaa");
    writeRaw("[S]\nk=bbbb\n");
    EXPECT_EQ(IniFile(path()).readString("S", "k", ""), "bbbb");
    writeRaw("[S]\nk=cc\n");
    EXPECT_EQ(IniFile(path()).readString("S", "k", ""), "cc");
    QFile::remove(path());
    EXPECT_EQ(IniFile(path()).readString("S", "k", "gone"), "gone");
}

TEST_F(IniFileTest, AnOldFileIsNotReadAgainWhileItsStampStaysTheSame) {
    // Long enough after the change for the file's times to tell the next
    // one (times on a whole second may come from a file system that keeps
    // no finer ones: the reader then waits two seconds; so does not the test).
    do {
        writeRaw("[S]\nk=v\n");
        QThread::msleep(50);
    } while (QFileInfo(path()).lastModified().time().msec() == 0);
    const IniFile::Counts before = IniFile::CountsOf(path());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(IniFile(path()).readString("S", "k", ""), "v");
    const IniFile::Counts after = IniFile::CountsOf(path());
    EXPECT_EQ(after.loads - before.loads, 1);
    EXPECT_EQ(after.reads - before.reads, 1);
}

TEST_F(IniFileTest, AFileFarLargerThanAnyIniFileReadsAsEmptyAndIsNeverWritten) {
    QByteArray big = "[Version]\nLanguageName=German\n; ";
    big += QByteArray(IniFile::kMaxFileSize, 'x');
    big += "\n";
    writeRaw(big);
    IniFile ini(path());
    EXPECT_TRUE(ini.exists());
    EXPECT_TRUE(ini.tooLarge());
    EXPECT_EQ(ini.readString("Version", "LanguageName", "English"), "English");
    EXPECT_FALSE(ini.sectionExists("Version"));
    EXPECT_FALSE(ini.writeString("Version", "LanguageName", "French"));
    EXPECT_FALSE(ini.eraseSection("Version"));
    EXPECT_FALSE(ini.deleteKey("Version", "LanguageName"));
    EXPECT_EQ(readRaw(), big);
    // A file of the largest size is still read.
    writeRaw("[S]\nk=v\n;" + QByteArray(IniFile::kMaxFileSize - 10, 'y') + "\n");
    EXPECT_FALSE(IniFile(path()).tooLarge());
    EXPECT_EQ(IniFile(path()).readString("S", "k", ""), "v");
}

TEST_F(IniFileTest, BytesThatAreNotTextStayAsTheyWereAndTheFileDoesNotGrow) {
    const QByteArray before = "; caf\xE9 \xFF\xFE\r\n[Version]\r\nName=\xC3\r\nKey\xA0=1\r\nOther=22\r\n";
    writeRaw(before);
    IniFile ini(path());
    ASSERT_TRUE(ini.writeString("Version", "Other", "33"));
    EXPECT_EQ(readRaw(), before.left(before.size() - 4) + "33\r\n");
    // A key whose value is not text gets the new value; its name's bytes stay.
    ASSERT_TRUE(ini.writeString("Version", "Name", "x"));
    ASSERT_TRUE(ini.writeString("Version", QString::fromUtf8("Key\xEF\xBF\xBD"), "2"));
    EXPECT_EQ(readRaw(), QByteArray("; caf\xE9 \xFF\xFE\r\n[Version]\r\nName=x\r\nKey\xA0=2\r\nOther=33\r\n"));
    EXPECT_EQ(readRaw().size(), before.size());
}

TEST_F(IniFileTest, SomethingOtherThanAFileReadsAsMissing) {
    // A pipe under the file's name would never end a read.
    ASSERT_EQ(mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
    IniFile ini(path());
    EXPECT_EQ(ini.readString("S", "k", "d"), "d");
    EXPECT_FALSE(ini.sectionExists("S"));
    QDir().mkpath(path("folder.ini"));
    EXPECT_EQ(IniFile(path("folder.ini")).readString("S", "k", "d"), "d");
}

}  // namespace

namespace {

// A settings file on a full disk: every write fails, the file keeps what
// it held, and what was written holds for the rest of the run (another
// reader of the same file reads it too) until a write of it reaches the file.
TEST_F(IniFileTest, AValueTheDiskRefusedHoldsForTheRunAndTheFileStaysWhole) {
    writeRaw("[Version]\r\nLanguageName=English\r\nBigFont=0\r\n");
    IniFile ini(path());
    {
        vrx::testing::FileSizeLimit full(0);
        EXPECT_FALSE(ini.writeString("Version", "LanguageName", "German"));
        EXPECT_EQ(ini.lastWrite().failure, vrx::os::WriteFailure::DiskFull);
        EXPECT_FALSE(ini.writeInteger("Currency", "Currency", 3));
    }
    EXPECT_EQ(readRaw(), "[Version]\r\nLanguageName=English\r\nBigFont=0\r\n");
    const IniFile other(path());
    EXPECT_EQ(other.readString("version", "languagename", "?"), "German");
    EXPECT_EQ(other.readInteger("Currency", "Currency", 1), 3);
    EXPECT_TRUE(other.valueExists("Currency", "Currency"));
    EXPECT_EQ(other.readInteger("Version", "BigFont", 9), 0);  // from the file
    // Room again: a later write of the value reaches the file and the file rules.
    EXPECT_TRUE(ini.writeString("Version", "LanguageName", "Japanese"));
    EXPECT_EQ(readRaw(), "[Version]\r\nLanguageName=Japanese\r\nBigFont=0\r\n");
    EXPECT_EQ(other.readString("Version", "LanguageName", "?"), "Japanese");
    EXPECT_TRUE(ini.writeInteger("Currency", "Currency", 1));
}

// A value, key or section that would not read back as it was written (a
// line break would start a section of its own) is refused whole: the file
// and what every reader reads stay as they were.
TEST_F(IniFileTest, TextThatWouldNotReadBackAsWrittenIsRefusedAndChangesNothing) {
    const QByteArray before = "[Currency]\r\nCurrencySign1=$\r\nFactor=1000\r\n";
    writeRaw(before);
    IniFile ini(path());
    const struct {
        const char* what;
        QString section, key, value;
    } refused[] = {
        {"a line break that starts a section", "Currency", "CurrencySign1", "$\n[X]"},
        {"a carriage return", "Currency", "CurrencySign1", "$\r"},
        {"a line separator", "Currency", "CurrencySign1", QStringLiteral("$") + QChar(0x2028) + "[X]"},
        {"a next-line character", "Currency", "CurrencySign1", QStringLiteral("$") + QChar(0x0085)},
        {"a tab", "Currency", "CurrencySign1", "$\tx"},
        {"a NUL", "Currency", "CurrencySign1", QStringLiteral("$") + QChar(0) + "x"},
        {"an escape", "Currency", "CurrencySign1", "\x1b[31m$"},
        {"a line break in a key", "Currency", "Sign\nFactor", "1"},
        {"a key with =", "Currency", "Factor=1", "1"},
        {"a key read as a section", "Currency", "[X", "1"},
        {"a key read as a comment", "Currency", ";Factor", "1"},
        {"a section with ]", "Cur]rency", "Factor", "1"},
        {"a line break in a section", "Cur\nrency", "Factor", "1"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        EXPECT_FALSE(IniFile::Holds(r.section, r.key, r.value));
        EXPECT_FALSE(ini.writeString(r.section, r.key, r.value));
        EXPECT_EQ(ini.lastWrite().failure, vrx::os::WriteFailure::NotText);
        EXPECT_EQ(readRaw(), before);
        const IniFile other(path());
        EXPECT_EQ(other.readString("Currency", "CurrencySign1", "?"), "$");
        EXPECT_EQ(other.readInteger("Currency", "Factor", 0), 1000);
        EXPECT_EQ(other.readSections(), QStringList{"Currency"});
    }
    // A key the file names already in its own way is written in place.
    writeRaw("[Cur\x01rency]\r\nSign\tOne=$\r\n");
    EXPECT_TRUE(ini.writeString("Cur\x01rency", "Sign\tOne", "EUR"));
    EXPECT_EQ(readRaw(), "[Cur\x01rency]\r\nSign\tOne=EUR\r\n");
    EXPECT_FALSE(ini.writeString("Cur\x01rency", "Sign\tOne", "EUR\n[X]"));
    EXPECT_FALSE(ini.writeString("Cur\x01rency", "Sign\tTwo", "EUR"));
    EXPECT_EQ(readRaw(), "[Cur\x01rency]\r\nSign\tOne=EUR\r\n");
    // What stands on its line is written as always, also signs and "=" in a value.
    EXPECT_TRUE(ini.writeString("Currency", "CurrencySign1", QStringLiteral("€ [=;]")));
    EXPECT_EQ(IniFile(path()).readString("Currency", "CurrencySign1", "?"), QStringLiteral("€ [=;]"));
    EXPECT_EQ(ini.lastWrite().failure, vrx::os::WriteFailure::None);
}

// A settings file that is a link: the write replaces the link by the file
// and leaves what it pointed to alone.
TEST_F(IniFileTest, AWriteReplacesALinkAndNeverWritesItsTarget) {
    QTemporaryDir outside;
    const QString target = outside.filePath("elsewhere.ini");
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[A]\r\nx=1\r\n");
    }
    ASSERT_TRUE(QFile::link(target, path("Index.ini")));
    IniFile ini(path("Index.ini"));
    EXPECT_EQ(ini.readString("A", "x", ""), "1");  // read through the link
    EXPECT_TRUE(ini.writeString("A", "x", "2"));
    EXPECT_FALSE(QFileInfo(path("Index.ini")).isSymLink());
    EXPECT_EQ(readRaw("Index.ini"), "[A]\r\nx=2\r\n");
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "[A]\r\nx=1\r\n");
}

}  // namespace

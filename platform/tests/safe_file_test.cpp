// The one checked writer: a full disk, a file-size limit, a folder that
// cannot be written, a link or a pipe at the file's place: the old file
// stays whole, no temporary file is left, nothing outside is written.
#include "os/SafeFile.h"
#include "testkit/FileFaults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vrx::os;
using vrx::testing::FileSizeLimit;

namespace {

class SafeFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    static QByteArray read(const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    static void put(const QString& p, const QByteArray& bytes) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Names in the folder, hidden ones too: a leftover temporary file shows.
    QStringList names() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                          QDir::Name);
    }
};

TEST_F(SafeFileTest, AFileIsReplacedWholeAndKeepsItsPermissions) {
    EXPECT_TRUE(WriteFileWhole(path("a.ini"), "first\n"));
    EXPECT_EQ(read(path("a.ini")), "first\n");
    ASSERT_EQ(::chmod(QFile::encodeName(path("a.ini")).constData(), 0640), 0);
    EXPECT_TRUE(WriteFileWhole(path("a.ini"), "second\n"));
    EXPECT_EQ(read(path("a.ini")), "second\n");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path("a.ini")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_TRUE(WriteFileWhole(path("empty"), QByteArray()));
    EXPECT_EQ(QFileInfo(path("empty")).size(), 0);
    // The longest name a file may have: its temporary name still fits.
    const QString longest(255, u'L');
    EXPECT_TRUE(WriteFileWhole(dir.filePath(longest), "x"));
    EXPECT_EQ(names(), (QStringList{longest, "a.ini", "empty"}));
}

// A disk that fills up while the file is written: the old file stays as
// it was and the half-written temporary file goes.
TEST_F(SafeFileTest, AFullDiskLeavesTheOldFileWhole) {
    const QByteArray old(20000, 'o');
    put(path("big.H16"), old);
    WriteResult r;
    {
        FileSizeLimit limit(12288);
        r = WriteFileWhole(path("big.H16"), QByteArray(30000, 'n'));
    }
    EXPECT_EQ(r.failure, WriteFailure::DiskFull);
    EXPECT_EQ(read(path("big.H16")), old);
    EXPECT_EQ(names(), QStringList{"big.H16"});
    // A new file that cannot be written whole is not there at all.
    {
        FileSizeLimit limit(100);
        r = WriteFileWhole(path("new.ini"), QByteArray(5000, 'n'));
    }
    EXPECT_EQ(r.failure, WriteFailure::DiskFull);
    EXPECT_FALSE(QFile::exists(path("new.ini")));
    EXPECT_EQ(names(), QStringList{"big.H16"});
}

// A link at the file's place is replaced by the file; its target is never
// written. A pipe, a device or a folder there is refused at once.
TEST_F(SafeFileTest, LinksAreReplacedAndWhatIsNoFileIsRefused) {
    QTemporaryDir outside;
    const QString target = outside.filePath("target.ini");
    put(target, "outside\n");
    ASSERT_TRUE(QFile::link(target, path("Index.ini")));
    EXPECT_TRUE(WriteFileWhole(path("Index.ini"), "inside\n"));
    EXPECT_EQ(read(target), "outside\n");
    EXPECT_FALSE(QFileInfo(path("Index.ini")).isSymLink());
    EXPECT_EQ(read(path("Index.ini")), "inside\n");
    // A link to a device: the device stays a device.
    ASSERT_TRUE(QFile::link("/dev/null", path("System.ini")));
    EXPECT_TRUE(WriteFileWhole(path("System.ini"), "x=1\n"));
    EXPECT_FALSE(QFileInfo(path("System.ini")).isSymLink());
    struct stat st {};
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));

    ASSERT_EQ(::mkfifo(QFile::encodeName(path("FormInfo.ini")).constData(), 0600), 0);
    EXPECT_EQ(WriteFileWhole(path("FormInfo.ini"), "y\n").failure, WriteFailure::NotAFile);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.ini"));
    EXPECT_EQ(WriteFileWhole(path("folder.ini"), "z\n").failure, WriteFailure::NotAFile);
    EXPECT_EQ(names(), (QStringList{"FormInfo.ini", "Index.ini", "System.ini", "folder.ini"}));
}

TEST_F(SafeFileTest, AFolderThatCannotBeWrittenIsToldAndChangesNothing) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop the superuser";
    put(path("System.ini"), "old\n");
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    const WriteResult r = WriteFileWhole(path("System.ini"), "new\n");
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    EXPECT_EQ(r.failure, WriteFailure::NoAccess);
    EXPECT_EQ(read(path("System.ini")), "old\n");
    EXPECT_EQ(names(), QStringList{"System.ini"});
}

// Files staged together take their places together: one that cannot be
// written leaves every place as it was.
TEST_F(SafeFileTest, StagedFilesTakeTheirPlacesAllOrNone) {
    put(path("page.html"), "old page");
    {
        StagedFiles files;
        EXPECT_TRUE(files.stage(path("page.html"), "new page"));
        ASSERT_EQ(::mkfifo(QFile::encodeName(path("Chart.bmp")).constData(), 0600), 0);
        EXPECT_FALSE(files.stage(path("Chart.bmp"), "chart"));
        EXPECT_EQ(files.failedPath(), path("Chart.bmp"));
        EXPECT_EQ(files.result().failure, WriteFailure::NotAFile);
    }
    EXPECT_EQ(read(path("page.html")), "old page");
    EXPECT_EQ(names(), (QStringList{"Chart.bmp", "page.html"}));
    QFile::remove(path("Chart.bmp"));
    StagedFiles files;
    EXPECT_TRUE(files.stage(path("page.html"), "new page"));
    EXPECT_TRUE(files.stage(path("Chart.bmp"), "chart"));
    EXPECT_EQ(read(path("page.html")), "old page");  // not before the commit
    EXPECT_TRUE(files.commit());
    EXPECT_EQ(read(path("page.html")), "new page");
    EXPECT_EQ(read(path("Chart.bmp")), "chart");
    EXPECT_EQ(names(), (QStringList{"Chart.bmp", "page.html"}));
}

}  // namespace

namespace {

// Reading refuses at once what would block or take long: a pipe, a
// folder, a file beyond the reader's limit (its size is checked first).
TEST_F(SafeFileTest, OnlyRegularFilesWithinTheLimitAreRead) {
    put(path("case.H15"), "12345");
    QByteArray bytes;
    EXPECT_EQ(ReadFileWhole(path("case.H15"), 5, bytes), ReadFailure::None);
    EXPECT_EQ(bytes, "12345");
    EXPECT_EQ(ReadFileWhole(path("case.H15"), 4, bytes), ReadFailure::TooLarge);
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_EQ(ReadFileWhole(path("missing"), 100, bytes), ReadFailure::Missing);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.H15")).constData(), 0600), 0);
    EXPECT_EQ(ReadFileWhole(path("pipe.H15"), 100, bytes), ReadFailure::NotAFile);  // returns, never blocks
    EXPECT_EQ(ReadFileWhole(dir.path(), 100, bytes), ReadFailure::NotAFile);
    ASSERT_TRUE(QFile::link(path("case.H15"), path("link.H15")));
    EXPECT_EQ(ReadFileWhole(path("link.H15"), 100, bytes), ReadFailure::None);  // a link to a file is read
    // A file that holds more than its size said (as one growing while it
    // is read) is read on to its end, never beyond the limit.
    const QString status = QStringLiteral("/proc/self/status");
    ASSERT_EQ(QFileInfo(status).size(), 0);
    EXPECT_EQ(ReadFileWhole(status, 1024 * 1024, bytes), ReadFailure::None);
    EXPECT_TRUE(bytes.startsWith("Name:")) << bytes.left(40).constData();
    EXPECT_TRUE(bytes.endsWith('\n'));
    EXPECT_EQ(ReadFileWhole(status, 16, bytes), ReadFailure::TooLarge);
    EXPECT_TRUE(bytes.isEmpty());
}

}  // namespace

namespace {

// A writer that dies after writing and before its files take their places
// (a crash, a kill) leaves no temporary file behind, here or in any other
// folder it wrote to; the old files stay as they were.
TEST_F(SafeFileTest, AWriterThatDiesBeforeTheRenameLeavesNoTemporaryFile) {
    put(path("System.ini"), "old\n");
    QTemporaryDir cases;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        StagedFiles files;
        const bool staged = files.stage(path("System.ini"), "new\n") &&
                            files.stage(cases.filePath("case.H13"), QByteArray(100000, 'c'));
        ::_exit(staged ? 7 : 1);  // no destructor runs, as in a crash
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7);
    EXPECT_EQ(names(), QStringList{"System.ini"});
    EXPECT_EQ(read(path("System.ini")), "old\n");
    EXPECT_EQ(QDir(cases.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList());
}

// At start the program removes what writers cut short left in its folder:
// the hidden temporary files of the checked writer, those of earlier
// versions beside their file, nothing else.
TEST_F(SafeFileTest, StaleTemporaryFilesOfTheFolderAreRemovedAndNothingElse) {
    const QStringList removed = {".System.ini.vrx-AbC123", ".case.H13.vrx-0zZ9aA", ".Index.ini.Xy12Z9"};
    const QStringList kept = {"System.ini", "Index.ini", ".vrx.lock", ".notes.Xy12Z9", ".bashrc",
                              "System.ini.AbC123", ".System.ini.vrx-AbC12", "case.H13"};
    for (const QString& name : removed + kept)
        put(path(name.toUtf8().constData()), "x");
    ASSERT_TRUE(QDir(dir.path()).mkdir(".folder.vrx-AbC123"));
    ASSERT_TRUE(QFile::link(path("System.ini"), path(".link.vrx-AbC123")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("data"));
    put(path("data/.Vrx.mdb.vrx-AbC123"), "x");

    EXPECT_EQ(RemoveStaleTemporaryFiles(dir.path()), static_cast<int>(removed.size()));
    QStringList left = kept;
    left << ".folder.vrx-AbC123" << ".link.vrx-AbC123" << "data";
    std::sort(left.begin(), left.end());
    EXPECT_EQ(names(), left);
    EXPECT_TRUE(QFile::exists(path("data/.Vrx.mdb.vrx-AbC123")));  // subfolders are not the program's to sweep
    EXPECT_EQ(RemoveStaleTemporaryFiles(dir.path()), 0);
}

}  // namespace

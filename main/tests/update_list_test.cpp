// The version list: the paths it may name, what it gives for each file,
// its signature, and the comparison with the installed files.
#include "update/UpdateFiles.h"
#include "UpdateTestSupport.h"
#include "settings/UrlInfo.h"
#include "os/IniFile.h"
#include "os/IniText.h"

namespace vrx::mainprog::testing {
namespace {

// Each row pairs a path with whether IsSafeRelativePath accepts it. Plain names, subfolders and
// names with spaces pass. A parent step, an absolute root, a backslash, a doubled or trailing
// slash, a leading "./", the empty path and a line break are each refused.
TEST(UpdateList, PathsMustStayInsideTheProgramFolder) {
    const struct {
        const char* path;
        bool safe;
    } cases[] = {
        {"System.ini", true},         {"help/english.html", true}, {"data/Vrx.mdb", true},
        {"a b/c d.txt", true},        {"..", false},               {"help/../../x", false},
        {"../x", false},              {"/etc/passwd", false},      {"help\\x", false},
        {"C:\\x", false},             {"help//x", false},          {"./x", false},
        {"help/", false},             {"", false},                 {"x\ny", false},
    };
    // The path is streamed into the failure message, so a failing row can be told apart from the
    // others.
    for (const auto& c : cases)
        EXPECT_EQ(IsSafeRelativePath(QString::fromUtf8(c.path)), c.safe) << c.path;
}

// The expected values show that any single separator is accepted, here "/" and "T" as well as "-"
// and " ". Seconds are dropped, so "2024/05/06T07:08:59" gives 07:08 local time.
TEST(UpdateList, FileTimesAreReadByPosition) {
    EXPECT_EQ(ParseFileTime("2024-05-06 07:08"), QDateTime(QDate(2024, 5, 6), QTime(7, 8), Qt::LocalTime));
    EXPECT_EQ(ParseFileTime("2024/05/06T07:08:59"), QDateTime(QDate(2024, 5, 6), QTime(7, 8), Qt::LocalTime));
    // A missing time, month 13, letters in the year and hour 25 each yield an invalid QDateTime.
    for (const char* bad : {"", "2024-05-06", "2024-13-06 07:08", "abcd-05-06 07:08", "2024-05-06 25:00"})
        EXPECT_FALSE(ParseFileTime(bad).isValid()) << bad;
}

// The signature is checked against the exact bytes of the list. A trailing newline after the
// base64 signature is tolerated. One extra space in the list, another 32-byte key, text that is
// not base64 and an empty signature each fail.
TEST(UpdateList, TheSignatureCoversEveryByteOfTheList) {
    const QByteArray list = "[FileVersion]\r\nDataBaseVersion=2\r\n";
    const QByteArray signature = SignWithTestKey(list).toBase64();
    EXPECT_TRUE(VerifyVersionList(list, signature, TestPublicKey()));
    EXPECT_TRUE(VerifyVersionList(list, signature + "\n", TestPublicKey()));
    EXPECT_FALSE(VerifyVersionList(list + " ", signature, TestPublicKey()));
    EXPECT_FALSE(VerifyVersionList(list, signature, QByteArray(32, '\1')));
    EXPECT_FALSE(VerifyVersionList(list, "not base64 !", TestPublicKey()));
    EXPECT_FALSE(VerifyVersionList(list, QByteArray(), TestPublicKey()));
}

// Each read writes the text to TmpVersion.ini in a fresh Installation and parses it with the
// file-based ReadVersionList.
class UpdateListFile : public ::testing::Test {
protected:
    Installation inst;
    // The error pointer is optional; cases that only check success pass nullptr.
    std::optional<VersionList> read(const QByteArray& text, QString* error = nullptr) {
        WriteAll(inst.path("TmpVersion.ini"), text);
        return ReadVersionList(inst.path("TmpVersion.ini"), error);
    }
};

// The database comes first and System.ini second, ahead of the FileName slots in index order.
TEST_F(UpdateListFile, TheListStartsWithTheDatabaseAndTheSettingsFile) {
    // The FileName[1] value is padded with spaces, and FileName[2] is absent. The vrx entry has a
    // negative Size and a digest that is not 64 hex characters.
    const auto list = read(
        "[FileVersion]\r\nDataBaseVersion=2.0\r\n"
        "[FileInfo]\r\nFileCount=3\r\n"
        "FileName[1]= help/de.html;2024-01-02 03:04;2024-01-02 03:05 \r\n"
        "FileName[3]=vrx;2024-02-02 00:00;\r\n"
        "[VersionInfo]\r\nInfoCount=3\r\nInfoString[1]=Version;LanguageName\r\nInfoString[2]=NoKey\r\n"
        "InfoString[3]=HTTPURL;UseProxy\r\n"
        "[help/de.html]\r\nSize=12\r\nSHA256=" +
        QByteArray(64, 'a') + "\r\n[vrx]\r\nSize=-3\r\nSHA256=abc\r\n");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->dataBaseVersion, "2.0");
    EXPECT_EQ(list->iniFileVersion, "1.0");  // the default
    // Two fixed entries plus FileCount=3 slots, the missing slot included, give 5.
    ASSERT_EQ(list->files.size(), 5u);
    const TFileInfo& db = list->files[0];
    EXPECT_EQ(db.relativePath(), "data/Vrx.mdb");
    // The database entry takes its version from DataBaseVersion.
    EXPECT_EQ(db.EntryVersion, "2.0");
    EXPECT_EQ(list->files[1].relativePath(), "System.ini");
    // System.ini lies in the program folder itself, so its Path is empty.
    EXPECT_EQ(list->files[1].Path, "");
    EXPECT_EQ(list->files[1].EntryVersion, "1.0");
    const TFileInfo& help = list->files[2];
    EXPECT_EQ(help.Path, "help");
    EXPECT_EQ(help.Name, "de.html");
    // The value is split at ';' into Stamp and then FileTime, with the padding spaces trimmed.
    EXPECT_EQ(help.Stamp, "2024-01-02 03:04");
    EXPECT_EQ(help.FileTime, "2024-01-02 03:05");
    EXPECT_EQ(help.Size, 12);
    // Sixty-four hex 'a' characters decode to 32 bytes of 0xaa.
    EXPECT_EQ(help.Sha256, QByteArray(32, '\xaa'));
    EXPECT_TRUE(list->files[3].Name.isEmpty());  // FileName[2] is missing
    EXPECT_EQ(list->files[4].Name, "vrx");
    // A negative Size is stored as -1, and a digest of the wrong length is left empty.
    EXPECT_EQ(list->files[4].Size, -1);
    EXPECT_TRUE(list->files[4].Sha256.isEmpty());
    // Only InfoString values of the form Section;Key are kept. "NoKey" has no ';', so three
    // strings give two kept keys.
    ASSERT_EQ(list->kept.size(), 2u);
    EXPECT_EQ(list->kept[0].Section, "Version");
    EXPECT_EQ(list->kept[0].Key, "LanguageName");
    EXPECT_EQ(list->kept[1].Section, "HTTPURL");
}

// One unsafe name among safe ones fails the whole read, and the error names the offending path.
TEST_F(UpdateListFile, AnUnsafePathRefusesTheWholeList) {
    QString error;
    EXPECT_FALSE(read("[FileInfo]\r\nFileCount=2\r\nFileName[1]=ok.txt\r\nFileName[2]=../x;a;b\r\n", &error));
    EXPECT_TRUE(error.contains("../x"));
}

// The list's text, held in memory, reads as its file does.
TEST_F(UpdateListFile, TheTextOfTheListReadsAsItsFile) {
    // IniFileVersion=3 replaces the default. FileName[2] "vrx;a;b" has texts that are not times
    // and is still read.
    const QByteArray text = "[FileVersion]\r\nIniFileVersion=3\r\n[FileInfo]\r\nFileCount=2\r\n"
                            "FileName[1]=help/de.html;2024-01-02 03:04;2024-01-02 03:05\r\nFileName[2]=vrx;a;b\r\n"
                            "[VersionInfo]\r\nInfoCount=1\r\nInfoString[1]=Version;LanguageName\r\n"
                            "[help/de.html]\r\nSize=12\r\nSHA256=" +
                            QByteArray(64, 'b') + "\r\n";
    const auto fromFile = read(text);
    const auto fromText = ReadVersionList(os::IniText(text), nullptr);
    ASSERT_TRUE(fromFile && fromText);
    EXPECT_EQ(fromText->iniFileVersion, "3");
    EXPECT_EQ(fromText->dataBaseVersion, fromFile->dataBaseVersion);
    // The two fixed entries plus two listed files give 4.
    ASSERT_EQ(fromText->files.size(), 4u);
    ASSERT_EQ(fromText->files.size(), fromFile->files.size());
    for (size_t i = 0; i < fromText->files.size(); ++i) {
        const TFileInfo &t = fromText->files[i], &f = fromFile->files[i];
        // std::tie compares every parsed field of an entry in one expectation; the index is
        // streamed on failure.
        EXPECT_EQ(std::tie(t.Path, t.Name, t.Stamp, t.FileTime, t.EntryVersion, t.Size, t.Sha256),
                  std::tie(f.Path, f.Name, f.Stamp, f.FileTime, f.EntryVersion, f.Size, f.Sha256))
            << i;
    }
    // Index 2 is help/de.html, the first listed file after the two fixed entries. Sixty-four 'b'
    // characters give 32 bytes of 0xbb.
    EXPECT_EQ(fromText->files[2].Sha256, QByteArray(32, '\xbb'));
    ASSERT_EQ(fromText->kept.size(), 1u);
    EXPECT_EQ(fromText->kept[0].Key, fromFile->kept[0].Key);
    QString error;
    // The in-memory reader applies the same path check as the file reader.
    EXPECT_FALSE(ReadVersionList(os::IniText("[FileInfo]\r\nFileCount=1\r\nFileName[1]=../x\r\n"), &error));
    EXPECT_TRUE(error.contains("../x"));
}

// FileCount of INT_MAX and InfoCount of 4097 are refused with an error about "more entries". 4096
// for both counts is still accepted.
TEST_F(UpdateListFile, CountsBeyondAnyInstallationRefuseTheListAtOnce) {
    for (const char* text : {"[FileInfo]\r\nFileCount=2147483647\r\n", "[VersionInfo]\r\nInfoCount=4097\r\n"}) {
        QString error;
        EXPECT_FALSE(read(text, &error)) << text;
        EXPECT_TRUE(error.contains("more entries")) << text;
    }
    EXPECT_TRUE(read("[FileInfo]\r\nFileCount=4096\r\n[VersionInfo]\r\nInfoCount=4096\r\n"));
}

TEST_F(UpdateListFile, ComparisonByVersionsAndByLastWriteTime) {
    // The installed page is written at 13:14:40. Its seconds must not count against a listed stamp
    // of 13:14.
    WriteAll(inst.path("help/de.html"), "x");
    const QDateTime written(QDate(2023, 11, 12), QTime(13, 14, 40), Qt::LocalTime);
    ASSERT_TRUE(SetFileTimes(inst.path("help/de.html"), written));
    // The lambda splits a path at its last '/' into Path and Name, as the list reader does.
    const auto entry = [](const QString& path, const QString& version, const QString& stamp) {
        TFileInfo e;
        e.Path = path.section(u'/', 0, -2);
        e.Name = path.section(u'/', -1);
        e.EntryVersion = version;
        e.Stamp = stamp;
        return e;
    };
    const struct {
        const char* what;
        QString dbVersion, iniVersion, stamp;
        bool db, ini, help;
    } cases[] = {
        {"all equal (seconds do not count)", "1.0.00", "1.0.00", "2023-11-12 13:14", true, true, true},
        {"newer database", "1.1", "1.0.00", "2023-11-12 13:14", false, true, true},
        {"newer settings", "1.0.00", "1.1", "2023-11-12 13:14", true, false, true},
        {"newer stamp", "1.0.00", "1.0.00", "2023-11-12 13:15", true, true, false},
        {"newer by a part", "1.0.00.1", "1.0.01", "2024-01-01 00:00", false, false, false},
        // An older list, validly signed, never takes the installation back.
        {"older database and settings", "0.9", "1.0.00.0", "2023-11-12 13:14", true, true, true},
        {"older stamp", "1.0.00", "1.0.00", "2023-11-12 13:13", true, true, true},
        {"older by a year", "1.0", "0.99.99", "2022-12-31 23:59", true, true, true},
        // Texts that are no versions or times count by difference.
        {"no versions", "beta", "1.0.x", "yesterday", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // help/missing.html is never installed, so it is out of date in every row; that is the
        // leading 1 in the expected outOfDate.
        std::vector<TFileInfo> files = {entry("data/Vrx.mdb", c.dbVersion, {}), entry("System.ini", c.iniVersion, {}),
                                        entry("help/de.html", {}, c.stamp), entry("help/missing.html", {}, c.stamp)};
        const CompareResult r = CompareWithInstalled(files, inst.folder(), LocalIniVersion(inst.folder()),
                                                     LocalDatabaseVersion(inst.folder()));
        EXPECT_EQ(files[0].UpToDate, c.db);
        EXPECT_EQ(files[1].UpToDate, c.ini);
        EXPECT_EQ(files[2].UpToDate, c.help);
        EXPECT_FALSE(files[3].UpToDate);  // missing
        EXPECT_EQ(r.examined, 4);
        // For example, the "newer database" row expects 1 + 1 + 0 + 0 = 2.
        EXPECT_EQ(r.outOfDate, 1 + !c.db + !c.ini + !c.help);
    }
    // An entry without a name cannot be examined.
    std::vector<TFileInfo> withHole = {entry("System.ini", "1.0.00", {}), TFileInfo()};
    const CompareResult r = CompareWithInstalled(withHole, inst.folder(), "1.0.00", "");
    // listed counts every entry, while examined counts only the named ones.
    EXPECT_EQ(r.listed, 2);
    EXPECT_EQ(r.examined, 1);
}

// An installed version that cannot be read is no reason to take a file,
// neither newer nor older: the entry is left as it stands.
TEST_F(UpdateListFile, AnInstalledVersionThatCannotBeReadGivesNoStanding) {
    // Three unreadable installed versions are crossed with an older, a newer and a non-version
    // listed text. Unlike the "no versions" row above, none of the nine pairs is marked out of
    // date.
    for (const QString& installed : {QString(), QStringLiteral("unknown"), QStringLiteral("1.x")}) {
        SCOPED_TRACE(installed.toStdString());
        for (const QString& listed : {QStringLiteral("0.9.00"), QStringLiteral("2.0"), QStringLiteral("beta")}) {
            SCOPED_TRACE(listed.toStdString());
            TFileInfo db, settings;
            db.Path = "data";
            db.Name = "Vrx.mdb";
            db.EntryVersion = listed;
            settings.Name = "System.ini";
            settings.EntryVersion = listed;
            std::vector<TFileInfo> files = {db, settings};
            const CompareResult r = CompareWithInstalled(files, inst.folder(), installed, installed);
            for (const TFileInfo& e : files) {
                EXPECT_EQ(e.standing, Standing::Unknown);
                EXPECT_TRUE(e.UpToDate);
            }
            // Both entries are examined yet counted neither newer nor older, so nothing is out of
            // date.
            EXPECT_EQ(std::tie(r.examined, r.outOfDate, r.newer, r.older), std::tuple(2, 0, 0, 0));
            EXPECT_FALSE(r.olderList());
        }
    }
}

// The database and "System.ini" stand in every list, but the list carries
// them only with a section of their own; one it does not carry is never
// compared (its default version tells nothing) and never taken.
TEST_F(UpdateListFile, TheDatabaseAndTheSettingsFileCountOnlyWhenTheListCarriesThem) {
    // DataBaseVersion is given but there is no [data/Vrx.mdb] section, so the database is not
    // carried. System.ini has a section, and its 9.0 is newer than 1.0.00. The help page is
    // stamped in 2030.
    const auto list = read("[FileVersion]\r\nDataBaseVersion=0.1\r\nIniFileVersion=9.0\r\n"
                           "[FileInfo]\r\nFileCount=1\r\nFileName[1]=help/english.html;2030-01-01 00:00;\r\n"
                           "[System.ini]\r\nSize=3\r\nSHA256=" +
                           QByteArray(64, 'c') + "\r\n[help/english.html]\r\nSize=3\r\n");
    ASSERT_TRUE(list);
    std::vector<TFileInfo> files = list->files;
    EXPECT_FALSE(files[0].carried);
    EXPECT_TRUE(files[1].carried);
    EXPECT_TRUE(files[2].carried);
    // The installed versions are passed directly rather than read from the folder.
    const CompareResult r = CompareWithInstalled(files, inst.folder(), "1.0.00", "1.0.00");
    EXPECT_EQ(files[0].standing, Standing::NotCompared);
    EXPECT_TRUE(files[0].UpToDate);
    EXPECT_EQ(files[1].standing, Standing::Newer);
    EXPECT_EQ(files[2].standing, Standing::Newer);
    // All three entries are examined, the uncarried database included, but only the two carried
    // ones are newer and out of date.
    EXPECT_EQ(std::tie(r.listed, r.examined, r.outOfDate, r.newer, r.older), std::tuple(3, 3, 2, 2, 0));
    EXPECT_FALSE(r.olderList());
}

// RootAddress joins the server address and the folder with a single '/' and ends in '/'. An empty
// folder leaves the root as given.
TEST(UpdateList, TheServersFolderAndFileAddresses) {
    EXPECT_EQ(UpdateSession::RootAddress("https://h/a", "vrx/update"), "https://h/a/vrx/update/");
    EXPECT_EQ(UpdateSession::RootAddress("https://h/", ""), "https://h/");
    UpdateSession s("/nonexistent", "https://h/u/", UpdateOptions());
    // urlOf encodes the space as %20 and '#' as %23 and keeps '/' as a separator.
    EXPECT_EQ(s.urlOf("help/a b#.html"), "https://h/u/help/a%20b%23.html");
}

// Only plain digits from 1 to 65535 are accepted, with surrounding spaces allowed. Zero, 65536, a
// sign, trailing letters and the empty text give nullopt.
TEST(ProxySettings, PortsAreWholeNumbersFrom1To65535) {
    const struct {
        const char* text;
        std::optional<int> port;
    } cases[] = {{"8080", 8080}, {" 1 ", 1},       {"65535", 65535}, {"0", std::nullopt},
                 {"65536", std::nullopt}, {"-1", std::nullopt}, {"+80", std::nullopt}, {"80a", std::nullopt},
                 {"", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(ProxyPortNumber(c.text), c.port) << c.text;
    // ProxyOf fails on an unreadable port while the proxy is in use. With UseProxy off, the same
    // bad port is ignored, and a result with use false is returned.
    TUrlInfo info;
    info.UseProxy = true;
    info.ProxyAddress = "proxy";
    info.ProxyPort = "x";
    EXPECT_FALSE(ProxyOf(info));
    info.UseProxy = false;
    ASSERT_TRUE(ProxyOf(info));
    EXPECT_FALSE(ProxyOf(info)->use);
}

TEST(ProxySettings, ThePasswordIsStoredProtectedAndAPlainOneIsStillRead) {
    Installation inst;
    const QString ini = inst.path("System.ini");
    // The password is first stored in plain text, as the reader must still accept it.
    os::IniFile(ini).writeString("HTTPURL", "UserPassword", "plain-old");
    os::IniFile(ini).writeString("HTTPURL", "UseProxy", "2");  // only 1 counts
    HttpUrlSettings read = ReadHttpUrl(ini);
    EXPECT_EQ(read.info.Password, "plain-old");
    EXPECT_FALSE(read.info.UseProxy);

    read.info.UseProxy = true;
    read.info.Password = "Geheim#42";
    // After writing, neither the new password nor the old plain one appears anywhere in the file,
    // yet reading returns the new one.
    ASSERT_TRUE(WriteProxySettings(ini, read.info));
    EXPECT_FALSE(ReadAll(ini).contains("Geheim#42"));
    EXPECT_FALSE(ReadAll(ini).contains("plain-old"));
    const HttpUrlSettings again = ReadHttpUrl(ini);
    EXPECT_EQ(again.info.Password, "Geheim#42");
    EXPECT_TRUE(again.info.UseProxy);
}

}  // namespace
}  // namespace vrx::mainprog::testing

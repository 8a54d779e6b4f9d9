#pragma once
// The version list of the update server ("VRX_VERSION.ini", kept as
// "TmpVersion.ini"): what it names, how its paths are checked, and the
// comparison with the installed files.
//
// The list comes with a detached Ed25519 signature ("VRX_VERSION.ini.sig",
// the 64 signature bytes in base64) over its exact bytes, checked before
// anything in it is read. Besides the sections [FileVersion], [FileInfo]
// and [VersionInfo], every file it may deliver has a section named after
// its relative path (for example [data/Vrx.mdb], [System.ini],
// [help/english.html]) with `Size` (bytes) and `SHA256` (hex digest).
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace vrx::os {
class IniReader;
}

namespace vrx::mainprog {

struct TFileInfo {
    QString Path;          // folder relative to the install folder, "" for the folder itself
    QString Name;
    QString Stamp;         // "yyyy-mm-dd hh:nn": last-write time of an up-to-date file
    QString FileTime;      // time given to the downloaded file
    QString EntryVersion;  // the database and "System.ini" only
    bool UpToDate = false;
    qint64 Size = -1;      // from the file's section; -1 when it has none
    QByteArray Sha256;     // 32 bytes, empty when missing
    // "Path/Name", or Name alone.
    QString relativePath() const { return Path.isEmpty() ? Name : Path + u'/' + Name; }
};

// A key of "System.ini" whose installed value survives the replacement.
struct TVersionInfo {
    QString Section, Key, Value;
};

struct VersionList {
    QString dataBaseVersion, iniFileVersion;
    std::vector<TFileInfo> files;  // the database, "System.ini", then the listed files
    std::vector<TVersionInfo> kept;
};

// The program's own file and where a new one waits until the program ends.
inline constexpr const char* kProgramFileName = "vrx";
inline constexpr const char* kWaitingProgramFileName = "vrx.bak";

// A path the list may name: relative, "/"-separated, without empty, "."
// or ".." parts, backslashes or control characters.
bool IsSafeRelativePath(const QString& path);

// True when the signature (base64 text of 64 bytes) is the key's
// signature of the list's bytes.
bool VerifyVersionList(const QByteArray& list, const QByteArray& signatureText, const QByteArray& publicKey);

// Far more files (or kept settings) than an installation has.
inline constexpr int kMaxListEntries = 4096;

// Reads a verified list from its ini file. Nothing (and the reason) when a
// path it names is not a safe relative path, or when it counts more than
// kMaxListEntries files or kept settings.
std::optional<VersionList> ReadVersionList(const QString& iniFile, QString* error);
// The same from the list's text (os/IniText.h) or any other ini.
std::optional<VersionList> ReadVersionList(const os::IniReader& ini, QString* error);

// "yyyy-mm-dd hh:nn" read by position (seconds 0), local time; invalid
// when the text does not hold a date and time there.
QDateTime ParseFileTime(const QString& text);

struct CompareResult {
    int listed = 0;    // entries of the list
    int examined = 0;  // entries that could be compared
    int outOfDate = 0;
};

// Marks each entry up to date or not against the files in the install
// folder: the database and "System.ini" by their versions, any other file
// by its last-write time. An entry without a name cannot be examined.
CompareResult CompareWithInstalled(std::vector<TFileInfo>& files, const QString& installFolder,
                                   const QString& localIniVersion, const QString& localDatabaseVersion);

// [Version] IniFileVersion of the folder's "System.ini".
QString LocalIniVersion(const QString& installFolder);
// VersionID of the first row of DBVersion in the folder's program
// database; empty when it cannot be read.
QString LocalDatabaseVersion(const QString& installFolder);

}  // namespace vrx::mainprog

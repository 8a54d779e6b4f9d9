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
#include "launch/InstallJournal.h"
#include "launch/ProgramFiles.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

namespace vrx::os {
class IniReader;
}

namespace vrx::mainprog {

// How a listed entry stands against the installed file.
enum class Standing {
    NotCompared,
    Missing,  // not installed
    Newer,    // the list's version or stamp is newer than the installed one
    Same,     // the installed file is the listed version
    Older,    // the installed file is newer: never installed over it
    Unknown,  // the installed version cannot be read: never a reason to take the file
};

struct TFileInfo {
    QString Path;          // folder relative to the install folder, "" for the folder itself
    QString Name;
    QString Stamp;         // "yyyy-mm-dd hh:nn": last-write time of an up-to-date file
    QString FileTime;      // time given to the downloaded file
    QString EntryVersion;  // the database and "System.ini" only
    bool UpToDate = false;
    Standing standing = Standing::NotCompared;
    // The list carries the file: false for the database or "System.ini"
    // when the list gives it no section of its own (the two entries stand
    // in every list, carried or not). Never compared nor taken then.
    bool carried = true;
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
    int listed = 0;     // entries of the list
    int examined = 0;   // entries that could be compared
    int outOfDate = 0;  // missing or newer
    int newer = 0;      // newer than the installed file
    int older = 0;      // older than the installed file
    // A list with any entry older than the installed file is an older
    // list (one of an earlier release, served again): nothing of it is
    // taken, not even what it has newer.
    bool olderList() const { return older > 0; }
};

// Marks each entry up to date or not against the files in the install
// folder: the database and "System.ini" by their versions, any other file
// by its last-write time; a file is out of date when it is missing or the
// listed one is newer, never when the listed one is older or the installed
// version cannot be read. An entry without a name cannot be examined; one
// the list does not carry counts as up to date.
CompareResult CompareWithInstalled(std::vector<TFileInfo>& files, const QString& installFolder,
                                   const QString& localIniVersion, const QString& localDatabaseVersion);

// [Version] IniFileVersion of the folder's "System.ini".
QString LocalIniVersion(const QString& installFolder);
// VersionID of the first row of DBVersion in the folder's program
// database; empty when it cannot be read.
QString LocalDatabaseVersion(const QString& installFolder);

}  // namespace vrx::mainprog

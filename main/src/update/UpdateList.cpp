/*
 * Turns the update server's version list into a VersionList and compares it with the installed
 * files. The list always starts with two fixed entries, the database at index 0 and "System.ini"
 * at index 1, followed by each FileName[i] of [FileInfo]. Each named entry takes its size and
 * digest from its own section, and [VersionInfo] supplies the settings to keep.
 * CompareWithInstalled then gives each entry a standing. The two fixed entries are compared by
 * version, using LocalDatabaseVersion and LocalIniVersion. Every other entry is compared by
 * last-write time to the minute.
 */
#include "UpdateList.h"

#include "locale/TextHelpers.h"
#include "db/Database.h"
#include "net/Digest.h"
#include "os/IniFile.h"
#include "base/DataModule.h"

#include <QDateTime>
#include <QFileInfo>
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <vector>

namespace vrx::mainprog {

namespace {

const QString kStampFormat = QStringLiteral("yyyy-MM-dd hh:mm");

// Splits at the last slash: "help/english.html" gives Path "help" and Name "english.html". With no
// slash, lastIndexOf gives -1, so Path is empty and mid(0) keeps the whole text as Name.
TFileInfo EntryOf(const QString& relativePath) {
    TFileInfo e;
    const int slash = relativePath.lastIndexOf(u'/');
    e.Path = slash < 0 ? QString() : relativePath.left(slash);
    e.Name = relativePath.mid(slash + 1);
    return e;
}

// A Size that does not parse, or is negative, becomes -1. Either -1 or an empty Sha256 later makes
// download refuse the entry.
void ReadDigest(const os::IniReader& ini, TFileInfo& e) {
    const QString section = e.relativePath();
    bool ok = false;
    const qint64 size = ini.readString(section, QStringLiteral("Size"), QString()).toLongLong(&ok);
    e.Size = ok && size >= 0 ? size : -1;
    const QByteArray hex = ini.readString(section, QStringLiteral("SHA256"), QString()).toLatin1();
    const QByteArray digest = QByteArray::fromHex(hex);
    // fromHex skips characters that are not hex, so text of 64 characters with stray ones decodes
    // to fewer than 32 bytes. Both lengths must match for the digest to be kept.
    e.Sha256 = hex.size() == 64 && digest.size() == 32 ? digest : QByteArray();
}

}  // namespace

bool VerifyVersionList(const QByteArray& list, const QByteArray& signatureText, const QByteArray& publicKey) {
    // Trimming drops a trailing newline from the signature file. With AbortOnBase64DecodingErrors,
    // any invalid base64 makes the result false, so the list is rejected without verifying.
    const auto decoded = QByteArray::fromBase64Encoding(signatureText.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded && net::VerifyEd25519(publicKey, list, *decoded);
}

std::optional<VersionList> ReadVersionList(const QString& iniFile, QString* error) {
    return ReadVersionList(os::IniFile(iniFile), error);
}

std::optional<VersionList> ReadVersionList(const os::IniReader& ini, QString* error) {
    VersionList list;
    const QString fileVersion = QStringLiteral("FileVersion");
    // Missing keys count as version "1.0".
    list.dataBaseVersion = ini.readString(fileVersion, QStringLiteral("DataBaseVersion"), QStringLiteral("1.0"));
    list.iniFileVersion = ini.readString(fileVersion, QStringLiteral("IniFileVersion"), QStringLiteral("1.0"));

    // These two entries always take indexes 0 and 1, whether or not the list carries them.
    // CompareWithInstalled relies on those indexes to compare them by version.
    TFileInfo database = EntryOf(QStringLiteral("data/Vrx.mdb"));
    database.EntryVersion = list.dataBaseVersion;
    TFileInfo settings = EntryOf(QStringLiteral("System.ini"));
    settings.EntryVersion = list.iniFileVersion;
    list.files = {database, settings};

    // Missing counts read as 0, and a negative count makes its loop run zero times.
    const int count = ini.readInteger(QStringLiteral("FileInfo"), QStringLiteral("FileCount"), 0);
    const int kept = ini.readInteger(QStringLiteral("VersionInfo"), QStringLiteral("InfoCount"), 0);
    // Counts beyond any installation would only keep the program reading.
    if (count > kMaxListEntries || kept > kMaxListEntries) {
        if (error)
            *error = QStringLiteral("the list names more entries than an installation has");
        return std::nullopt;
    }
    // Each value is split on ';' into path, stamp and file time, as in "sub/x.dat;<stamp>;<time>".
    // Numbering starts at 1.
    for (int i = 1; i <= count; ++i) {
        const QString value = ini.readString(QStringLiteral("FileInfo"), QStringLiteral("FileName[%1]").arg(i), QString());
        const QString path = frame::GetToken(value, QStringLiteral(";"), 1);
        if (path.isEmpty()) {
            // The empty entry still takes a slot, so the list keeps its length.
            // CompareWithInstalled and outOfDate skip entries without a name.
            list.files.push_back(TFileInfo());  // listed, but nothing to examine
            continue;
        }
        // A single unsafe path rejects the whole list, not just that entry.
        if (!IsSafeRelativePath(path)) {
            if (error)
                *error = QStringLiteral("the list names a path outside the program folder: ") + path;
            return std::nullopt;
        }
        TFileInfo e = EntryOf(path);
        e.Stamp = frame::GetToken(value, QStringLiteral(";"), 2);
        e.FileTime = frame::GetToken(value, QStringLiteral(";"), 3);
        list.files.push_back(e);
    }
    // The fixed database and "System.ini" entries also get their size and digest here, from
    // sections named after their relative paths.
    for (TFileInfo& e : list.files)
        if (!e.Name.isEmpty())
            ReadDigest(ini, e);
    // The database and "System.ini" stand in every list; it carries them
    // only with a section of their own.
    for (TFileInfo* e : {&list.files[0], &list.files[1]})
        e->carried = ini.sectionExists(e->relativePath());

    // Entries missing a section or a key are dropped. Value starts empty.
    for (int i = 1; i <= kept; ++i) {
        const QString value = ini.readString(QStringLiteral("VersionInfo"), QStringLiteral("InfoString[%1]").arg(i), QString());
        TVersionInfo v{frame::GetToken(value, QStringLiteral(";"), 1).trimmed(),
                       frame::GetToken(value, QStringLiteral(";"), 2).trimmed(), QString()};
        if (!v.Section.isEmpty() && !v.Key.isEmpty())
            list.kept.push_back(v);
    }
    return list;
}

// Reads by fixed positions: year at 0–3, month at 5–6, day at 8–9, hour at 11–12 and minute at
// 14–15. The separator characters are not checked, and anything after position 15 is ignored.
QDateTime ParseFileTime(const QString& text) {
    if (text.size() < 16)
        return {};
    bool ok[5];
    const int year = text.mid(0, 4).toInt(&ok[0]), month = text.mid(5, 2).toInt(&ok[1]),
              day = text.mid(8, 2).toInt(&ok[2]), hour = text.mid(11, 2).toInt(&ok[3]),
              minute = text.mid(14, 2).toInt(&ok[4]);
    for (bool b : ok)
        if (!b)
            return {};
    // QDate and QTime reject out-of-range parts that parsed as numbers, such as month 13 or hour
    // 25.
    const QDate date(year, month, day);
    const QTime time(hour, minute, 0);
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, Qt::LocalTime);
}

namespace {

// The numeric parts of a version ("1.0.02" -> 1, 0, 2); none when the text
// is no version.
std::optional<std::vector<int>> VersionParts(const QString& text) {
    // An empty or blank text splits into one empty part, which fails toInt, so it counts as no
    // version.
    std::vector<int> parts;
    for (const QString& p : text.trimmed().split(u'.')) {
        bool ok = false;
        const int n = p.toInt(&ok);
        if (!ok || n < 0)
            return std::nullopt;
        parts.push_back(n);
    }
    return parts;
}

// How the listed version stands against the installed one. An installed
// version that cannot be read (empty, missing, no version) gives no
// standing at all: taking the file for it could take the installation
// back. A listed text that is no version counts by difference.
Standing VersionStanding(const QString& listed, const QString& installed) {
    const auto l = VersionParts(listed), i = VersionParts(installed);
    if (!i)
        return Standing::Unknown;
    if (!l)
        return Standing::Newer;
    std::vector<int> a = *l, b = *i;
    // The shorter version is padded with zeros, then the two are compared element by element as
    // vectors. So "1.2" equals "1.2.0", and "1.10" is newer than "1.9" because 10 > 9.
    a.resize(std::max(a.size(), b.size()));
    b.resize(a.size());
    return a > b ? Standing::Newer : a == b ? Standing::Same : Standing::Older;
}

// The same for a file's last-write time, to the minute.
Standing StampStanding(const QString& stamp, const QFileInfo& installed) {
    // The installed time is formatted to the minute and parsed back, which drops seconds so both
    // sides compare at minute resolution.
    const QString installedStamp = installed.lastModified().toLocalTime().toString(kStampFormat);
    const QDateTime listed = QDateTime::fromString(stamp, kStampFormat);
    const QDateTime have = QDateTime::fromString(installedStamp, kStampFormat);
    // When the listed stamp cannot be parsed, the texts are compared as they are. Any difference
    // counts as Newer, so the file is taken.
    if (!listed.isValid() || !have.isValid())
        return stamp == installedStamp ? Standing::Same : Standing::Newer;
    return listed > have ? Standing::Newer : listed == have ? Standing::Same : Standing::Older;
}

}  // namespace

CompareResult CompareWithInstalled(std::vector<TFileInfo>& files, const QString& installFolder,
                                   const QString& localIniVersion, const QString& localDatabaseVersion) {
    CompareResult r;
    r.listed = static_cast<int>(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        TFileInfo& e = files[i];
        // Unnamed entries are counted neither as examined nor as out of date.
        if (e.Name.isEmpty())
            continue;
        ++r.examined;
        // An entry the list does not carry keeps standing NotCompared but is marked up to date, so
        // it is never downloaded.
        if (!e.carried) {
            e.UpToDate = true;
            continue;
        }
        const QFileInfo installed(installFolder + u'/' + e.relativePath());
        if (!installed.exists())
            e.standing = Standing::Missing;
        else if (i == 0)
            e.standing = VersionStanding(e.EntryVersion, localDatabaseVersion);
        else if (i == 1)
            e.standing = VersionStanding(e.EntryVersion, localIniVersion);
        else
            e.standing = StampStanding(e.Stamp, installed);
        // Same, Older and Unknown all leave the entry up to date. Only Missing or Newer makes it
        // out of date.
        e.UpToDate = e.standing != Standing::Missing && e.standing != Standing::Newer;
        r.outOfDate += e.UpToDate ? 0 : 1;
        // Any single Older entry makes CompareResult::olderList() true.
        r.newer += e.standing == Standing::Newer ? 1 : 0;
        r.older += e.standing == Standing::Older ? 1 : 0;
    }
    return r;
}

QString LocalIniVersion(const QString& installFolder) {
    // A missing file or key gives an empty text, which VersionStanding treats as Unknown.
    return os::IniFile(installFolder + QStringLiteral("/System.ini"))
        .readString(QStringLiteral("Version"), QStringLiteral("IniFileVersion"), QString());
}

QString LocalDatabaseVersion(const QString& installFolder) {
    // Any std::exception from connecting or querying gives an empty version, which means Unknown
    // standing for the database.
    try {
        db::Connection connection(GetConnectionString(installFolder, QStringLiteral("Vrx.mdb")));
        connection.open();
        db::Query query(&connection);
        query.setSql(QStringLiteral("Select * From DBVersion"));
        query.open();
        // Only the first row of DBVersion is read; an empty table gives an empty version.
        return query.eof() ? QString() : query.field(QStringLiteral("VersionID")).asString();
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace vrx::mainprog

/*
 * Runs one update without windows. fetchList recreates the staging folder, downloads the list and
 * its signature, verifies the signature over the exact bytes, then stores and parses the list.
 * compare, optionally followed by markSameOutOfDate, sets each entry's UpToDate, and outOfDate
 * turns that into the indexes to fetch. download fetches one entry in ranges into "files/<index>"
 * under the staging folder. It checks the entry's size and digest, then records a Staged item with
 * its replacement order. Failures go through fail, which records the reason and whether a check
 * failed. The destructor removes the staging folder.
 */
#include "UpdateSession.h"

#include "UpdateFiles.h"
#include "UpdateKey.h"
#include "net/Digest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkInterface>
#include <QUrl>

namespace vrx::mainprog {

namespace {

const QString kListName = QStringLiteral("VRX_VERSION.ini");
const QString kSignatureName = QStringLiteral("VRX_VERSION.ini.sig");
const QString kLocalListName = QStringLiteral("TmpVersion.ini");

}  // namespace

UpdateOptions DefaultUpdateOptions() {
    UpdateOptions o;
    // Sessions built from these options verify against the compiled-in release key.
    o.trustedKey = ReleasePublicKey();
    return o;
}

UpdateSession::UpdateSession(const QString& installFolder, const QString& root, const UpdateOptions& options)
    : installFolder_(installFolder), root_(root), options_(options) {
    http_.setOptions(options.http);
}

// Removing the staging folder here means downloaded files never outlive the session.
UpdateSession::~UpdateSession() { discardStaging(); }

// Each part gets a trailing slash after trimming: "base" and "dir" give "base/dir/", and " base/"
// with "dir/" gives the same.
QString UpdateSession::RootAddress(const QString& baseAddress, const QString& filePath) {
    QString root = baseAddress.trimmed();
    if (!root.endsWith(u'/'))
        root += u'/';
    root += filePath.trimmed();
    if (!root.endsWith(u'/'))
        root += u'/';
    return root;
}

// Each path segment is percent-encoded on its own, so slashes stay as separators: "help/my
// file.html" becomes "help/my%20file.html" after root_.
QString UpdateSession::urlOf(const QString& relativePath) const {
    QStringList parts;
    for (const QString& part : relativePath.split(u'/'))
        parts << QString::fromLatin1(QUrl::toPercentEncoding(part));
    return root_ + parts.join(u'/');
}

// Returns true without looking at interfaces when the host is "localhost" or a loopback address
// literal. Otherwise it needs a non-loopback interface that is up, running and has an address. The
// remote host itself is never contacted.
bool UpdateSession::IsOnline(const QString& url) {
    const QString host = QUrl(url).host();
    QHostAddress address;
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
        (address.setAddress(host) && address.isLoopback()))
        return true;
    const auto up = QNetworkInterface::IsUp | QNetworkInterface::IsRunning;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces())
        if ((i.flags() & up) == up && !(i.flags() & QNetworkInterface::IsLoopBack) && !i.addressEntries().isEmpty())
            return true;
    return false;
}

UpdateSession::Outcome UpdateSession::fail(const QString& why, bool check) {
    detail_ = why;
    checkFailed_ = check;
    // A cancelled transfer wins, so a failure caused by cancelling reports Cancelled.
    return http_.cancelled() ? Outcome::Cancelled : Outcome::Failed;
}

QString UpdateSession::stagingDir() const { return installFolder_ + u'/' + QLatin1String(kUpdateWorkFolder); }

// Any earlier staging is discarded first and staged_ is emptied. Both the "files" and "old"
// subfolders must exist for stagingReady_.
bool UpdateSession::prepareStaging() {
    discardStaging();
    staged_.clear();
    stagingReady_ = QDir().mkpath(stagingDir() + QStringLiteral("/files")) && QDir().mkpath(stagingDir() + QStringLiteral("/old"));
    return stagingReady_;
}

void UpdateSession::discardStaging() {
    RemoveUpdateWorkFolder(installFolder_);
    stagingReady_ = false;
}

UpdateSession::Outcome UpdateSession::fetchList() {
    // Both flags are reset so they describe only this attempt.
    fetchFailed_ = false;
    checkFailed_ = false;
    if (!prepareStaging())
        return fail(QStringLiteral("the staging folder cannot be made in ") + installFolder_);
    const net::HttpResult list = http_.get(urlOf(kListName));
    // The signature is only requested when the list arrived. Otherwise an empty result stands in
    // for it, and the list's message is the one reported.
    const net::HttpResult signature = list.ok() ? http_.get(urlOf(kSignatureName)) : net::HttpResult();
    if (http_.cancelled())
        return Outcome::Cancelled;
    if (!list.ok() || !signature.ok()) {
        fetchFailed_ = true;
        return fail(list.ok() ? signature.message : list.message);
    }
    // The signature is checked over the downloaded bytes before anything is written or parsed. A
    // bad signature counts as a check failure, not a transfer failure.
    if (!VerifyVersionList(list.body, signature.body, options_.trustedKey))
        return fail(QStringLiteral("the version list does not carry a valid signature"), true);
    const QString file = stagingDir() + u'/' + kLocalListName;
    if (!WriteFileSynced(file, list.body))
        return fail(QStringLiteral("the version list cannot be stored"));
    QString why;
    // The list is parsed from the stored copy, the same bytes that were verified.
    std::optional<VersionList> parsed = ReadVersionList(file, &why);
    if (!parsed)
        return fail(why, true);
    list_ = std::move(*parsed);
    // The list itself is staged with entry -1 and order 0, alongside the data files.
    staged_.push_back({-1, file, kLocalListName, QString(), 0});
    return Outcome::Ok;
}

CompareResult UpdateSession::compare() {
    // LocalDatabaseVersion opens the installed database, so compare may take as long as a
    // connection.
    return CompareWithInstalled(list_.files, installFolder_, LocalIniVersion(installFolder_),
                                LocalDatabaseVersion(installFolder_));
}

// Only Same entries change. Older, Unknown, Missing and NotCompared keep their UpToDate.
void UpdateSession::markSameOutOfDate() {
    for (TFileInfo& e : list_.files)
        if (e.standing == Standing::Same)
            e.UpToDate = false;
}

std::vector<int> UpdateSession::outOfDate() const {
    std::vector<int> out;
    for (size_t i = 0; i < list_.files.size(); ++i) {
        const TFileInfo& e = list_.files[i];
        // UpToDate defaults to false, so before compare() every named entry is returned. Older
        // entries are left out even if UpToDate is false.
        if (!e.UpToDate && !e.Name.isEmpty() && e.standing != Standing::Older)
            out.push_back(static_cast<int>(i));
    }
    return out;
}

UpdateSession::Outcome UpdateSession::download(int i, const std::function<void(qint64, qint64)>& progress) {
    // at() throws on an index outside the list.
    const TFileInfo& e = list_.files.at(static_cast<size_t>(i));
    const QString relative = e.relativePath();
    if (!stagingReady_)
        return fail(QStringLiteral("no staging folder"));
    if (e.Size < 0 || e.Sha256.size() != 32)
        return fail(QStringLiteral("the version list gives no size and digest for ") + relative, true);
    if (e.standing == Standing::Older)
        return fail(relative + QStringLiteral(": the installed file is newer than the listed one"), true);
    const QString url = urlOf(relative);
    // The HEAD length must equal the listed size before any byte is fetched.
    const net::HttpResult head = http_.head(url);
    if (!head.ok())
        return fail(relative + QStringLiteral(": ") + head.message);
    if (head.contentLength != e.Size)
        return fail(relative + QStringLiteral(": the server announces another size than the list"), true);

    // Naming the staged file by list index keeps two entries with the same name apart.
    const QString file = stagingDir() + QStringLiteral("/files/") + QString::number(i);
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(QStringLiteral("cannot write ") + file);
    if (progress)
        progress(0, e.Size);
    // Ranges end at min(pos + kChunk, Size) - 1. For a size of 5000 that gives 0–2047, 2048–4095
    // and 4096–4999. pos advances by the bytes actually received, so a short answer continues from
    // where it stopped. A size of 0 fetches nothing and still goes through the digest check.
    for (qint64 pos = 0; pos < e.Size;) {
        const qint64 last = std::min(pos + kChunk, e.Size) - 1;
        const net::HttpResult chunk = http_.getRange(url, pos, last, e.Size);
        if (!chunk.ok() || http_.cancelled()) {
            // The partial file is removed on a failed or cancelled range, so no incomplete file
            // stays staged.
            out.remove();
            return fail(relative + QStringLiteral(": ") + chunk.message);
        }
        if (out.write(chunk.body) != chunk.body.size()) {
            out.remove();
            return fail(QStringLiteral("cannot write ") + file);
        }
        pos += chunk.body.size();
        if (progress)
            progress(pos, e.Size);
    }
    // Data is flushed and synced before hashing, so the digest covers what is on disk.
    if (!out.flush() || !SyncFile(out)) {
        out.remove();
        return fail(QStringLiteral("cannot write ") + file);
    }
    out.close();
    const std::optional<QByteArray> digest = net::Sha256OfFile(file);
    if (!digest || *digest != e.Sha256) {
        QFile::remove(file);
        return fail(relative + QStringLiteral(": the file differs from the one the list describes"), true);
    }
    // Order 2 is for the launcher and the program, 1 for top-level "lib*.so" files, and 0 for
    // everything else, including libraries inside subfolders.
    int order = 0;
    if (relative == QLatin1String(kLauncherFileName) || relative == QLatin1String(kProgramFileName))
        order = 2;
    else if (e.Path.isEmpty() && e.Name.startsWith(QLatin1String("lib")) && e.Name.endsWith(QLatin1String(".so")))
        order = 1;
    staged_.push_back({i, file, relative, e.FileTime, order});
    return Outcome::Ok;
}

}  // namespace vrx::mainprog

#pragma once
// One run of the update, without windows: fetching and checking the
// version list, comparing it with the installation, downloading what is out
// of date into a staging folder and checking every file, then replacing
// the installed files in one step that is undone when any part fails.
//
// Nothing in the install folder changes before install(): downloads go to
// the staging folder ".vrx-update" inside it (same file system, so every
// replacement is a rename), and the staging folder is removed when the
// session ends. The program files are replaced with the libraries they
// bind, in the same step (the running program keeps its own copies until
// it ends; the new ones run from the next start, UpdateSwap.h).
#include "UpdateList.h"
#include "net/HttpClient.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace vrx::mainprog {

struct UpdateOptions {
    // The key the version list must be signed with (the release key
    // compiled into the program unless a test gives its own).
    QByteArray trustedKey;
    net::HttpOptions http;
};
UpdateOptions DefaultUpdateOptions();

class UpdateSession {
public:
    enum class Outcome { Ok, Failed, Cancelled };

    // `root`: base address + file path, the folder of the list on the server.
    UpdateSession(const QString& installFolder, const QString& root, const UpdateOptions& options);
    ~UpdateSession();
    UpdateSession(const UpdateSession&) = delete;
    UpdateSession& operator=(const UpdateSession&) = delete;

    net::HttpClient& http() { return http_; }
    void cancel() { http_.cancel(); }
    bool cancelled() const { return http_.cancelled(); }
    // Why the last step failed (for the log; never holds a secret), and
    // whether it was a check of the list or a file that failed (rather
    // than the transfer).
    const QString& detail() const { return detail_; }
    bool checkFailed() const { return checkFailed_; }
    // The last transfer failed because the server's certificate is not
    // trusted: no proxy setting changes that.
    bool certificateRejected() const { return certificateRejected_; }

    // The address can be reached: a network interface other than loopback
    // is up, or the address is on this machine.
    static bool IsOnline(const QString& url);

    // Base address (ends with "/") + file path + "/", as the server's folder.
    static QString RootAddress(const QString& baseAddress, const QString& filePath);
    QString urlOf(const QString& relativePath) const;

    // Fetches the list and its signature; Failed when either cannot be
    // fetched (fetchFailed() tells), when the signature does not match or
    // when the list names an unsafe path.
    Outcome fetchList();
    bool fetchFailed() const { return fetchFailed_; }
    VersionList& list() { return list_; }

    // Compares with the installed files (versions read from the install folder).
    CompareResult compare();
    // Installing again what is up to date: the entries the list carries
    // whose installed file is the listed version. One older than the
    // installed file, or whose installed version cannot be read, is never
    // installed.
    void markSameOutOfDate();
    // The entries to download, in list order; never one older than the
    // installed file.
    std::vector<int> outOfDate() const;

    // Downloads entry i into the staging folder in 2048-byte ranges and
    // checks its size and digest. `progress` gets (bytes so far, size).
    Outcome download(int i, const std::function<void(qint64, qint64)>& progress);

    struct InstallHooks {
        // Around the replacements when the program database is among them
        // (close the connection before, open it again after).
        std::function<void()> beforeDatabase, afterDatabase;
    };
    // Replaces the installed files with every downloaded one: the kept
    // keys of "System.ini" carried over, the file times set, data first,
    // libraries and the program files last, under the install folder's
    // lock and a journal that the next start undoes when a crash cuts the
    // install short (launch/InstallJournal.h). On failure everything is
    // put back.
    Outcome install(const InstallHooks& hooks);
    // A new program file was installed; it runs from the next start.
    bool programStored() const { return programStored_; }

    static constexpr qint64 kChunk = 2048;

private:
    struct Staged {
        int entry;       // index in the list, -1 for the list itself
        QString file;    // in the staging folder
        QString target;  // relative to the install folder
        QString fileTime;
        int order;       // 0 data, 1 libraries, 2 the program files
    };
    Outcome fail(const QString& why, bool check = false);
    Outcome failTransfer(const QString& why, const net::HttpResult& result);
    bool prepareStaging();
    void discardStaging();
    QString stagingDir() const;
    std::optional<QString> safeTarget(const QString& relative) const;
    QString journalPath() const;

    QString installFolder_, root_;
    UpdateOptions options_;
    net::HttpClient http_;
    VersionList list_;
    std::vector<Staged> staged_;
    QString detail_;
    bool fetchFailed_ = false;
    bool checkFailed_ = false;
    bool certificateRejected_ = false;
    bool stagingReady_ = false;
    bool programStored_ = false;
};

}  // namespace vrx::mainprog

#pragma once
// An installation of its own for each update test (the shipped System.ini,
// a copy of the built program database with its key file, a help page),
// an update server on loopback whose version lists are signed with the
// test key, and a snapshot of every file of the installation to show that
// a failed update changed nothing.
#include "base/ProgramState.h"
#include "locale/ProgramFolder.h"
#include "update/UpdateFiles.h"
#include "update/UpdateSession.h"
#include "locale/SystemSettings.h"
#include "db/Database.h"
#include "testkit/VrxTestApp.h"
#include "base/DataModule.h"
#include "testkit/FakeDialogProvider.h"
#include "net/Digest.h"
#include "testkit/LocalServers.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <openssl/evp.h>

namespace vrx::mainprog::testing {

// The test key pair: its private half signs what the test server serves.
// (The release key's private half is not in the repository.)
inline const QByteArray& TestPrivateKey() {
    static const QByteArray k = QByteArray::fromHex("00792079fb2d7f11ce3484f8faa462596e973622f41d197b3f799fde7a067a81");
    return k;
}

inline QByteArray SignWithTestKey(const QByteArray& message, QByteArray* publicKey = nullptr) {
    const QByteArray& seed = TestPrivateKey();
    EVP_PKEY* key = EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr,
                                                 reinterpret_cast<const unsigned char*>(seed.constData()), 32);
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    QByteArray signature(64, '\0');
    size_t length = 64;
    EVP_DigestSignInit(ctx, nullptr, nullptr, nullptr, key);
    EVP_DigestSign(ctx, reinterpret_cast<unsigned char*>(signature.data()), &length,
                   reinterpret_cast<const unsigned char*>(message.constData()), static_cast<size_t>(message.size()));
    if (publicKey) {
        publicKey->resize(32);
        size_t n = 32;
        EVP_PKEY_get_raw_public_key(key, reinterpret_cast<unsigned char*>(publicKey->data()), &n);
    }
    EVP_MD_CTX_free(ctx);
    EVP_PKEY_free(key);
    return signature;
}

inline QByteArray TestPublicKey() {
    QByteArray key;
    SignWithTestKey("x", &key);
    return key;
}

inline QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

// The built program database as a newer version: the same content under
// another VersionID, encrypted with the installation's key.
inline QByteArray MakeDatabase(const QString& keyFile, const QString& version) {
    QTemporaryDir dir;
    const QString file = dir.filePath("Vrx.mdb");
    QFile::copy(QStringLiteral(VRX_APP_DIR_FOR_TESTS "/data/Vrx.mdb"), file);
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    {
        db::Connection c(db::Connection::MakeConnectionString(file, keyFile));
        c.open();
        c.execute(QStringLiteral("UPDATE DBVersion SET VersionID = '%1'").arg(version));
    }
    return ReadAll(file);
}

// Every file under the folder (hidden ones too, links not followed) with
// its content; folders by name.
using Snapshot = std::map<QString, QByteArray>;
inline Snapshot TakeSnapshot(const QString& folder) {
    Snapshot s;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString rel = QDir(folder).relativeFilePath(path);
        s[rel] = info.isSymLink() ? "link:" + info.symLinkTarget().toUtf8()
                 : info.isDir()   ? QByteArray("folder")
                                  : ReadAll(path);
    }
    return s;
}

// The installation: System.ini as shipped, the built database and key
// file, the English help page, the folder's lock file; the program folder
// for this process.
class Installation {
public:
    Installation() {
        QFile::copy(QStringLiteral(VRX_SHIPPED_SYSTEM_INI_FOR_TESTS), path("System.ini"));
        QFile::setPermissions(path("System.ini"), QFile::ReadOwner | QFile::WriteOwner);
        QDir(dir.path()).mkpath("data");
        QFile::copy(QStringLiteral(VRX_APP_DIR_FOR_TESTS "/data/Vrx.mdb"), path("data/Vrx.mdb"));
        QFile::copy(QStringLiteral(VRX_APP_DIR_FOR_TESTS "/data/Database.ini"), path("data/Database.ini"));
        QFile::setPermissions(path("data/Vrx.mdb"), QFile::ReadOwner | QFile::WriteOwner);
        WriteAll(path("help/english.html"), "<html><body>old help</body></html>");
        // The lock file that every start of a program on the folder makes.
        WriteAll(path(".vrx.lock"), {});
        // Installed files carry the time they were shipped with, older than
        // any update the tests offer.
        SetFileTimes(path("help/english.html"), QDateTime(QDate(2023, 1, 2), QTime(3, 4), Qt::LocalTime));
        savedProgramDir_ = qgetenv("VRX_PROGRAM_DIR");
        savedConfig_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("VRX_PROGRAM_DIR", dir.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }
    ~Installation() {
        qputenv("VRX_PROGRAM_DIR", savedProgramDir_);
        qputenv("XDG_CONFIG_HOME", savedConfig_);
    }
    QString path(const QString& relative) const { return dir.filePath(relative); }
    QString folder() const { return dir.path(); }
    QTemporaryDir dir;
    QTemporaryDir config;  // the user's configuration folder (secret key)

private:
    QByteArray savedProgramDir_, savedConfig_;
};

// One file the server offers.
struct Offered {
    QString path;     // relative, as the list names it
    QByteArray body;
    // Later than any file a test writes: an update offers newer files.
    QString stamp = QStringLiteral("2030-05-06 07:08");
    QString fileTime = QStringLiteral("2030-05-06 07:08");
    bool listed = true;  // a FileName[i] line (the database and System.ini have none)
};

// The update server: a web server on loopback under /upd/ with the signed
// version list.
class UpdateServer {
public:
    vrx::testing::LocalHttpServer http;
    QString root() const { return http.url("/upd/"); }

    // Builds, signs and serves the list; the files' sections give their
    // size and digest unless `tamper` changes them afterwards.
    QByteArray publish(const std::vector<Offered>& files, const QString& dbVersion, const QString& iniVersion,
                       const QStringList& kept = {}, const QByteArray& extra = {}) {
        QByteArray list = "[FileVersion]\r\nDataBaseVersion=" + dbVersion.toUtf8() +
                          "\r\nIniFileVersion=" + iniVersion.toUtf8() + "\r\n[FileInfo]\r\n";
        int n = 0;
        QByteArray lines;
        for (const Offered& f : files)
            if (f.listed)
                lines += "FileName[" + QByteArray::number(++n) + "]=" + f.path.toUtf8() + ';' + f.stamp.toUtf8() +
                         ';' + f.fileTime.toUtf8() + "\r\n";
        list += "FileCount=" + QByteArray::number(n) + "\r\n" + lines;
        list += "[VersionInfo]\r\nInfoCount=" + QByteArray::number(kept.size()) + "\r\n";
        for (int i = 0; i < kept.size(); ++i)
            list += "InfoString[" + QByteArray::number(i + 1) + "]=" + kept[i].toUtf8() + "\r\n";
        for (const Offered& f : files) {
            list += '[' + f.path.toUtf8() + "]\r\nSize=" + QByteArray::number(f.body.size()) + "\r\nSHA256=" +
                    net::Sha256(f.body).toHex() + "\r\n";
            http.setFile("/upd/" + f.path.toUtf8(), f.body);
        }
        list += extra;
        serveList(list, SignWithTestKey(list));
        return list;
    }
    void serveList(const QByteArray& list, const QByteArray& signature) {
        http.setFile("/upd/VRX_VERSION.ini", list);
        http.setFile("/upd/VRX_VERSION.ini.sig", signature.toBase64());
    }
};

// Options of a test run: the test key, plain http on loopback, time-outs
// of about a second.
inline UpdateOptions TestOptions() {
    UpdateOptions o;
    o.trustedKey = TestPublicKey();
    o.http.allowPlainHttpOnLoopback = true;
    o.http.connectTimeoutMs = 1000;
    o.http.lowSpeedTimeSec = 1;
    return o;
}

// The windows of the update: an installation, the data module open on its
// database, the dialogs answered by the scripted fake.
class UpdateWindowTest : public ::testing::Test {
protected:
    std::unique_ptr<Installation> inst;
    ui::FakeDialogProvider fake;
    std::unique_ptr<ui::DialogProviderScope> scope;
    std::unique_ptr<TDM> dm;

    void SetUp() override {
        vrx::testing::EnsureApplication();
        inst = std::make_unique<Installation>();
        scope = std::make_unique<ui::DialogProviderScope>(fake);
        frame::ResetSettings();
        State() = ProgramState();
        State().appFolder = inst->folder();
        dm = std::make_unique<TDM>();
        ASSERT_TRUE(frame::ReopenConnection(dm->ADOC, GetConnectionString(inst->folder(), "Vrx.mdb")));
        frame::ReadLanguageSetting(false);
    }
    void TearDown() override {
        dm.reset();
        scope.reset();
        inst.reset();
        frame::ResetSettings();
        State() = ProgramState();
    }
};

}  // namespace vrx::mainprog::testing

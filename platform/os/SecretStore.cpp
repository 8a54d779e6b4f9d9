/*
 * Stores secrets as "vrxsec1:" followed by base64 of nonce, ciphertext and tag, sealed with
 * AES-256-GCM under a per-user 32-byte key file in the config folder. ProtectSecret gets or
 * creates the key through UserKey(true); UnprotectSecret only reads an existing key and returns
 * unprefixed text unchanged. The prefix is also the additional authenticated data, so a blob
 * decrypts only under that same prefix. The key and plaintext buffers are overwritten with zeros
 * after use.
 */
#include "SecretStore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vrx::os {

namespace {

const QLatin1String kPrefix("vrxsec1:");
constexpr int kKeySize = 32, kNonceSize = 12, kTagSize = 16;

QString ConfigFolder() {
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    // XDG_CONFIG_HOME counts only when it is an absolute path; an empty or relative value falls
    // back to ~/.config.
    const QString base = xdg.startsWith(u'/') ? xdg : QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/vrx");
}

// Reads a key file only when it is a regular file of this user that no one
// else can read or write, with exactly the key's size.
std::optional<QByteArray> ReadKey(const QByteArray& path) {
    // O_NOFOLLOW makes the open fail on a symbolic link, so the key is never read through one.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    QByteArray key(kKeySize, '\0');
    // Any failed check refuses the file: a group- or world-accessible mode, another owner, or a
    // size other than 32 bytes (a 31- or 33-byte file is never read).
    const bool safe = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid() &&
                      (st.st_mode & 077) == 0 && st.st_size == kKeySize &&
                      ::read(fd, key.data(), kKeySize) == kKeySize;
    ::close(fd);
    if (!safe)
        return std::nullopt;
    return key;
}

// Writes a new key beside the final name and links it into place, so that
// two programs starting at once end with the same key.
bool CreateKey(const QByteArray& path) {
    QByteArray key(kKeySize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), kKeySize) != 1)
        return false;
    QByteArray temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());  // mode 0600
    if (fd < 0)
        return false;
    const bool written = ::fchmod(fd, 0600) == 0 && ::write(fd, key.constData(), kKeySize) == kKeySize &&
                         ::fsync(fd) == 0;
    ::close(fd);
    key.fill('\0');
    // EEXIST means another program linked its key first; that counts as success. The temporary
    // name is unlinked either way, so only the final name remains.
    const bool linked = written && (::link(temp.constData(), path.constData()) == 0 || errno == EEXIST);
    ::unlink(temp.constData());
    return linked;
}

std::optional<QByteArray> UserKey(bool create) {
    const QString folder = ConfigFolder();
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/secret.key"));
    if (auto key = ReadKey(path))
        return key;
    if (!create)
        return std::nullopt;
    if (!QDir().mkpath(folder))
        return std::nullopt;
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    if (!CreateKey(path))
        return std::nullopt;
    // The key is read back rather than returned from CreateKey, because the linked file may hold a
    // concurrent creator's key instead of this one.
    return ReadKey(path);
}

struct CipherFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherFree>;

const unsigned char* U(const QByteArray& b) { return reinterpret_cast<const unsigned char*>(b.constData()); }
unsigned char* U(QByteArray& b) { return reinterpret_cast<unsigned char*>(b.data()); }

}  // namespace

QString SecretKeyFilePath() { return ConfigFolder() + QStringLiteral("/secret.key"); }

bool IsProtectedSecret(const QString& stored) { return stored.startsWith(kPrefix); }

std::optional<QString> ProtectSecret(const QString& plain) {
    // An empty secret stays empty, with no prefix, and needs no key.
    if (plain.isEmpty())
        return QString();
    std::optional<QByteArray> key = UserKey(true);
    if (!key)
        return std::nullopt;
    QByteArray text = plain.toUtf8();
    QByteArray nonce(kNonceSize, '\0'), out(text.size(), '\0'), tag(kTagSize, '\0');
    Cipher ctx(EVP_CIPHER_CTX_new());
    int n = 0, tail = 0;
    const QByteArray aad(kPrefix.data(), kPrefix.size());
    const bool ok = ctx && RAND_bytes(U(nonce), kNonceSize) == 1 &&
                    EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, U(*key), U(nonce)) == 1 &&
                    EVP_EncryptUpdate(ctx.get(), nullptr, &n, U(aad), static_cast<int>(aad.size())) == 1 &&
                    EVP_EncryptUpdate(ctx.get(), U(out), &n, U(text), static_cast<int>(text.size())) == 1 &&
                    EVP_EncryptFinal_ex(ctx.get(), U(out) + n, &tail) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, U(tag)) == 1;
    text.fill('\0');
    key->fill('\0');
    if (!ok)
        return std::nullopt;
    // For "hello" (5 UTF-8 bytes) the blob is 12 + 5 + 16 = 33 bytes, which is 44 base64
    // characters after the prefix.
    return kPrefix + QString::fromLatin1((nonce + out + tag).toBase64());
}

QString UnprotectSecret(const QString& stored) {
    if (!IsProtectedSecret(stored))
        return stored;
    const QByteArray blob = QByteArray::fromBase64(stored.mid(kPrefix.size()).toLatin1());
    // Fewer than 28 bytes cannot hold nonce and tag; exactly 28 is an empty secret.
    if (blob.size() < kNonceSize + kTagSize)
        return {};
    // Decryption never creates a key; without one the result is an empty string.
    std::optional<QByteArray> key = UserKey(false);
    if (!key)
        return {};
    const QByteArray nonce = blob.left(kNonceSize);
    QByteArray tag = blob.right(kTagSize);
    const QByteArray cipher = blob.mid(kNonceSize, blob.size() - kNonceSize - kTagSize);
    QByteArray out(cipher.size(), '\0');
    Cipher ctx(EVP_CIPHER_CTX_new());
    int n = 0, tail = 0;
    const QByteArray aad(kPrefix.data(), kPrefix.size());
    const bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, U(*key), U(nonce)) == 1 &&
                    EVP_DecryptUpdate(ctx.get(), nullptr, &n, U(aad), static_cast<int>(aad.size())) == 1 &&
                    EVP_DecryptUpdate(ctx.get(), U(out), &n, U(cipher), static_cast<int>(cipher.size())) == 1 &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, U(tag)) == 1 &&
                    EVP_DecryptFinal_ex(ctx.get(), U(out) + n, &tail) == 1;
    key->fill('\0');
    if (!ok)
        return {};
    const QString plain = QString::fromUtf8(out);
    out.fill('\0');
    return plain;
}

}  // namespace vrx::os

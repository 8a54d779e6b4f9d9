/*
 * Computes SHA-256 digests of a buffer or a file and verifies Ed25519 signatures through OpenSSL's
 * EVP interface. Contexts and keys are held in unique_ptr with these deleters, so every early
 * return frees them.
 */
#include "Digest.h"

#include <QFile>
#include <memory>
#include <openssl/evp.h>

namespace vrx::net {

namespace {

struct MdCtxFree {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
struct PkeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
using MdCtx = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;

}  // namespace

// One-shot digest; `n` receives 32 for SHA-256, and any failure gives an empty array instead.
QByteArray Sha256(const QByteArray& data) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (EVP_Digest(data.constData(), static_cast<size_t>(data.size()), out, &n, EVP_sha256(), nullptr) != 1)
        return {};
    return QByteArray(reinterpret_cast<const char*>(out), static_cast<qsizetype>(n));
}

// Streamed in 64 KiB pieces, so a large file is never held whole; an empty file breaks out at once
// and yields the digest of no bytes. A failure to open or read, or any EVP step failing, gives
// nothing.
std::optional<QByteArray> Sha256OfFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    MdCtx ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1)
        return std::nullopt;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = file.read(buffer, sizeof buffer);
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        if (EVP_DigestUpdate(ctx.get(), buffer, static_cast<size_t>(n)) != 1)
            return std::nullopt;
    }
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_DigestFinal_ex(ctx.get(), out, &len) != 1)
        return std::nullopt;
    return QByteArray(reinterpret_cast<const char*>(out), static_cast<qsizetype>(len));
}

bool VerifyEd25519(const QByteArray& publicKey, const QByteArray& message, const QByteArray& signature) {
    // Raw Ed25519 keys are 32 bytes and signatures 64, so other sizes are rejected before OpenSSL
    // sees them.
    if (publicKey.size() != 32 || signature.size() != 64)
        return false;
    std::unique_ptr<EVP_PKEY, PkeyFree> key(EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(publicKey.constData()), 32));
    if (!key)
        return false;
    MdCtx ctx(EVP_MD_CTX_new());
    // Ed25519 takes no separate digest, so the digest type is null and the one-shot verify gets
    // the whole message.
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // Only exactly 1 is a match; 0 (bad signature) and negative values (errors) both give false.
    return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()), 64,
                            reinterpret_cast<const unsigned char*>(message.constData()),
                            static_cast<size_t>(message.size())) == 1;
}

}  // namespace vrx::net

#pragma once
// Checks of downloaded data: SHA-256 digests and detached Ed25519
// signatures (OpenSSL).
#include <QByteArray>
#include <QString>
#include <optional>

namespace vrx::net {

// The 32-byte digest of the data.
QByteArray Sha256(const QByteArray& data);
// The digest of a file's content, or nothing when it cannot be read.
std::optional<QByteArray> Sha256OfFile(const QString& path);

// True when `signature` (64 bytes) is the Ed25519 signature of `message`
// under `publicKey` (32 bytes, raw).
bool VerifyEd25519(const QByteArray& publicKey, const QByteArray& message, const QByteArray& signature);

}  // namespace vrx::net

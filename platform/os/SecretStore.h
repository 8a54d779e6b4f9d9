#pragma once
// Short secrets kept in settings files (the proxy password), protected for
// the current user: AES-256-GCM under a key of 32 random bytes in a key file
// that only the user can read (mode 0600, in a folder of mode 0700 in the
// user's configuration folder: $XDG_CONFIG_HOME/vrx, else ~/.config/vrx).
// A protected value is text: "vrxsec1:" + base64(nonce | cipher text | tag).
#include <QString>
#include <optional>

namespace vrx::os {

// The protected text of a secret; an empty secret stays empty. Nothing
// when no key file can be made or read safely.
std::optional<QString> ProtectSecret(const QString& plain);
// The secret of a protected text. A value without the protection prefix is
// a plain value written before protection existed and is returned as it
// stands; a protected value that does not open (another user's key, a
// damaged text) gives an empty secret.
QString UnprotectSecret(const QString& stored);
bool IsProtectedSecret(const QString& stored);

// The key file of this user.
QString SecretKeyFilePath();

}  // namespace vrx::os

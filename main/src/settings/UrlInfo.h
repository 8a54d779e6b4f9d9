#pragma once
// The update server and proxy settings of section [HTTPURL] of
// "System.ini". The proxy password is stored protected for the user
// (os/SecretStore.h); a plain value already in the file is still read.
#include "net/HttpClient.h"
#include "os/SafeFile.h"

#include <QString>
#include <optional>

namespace vrx::mainprog {

struct TUrlInfo {
    QString URL;
    bool UseProxy = false;
    QString ProxyAddress;
    QString ProxyPort;  // as typed
    bool UseLogin = false;
    QString UserName;
    QString Password;   // in clear in memory only
};

struct HttpUrlSettings {
    TUrlInfo info;
    QString filePath;  // [HTTPURL] FilePath
};

// UseProxy and UserLogin count as set only when they are 1.
HttpUrlSettings ReadHttpUrl(const QString& systemIni);
// What storing the proxy fields did: whether the file took them (each
// value the disk refused still holds for this run) and whether the
// password could be protected (else an empty password is written, never
// the password itself).
struct ProxySettingsWrite {
    os::WriteResult file;
    bool passwordProtected = true;
    explicit operator bool() const { return static_cast<bool>(file) && passwordProtected; }
};
// Writes the proxy fields (not Url or FilePath), every one of them.
ProxySettingsWrite WriteProxySettings(const QString& systemIni, const TUrlInfo& info);

// A port is a whole number from 1 to 65535.
std::optional<int> ProxyPortNumber(const QString& text);
// The HTTP client's proxy; nothing when a proxy is asked for with a port
// that is not a port.
std::optional<net::ProxySettings> ProxyOf(const TUrlInfo& info);

}  // namespace vrx::mainprog

/*
 * Reads and writes section [HTTPURL] of the given settings file, checks proxy port text, and turns
 * the stored fields into the HTTP client's proxy settings. ReadHttpUrl unprotects the stored
 * password. WriteProxySettings protects it, writes all six proxy keys, and reports the first
 * refused write together with whether protection worked.
 */
#include "UrlInfo.h"

#include "os/IniFile.h"
#include "os/SecretStore.h"
#include "os/SingleLine.h"

namespace vrx::mainprog {

namespace {
const QString kSection = QStringLiteral("HTTPURL");
}

HttpUrlSettings ReadHttpUrl(const QString& systemIni) {
    const os::IniFile ini(systemIni);
    HttpUrlSettings s;
    const auto text = [&](const char* key) { return ini.readString(kSection, QLatin1String(key), QString()); };
    s.info.URL = text("Url");
    // Only the value 1 counts as on; 0, 2 or a missing key all read as off.
    s.info.UseProxy = ini.readInteger(kSection, QStringLiteral("UseProxy"), 0) == 1;
    s.info.ProxyAddress = text("ProxyAddress");
    s.info.ProxyPort = text("ProxyPort");
    s.info.UseLogin = ini.readInteger(kSection, QStringLiteral("UserLogin"), 0) == 1;
    s.info.UserName = text("UserName");
    s.info.Password = os::UnprotectSecret(text("UserPassword"));
    s.filePath = text("FilePath");
    return s;
}

ProxySettingsWrite WriteProxySettings(const QString& systemIni, const TUrlInfo& info) {
    os::IniFile ini(systemIni);
    const std::optional<QString> password = os::ProtectSecret(info.Password);
    ProxySettingsWrite result;
    result.passwordProtected = password.has_value();
    // Every value is written, also after one was refused: each holds for the run.
    const auto keep = [&](bool written) {
        // Only the first refused write is kept in result.file. Later failures leave it as it is.
        if (!written && result.file)
            result.file = ini.lastWrite();
    };
    keep(ini.writeInteger(kSection, QStringLiteral("UseProxy"), info.UseProxy ? 1 : 0));
    // Each on its own line, whatever came into the fields.
    keep(ini.writeString(kSection, QStringLiteral("ProxyAddress"), os::ToSingleLine(info.ProxyAddress)));
    keep(ini.writeString(kSection, QStringLiteral("ProxyPort"), os::ToSingleLine(info.ProxyPort)));
    keep(ini.writeInteger(kSection, QStringLiteral("UserLogin"), info.UseLogin ? 1 : 0));
    keep(ini.writeString(kSection, QStringLiteral("UserName"), os::ToSingleLine(info.UserName)));
    // When protection failed, an empty value is written in place of the password.
    keep(ini.writeString(kSection, QStringLiteral("UserPassword"), password.value_or(QString())));
    return result;
}

std::optional<int> ProxyPortNumber(const QString& text) {
    const QString t = text.trimmed();
    bool ok = false;
    const int port = t.toInt(&ok);
    // toInt accepts a leading "+", so "+80" is refused separately. "0" and "65536" fall outside
    // the range.
    if (!ok || t.startsWith(u'+') || port < 1 || port > 65535)
        return std::nullopt;
    return port;
}

std::optional<net::ProxySettings> ProxyOf(const TUrlInfo& info) {
    net::ProxySettings p;
    // Without a proxy, the result is the default settings, not nothing.
    if (!info.UseProxy)
        return p;
    const std::optional<int> port = ProxyPortNumber(info.ProxyPort);
    // A proxy with a bad port or an address that is blank after trimming gives nothing at all.
    if (!port || info.ProxyAddress.trimmed().isEmpty())
        return std::nullopt;
    p.use = true;
    p.host = info.ProxyAddress.trimmed();
    p.port = *port;
    p.login = info.UseLogin;
    p.user = info.UserName;
    p.password = info.Password;
    return p;
}

}  // namespace vrx::mainprog

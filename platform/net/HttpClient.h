#pragma once
// HTTP client over libcurl for the update wizard: https only with the peer
// verified (plain http to a loopback address only through an explicit
// switch, for tests), an optional HTTP proxy with Basic authentication,
// connect and low-speed time-outs, and transfers that run on the calling
// thread while an idle callback keeps the window responsive. cancel()
// aborts the running transfer at once.
#include <QByteArray>
#include <QString>
#include <functional>

namespace vrx::net {

struct CurlApi;

struct ProxySettings {
    bool use = false;
    QString host;
    int port = 0;
    bool login = false;
    QString user;
    QString password;  // handed to libcurl only, never logged
};

struct HttpOptions {
    QString userAgent = QStringLiteral("Mozilla/3.0 (compatible; Vrx Update)");
    QString accept = QStringLiteral("text/html, */*");
    int connectTimeoutMs = 15000;
    // A transfer slower than lowSpeedLimit bytes per second for this many
    // seconds is aborted (a stalled server).
    int lowSpeedTimeSec = 30;
    int lowSpeedLimit = 1;
    // Tests against servers on this machine only.
    bool allowPlainHttpOnLoopback = false;
    // Largest body taken from a whole-body request.
    qint64 maxBodyBytes = 4 * 1024 * 1024;
};

enum class HttpError {
    None,
    Refused,      // the address is not allowed (scheme, host) or malformed
    Cancelled,    // cancel() during the transfer
    Transfer,     // connection, TLS, time-out, short body
    Certificate,  // the server's certificate is not trusted (or not the address's)
    Status,       // an answer other than the one asked for
    Range,        // a ranged answer that is not exactly the range asked for
    Length,       // no length, or not the announced one
};

struct HttpResult {
    HttpError error = HttpError::None;
    long status = 0;
    qint64 contentLength = -1;  // -1: not announced
    QByteArray body;
    QString message;  // for the user: what went wrong, without secrets
    bool ok() const { return error == HttpError::None; }
};

class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void setOptions(const HttpOptions& options) { options_ = options; }
    const HttpOptions& options() const { return options_; }
    // Without use, no proxy at all (also none from the environment).
    void setProxy(const ProxySettings& proxy) { proxy_ = proxy; }
    // Runs every few milliseconds while a transfer is under way.
    void setIdle(std::function<void()> idle) { idle_ = std::move(idle); }

    void cancel() { cancelled_ = true; }
    void resetCancel() { cancelled_ = false; }
    bool cancelled() const { return cancelled_; }

    // Whole body of a 200 answer.
    HttpResult get(const QString& url);
    // The announced length of a 200 answer to HEAD.
    HttpResult head(const QString& url);
    // Bytes first..last (inclusive) of a resource of `total` bytes: a 206
    // answer whose Content-Range is exactly "bytes first-last/total" and
    // whose body has exactly that many bytes.
    HttpResult getRange(const QString& url, qint64 first, qint64 last, qint64 total);

    // https, or http to a loopback address when the switch allows it.
    static bool UrlAllowed(const QString& url, bool allowPlainHttpOnLoopback);

private:
    struct Request;
    HttpResult perform(Request& request);
    // libcurl loaded and this client's handles made (at the first transfer).
    bool start(QString& why);

    const CurlApi* curl_ = nullptr;
    void* easy_ = nullptr;   // CURL*
    void* multi_ = nullptr;  // CURLM*
    HttpOptions options_;
    ProxySettings proxy_;
    std::function<void()> idle_;
    bool cancelled_ = false;
    bool busy_ = false;
};

}  // namespace vrx::net

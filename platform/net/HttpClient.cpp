/*
 * Runs one HTTP transfer at a time over the dynamically loaded libcurl, using one easy handle
 * inside one multi handle, made at the first transfer and then reused. get, head and getRange each
 * fill a Request, call perform, and then judge the status, length and Content-Range for their kind
 * of answer. perform refuses when the library cannot start, a transfer is running, the URL is not
 * allowed, or cancel was set. Otherwise it configures the handle, drives the multi loop while
 * calling the idle callback, and maps libcurl's outcome to an HttpError. Request's static
 * callbacks collect the body and headers into the Request given as user data.
 */
#include "HttpClient.h"

#include "CurlLibrary.h"

#include <QHostAddress>
#include <QUrl>

namespace vrx::net {

namespace {

// The header keeps the handles as void*, so it needs no curl types; these turn them back.
CURL* Easy(void* p) { return static_cast<CURL*>(p); }
CURLM* Multi(void* p) { return static_cast<CURLM*>(p); }

bool IsLoopbackHost(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

}  // namespace

// What one transfer asks for and what it collects.
struct HttpClient::Request {
    QString url;
    bool headOnly = false;
    QByteArray range;      // "first-last", empty for the whole resource
    qint64 maxBody = 0;    // more than this aborts the transfer
    QByteArray body;
    QByteArray contentRange;  // of the final answer
    bool overflow = false;

    // Returning fewer bytes than given makes libcurl end with CURLE_WRITE_ERROR, which perform
    // tells apart through `overflow`. Example: with maxBody 100 and 90 bytes held, a 20-byte chunk
    // gives 110 > 100, so nothing is appended and the transfer stops.
    static size_t Write(char* data, size_t size, size_t count, void* self) {
        auto* r = static_cast<Request*>(self);
        const size_t n = size * count;
        if (r->body.size() + static_cast<qint64>(n) > r->maxBody) {
            r->overflow = true;
            return 0;  // aborts with a write error
        }
        r->body.append(data, static_cast<qsizetype>(n));
        return n;
    }
    // Called once per header line, status lines included; trimmed removes the CRLF. The name is
    // compared in lower case, and mid(14) skips "content-range:", so "Content-Range: bytes
    // 0-99/1000" keeps "bytes 0-99/1000".
    static size_t Header(char* data, size_t size, size_t count, void* self) {
        auto* r = static_cast<Request*>(self);
        const size_t n = size * count;
        const QByteArray line = QByteArray(data, static_cast<qsizetype>(n)).trimmed();
        // A proxy's answer to CONNECT comes first: only the last answer counts.
        if (line.startsWith("HTTP/"))
            r->contentRange.clear();
        else if (line.toLower().startsWith("content-range:"))
            r->contentRange = line.mid(14).trimmed();
        return n;
    }
};

HttpClient::HttpClient() = default;

// The handles are non-null only after Curl succeeded, so curl_ is set whenever one is freed.
HttpClient::~HttpClient() {
    if (easy_)
        curl_->easyCleanup(Easy(easy_));
    if (multi_)
        curl_->multiCleanup(Multi(multi_));
}

// If either handle cannot be made, curl_ stays set, so later calls do not retry and return false
// with `why` left untouched.
bool HttpClient::start(QString& why) {
    if (!curl_) {
        curl_ = Curl(&why);
        if (!curl_)
            return false;
        easy_ = curl_->easyInit();
        multi_ = curl_->multiInit();
    }
    return easy_ && multi_;
}

bool HttpClient::UrlAllowed(const QString& url, bool allowPlainHttpOnLoopback) {
    const QUrl u(url, QUrl::StrictMode);
    if (!u.isValid() || u.host().isEmpty())
        return false;
    const QString scheme = u.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return scheme == QLatin1String("http") && allowPlainHttpOnLoopback && IsLoopbackHost(u.host());
}

HttpResult HttpClient::get(const QString& url) {
    Request r;
    r.url = url;
    // A longer body stops at maxBodyBytes and ends as a Length error.
    r.maxBody = options_.maxBodyBytes;
    HttpResult result = perform(r);
    // Any other status, such as 204 or a redirect, which is not followed, becomes a Status error,
    // and the body is dropped.
    if (result.ok() && result.status != 200) {
        result.error = HttpError::Status;
        result.message = QStringLiteral("HTTP status %1").arg(result.status);
    }
    if (result.ok())
        result.body = std::move(r.body);
    return result;
}

HttpResult HttpClient::head(const QString& url) {
    Request r;
    r.url = url;
    r.headOnly = true;
    // No body is asked for, so the length comes from the announced Content-Length; -1 means none
    // was announced.
    HttpResult result = perform(r);
    if (!result.ok())
        return result;
    if (result.status != 200) {
        result.error = HttpError::Status;
        result.message = QStringLiteral("HTTP status %1").arg(result.status);
    } else if (result.contentLength < 0) {
        result.error = HttpError::Length;
        result.message = QStringLiteral("the server announces no length");
    }
    return result;
}

HttpResult HttpClient::getRange(const QString& url, qint64 first, qint64 last, qint64 total) {
    Request r;
    r.url = url;
    // Example: first 100, last 199 gives "100-199", an expected 100 bytes, and for total 1000 a
    // wanted Content-Range of "bytes 100-199/1000".
    r.range = QByteArray::number(first) + '-' + QByteArray::number(last);
    const qint64 expected = last - first + 1;
    // Write stops as soon as the server sends more than the range.
    r.maxBody = expected;
    HttpResult result = perform(r);
    // More bytes than asked for: most likely the whole file with 200.
    if (r.overflow && result.status != 206) {
        result.error = HttpError::Status;
        result.message = QStringLiteral("the server does not answer byte ranges (HTTP status %1)").arg(result.status);
        return result;
    }
    // Checked after the overflow case, which perform reports as a Length error, so a server that
    // ignores the range and sends 200 is reported as not answering ranges.
    if (!result.ok())
        return result;
    if (result.status != 206) {
        result.error = HttpError::Status;
        result.message = QStringLiteral("the server does not answer byte ranges (HTTP status %1)").arg(result.status);
        return result;
    }
    const QByteArray wanted = "bytes " + r.range + '/' + QByteArray::number(total);
    // Compared byte for byte, so a different total, unit or spacing is refused.
    if (r.contentRange != wanted) {
        result.error = HttpError::Range;
        result.message = QStringLiteral("the server answered another byte range");
        return result;
    }
    // A body cut short still reaches here; a longer one cannot, since Write stops at `expected`.
    if (r.body.size() != expected) {
        result.error = HttpError::Length;
        result.message = QStringLiteral("the server sent %1 bytes instead of %2").arg(r.body.size()).arg(expected);
        return result;
    }
    result.body = std::move(r.body);
    return result;
}

HttpResult HttpClient::perform(Request& request) {
    HttpResult result;
    if (QString why; !start(why)) {
        result.error = HttpError::Transfer;
        result.message = why.isEmpty() ? QStringLiteral("the HTTP library could not start")
                                        : QStringLiteral("the HTTP library could not start: %1").arg(why);
        return result;
    }
    // busy_ stays set through the loop below, during which the idle callback runs; a call made
    // meanwhile, such as one from that callback, is refused rather than sharing the handle.
    if (busy_) {
        result.error = HttpError::Refused;
        result.message = QStringLiteral("a transfer is already running");
        return result;
    }
    if (!UrlAllowed(request.url, options_.allowPlainHttpOnLoopback)) {
        result.error = HttpError::Refused;
        result.message = QStringLiteral("only https addresses are allowed");
        return result;
    }
    // cancelled_ stays set until resetCancel, so every later transfer is refused without
    // contacting the server.
    if (cancelled_) {
        result.error = HttpError::Cancelled;
        return result;
    }
    busy_ = true;
    CURL* c = Easy(easy_);
    // Also clears every option of the previous transfer, such as a range or NOBODY.
    curl_->easyReset(c);  // keeps the open connections
    // libcurl writes into this buffer during the transfer; it is unset again before perform
    // returns.
    char errorText[CURL_ERROR_SIZE] = {0};
    const QByteArray url = request.url.toUtf8();
    const QByteArray agent = options_.userAgent.toUtf8();
    // Matches UrlAllowed: plain http is possible only when the loopback switch is on.
    const QByteArray protocols = options_.allowPlainHttpOnLoopback ? "http,https" : "https";
    curl_->easySetopt(c, CURLOPT_URL, url.constData());
    curl_->easySetopt(c, CURLOPT_PROTOCOLS_STR, protocols.constData());
    // Redirects are not followed, so no transfer reaches an address UrlAllowed has not checked.
    curl_->easySetopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_->easySetopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 requires the certificate to match the host name.
    curl_->easySetopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // Time-outs then work without signals.
    curl_->easySetopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_->easySetopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_->easySetopt(c, CURLOPT_USERAGENT, agent.constData());
    curl_->easySetopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.connectTimeoutMs));
    curl_->easySetopt(c, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(options_.lowSpeedLimit));
    curl_->easySetopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(options_.lowSpeedTimeSec));
    // The list lives until the transfer ends and is freed after the handle is removed.
    curl_slist* headers = curl_->slistAppend(nullptr, ("Accept: " + options_.accept).toUtf8().constData());
    curl_->easySetopt(c, CURLOPT_HTTPHEADER, headers);
    if (request.headOnly) {
        // HEAD: no write callback is set, so the body stays empty.
        curl_->easySetopt(c, CURLOPT_NOBODY, 1L);
    } else {
        curl_->easySetopt(c, CURLOPT_HTTPGET, 1L);
        curl_->easySetopt(c, CURLOPT_WRITEFUNCTION, &Request::Write);
        curl_->easySetopt(c, CURLOPT_WRITEDATA, &request);
    }
    curl_->easySetopt(c, CURLOPT_HEADERFUNCTION, &Request::Header);
    curl_->easySetopt(c, CURLOPT_HEADERDATA, &request);
    if (!request.range.isEmpty())
        curl_->easySetopt(c, CURLOPT_RANGE, request.range.constData());

    // Kept in locals that live until the transfer ends, as libcurl is handed their pointers.
    const QByteArray proxyHost = proxy_.host.trimmed().toUtf8();
    const QByteArray proxyUser = proxy_.user.toUtf8();
    QByteArray proxyPassword = proxy_.password.toUtf8();
    if (proxy_.use) {
        curl_->easySetopt(c, CURLOPT_PROXY, proxyHost.constData());
        curl_->easySetopt(c, CURLOPT_PROXYPORT, static_cast<long>(proxy_.port));
        curl_->easySetopt(c, CURLOPT_PROXYTYPE, static_cast<long>(CURLPROXY_HTTP));
        // Every request goes through CONNECT, so https stays end to end.
        curl_->easySetopt(c, CURLOPT_HTTPPROXYTUNNEL, 1L);
        if (proxy_.login) {
            curl_->easySetopt(c, CURLOPT_PROXYAUTH, static_cast<long>(CURLAUTH_BASIC));
            curl_->easySetopt(c, CURLOPT_PROXYUSERNAME, proxyUser.constData());
            curl_->easySetopt(c, CURLOPT_PROXYPASSWORD, proxyPassword.constData());
        }
    } else {
        curl_->easySetopt(c, CURLOPT_PROXY, "");  // none, whatever the environment says
    }

    // Each round advances the transfer, waits up to 20 ms for activity, runs the idle callback,
    // then checks for cancel, so a cancel from the callback acts in the same round.
    curl_->multiAddHandle(Multi(multi_), c);
    int running = 1;
    bool aborted = false;
    for (;;) {
        curl_->multiPerform(Multi(multi_), &running);
        if (!running)
            break;
        curl_->multiPoll(Multi(multi_), nullptr, 0, 20, nullptr);
        if (idle_)
            idle_();
        if (cancelled_) {
            aborted = true;
            break;
        }
    }
    CURLcode code = CURLE_OK;
    bool done = false;
    int queued = 0;
    // Drains every queued message; only a finished message for this handle sets the outcome.
    while (CURLMsg* m = curl_->multiInfoRead(Multi(multi_), &queued))
        if (m->msg == CURLMSG_DONE && m->easy_handle == c) {
            code = m->data.result;
            done = true;
        }
    // Read even after a failure; the status stays 0 when no answer came.
    curl_->easyGetinfo(c, CURLINFO_RESPONSE_CODE, &result.status);
    curl_off_t length = -1;
    curl_->easyGetinfo(c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    result.contentLength = length;
    // Removed before the options are cleared, so the handle is free for the next transfer.
    curl_->multiRemoveHandle(Multi(multi_), c);
    // Nothing of the credentials stays in the handle.
    curl_->easySetopt(c, CURLOPT_PROXYPASSWORD, "");
    curl_->easySetopt(c, CURLOPT_ERRORBUFFER, nullptr);
    // Overwrites the local copy of the password.
    proxyPassword.fill('\0');
    curl_->slistFreeAll(headers);
    busy_ = false;

    // A cancel counts only when the transfer had not finished; one that completed in the same
    // round keeps its real outcome.
    if (aborted && !done) {
        result.error = HttpError::Cancelled;
        result.message = QStringLiteral("cancelled");
    } else if (code != CURLE_OK && !(code == CURLE_WRITE_ERROR && request.overflow)) {
        // A proxy cannot help with a server whose certificate is refused.
        const bool certificate = code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_SSL_ISSUER_ERROR;
        result.error = certificate ? HttpError::Certificate : HttpError::Transfer;
        // libcurl's detailed text when it wrote one, otherwise the generic text for the code.
        result.message = QString::fromUtf8(errorText[0] ? errorText : curl_->easyStrerror(code));
    } else if (request.overflow) {
        result.error = HttpError::Length;
        result.message = QStringLiteral("the answer is longer than expected");
    }
    return result;
}

}  // namespace vrx::net

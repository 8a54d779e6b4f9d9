#pragma once
// Small servers on 127.0.0.1 for the tests of HTTP transfers, each on its
// own threads with plain sockets, started by the constructor and stopped by
// the destructor: a web server that serves files (byte ranges, HEAD) and
// can misbehave on request, and an HTTP proxy (CONNECT) with Basic
// authentication.
#include <QByteArray>
#include <QList>
#include <QString>

#include <arpa/inet.h>
#include <atomic>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace vrx::testing {

// Listening socket, accept loop and connection threads; a derived server
// answers one connection in serve().
class LocalServerBase {
public:
    LocalServerBase(const LocalServerBase&) = delete;
    LocalServerBase& operator=(const LocalServerBase&) = delete;
    quint16 port() const { return port_; }

protected:
    LocalServerBase() {
        listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int one = 1;
        ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(listen_, 16);
        socklen_t len = sizeof a;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
    }
    // Derived destructors call stop() first: serve() must not run on a
    // half-destroyed object.
    void start() {
        acceptor_ = std::thread([this] { acceptLoop(); });
    }
    void stop() {
        if (stopping_.exchange(true))
            return;
        if (acceptor_.joinable())
            acceptor_.join();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (int fd : open_)
                ::shutdown(fd, SHUT_RDWR);
        }
        for (std::thread& t : workers_)
            t.join();
        ::close(listen_);
    }
    virtual void serve(int fd) = 0;
    bool stopping() const { return stopping_; }

    // Waits for input on fd, giving up when the server stops.
    bool waitReadable(int fd) const {
        while (!stopping_) {
            pollfd p{fd, POLLIN, 0};
            const int r = ::poll(&p, 1, 20);
            if (r > 0)
                return true;
            if (r < 0)
                return false;
        }
        return false;
    }
    // One request head (up to the blank line), or empty when the peer closed.
    QByteArray readHead(int fd, QByteArray& pending) const {
        while (!pending.contains("\r\n\r\n")) {
            if (!waitReadable(fd))
                return {};
            char buffer[4096];
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                return {};
            pending.append(buffer, n);
        }
        const qsizetype end = pending.indexOf("\r\n\r\n") + 4;
        const QByteArray head = pending.left(end);
        pending.remove(0, end);
        return head;
    }
    static bool sendAll(int fd, const QByteArray& data) {
        qsizetype sent = 0;
        while (sent < data.size()) {
            const ssize_t n = ::send(fd, data.constData() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            sent += n;
        }
        return true;
    }
    static QByteArray header(const QByteArray& head, const QByteArray& name) {
        for (const QByteArray& line : head.split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
                return line.mid(colon + 1).trimmed();
        }
        return {};
    }

private:
    void acceptLoop() {
        while (!stopping_) {
            pollfd p{listen_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                continue;
            std::lock_guard<std::mutex> lock(mutex_);
            open_.push_back(fd);
            workers_.emplace_back([this, fd] {
                serve(fd);
                std::lock_guard<std::mutex> l(mutex_);
                std::erase(open_, fd);
                ::close(fd);
            });
        }
    }

    int listen_ = -1;
    quint16 port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptor_;
    std::mutex mutex_;
    std::vector<int> open_;
    std::vector<std::thread> workers_;
};

// Serves files by path with HEAD, GET and single byte ranges ("bytes=a-b"),
// keeping connections open. Modes make it misbehave for the failure tests.
class LocalHttpServer : public LocalServerBase {
public:
    enum class Mode {
        Normal,
        IgnoreRanges,  // answers a ranged GET with 200 and the whole file
        Stall,         // reads the request and never answers
        ShortBody,     // announces the right length but sends fewer bytes
        NoLength,      // HEAD without Content-Length
    };
    LocalHttpServer() { start(); }
    ~LocalHttpServer() { stop(); }

    QString url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path); }
    void setFile(const QByteArray& path, const QByteArray& body) {
        std::lock_guard<std::mutex> lock(m_);
        files_[path] = body;
    }
    void removeFile(const QByteArray& path) {
        std::lock_guard<std::mutex> lock(m_);
        files_.erase(path);
    }
    // Applies to the paths that begin with `prefix` (all when empty).
    void setMode(Mode mode, const QByteArray& prefix = {}) {
        std::lock_guard<std::mutex> lock(m_);
        mode_ = mode;
        modePrefix_ = prefix;
    }
    // Each answer waits this long first.
    void setDelayMs(int ms) { delayMs_ = ms; }
    // "METHOD path range" of every request so far.
    std::vector<QByteArray> requests() const {
        std::lock_guard<std::mutex> lock(m_);
        return log_;
    }
    int countRequests(const QByteArray& prefix) const {
        int n = 0;
        for (const QByteArray& r : requests())
            n += r.startsWith(prefix) ? 1 : 0;
        return n;
    }

protected:
    void serve(int fd) override {
        QByteArray pending;
        for (;;) {
            const QByteArray head = readHead(fd, pending);
            if (head.isEmpty())
                return;
            const QList<QByteArray> first = head.left(head.indexOf("\r\n")).split(' ');
            if (first.size() < 2)
                return;
            const QByteArray method = first[0], path = first[1], range = header(head, "Range");
            Mode mode;
            QByteArray body;
            bool found;
            {
                std::lock_guard<std::mutex> lock(m_);
                log_.push_back(method + ' ' + path + ' ' + range);
                mode = path.startsWith(modePrefix_) ? mode_ : Mode::Normal;
                found = files_.count(path) > 0;
                if (found)
                    body = files_[path];
            }
            for (int waited = 0; waited < delayMs_ && !stopping(); waited += 10)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (mode == Mode::Stall) {
                while (waitReadable(fd) && !stopping()) {
                    char b[256];
                    if (::recv(fd, b, sizeof b, 0) <= 0)
                        return;
                }
                return;
            }
            if (!found) {
                sendAll(fd, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
                continue;
            }
            const qint64 total = body.size();
            if (method == "HEAD") {
                QByteArray answer = "HTTP/1.1 200 OK\r\nAccept-Ranges: bytes\r\n";
                if (mode != Mode::NoLength)
                    answer += "Content-Length: " + QByteArray::number(total) + "\r\n";
                else
                    answer += "Connection: close\r\n";
                sendAll(fd, answer + "\r\n");
                if (mode == Mode::NoLength)
                    return;
                continue;
            }
            qint64 from = 0, to = total - 1;
            const bool ranged = range.startsWith("bytes=") && mode != Mode::IgnoreRanges;
            if (ranged) {
                const QList<QByteArray> ab = range.mid(6).split('-');
                from = ab.value(0).toLongLong();
                to = ab.value(1).isEmpty() ? total - 1 : std::min(ab.value(1).toLongLong(), total - 1);
            }
            const QByteArray part = body.mid(from, to - from + 1);
            QByteArray answer = ranged ? "HTTP/1.1 206 Partial Content\r\n" : "HTTP/1.1 200 OK\r\n";
            if (ranged)
                answer += "Content-Range: bytes " + QByteArray::number(from) + '-' + QByteArray::number(to) + '/' +
                          QByteArray::number(total) + "\r\n";
            answer += "Content-Length: " + QByteArray::number(part.size()) + "\r\n\r\n";
            if (mode == Mode::ShortBody) {
                sendAll(fd, answer + part.left(part.size() / 2));
                return;  // and close: the client sees a short body
            }
            if (!sendAll(fd, answer + part))
                return;
        }
    }

private:
    mutable std::mutex m_;
    std::map<QByteArray, QByteArray> files_;
    Mode mode_ = Mode::Normal;
    QByteArray modePrefix_;
    std::atomic<int> delayMs_{0};
    std::vector<QByteArray> log_;
};

// An HTTP proxy that only tunnels (CONNECT) and wants Basic authentication
// with one user name and password. CONNECT to a port in the redirect table
// goes to the table's port instead, so a test can name an address that only
// the proxy reaches.
class LocalProxy : public LocalServerBase {
public:
    LocalProxy(const QByteArray& user, const QByteArray& password)
        : expected_("Basic " + (user + ':' + password).toBase64()) {
        start();
    }
    ~LocalProxy() { stop(); }
    void redirect(quint16 from, quint16 to) {
        std::lock_guard<std::mutex> lock(m_);
        redirects_[from] = to;
    }
    int tunnels() const { return tunnels_; }
    int refused() const { return refused_; }

protected:
    void serve(int fd) override {
        QByteArray pending;
        const QByteArray head = readHead(fd, pending);
        const QList<QByteArray> first = head.left(head.indexOf("\r\n")).split(' ');
        if (first.size() < 2 || first[0] != "CONNECT") {
            sendAll(fd, "HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            return;
        }
        if (header(head, "Proxy-Authorization") != expected_) {
            ++refused_;
            sendAll(fd,
                    "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic realm=\"test\"\r\n"
                    "Content-Length: 0\r\nConnection: close\r\n\r\n");
            return;
        }
        quint16 port = static_cast<quint16>(first[1].mid(first[1].lastIndexOf(':') + 1).toUInt());
        {
            std::lock_guard<std::mutex> lock(m_);
            if (redirects_.count(port))
                port = redirects_[port];
        }
        const int out = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(port);
        if (::connect(out, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            ::close(out);
            sendAll(fd, "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            return;
        }
        ++tunnels_;
        sendAll(fd, "HTTP/1.1 200 Connection established\r\n\r\n");
        if (!pending.isEmpty())
            sendAll(out, pending);
        pollfd p[2] = {{fd, POLLIN, 0}, {out, POLLIN, 0}};
        char buffer[16384];
        while (!stopping()) {
            if (::poll(p, 2, 20) <= 0)
                continue;
            bool closed = false;
            for (int i = 0; i < 2; ++i)
                if (p[i].revents & (POLLIN | POLLHUP | POLLERR)) {
                    const ssize_t n = ::recv(p[i].fd, buffer, sizeof buffer, 0);
                    if (n <= 0 || !sendAll(p[1 - i].fd, QByteArray(buffer, n)))
                        closed = true;
                }
            if (closed)
                break;
        }
        ::close(out);
    }

private:
    QByteArray expected_;
    std::mutex m_;
    std::map<quint16, quint16> redirects_;
    std::atomic<int> tunnels_{0}, refused_{0};
};

}  // namespace vrx::testing

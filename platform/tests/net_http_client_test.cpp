// The HTTP client against servers on this machine: exact byte ranges, the
// length of HEAD, servers that ignore ranges, cut the body short or stall,
// the proxy with Basic authentication, https-only addresses and Cancel.
#include "net/Digest.h"
#include "net/HttpClient.h"
#include "testkit/LocalServers.h"
#include "testkit/LocalTlsServer.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace vrx::net;
using vrx::testing::LocalHttpServer;
using vrx::testing::LocalProxy;
using Mode = LocalHttpServer::Mode;

namespace {

// Byte i is (7i + i/256) mod 256: byte 1 is 7 and byte 256 is 1 rather than 0, so a chunk placed
// at the wrong multiple of 256 no longer compares equal.
QByteArray Pattern(int size) {
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
    return b;
}

// Each test gets its own server with the 5000-byte pattern at /f.bin, and a client whose
// one-second low-speed limit bounds the timing checks below.
class HttpClientTest : public ::testing::Test {
protected:
    LocalHttpServer server;
    HttpClient client;
    QByteArray file = Pattern(5000);
    void SetUp() override {
        HttpOptions o;
        // A client with default options refuses a plain http address with HttpError::Refused
        // before connecting, as the https-only test shows.
        o.allowPlainHttpOnLoopback = true;
        o.connectTimeoutMs = 2000;
        o.lowSpeedTimeSec = 1;
        client.setOptions(o);
        server.setFile("/f.bin", file);
    }
};

TEST_F(HttpClientTest, RangesAreTakenExactlyAsAskedFor) {
    const HttpResult h = client.head(server.url("/f.bin"));
    ASSERT_TRUE(h.ok()) << h.message.toStdString();
    EXPECT_EQ(h.contentLength, 5000);
    // 2048 + 2048 + 904 bytes.
    QByteArray joined;
    // Both ends are inclusive, so the expected size is last - first + 1, and the three bodies
    // joined in order must equal the file.
    for (auto [first, last] : {std::pair{0, 2047}, {2048, 4095}, {4096, 4999}}) {
        // The last argument is 5000, the size HEAD just reported; the call with 6000 below shows a
        // different value makes the request fail with Range.
        const HttpResult r = client.getRange(server.url("/f.bin"), first, last, 5000);
        ASSERT_TRUE(r.ok()) << r.message.toStdString();
        EXPECT_EQ(r.status, 206);
        EXPECT_EQ(r.body.size(), last - first + 1);
        joined += r.body;
    }
    EXPECT_EQ(joined, file);
    const auto requests = server.requests();
    // The server logs method, path and Range value per request, so the last entry proves the
    // client sent the bounds as given and did not widen them.
    EXPECT_EQ(requests.back(), QByteArray("GET /f.bin bytes=4096-4999"));
    // A range the file does not have in that size is refused.
    EXPECT_EQ(client.getRange(server.url("/f.bin"), 0, 2047, 6000).error, HttpError::Range);
}

TEST_F(HttpClientTest, MisbehavingServersFail) {
    const struct {
        const char* what;
        Mode mode;
        bool head;
        HttpError expected;
    } cases[] = {
        {"ranges ignored", Mode::IgnoreRanges, false, HttpError::Status},
        {"short body", Mode::ShortBody, false, HttpError::Transfer},
        {"no length", Mode::NoLength, true, HttpError::Length},
        {"stalled", Mode::Stall, false, HttpError::Transfer},
    };
    // The mode stays set on the shared server between iterations, which is why it is put back to
    // Normal before the check on a missing path.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.setMode(c.mode);
        QElapsedTimer t;
        t.start();
        // Only the NoLength case goes through head(); the other cases each ask for the first 2048
        // bytes.
        const HttpResult r = c.head ? client.head(server.url("/f.bin"))
                                    : client.getRange(server.url("/f.bin"), 0, 2047, 5000);
        EXPECT_EQ(r.error, c.expected) << r.message.toStdString();
        EXPECT_LT(t.elapsed(), 5000);  // the low-speed time-out of one second
    }
    server.setMode(Mode::Normal);
    // A path the server was never given is reported as Status, the same error as a server that
    // ignores ranges.
    EXPECT_EQ(client.get(server.url("/missing")).error, HttpError::Status);
}

TEST_F(HttpClientTest, OnlyHttpsUnlessTheLoopbackSwitchIsOn) {
    EXPECT_TRUE(HttpClient::UrlAllowed("https://example.com/x", false));
    EXPECT_FALSE(HttpClient::UrlAllowed("http://127.0.0.1/x", false));
    EXPECT_TRUE(HttpClient::UrlAllowed("http://127.0.0.1/x", true));
    EXPECT_TRUE(HttpClient::UrlAllowed("http://localhost:8/x", true));
    EXPECT_FALSE(HttpClient::UrlAllowed("http://example.com/x", true));
    EXPECT_FALSE(HttpClient::UrlAllowed("ftp://127.0.0.1/x", true));
    EXPECT_FALSE(HttpClient::UrlAllowed("file:///etc/passwd", true));
    EXPECT_FALSE(HttpClient::UrlAllowed("https:///nohost", true));
    HttpClient strict;  // switch off
    const HttpResult r = strict.get(server.url("/f.bin"));
    EXPECT_EQ(r.error, HttpError::Refused);
    // No request reached the server, so the refusal happens before any connection is made.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpClientTest, ProxyWithBasicAuthentication) {
    // The password contains a colon, the character that separates user and password in Basic
    // authentication.
    LocalProxy proxy("alice", "s3cret:pw");
    ProxySettings p;
    p.use = true;
    p.host = "127.0.0.1";
    p.port = proxy.port();
    p.login = true;
    p.user = "alice";
    p.password = "s3cret:pw";
    client.setProxy(p);
    const HttpResult r = client.get(server.url("/f.bin"));
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(r.body, file);
    EXPECT_EQ(proxy.tunnels(), 1);

    p.password = "wrong";
    HttpClient other;
    // Options are copied so plain http on loopback stays allowed and only the password differs;
    // the refused attempt must open no second tunnel.
    other.setOptions(client.options());
    other.setProxy(p);
    EXPECT_FALSE(other.get(server.url("/f.bin")).ok());
    EXPECT_EQ(proxy.refused(), 1);
    EXPECT_EQ(proxy.tunnels(), 1);
}

TEST_F(HttpClientTest, CancelAbortsTheRunningTransferAtOnce) {
    // The server waits three seconds before answering; the idle callback, called while the client
    // waits, cancels on its third call.
    server.setDelayMs(3000);
    int idleCalls = 0;
    client.setIdle([&] {
        if (++idleCalls == 3)
            client.cancel();
    });
    QElapsedTimer t;
    t.start();
    const HttpResult r = client.getRange(server.url("/f.bin"), 0, 2047, 5000);
    EXPECT_EQ(r.error, HttpError::Cancelled);
    EXPECT_LT(t.elapsed(), 1000);
    // Until reset, nothing more starts.
    EXPECT_EQ(client.get(server.url("/f.bin")).error, HttpError::Cancelled);
    // Cancel stays in force until resetCancel; the callback is cleared and the delay removed so
    // the last get runs to completion.
    client.resetCancel();
    client.setIdle({});
    server.setDelayMs(0);
    EXPECT_TRUE(client.get(server.url("/f.bin")).ok());
}

TEST(Digest, Sha256AndEd25519) {
    // FIPS 180-2 example "abc".
    EXPECT_EQ(Sha256("abc").toHex(), QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    // RFC 8032, Ed25519 test 2 (one-byte message 0x72).
    const QByteArray key = QByteArray::fromHex("3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c");
    const QByteArray sig = QByteArray::fromHex(
        "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da"
        "085ac1e43e15996e458f3613d0f11d8c387b2eaeb4302aeeb00d291612bb0c00");
    EXPECT_TRUE(VerifyEd25519(key, QByteArray("\x72"), sig));
    EXPECT_FALSE(VerifyEd25519(key, QByteArray("\x73"), sig));
    QByteArray bent = sig;
    // Flips the lowest bit of one signature byte, which must make verification fail.
    bent[10] = static_cast<char>(bent[10] ^ 1);
    EXPECT_FALSE(VerifyEd25519(key, QByteArray("\x72"), bent));
    // A 31-byte key, one byte short of an Ed25519 public key, must be rejected.
    EXPECT_FALSE(VerifyEd25519(key.left(31), QByteArray("\x72"), sig));
}

}  // namespace

namespace {

// A server whose certificate is not trusted is refused in the handshake,
// and told apart from a server that cannot be reached: no proxy setting
// makes its certificate trusted.
TEST_F(HttpClientTest, AnUntrustedCertificateIsToldApartFromAFailedConnection) {
    vrx::testing::LocalTlsServer tls;
    const HttpResult r = client.get(tls.url("/upd/VRX_VERSION.ini"));
    EXPECT_EQ(r.error, HttpError::Certificate) << r.message.toStdString();
    EXPECT_FALSE(r.message.isEmpty());
    // At least one handshake proves the connection was made and the failure came in TLS, not in
    // connecting.
    EXPECT_GE(tls.handshakes(), 1);
    EXPECT_EQ(client.head(tls.url("/upd/f.bin")).error, HttpError::Certificate);
    // Nobody listening: a transfer failure, as before.
    quint16 dead = 0;
    {
        // The server is created and destroyed inside the block so its port is known but nobody
        // listens on it.
        LocalHttpServer gone;
        dead = gone.port();
    }
    EXPECT_EQ(client.get(QStringLiteral("https://127.0.0.1:%1/x").arg(dead)).error, HttpError::Transfer);
}

}  // namespace

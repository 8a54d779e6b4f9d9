#include "os/SecretStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace vrx::os;

namespace {

// Every test has a configuration folder of its own.
class SecretStoreTest : public ::testing::Test {
protected:
    QTemporaryDir config;
    QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    void SetUp() override { qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit()); }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", saved); }
    static int modeOf(const QString& path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    }
};

TEST_F(SecretStoreTest, ProtectedTextHidesTheSecretAndOpensAgain) {
    const QString secret = QStringLiteral("pässwörd:42;x");
    const std::optional<QString> a = ProtectSecret(secret);
    const std::optional<QString> b = ProtectSecret(secret);
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(IsProtectedSecret(*a));
    // Parts that no base64 or hex text can hold by chance.
    EXPECT_FALSE(a->contains(QStringLiteral("pässwörd")));
    EXPECT_FALSE(a->contains(QStringLiteral(":42;")));
    EXPECT_NE(*a, *b);  // a fresh nonce each time
    EXPECT_EQ(UnprotectSecret(*a), secret);
    EXPECT_EQ(UnprotectSecret(*b), secret);
    // Only the user can read the key; only the user can enter its folder.
    EXPECT_EQ(SecretKeyFilePath(), config.path() + "/vrx/secret.key");
    EXPECT_EQ(modeOf(SecretKeyFilePath()), 0600);
    EXPECT_EQ(modeOf(config.path() + "/vrx"), 0700);
}

TEST_F(SecretStoreTest, PlainEmptyDamagedAndForeignValues) {
    const QString text = *ProtectSecret(QStringLiteral("secret"));
    QString damaged = text;
    damaged[20] = damaged[20] == u'A' ? u'B' : u'A';  // inside the cipher text
    const struct {
        const char* what;
        QString stored;
        QString expected;
    } cases[] = {
        {"a plain value of an older file", QStringLiteral("plain-pw"), QStringLiteral("plain-pw")},
        {"empty", QString(), QString()},
        {"damaged", damaged, QString()},
        {"too short to hold anything", QStringLiteral("vrxsec1:AAAA"), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnprotectSecret(c.stored), c.expected) << c.what;
    EXPECT_EQ(ProtectSecret(QString()), QString());

    // Another user's key (here: a new key) does not open the text.
    QFile::remove(SecretKeyFilePath());
    ASSERT_TRUE(ProtectSecret(QStringLiteral("other")));
    EXPECT_EQ(UnprotectSecret(text), QString());
}

TEST_F(SecretStoreTest, AKeyFileOthersCanReadIsNotUsed) {
    ASSERT_TRUE(ProtectSecret(QStringLiteral("x")));
    const QString text = *ProtectSecret(QStringLiteral("secret"));
    ::chmod(QFile::encodeName(SecretKeyFilePath()).constData(), 0644);
    EXPECT_FALSE(ProtectSecret(QStringLiteral("secret")));
    EXPECT_EQ(UnprotectSecret(text), QString());
}

}  // namespace

// Opening a document: the opener's own verdict comes back later, and the
// caller is never blocked while the opener works.
#include "os/Shell.h"
#include "testkit/VrxTestApp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

namespace {

class ShellOpenTest : public ::testing::Test {
protected:
    void SetUp() override {
        vrx::testing::EnsureApplication();
        oldPath_ = qgetenv("PATH");
        QFile page(dir.filePath("help.html"));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    }
    void TearDown() override { qputenv("PATH", oldPath_); }
    // An opener on the path alone that ends with `exitCode` (none: no opener at all).
    void opener(std::optional<int> exitCode) {
        const QString bin = dir.filePath("bin");
        QDir().mkpath(bin);
        QFile::remove(bin + "/xdg-open");
        if (exitCode) {
            QFile f(bin + "/xdg-open");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("#!/bin/sh\nexit ") + QByteArray::number(*exitCode) + "\n");
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", bin.toLocal8Bit());
    }
    // What `done` learned, waiting at most a few seconds for it.
    std::optional<bool> open(const QString& path) {
        std::optional<bool> result;
        int calls = 0;
        vrx::os::ShellOpen(path, [&](bool opened) {
            result = opened;
            ++calls;
        });
        EXPECT_FALSE(result) << "told inside the call";
        for (int i = 0; i < 500 && !result; ++i)
            QTest::qWait(10);
        QTest::qWait(20);
        EXPECT_LE(calls, 1);
        return result;
    }
    QTemporaryDir dir;
    QByteArray oldPath_;
};

TEST_F(ShellOpenTest, TheOpenersVerdictComesBackLater) {
    const QString page = dir.filePath("help.html");
    opener(0);
    EXPECT_EQ(open(page), std::optional<bool>(true));
    // An opener that finds no application (xdg-open's code 3 or 4).
    opener(3);
    EXPECT_EQ(open(page), std::optional<bool>(false));
    // No opener at all, or no file.
    opener(std::nullopt);
    EXPECT_EQ(open(page), std::optional<bool>(false));
    opener(0);
    EXPECT_EQ(open(dir.filePath("missing.html")), std::optional<bool>(false));
}

}  // namespace

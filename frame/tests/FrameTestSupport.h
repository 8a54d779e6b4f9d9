#pragma once
// A program folder of its own for each frame test: System.ini and friends
// are written into a temporary folder that the frame takes as its program
// folder (a new folder is a new run: its faults are told again).
#include "locale/SystemSettings.h"
#include "os/AppPaths.h"
#include "testkit/VrxTestApp.h"
#include "testkit/FakeDialogProvider.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vrx::frame::testing {

class ProgramFolderTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ui::FakeDialogProvider fake;
    ui::DialogProviderScope scope{fake};

    void SetUp() override {
        vrx::testing::EnsureApplication();
        os::SetProgramDir(dir.path());
        ResetSettings();
    }
    void TearDown() override {
        os::SetProgramDir(QString());
        ResetSettings();
    }
    QString path(const QString& relative) const { return dir.filePath(relative); }
    void write(const QString& relative, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        QFile f(path(relative));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const QString& relative) const {
        QFile f(path(relative));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

}  // namespace vrx::frame::testing

// Load-time binding: the program does not start when one of the
// calculator libraries, or one of their entry points, is missing; the
// system's loader says which.
#include "menu/LaunchTable.h"
#include "MainTestSupport.h"

#include <QFileInfo>
#include <QProcess>

namespace vrx::mainprog::testing {
namespace {

// A copy of the program with every library of the program folder, one of
// them replaced (by nothing when `replacement` is empty).
struct StartResult {
    bool finished = false;
    int exitCode = 0;
    QString errors;
};

StartResult StartWith(const QString& library, const QString& replacement) {
    QTemporaryDir dir;
    // The launcher, which the user starts, and the program beside it.
    const QString program = dir.filePath("vrx");
    EXPECT_TRUE(QFile::copy(QStringLiteral(VRX_PROGRAM_FOR_TESTS), program));
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(QFile::copy(QStringLiteral(VRX_MAIN_PROGRAM_FOR_TESTS), dir.filePath("vrx-main")));
    QFile::setPermissions(dir.filePath("vrx-main"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const QFileInfo& lib : QDir(AppDir()).entryInfoList({"lib*.so"}, QDir::Files)) {
        const QString target = lib.fileName() == library ? replacement : lib.absoluteFilePath();
        if (!target.isEmpty()) {
            EXPECT_TRUE(QFile::link(target, dir.filePath(lib.fileName())));
        }
    }
    QProcess p;
    p.start(program, {});
    StartResult r;
    r.finished = p.waitForFinished(60000);
    if (!r.finished)
        p.kill();
    r.exitCode = p.exitCode();
    r.errors = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

TEST(LoadTimeBinding, EveryLibraryOfTheTableIsInTheProgramFolder) {
    for (const LaunchEntry& e : LaunchTable())
        EXPECT_TRUE(QFile::exists(AppDir() + "/lib" + e.library + ".so")) << e.library;
}

TEST(LoadTimeBinding, AMissingLibraryStopsTheStartWithTheLoadersMessage) {
    vrx::testing::EnsureApplication();
    const StartResult r = StartWith("libKelbry.so", {});
    ASSERT_TRUE(r.finished);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(r.errors.contains("libKelbry.so")) << qPrintable(r.errors);
    EXPECT_TRUE(r.errors.contains("cannot open shared object file")) << qPrintable(r.errors);
}

TEST(LoadTimeBinding, AMissingEntryPointStopsTheStartWithTheLoadersMessage) {
    vrx::testing::EnsureApplication();
    const StartResult r = StartWith("libWystral.so", QStringLiteral(VRX_NO_EXPORT_LIBRARY_FOR_TESTS));
    ASSERT_TRUE(r.finished);
    EXPECT_NE(r.exitCode, 0);
    EXPECT_TRUE(r.errors.contains("ShowHumidityCaclForm")) << qPrintable(r.errors);
}

}  // namespace
}  // namespace vrx::mainprog::testing

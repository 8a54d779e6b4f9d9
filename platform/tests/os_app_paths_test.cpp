/*
 * ProgramDir takes a directory given to SetProgramDir first, then VRX_PROGRAM_DIR, then the folder
 * of the running executable, dropping trailing slashes; both overrides are cleared before and
 * after so other tests see the default.
 */
#include "os/AppPaths.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace vrx::os;

TEST(AppPaths, ProgramDirIsTheExecutablesFolderUnlessOverridden) {
    SetProgramDir(QString());
    qunsetenv("VRX_PROGRAM_DIR");
    EXPECT_EQ(ProgramDir(), QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath());

    qputenv("VRX_PROGRAM_DIR", "/tmp/from-env/");
    EXPECT_EQ(ProgramDir(), "/tmp/from-env");
    SetProgramDir(QStringLiteral("/tmp/set//"));
    EXPECT_EQ(ProgramDir(), "/tmp/set");
    EXPECT_EQ(ProgramFile("data/Vrx.mdb"), "/tmp/set/data/Vrx.mdb");
    SetProgramDir(QString());
    qunsetenv("VRX_PROGRAM_DIR");
}

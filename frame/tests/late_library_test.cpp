// A library bound when the user asks for it: taken from the program folder
// only, its export found by name, and the two fixed texts of a failure.
#include "locale/FixedTexts.h"
#include "calc/LateLibrary.h"
#include "os/AppPaths.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <dlfcn.h>
#include <gtest/gtest.h>

extern "C" void ShowTestCaclForm(uintptr_t host);

namespace vrx::frame {
namespace {

class LateLibraryTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    void SetUp() override { os::SetProgramDir(folder.path()); }
    void TearDown() override { os::SetProgramDir(QString()); }
    // The copy this test program runs with (the sanitized tests have a
    // sanitized one), so that binding it finds the same library.
    void put(const QString& name) {
        Dl_info info{};
        ASSERT_NE(dladdr(reinterpret_cast<void*>(&ShowTestCaclForm), &info), 0);
        ASSERT_TRUE(QFile::link(QString::fromLocal8Bit(info.dli_fname), folder.filePath(name)));
    }
};

TEST_F(LateLibraryTest, TheExportOfTheProgramFoldersLibraryIsFoundByName) {
    put(QStringLiteral("libTestCalc.so"));
    const LateExport e = BindProgramFolderExport(QStringLiteral("libTestCalc.so"), "ShowTestCaclForm");
    EXPECT_EQ(e.failure, LateBindFailure::None);
    // The same copy as the one already loaded: one library, one state.
    EXPECT_EQ(e.address, reinterpret_cast<void*>(&ShowTestCaclForm));
    EXPECT_EQ(BindProgramFolderExport(QStringLiteral("libTestCalc.so"), "ShowTestCaclForm").address, e.address);
}

TEST_F(LateLibraryTest, AFailureNamesWhatIsMissingWithItsFixedText) {
    put(QStringLiteral("libTestCalc.so"));
    struct Case {
        const char* file;
        const char* name;
        LateBindFailure failure;
    };
    // A library only on the search path is not taken: the program folder's or none.
    for (const Case& c : {Case{"libNothing.so", "ShowTestCaclForm", LateBindFailure::Library},
                          Case{"libc.so.6", "malloc", LateBindFailure::Library},
                          Case{"libTestCalc.so", "ShowNoSuchForm", LateBindFailure::Export}}) {
        SCOPED_TRACE(c.file);
        const LateExport e = BindProgramFolderExport(QString::fromLatin1(c.file), c.name);
        EXPECT_EQ(e.failure, c.failure);
        EXPECT_EQ(e.address, nullptr);
        EXPECT_FALSE(e.detail.isEmpty());
    }
    EXPECT_EQ(LateBindFailureText(LateBindFailure::Library), fixed::LibraryNotLoadedText());
    EXPECT_EQ(LateBindFailureText(LateBindFailure::Export), fixed::ExportNotFoundText());
    EXPECT_NE(fixed::LibraryNotLoadedText(), fixed::ExportNotFoundText());
    EXPECT_TRUE(LateBindFailureText(LateBindFailure::None).isEmpty());
}

}  // namespace
}  // namespace vrx::frame

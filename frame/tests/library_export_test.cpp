// A library loaded by file name from the program folder when a window asks
// for it: its export found, or the fixed message of what failed.
#include "FixedTexts.h"
#include "LibraryExport.h"
#include "os/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <murvell/CommonUnitConversion.h>

namespace vrx::frame {
namespace {

class LibraryExportTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QStringList told;
    std::function<void(const QString&)> tell = [this](const QString& t) { told << t; };

    void SetUp() override {
        // A program folder holding the unit-conversion library and a file
        // that only carries a library's name.
        QFile::link(QStringLiteral(VRX_APP_DIR_FOR_TESTS "/libMurvell.so"), dir.filePath("libMurvell.so"));
        QFile broken(dir.filePath("libBroken.so"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a library");
        broken.close();
        os::SetProgramDir(dir.path());
    }
    void TearDown() override { os::SetProgramDir(QString()); }
};

TEST_F(LibraryExportTest, TheExportOfALibraryInTheProgramFolderIsFound) {
    void* address = LoadLibraryExport("Murvell", "CommonUnitConversion", tell);
    EXPECT_EQ(address, reinterpret_cast<void*>(&CommonUnitConversion));  // the one this process bound
    EXPECT_TRUE(told.isEmpty());
    using Convert = bool (*)(const TCommonUnitConvRec*, TCommonUnitConvRec*);
    EXPECT_EQ(LoadLibraryFunction<Convert>("Murvell", "CommonUnitConversion", tell), &CommonUnitConversion);
}

TEST_F(LibraryExportTest, WhatFailedIsToldWithItsFixedText) {
    struct Case {
        const char* library;
        const char* exportName;
        QString text;
    };
    const Case cases[] = {
        {"Murvell", "NoSuchExport", fixed::LibraryExportMissingText()},
        {"Missing", "CommonUnitConversion", fixed::LibraryNotLoadedText()},
        {"Broken", "CommonUnitConversion", fixed::LibraryNotLoadedText()},
        {"../Murvell", "CommonUnitConversion", fixed::LibraryNotLoadedText()},  // not a plain name
        {"", "CommonUnitConversion", fixed::LibraryNotLoadedText()},
    };
    for (const Case& c : cases) {
        told.clear();
        EXPECT_EQ(LoadLibraryExport(c.library, c.exportName, tell), nullptr) << c.library;
        EXPECT_EQ(told, QStringList{c.text}) << c.library;
    }
    EXPECT_EQ(LoadLibraryExport("Missing", "X", {}), nullptr);  // nobody to tell: still no address
}

}  // namespace
}  // namespace vrx::frame

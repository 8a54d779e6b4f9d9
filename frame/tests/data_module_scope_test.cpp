// The data modules held per scope, without windows: what runs a calculator
// entry inside another opens a scope, and the inner entry's window makes,
// sets and frees modules only of its own scope. (The program folder has no
// database; the modules are told apart by the file they open.)
#include "FrameTestSupport.h"
#include "locale/MainDB.h"

#include <memory>

using namespace vrx::frame;

namespace {

class DataModuleScopeTest : public vrx::frame::testing::ProgramFolderTest {
protected:
    void TearDown() override {
        FreeDataModule();
        ProgramFolderTest::TearDown();
    }
    static QString fileOfCurrent() { return DataModule() ? DataModule()->databaseFile() : QString(); }
};

TEST_F(DataModuleScopeTest, AnInnerScopeUsesTheOuterModuleAndLeavesIt) {
    TVrxDataModule& outer = CreateDataModuleIfNone();
    {
        const DataModuleScope inner;
        EXPECT_EQ(&CreateDataModuleIfNone(), &outer);
        FreeDataModule();
        EXPECT_EQ(DataModule(), &outer);
    }
    EXPECT_EQ(DataModule(), &outer);
    FreeDataModule();
    EXPECT_EQ(DataModule(), nullptr);
}

TEST_F(DataModuleScopeTest, AModuleSetInsideIsFreedInsideAndTheOuterComesBack) {
    SetDataModule(std::make_unique<TVrxDataModule>(QStringLiteral("Outer.mdb")));
    {
        const DataModuleScope first;
        SetDataModule(std::make_unique<TVrxDataModule>(QStringLiteral("First.mdb")));
        {
            const DataModuleScope second;
            EXPECT_EQ(fileOfCurrent(), "First.mdb");  // the nearest outer one's
            SetDataModule(std::make_unique<TVrxDataModule>(QStringLiteral("Second.mdb")));
            // Set again in the same scope: replaced, not stacked.
            SetDataModule(std::make_unique<TVrxDataModule>(QStringLiteral("Second2.mdb")));
            EXPECT_EQ(fileOfCurrent(), "Second2.mdb");
            FreeDataModule();
            EXPECT_EQ(fileOfCurrent(), "First.mdb");
        }
        FreeDataModule();
        EXPECT_EQ(fileOfCurrent(), "Outer.mdb");
    }
    EXPECT_EQ(fileOfCurrent(), "Outer.mdb");
}

TEST_F(DataModuleScopeTest, WithNoneOutsideTheInnerScopeMakesAndFreesItsOwn) {
    {
        const DataModuleScope inner;
        CreateDataModuleIfNone();
        EXPECT_EQ(fileOfCurrent(), TVrxDataModule::kDatabaseFile);
        FreeDataModule();
        EXPECT_EQ(DataModule(), nullptr);
    }
    EXPECT_EQ(DataModule(), nullptr);
}

// An outer window freeing its module frees what an inner one left behind.
TEST_F(DataModuleScopeTest, FreeingOutsideFreesWhatAnInnerScopeLeft) {
    CreateDataModuleIfNone();
    {
        const DataModuleScope inner;
        SetDataModule(std::make_unique<TVrxDataModule>(QStringLiteral("Inner.mdb")));
    }
    FreeDataModule();
    EXPECT_EQ(DataModule(), nullptr);
}

}  // namespace

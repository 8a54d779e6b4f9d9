// A calculator may bring its own data module: the lifecycle then opens the
// database that module chose, and the window works without "System.ini";
// a calculator that brings none keeps the frame's module on Vrx.mdb.
#include "calc/CalcEntry.h"
#include "calc/CalculatorWindow.h"
#include "testhost/CalcHostTest.h"
#include "ui/Application.h"

#include <QMetaObject>

namespace {

using namespace vrx::frame;

class TDataModuleForm : public TCalculatorWindow<TfrmVrxCalcformFrame2> {
public:
    // The file the own module opens; empty: no module of its own.
    static inline QString ownFile;
    bool usableWhenShown = false;
    QString fileWhenShown;

    TDataModuleForm() : TCalculatorWindow({15, "DataModuleForm"}) {
        skbtnMain->OnClick = [this](vrx::ui::Component*) { close(); };
        doCreate();
    }

protected:
    std::unique_ptr<TVrxDataModule> calcDataModule() override {
        return ownFile.isEmpty() ? nullptr : std::make_unique<TVrxDataModule>(ownFile);
    }
    void calcShown(bool) override {
        usableWhenShown = calc().usable();
        fileWhenShown = DataModule() ? DataModule()->databaseFile() : QString();
    }
};

TDataModuleForm* DataModuleForm = nullptr;

// A window of another calculator opened over the first (as a conductance is
// picked up there); it closes as soon as it is shown.
class TInnerForm : public TDataModuleForm {
protected:
    void calcShown(bool fromHistory) override {
        TDataModuleForm::calcShown(fromHistory);
        QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
    }
};

void ShowDataModuleForm(uintptr_t host) { RunCalculatorForm<TDataModuleForm>(host, DataModuleForm); }

class CalcDataModuleTest : public vrx::testing::CalcHostTest {
protected:
    void SetUp() override {
        CalcHostTest::SetUp();
        host->closeButton = "skbtnMain";
        QFile::copy(QStringLiteral(VRX_APP_DIR_FOR_TESTS "/data/Vrx_English.mdb"), path("data/Vrx_English.mdb"));
    }
    void TearDown() override {
        TDataModuleForm::ownFile.clear();
        CalcHostTest::TearDown();
    }
    bool usable = false;
    QString file;
    void Run() {
        host->run(ShowDataModuleForm, "DataModuleForm", [&] {
            usable = DataModuleForm->usableWhenShown;
            file = DataModuleForm->fileWhenShown;
        });
    }
};

TEST_F(CalcDataModuleTest, AnOwnDataModuleOpensItsFileAndNeedsNoSystemIni) {
    QFile::remove(path("System.ini"));
    TDataModuleForm::ownFile = QStringLiteral("Vrx_English.mdb");
    Run();
    EXPECT_TRUE(usable);
    EXPECT_EQ(file, "Vrx_English.mdb");
    EXPECT_TRUE(host->boxes.empty());
    // Freed with the window, as the frame's module is.
    EXPECT_EQ(DataModule(), nullptr);
}

TEST_F(CalcDataModuleTest, WithoutOneTheFramesModuleOnVrxMdb) {
    Run();
    EXPECT_TRUE(usable);
    EXPECT_EQ(file, "Vrx.mdb");
}

// The outer window keeps its data module and its host handle through an
// entry run over it: the inner one neither frees the module nor leaves its
// own host (the outer window) to be hidden at the outer's next activation.
TEST_F(CalcDataModuleTest, AnEntryOverAnotherLeavesTheOuterOnesModuleAndHost) {
    TVrxDataModule* outerModule = nullptr;
    TVrxDataModule* afterInner = nullptr;
    uintptr_t outerHost = 0, hostAfterInner = 0;
    host->run(ShowDataModuleForm, "DataModuleForm", [&] {
        outerModule = DataModule();
        outerHost = vrx::ui::Application::HostHandle();
        // Over no window here, so that the outer one stays shown for its close.
        RunCalculatorForm<TInnerForm>(0);
        afterInner = DataModule();
        hostAfterInner = vrx::ui::Application::HostHandle();
    });
    ASSERT_NE(outerModule, nullptr);
    EXPECT_EQ(afterInner, outerModule);
    EXPECT_NE(outerHost, 0u);
    EXPECT_EQ(hostAfterInner, outerHost);
    EXPECT_EQ(DataModule(), nullptr);  // freed with the outer window
}

}  // namespace

// The work files of one run ("History.ini" with the part beside it,
// "FormInfo.ini", "tmpdata.xml"): a confirmed exit removes them whoever
// wrote them, and a case handed over by a run that died is gone before the
// menu shows, so that no calculator opens on it.
#include "CalculatorWatch.h"
#include "MainTestSupport.h"
#include "startup/Program.h"
#include "persist/RunFiles.h"
#include "startup/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace vrx::mainprog::testing {
namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

// Part of a case of the air consumption, with inputs no window starts with.
const QByteArray kLeftCase =
    "[History]\r\nEdtNumber.Text=7\r\nEdtNt0_Cylinder.Text=63\r\nEdtNt0_Stroke.Text=250\r\nDecimalSeparator=.\r\n";

TEST_F(MainWindowTest, AConfirmedExitRemovesWorkFilesThatNobodyRegistered) {
    const QStringList workFiles = {"History.ini", "HistoryPart.dat", "FormInfo.ini", "tmpdata.xml"};
    for (const QString& f : workFiles)
        WriteFile(path(f), "left by a run that died\r\n");
    WriteFile(path("Index.ini"), "[16]\r\n");  // kept from run to run
    ASSERT_TRUE(frame::RegisteredRunFiles().isEmpty());
    showMain();
    auto* exit = find<frame::TSkinButton>("SkinButton2");

    fake.messageAnswers = {ui::mrNo};
    UserClicks(exit);
    EXPECT_TRUE(w->isVisible());
    for (const QString& f : workFiles)
        EXPECT_TRUE(QFile::exists(path(f))) << "after No: " << f.toStdString();

    fake.messageAnswers = {ui::mrYes};
    UserClicks(exit);
    EXPECT_FALSE(w->isVisible());
    for (const QString& f : workFiles)
        EXPECT_FALSE(QFile::exists(path(f))) << "after Yes: " << f.toStdString();
    EXPECT_TRUE(QFile::exists(path("Index.ini")));
    ASSERT_EQ(fake.messages().size(), 2u);
    EXPECT_EQ(fake.messages()[1].text, "Do you want to exit the program?");
}

// The program as it starts after the terms of use: the splash with the
// single-instance guard, then the menu.
class ProgramStartTest : public MainWindowTest {
protected:
    std::unique_ptr<RuntimeFolder> runtime;
    std::unique_ptr<SingleInstance> instance;
    std::unique_ptr<ProgramWindows> program;

    void SetUp() override {
        MainWindowTest::SetUp();
        // The program makes its own main window and data module.
        w.reset();
        dm.reset();
        runtime = std::make_unique<RuntimeFolder>();
        instance = std::make_unique<SingleInstance>();
    }
    void TearDown() override {
        program.reset();
        instance.reset();
        runtime.reset();
        MainWindowTest::TearDown();
    }
    // Starts the program; whether a hand-over was there when the menu showed.
    bool startUntilTheMenuShows() {
        bool handOverAtMenu = true;
        QPointer<QTimer> watcher = vrx::testing::WhenWindowShows(
            [](QWidget* t) { return t->objectName() == QLatin1String("frmNewVrxMain"); },
            [&](QWidget*) {
                handOverAtMenu = QFile::exists(path("History.ini")) || QFile::exists(path("HistoryPart.dat"));
            },
            [] { ADD_FAILURE() << "the menu never showed"; });
        program = std::make_unique<ProgramWindows>(*instance);
        EXPECT_TRUE(program->started());
        EXPECT_TRUE(WaitFor([&] { return program->started() && program->mainWindow().isVisible() && !watcher; }));
        return handOverAtMenu;
    }
    // The user opens the air consumption from the menu; what its window showed.
    Seen openAirConsumption() {
        Seen seen;
        vrx::testing::Answerer answerer;  // the calculator's own boxes
        WatchCalculator(seen, "AirConsumptionForm", path("History.ini"),
                        {"EdtNumber", "EdtNt0_Cylinder", "EdtNt0_Stroke"});
        UserClicks(qobject_cast<QWidget*>(vrx::testing::FindByName(&program->mainWindow(), "skbtn107")));
        EXPECT_TRUE(seen.shown);
        return seen;
    }
};

TEST_F(ProgramStartTest, ACaseLeftByARunThatDiedIsGoneBeforeTheMenuShowsAndNoCalculatorOpensOnIt) {
    enum class Case { None, LeftByDeadRun, HandedOverInThisRun };
    const struct {
        const char* what;
        Case handOver;
    } cases[] = {
        {"no case", Case::None},
        {"a case left by a run that died", Case::LeftByDeadRun},
        // The same file handed over while the program runs reaches the
        // calculator, which refuses it whole (it is no whole case) and
        // opens on its own inputs.
        {"a case handed over in this run", Case::HandedOverInThisRun},
    };
    QMap<QString, QString> ownInputs;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        if (c.handOver == Case::LeftByDeadRun) {
            WriteFile(path("History.ini"), kLeftCase);
            WriteFile(path("HistoryPart.dat"), "<list of systems/>");
        }
        EXPECT_FALSE(startUntilTheMenuShows());
        if (c.handOver == Case::HandedOverInThisRun)
            WriteFile(path("History.ini"), kLeftCase);
        const Seen seen = openAirConsumption();
        switch (c.handOver) {
        case Case::None:
            ownInputs = seen.texts;
            ASSERT_EQ(ownInputs.size(), 3);
            EXPECT_NE(ownInputs["EdtNt0_Cylinder"], "63");
            break;
        case Case::LeftByDeadRun:
            EXPECT_TRUE(seen.handOver.isEmpty());
            EXPECT_EQ(seen.texts, ownInputs);
            break;
        case Case::HandedOverInThisRun:
            EXPECT_FALSE(seen.handOver.isEmpty());
            EXPECT_EQ(seen.texts, ownInputs);
            break;
        }
    }
}

// Temporary files that writers a crash cut short left in the program
// folder are gone once the program runs; the folder's own files stay.
TEST_F(ProgramStartTest, TemporaryFilesLeftByACrashAreRemovedAtTheNextStart) {
    WriteFile(path("Index.ini"), "[UnitInfo]\r\n");
    WriteFile(path(".System.ini.vrx-AbC123"), "[Version]\r\nLanguageName=Eng");
    WriteFile(path(".Index.ini.Xy12Z9"), "[UnitInfo]\r\n16_It");  // named as earlier versions did
    WriteFile(path(".case.H13.vrx-0zZ9aA"), "case");
    startUntilTheMenuShows();
    ASSERT_TRUE(instance->holdsFolder());
    for (const char* stale : {".System.ini.vrx-AbC123", ".Index.ini.Xy12Z9", ".case.H13.vrx-0zZ9aA"})
        EXPECT_FALSE(QFile::exists(path(stale))) << stale;
    EXPECT_TRUE(QFile::exists(path("Index.ini")));
    EXPECT_TRUE(QFile::exists(path("System.ini")));
    EXPECT_TRUE(QFile::exists(path(".vrx.lock")));
}

// While another program holds the folder's lock, a start ends without
// touching the folder: a temporary file there may be one that program is
// writing.
TEST_F(ProgramStartTest, TemporaryFilesStayWhileAnotherProgramHoldsTheFolder) {
    WriteFile(path(".System.ini.vrx-AbC123"), "[Version]\r\nLanguageName=Eng");
    const int other = ::open(QFile::encodeName(path(".vrx.lock")).constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    program = std::make_unique<ProgramWindows>(*instance);
    EXPECT_FALSE(program->started());
    EXPECT_FALSE(instance->holdsFolder());
    EXPECT_TRUE(QFile::exists(path(".System.ini.vrx-AbC123")));
    ::close(other);
}

}  // namespace
}  // namespace vrx::mainprog::testing

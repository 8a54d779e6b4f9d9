// A calculator library built from the frame, entered through its export
// from this test host as the main program enters every calculator: it
// hides the host, takes over and hands back the window geometry, remembers
// its inputs, and saves a history file that reopens to the same inputs.
// The library has its own copy of the frame (its own real dialogs), so
// this host drives it as a user would, through widgets found by name.
#include "FrameTestSupport.h"
#include "os/IniFile.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

extern "C" void ShowTestCaclForm(uintptr_t host);

namespace {

using vrx::testing::FindByName;

QWidget* calculatorWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "TestCaclForm" && w->isVisible())
            return w;
    return nullptr;
}

template <class T>
T* inWindow(const char* name) {
    QWidget* w = calculatorWindow();
    return w ? qobject_cast<T*>(FindByName(w, name)) : nullptr;
}

// Clicks from the event loop, so that a dialog the click opens runs its
// own loop while the script goes on.
void clickSkinButton(const char* name) {
    auto* button = inWindow<QWidget>(name);
    ASSERT_NE(button, nullptr) << name;
    QPointer<QWidget> box = button->findChild<QWidget*>("PaintBox");
    ASSERT_NE(box, nullptr);
    QTimer::singleShot(0, [box] {
        if (box)
            QTest::mouseClick(box, Qt::LeftButton, {}, {5, 5});
    });
}

// Runs steps one after the other while the library's modal loops run: each
// step waits until it can act (returns false to be asked again).
class Script {
public:
    std::deque<std::pair<QString, std::function<bool()>>> steps;
    void add(const QString& what, std::function<bool()> step) { steps.emplace_back(what, std::move(step)); }
    void start() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (steps.empty() || running_)
                return;
            running_ = true;  // a step may open a nested loop of its own
            const auto [what, step] = steps.front();
            current_ = what;
            if (step())
                steps.erase(steps.begin());
            running_ = false;
        });
        timer_.start();
        // A guard against a script that cannot go on: give the host back.
        guard_.setSingleShot(true);
        guard_.setInterval(20000);
        QObject::connect(&guard_, &QTimer::timeout, [this] {
            ADD_FAILURE() << "script stuck at: " << current_.toStdString();
            timer_.stop();
            while (QWidget* m = QApplication::activeModalWidget())
                if (auto* d = qobject_cast<QDialog*>(m))
                    d->reject(), QApplication::processEvents();
                else
                    break;
            if (QWidget* w = calculatorWindow())
                w->close();
        });
        guard_.start();
    }
    ~Script() {
        timer_.stop();
        guard_.stop();
    }

private:
    QTimer timer_, guard_;
    QString current_;
    bool running_ = false;
};

template <class T>
T* activeModal() {
    return qobject_cast<T*>(QApplication::activeModalWidget());
}

// A step that picks the file in the file dialog once it shows.
std::function<bool()> chooseFile(const QString& file) {
    return [file] {
        auto* d = activeModal<QFileDialog>();
        if (!d)
            return false;
        d->selectFile(file);
        QMetaObject::invokeMethod(d, "accept", Qt::DirectConnection);
        return true;
    };
}

class CalcEntryTest : public vrx::frame::testing::ProgramFolderTest {
protected:
    std::unique_ptr<QWidget> hostWindow;
    uintptr_t handle = 0;
    QWidget& hostRef() { return *hostWindow; }

    void SetUp() override {
        ProgramFolderTest::SetUp();
        qputenv("VRX_PROGRAM_DIR", dir.path().toUtf8());
        const QString app = QStringLiteral(VRX_APP_DIR_FOR_TESTS);
        QDir().mkpath(path("data"));
        QFile::copy(app + "/data/Vrx.mdb", path("data/Vrx.mdb"));
        QFile::copy(app + "/data/Database.ini", path("data/Database.ini"));
        write("System.ini",
              "[Version]\r\nLanguageName=English\r\nBigFont=0\r\n"
              "[FormState]\r\nMax=0\r\nLeft=40\r\nTop=50\r\nWidth=900\r\nHeight=700\r\n");
        hostWindow = std::make_unique<QWidget>();
        handle = hostWindow->winId();
        hostWindow->setWindowTitle(QString::number(handle));
        hostWindow->show();
    }
    void TearDown() override {
        hostWindow.reset();
        qunsetenv("VRX_PROGRAM_DIR");
        ProgramFolderTest::TearDown();
    }
    int state(const char* key) { return vrx::os::IniFile(path("System.ini")).readInteger("FormState", key, -1); }
};

TEST_F(CalcEntryTest, EnteredThroughItsExportTheCalculatorTakesOverAndHandsBack) {
    const QString caseFile = path("case.H15");
    {
        Script s;
        s.add("the window shows and hides the host", [&] {
            QWidget* w = calculatorWindow();
            if (!w || hostWindow->isVisible())
                return false;
            EXPECT_EQ(w->geometry(), QRect(40, 50, 900, 700));  // the host's geometry
            // Localised from the program database.
            auto* save = inWindow<QWidget>("skbtnSave");
            EXPECT_NE(save, nullptr);
            return true;
        });
        s.add("the user types and drags the window", [&] {
            inWindow<QLineEdit>("edtBore")->setText("63");
            inWindow<QCheckBox>("chkDry")->setChecked(true);
            QWidget* title = inWindow<QWidget>("imgTopMidLeft");
            QTest::mousePress(title, Qt::LeftButton, {}, {100, 10});
            QMouseEvent move(QEvent::MouseMove, QPointF(120, 20), title->mapToGlobal(QPointF(120, 20)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(title, &move);
            QTest::mouseRelease(title, Qt::LeftButton, {}, {100, 10});
            // Saved at once, before any close.
            EXPECT_EQ(state("Left"), 60);
            EXPECT_EQ(state("Top"), 60);
            return true;
        });
        s.add("save", [&] {
            clickSkinButton("skbtnSave");
            return true;
        });
        s.add("the save dialog", chooseFile(caseFile));
        s.add("the saved message", [&] {
            auto* m = activeModal<QMessageBox>();
            if (!m)
                return false;
            EXPECT_EQ(m->text(), "The history file has been saved.");
            EXPECT_EQ(m->windowTitle(), "Message");
            m->button(QMessageBox::Ok)->click();
            return true;
        });
        s.add("back to the main menu", [&] {
            if (QApplication::activeModalWidget() != calculatorWindow())
                return false;
            clickSkinButton("skbtnMain");
            return true;
        });
        s.start();
        ShowTestCaclForm(handle);
        EXPECT_TRUE(s.steps.empty());
    }
    // The window is gone; the geometry and the inputs stay behind.
    QApplication::processEvents();
    EXPECT_EQ(calculatorWindow(), nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), "TestCaclForm") << "window not freed";
    EXPECT_EQ(state("Max"), 0);
    EXPECT_EQ(QRect(state("Left"), state("Top"), state("Width"), state("Height")), QRect(60, 60, 900, 700));
    EXPECT_TRUE(QString::fromUtf8(read("FormInfo.ini")).contains("edtBore.Text=63"));
    ASSERT_TRUE(QFile::exists(caseFile));
    hostWindow->show();  // the main program shows itself again

    {
        Script s;
        s.add("the last inputs are back", [&] {
            QWidget* w = calculatorWindow();
            if (!w || hostWindow->isVisible())
                return false;
            EXPECT_EQ(w->geometry(), QRect(60, 60, 900, 700));
            EXPECT_EQ(inWindow<QLineEdit>("edtBore")->text(), "63");
            EXPECT_TRUE(inWindow<QCheckBox>("chkDry")->isChecked());
            inWindow<QLineEdit>("edtBore")->setText("1");
            inWindow<QCheckBox>("chkDry")->setChecked(false);
            clickSkinButton("skbtnDispay");
            return true;
        });
        s.add("the open dialog", chooseFile(caseFile));
        s.add("the history is restored", [&] {
            if (QApplication::activeModalWidget() != calculatorWindow())
                return false;
            EXPECT_EQ(inWindow<QLineEdit>("edtBore")->text(), "63");
            EXPECT_TRUE(inWindow<QCheckBox>("chkDry")->isChecked());
            EXPECT_FALSE(QFile::exists(path("History.ini")));
            clickSkinButton("skbClose");  // the caption button this time
            return true;
        });
        s.start();
        ShowTestCaclForm(handle);
        EXPECT_TRUE(s.steps.empty());
    }
    EXPECT_EQ(calculatorWindow(), nullptr);
}

}  // namespace

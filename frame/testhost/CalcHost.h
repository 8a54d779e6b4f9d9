#pragma once
// The shared test host of calculator libraries. A calculator library runs
// its own modal loops and real dialogs, and its window classes are its
// own, so a test drives it as a user would: it enters the library through its
// exported entry point from a host window, finds controls by name, types
// and clicks, and answers every message box and file dialog as it appears.
// Header-only and free of the test framework, so that tools can use it too.
#include "testkit/UserInput.h"
#include "testkit/VrxTestApp.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaObject>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace vrx::testing {

// The bytes of a file, none when it cannot be read.
inline QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A program folder of its own: the built program folder's database,
// settings file and pictures, which every library of this process takes
// as its program folder while the object lives.
class ProgramFolder {
public:
    explicit ProgramFolder(const QString& builtFolder) {
        QDir().mkpath(dir_.filePath("data"));
        for (const char* f : {"data/Vrx.mdb", "data/Database.ini", "System.ini"})
            QFile::copy(builtFolder + u'/' + QLatin1String(f), dir_.filePath(QLatin1String(f)));
        QFile::setPermissions(dir_.filePath("System.ini"), QFile::ReadOwner | QFile::WriteOwner);
        for (const char* f : {"Img", "help"})
            QFile::link(builtFolder + u'/' + QLatin1String(f), dir_.filePath(QLatin1String(f)));
        // A new folder is a new run: its faults are told again.
        qputenv("VRX_PROGRAM_DIR", dir_.path().toLocal8Bit());
    }
    ~ProgramFolder() { qunsetenv("VRX_PROGRAM_DIR"); }
    QString path(const QString& relative = {}) const { return relative.isEmpty() ? dir_.path() : dir_.filePath(relative); }
    QByteArray read(const QString& relative) const { return ReadBytes(path(relative)); }
    void write(const QString& relative, const QByteArray& bytes) const {
        QFile f(path(relative));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }

private:
    QTemporaryDir dir_;
};

// The first visible top-level window of that name, or one of its descendants.
template <class T = QObject>
T* FindAnywhere(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible())
            continue;
        if (w->objectName() == name)
            return qobject_cast<T*>(w);
        if (QObject* o = FindByName(w, name))
            return qobject_cast<T*>(o);
    }
    return nullptr;
}

// Answers what a library shows while it is active: message boxes (recorded;
// answered from `answers`, else with their first button), file dialogs
// (with `fileAnswers`; an empty answer cancels), print dialogs (printing
// into the PDF file of `printFiles`; none or an empty one cancels) and
// dialogs of the library by name (worked by `dialogs`).
class Answerer {
public:
    struct Box {
        QString title, text;
    };
    std::vector<Box> boxes;
    std::deque<QMessageBox::StandardButton> answers;
    std::deque<QString> fileAnswers;
    std::vector<QString> fileDialogs;
    std::map<QString, std::function<void(QWidget*)>> dialogs;
    std::deque<QString> printFiles;
    int printDialogs = 0;

    Answerer() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
    }
    QString lastBox() const { return boxes.empty() ? QString() : boxes.back().text; }
    // A dialog its window keeps and shows again, worked by `work` at every
    // showing, also at one that follows the last at once (before the
    // answerer has seen it hidden).
    void answerEachShowing(const QString& dialog, const std::function<void(QWidget*)>& work) {
        dialogs[dialog] = [work](QWidget* d) {
            work(d);
            d->setProperty("vrxAnswered", false);
        };
    }
    // The save-folder dialog of an HTML export, when it shows: the page
    // `file` + ".html" in `folder`/`dir`, confirmed or cancelled.
    void answerSaveFolder(const QString& folder, const QString& dir, const QString& file, bool confirm) {
        dialogs[QStringLiteral("frmSetSavePath")] = [=](QWidget* d) {
            qobject_cast<QLineEdit*>(FindByName(d, QStringLiteral("ediPath")))->setText(folder);
            qobject_cast<QLineEdit*>(FindByName(d, QStringLiteral("ediDir")))->setText(dir);
            qobject_cast<QLineEdit*>(FindByName(d, QStringLiteral("ediFileName")))->setText(file);
            QMetaObject::invokeMethod(FindByName(d, QLatin1String(confirm ? "btnOk" : "btnCancel")), "click");
        };
    }

private:
    QTimer timer_;

    void answer() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) {
                // A dialog kept between showings is answered again next time.
                if (w->property("vrxAnswered").toBool())
                    w->setProperty("vrxAnswered", false);
                continue;
            }
            if (w->property("vrxAnswered").toBool())
                continue;
            if (auto it = dialogs.find(w->objectName()); it != dialogs.end()) {
                w->setProperty("vrxAnswered", true);
                later(w, it->second);
            } else if (auto* pd = qobject_cast<QPrintDialog*>(w)) {
                pd->setProperty("vrxAnswered", true);
                answerPrint(pd);
            } else if (auto* fd = qobject_cast<QFileDialog*>(w)) {
                fd->setProperty("vrxAnswered", true);
                answerFile(fd);
            } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
                box->setProperty("vrxAnswered", true);
                answerBox(box);
            } else if (w->objectName() == QLatin1String("frmMessageDlg")) {
                w->setProperty("vrxAnswered", true);
                answerFrameBox(w);
            }
        }
    }
    static void later(QWidget* w, const std::function<void(QWidget*)>& work) {
        QPointer<QWidget> d(w);
        QTimer::singleShot(0, [d, work] {
            if (d)
                work(d);
        });
    }
    void answerFile(QFileDialog* fd) {
        fileDialogs.push_back(fd->windowTitle());
        const QString answer = fileAnswers.empty() ? QString() : fileAnswers.front();
        if (!fileAnswers.empty())
            fileAnswers.pop_front();
        later(fd, [answer](QWidget* w) {
            auto* d = static_cast<QFileDialog*>(w);
            if (answer.isEmpty()) {
                d->reject();
                return;
            }
            // Typed into the name field, as a user does.
            if (auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(answer);
            else
                d->selectFile(answer);
            QMetaObject::invokeMethod(d, "accept");
        });
    }
    // The frame's own message box: its texts in properties, its buttons by name.
    void answerFrameBox(QWidget* box) {
        boxes.push_back({box->property("vrxTitle").toString(), box->property("vrxText").toString()});
        static const std::map<QMessageBox::StandardButton, const char*> names = {
            {QMessageBox::Yes, "btnYes"}, {QMessageBox::No, "btnNo"}, {QMessageBox::Ok, "btnOK"},
            {QMessageBox::Cancel, "btnCancel"}};
        QObject* b = nullptr;
        if (!answers.empty()) {
            if (auto it = names.find(answers.front()); it != names.end())
                b = FindByName(box, QLatin1String(it->second));
            answers.pop_front();
        }
        if (!b)
            for (const char* first : {"btnYes", "btnOK", "btnNo", "btnCancel"})
                if ((b = FindByName(box, QLatin1String(first))))
                    break;
        if (b)
            QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
    }

    void answerPrint(QPrintDialog* pd) {
        ++printDialogs;
        const QString file = printFiles.empty() ? QString() : printFiles.front();
        if (!printFiles.empty())
            printFiles.pop_front();
        later(pd, [file](QWidget* w) {
            auto* d = static_cast<QPrintDialog*>(w);
            if (file.isEmpty()) {
                d->reject();
                return;
            }
            // The printer a user would choose: print to a PDF file.
            d->printer()->setOutputFormat(QPrinter::PdfFormat);
            d->printer()->setOutputFileName(file);
            d->done(QDialog::Accepted);
        });
    }
    void answerBox(QMessageBox* box) {
        boxes.push_back({box->windowTitle(), box->text()});
        QAbstractButton* b = nullptr;
        if (!answers.empty()) {
            b = box->button(answers.front());
            answers.pop_front();
        }
        if (!b && !box->buttons().isEmpty())
            b = box->buttons().first();
        if (b)
            QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
    }
};

// Preview tools (run by hand under Xvfb): the folder named by their only
// argument (created), else the current one; and the whole screen, once the
// windows have settled, saved into it.
inline QString PreviewFolder(int argc, char** argv) {
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);
    return out;
}
// The language the windows opened from now on speak (its English name, as
// `LanguageName` of "System.ini" holds it), written into "System.ini" of
// the program folder that VRX_PROGRAM_DIR names.
inline void UseLanguage(const QString& language) {
    QFile ini(QDir(qEnvironmentVariable("VRX_PROGRAM_DIR")).filePath(QStringLiteral("System.ini")));
    if (ini.open(QIODevice::ReadOnly)) {
        QString text = QString::fromUtf8(ini.readAll());
        ini.close();
        text.replace(QRegularExpression(QStringLiteral("\\nLanguageName=[^\\r\\n]*")),
                     QStringLiteral("\nLanguageName=") + language);
        if (ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
            ini.write(text.toUtf8());
    }
}
// The language a preview tool shows (VRX_PREVIEW_LANGUAGE, English by
// default).
inline QString UsePreviewLanguage() {
    const QString language = qEnvironmentVariable("VRX_PREVIEW_LANGUAGE", QStringLiteral("English"));
    UseLanguage(language);
    return language;
}
inline void SaveScreen(const QString& folder, const QString& name) {
    for (int i = 0; i < 30; ++i)
        QTest::qWait(10);
    QApplication::primaryScreen()->grabWindow(0).save(folder + u'/' + name);
}

// The text of a PDF file as poppler's pdftotext lays it out; compatibility
// forms undo the font's ligatures ("fi" is one glyph in a PDF).
inline QString PdfText(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

// Clicks a button of a dialog that runs its own loop (queued, as a user's click).
inline void ClickIn(QWidget* dialog, const char* name) {
    QMetaObject::invokeMethod(FindByName(dialog, QString::fromLatin1(name)), "click");
}

// Fills a print dialog's title, registrant, date and comment as a user types them.
inline void DescribeReport(QWidget* dialog, const QString& title, const QString& registrant, const QDate& date,
                           const QString& comment) {
    qobject_cast<QLineEdit*>(FindByName(dialog, QStringLiteral("edtTitle")))->setText(title);
    qobject_cast<QLineEdit*>(FindByName(dialog, QStringLiteral("edtReg")))->setText(registrant);
    qobject_cast<QDateTimeEdit*>(FindByName(dialog, QStringLiteral("dtpDate")))->setDate(date);
    qobject_cast<QPlainTextEdit*>(FindByName(dialog, QStringLiteral("memComment")))->setPlainText(comment);
}

// Calls `action` with the first visible top-level window that `match`
// accepts, once it shows; `failed` when none shows within `timeoutMs`.
// The watcher ends with the action or the failure; the caller may end it
// earlier by deleting the timer it returns.
inline QTimer* WhenWindowShows(const std::function<bool(QWidget*)>& match, const std::function<void(QWidget*)>& action,
                            const std::function<void()>& failed, int timeoutMs = 20000) {
    auto* timer = new QTimer;
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [=] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && match(w)) {
                timer->stop();
                timer->deleteLater();
                action(w);
                return;
            }
        if ((*waited += 5) >= timeoutMs) {
            timer->stop();
            timer->deleteLater();
            failed();
        }
    });
    timer->start(5);
    return timer;
}

// What the preview tools show of a report's print dialog: the dialog
// described and shot as "print.png", the report printed (into the host's
// PDF files), its preview shot as "preview.png", then the dialog closed.
inline void ShootPrintDialog(QWidget* dialog, const std::function<void(const QString&)>& shot) {
    DescribeReport(dialog, QStringLiteral("Line 2"), QStringLiteral("J. Smith"), QDate(2026, 12, 14),
                   QStringLiteral("Checked on site"));
    shot(QStringLiteral("print.png"));
    ClickIn(dialog, "btnPrint");
    WhenWindowShows([](QWidget* w) { return qobject_cast<QPrintPreviewDialog*>(w) != nullptr; },
                    [=](QWidget* w) {
                        w->setGeometry(0, 0, 1280, 1024);  // no window manager sizes it
                        shot(QStringLiteral("preview.png"));
                        w->close();
                    },
                    [] {});
    ClickIn(dialog, "btnPreview");
    ClickIn(dialog, "btnClose");
}

// A host window whose handle the library receives, the answerer, and the
// user's hands on the calculator's window.
class CalcHost : public Answerer {
public:
    using Entry = void (*)(uintptr_t);
    // Called with a description of what went wrong (a test reports it as a failure).
    std::function<void(const QString&)> fail = [](const QString& what) { qWarning("%s", qPrintable(what)); };
    // Pressed to leave the window when the user has not closed it.
    QString closeButton = QStringLiteral("BtnMain");
    // How long `run` waits for the window to show.
    int appearTimeoutMs = 20000;
    QWidget* window = nullptr;  // the calculator's window while `user` runs

    CalcHost() {
        host_ = std::make_unique<QWidget>();
        host_->resize(300, 200);
        handle_ = static_cast<uintptr_t>(host_->winId());
        host_->setWindowTitle(QStringLiteral("host"));  // found by its id, not its title
        host_->show();
    }
    QWidget& host() { return *host_; }
    uintptr_t handle() const { return handle_; }

    // Enters the library through `entry`, waits for the window named
    // `windowName`, runs `user` in it, and leaves it with the close button
    // when it is still open. Returns when the entry returns.
    void run(Entry entry, const QString& windowName, const std::function<void()>& user) {
        bool seen = false;
        QPointer<QTimer> watcher = WhenWindowShows([windowName](QWidget* w) { return w->objectName() == windowName; },
                        [&, user](QWidget* w) {
                            seen = true;
                            window = w;
                            // The user's keys go to the active window.
                            w->activateWindow();
                            (void)QTest::qWaitForWindowActive(w, 1000);
                            QApplication::processEvents();
                            user();
                            if (QWidget* still = FindAnywhere<QWidget>(windowName); still && still == w)
                                leave(w);
                        },
                        [&, windowName] {
                            fail(QStringLiteral("the window %1 never appeared").arg(windowName));
                            closeModals();
                        },
                        appearTimeoutMs);
        entry(handle_);
        delete watcher.data();  // the entry has returned: nothing left to wait for
        window = nullptr;
        if (!seen)
            fail(QStringLiteral("the entry returned without showing %1").arg(windowName));
    }

    template <class T = QObject>
    T* find(const QString& name) const {
        if (window)
            if (QObject* o = window->objectName() == name ? window : FindByName(window, name))
                return qobject_cast<T*>(o);
        return FindAnywhere<T>(name);
    }
    QWidget* widget(const QString& name) const {
        QWidget* w = find<QWidget>(name);
        if (!w)
            fail(QStringLiteral("no control named %1").arg(name));
        return w;
    }
    // A click as the user's, refused on a control no user can reach; a
    // dialog it opens runs its own loop inside.
    void click(const QString& name) {
        if (QWidget* w = widget(name))
            refuse(UserClick(w), QStringLiteral("click"));
    }
    // Replaces a field's text key by key, as the user types it; refused on
    // a field no user can type into.
    void type(const QString& name, const QString& text) {
        if (QWidget* w = widget(name))
            refuse(UserType(w, text), QStringLiteral("type \"%1\"").arg(text));
    }
    // Pastes a text copied from elsewhere over a field's text (Ctrl+V).
    void paste(const QString& name, const QString& text) {
        if (QWidget* w = widget(name))
            refuse(UserType(w, text, Keying::Paste), QStringLiteral("paste \"%1\"").arg(text));
    }
    // Chooses a page by clicking its tab.
    void chooseTab(const QString& pageControl, int index) {
        refuse(UserChooseTab(find<QTabWidget>(pageControl), index), QStringLiteral("choose a page"));
    }
    QString text(const QString& name) const {
        QWidget* w = widget(name);
        if (auto* e = qobject_cast<QTextEdit*>(w))
            return e->toPlainText();
        if (auto* l = qobject_cast<QLineEdit*>(w))
            return l->text();
        if (auto* c = qobject_cast<QComboBox*>(w))
            return c->currentText();
        return {};
    }
    bool enabled(const QString& name) const {
        QWidget* w = widget(name);
        return w && w->isEnabled();
    }
    // Types into a grid cell as the user does: selects the cell, opens its
    // editor, replaces the text key by key (each key passes the grid's key
    // filter) and leaves the cell with Enter.
    void typeCell(const QString& grid, int col, int row, const QString& text) {
        auto* g = qobject_cast<QTableWidget*>(widget(grid));
        if (!g || !refuse(Unreachable(g, g->rect().center()), QStringLiteral("type into a cell")))
            return;
        g->setCurrentCell(row, col);
        QApplication::processEvents();
        if (g->currentRow() != row || g->currentColumn() != col) {
            fail(QStringLiteral("the cell %1,%2 of %3 cannot be selected").arg(col).arg(row).arg(grid));
            return;
        }
        g->edit(g->currentIndex());
        auto* editor = g->viewport()->findChild<QLineEdit*>();
        if (!editor || !editor->isVisible()) {
            fail(QStringLiteral("the cell %1,%2 of %3 cannot be edited").arg(col).arg(row).arg(grid));
            return;
        }
        editor->selectAll();
        if (text.isEmpty())
            QTest::keyClick(editor, Qt::Key_Delete);
        else
            QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }
    // The text of a grid cell.
    QString cell(const QString& grid, int col, int row) const {
        auto* g = qobject_cast<QTableWidget*>(widget(grid));
        const QTableWidgetItem* it = g ? g->item(row, col) : nullptr;
        return it ? it->text() : QString();
    }
    // Clicks a grid cell with the mouse, as the user picks it.
    void clickCell(const QString& grid, int col, int row) {
        auto* g = qobject_cast<QTableWidget*>(widget(grid));
        if (!g)
            return;
        const QRect r = g->visualRect(g->model()->index(row, col));
        if (!refuse(Unreachable(g->viewport(), r.center()), QStringLiteral("click a cell")))
            return;
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
        QApplication::processEvents();
    }
    // Steps a spin edit with its arrow keys (down for negative `steps`).
    void step(const QString& spin, int steps) {
        QWidget* w = widget(spin);
        if (!w || !refuse(Unreachable(w, w->rect().center()), QStringLiteral("step")))
            return;
        for (int i = 0; i < std::abs(steps); ++i)
            QTest::keyClick(w, steps > 0 ? Qt::Key_Up : Qt::Key_Down);
        QApplication::processEvents();
    }
    // Picks a unit in the menu of a unit label, as the user does: the
    // label is pressed and the menu's entry `entry` ("n_" + unit number)
    // chosen.
    void chooseUnit(const QString& label, const QString& entry) {
        QWidget* l = widget(label);
        if (!l || !refuse(Unreachable(l, l->rect().center()), QStringLiteral("choose a unit")))
            return;
        QTest::mousePress(l, Qt::LeftButton);
        QApplication::processEvents();
        auto* a = find<QAction>(entry);
        if (!a) {
            fail(QStringLiteral("no unit menu entry %1 on %2").arg(entry, label));
            return;
        }
        if (!a->isVisible() || !a->isEnabled())
            fail(QStringLiteral("the unit menu entry %1 on %2 cannot be chosen").arg(entry, label));
        else
            a->trigger();
        QApplication::processEvents();
        if (auto* m = find<QWidget>(QStringLiteral("popShellMenu")))
            m->hide();
    }
    // Picks a unit in the menu of a grid's unit cell, as the user does: the
    // cell is pressed and the menu's entry `entry` ("n_" + unit number)
    // chosen. False when the press opened no menu or the menu has no such entry.
    bool chooseCellUnit(const QString& grid, int col, int row, const QString& entry) {
        auto* g = qobject_cast<QTableWidget*>(widget(grid));
        if (!g || !refuse(Unreachable(g, g->rect().center()), QStringLiteral("choose a unit")))
            return false;
        const QRect r = g->visualRect(g->model()->index(row, col));
        QTest::mousePress(g->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, r.center());
        QApplication::processEvents();
        auto* menu = find<QWidget>(QStringLiteral("popShellMenu"));
        if (!menu || !menu->isVisible())
            return false;  // the press opened no menu
        auto* a = qobject_cast<QAction*>(FindByName(menu, entry));
        if (a) {
            a->trigger();
            QApplication::processEvents();
        }
        menu->hide();
        return a != nullptr;
    }
    // The entries ("n_" + unit number) of the menu that a press on a grid's
    // unit cell opens, as the user sees them; the menu is closed again.
    // Empty when the press opened no menu.
    QStringList cellUnitMenu(const QString& grid, int col, int row) {
        auto* g = qobject_cast<QTableWidget*>(widget(grid));
        if (!g || !refuse(Unreachable(g, g->rect().center()), QStringLiteral("open a unit menu")))
            return {};
        const QRect r = g->visualRect(g->model()->index(row, col));
        QTest::mousePress(g->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, r.center());
        QApplication::processEvents();
        QStringList names;
        auto* menu = find<QWidget>(QStringLiteral("popShellMenu"));
        if (!menu || !menu->isVisible())
            return names;
        for (QAction* a : menu->actions())
            names << a->objectName();
        menu->hide();
        return names;
    }
    // The name of the page a page control shows (empty: none).
    QString shownPage(const QString& pageControl) const {
        auto* pages = qobject_cast<QTabWidget*>(widget(pageControl));
        return pages && pages->currentWidget() ? pages->currentWidget()->objectName() : QString();
    }
    // Chooses a list entry as the user does.
    void choose(const QString& name, int index) {
        auto* c = qobject_cast<QComboBox*>(widget(name));
        if (!c || !refuse(Unreachable(c, c->rect().center()), QStringLiteral("choose an entry")))
            return;
        if (index < 0 || index >= c->count()) {
            fail(QStringLiteral("%1 has no entry %2").arg(name).arg(index));
            return;
        }
        c->setCurrentIndex(index);
        QMetaObject::invokeMethod(c, "activated", Qt::DirectConnection, Q_ARG(int, index));
        QApplication::processEvents();
    }
    // The name of the window's focus child (the window itself may not be
    // active on the offscreen platform).
    QString focusName() const {
        QApplication::processEvents();
        QWidget* f = window ? window->focusWidget() : nullptr;
        return f ? f->objectName() : QString();
    }

private:
    std::unique_ptr<QWidget> host_;
    uintptr_t handle_ = 0;

    // Reports what no user could do; true when the action may go on.
    bool refuse(const QString& why, const QString& action) const {
        if (why.isEmpty())
            return true;
        fail(QStringLiteral("cannot %1: %2").arg(action, why));
        return false;
    }

    // Leaves with the close button where the user can press it, else as
    // the window manager closes a window.
    void leave(QWidget* w) {
        auto* button = qobject_cast<QWidget*>(FindByName(w, closeButton));
        if (!button || !UserClick(button).isEmpty())
            w->close();
    }
    static void closeModals() {
        for (int i = 0; i < 20; ++i) {
            QWidget* m = QApplication::activeModalWidget();
            if (!m)
                return;
            m->close();
            QApplication::processEvents();
        }
    }
};

}  // namespace vrx::testing

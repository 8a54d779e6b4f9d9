#pragma once
// A test host for the calculator library: a program folder of its own, a
// main window whose handle the library receives, and a user who works the
// window through its export. The library runs its own modal loop and real
// message boxes; the user answers each box as it appears and records it.
#include "testing/VrxTestApp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QFileDialog>
#include <QMetaObject>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QLineEdit>
#include <QCheckBox>
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <map>
#include <QPointer>
#include <QTest>
#include <functional>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

extern "C" void ShowAirConsumptionCaclForm(uintptr_t host) noexcept;

namespace vrx::consumption::testing {

struct Box {
    QString title, text;
};

class FormHost : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QWidget* host = nullptr;
    QWidget* form = nullptr;
    std::vector<Box> boxes;
    // Answers for the next boxes (QMessageBox::Yes, No, Ok); when empty
    // the box's first button is pressed.
    std::deque<QMessageBox::StandardButton> answers;
    // File names the file dialogs are answered with (empty: cancel).
    std::deque<QString> fileAnswers;
    std::vector<QString> files;
    // Works a window of the library (a dialog) when it appears, by name.
    std::map<QString, std::function<void(QWidget*)>> dialogs;

    void SetUp() override {
        vrx::testing::EnsureApplication();
        const QString app = QStringLiteral(VRX_APP_DIR_FOR_TESTS);
        QDir().mkpath(dir.filePath("data"));
        for (const char* f : {"data/Vrx.mdb", "data/Database.ini", "System.ini"})
            ASSERT_TRUE(QFile::copy(app + u'/' + QLatin1String(f), dir.filePath(QLatin1String(f)))) << f;
        QFile::link(app + QStringLiteral("/Img"), dir.filePath("Img"));
        qputenv("VRX_PROGRAM_DIR", dir.path().toLocal8Bit());
        host = new QWidget;
        host->setProperty("vrxHandle", QVariant::fromValue<qulonglong>(4711));
        host->setWindowTitle(QStringLiteral("4711"));
        host->show();
    }
    void TearDown() override {
        delete host;
        qunsetenv("VRX_PROGRAM_DIR");
    }

    // Opens the window through the library's export, runs `user` inside it,
    // and leaves with the main-menu button when the user has not closed it.
    void Run(const std::function<void()>& user) {
        QTimer answerer;
        answerer.setInterval(5);
        QObject::connect(&answerer, &QTimer::timeout, [this] { AnswerBoxes(); });
        answerer.start();
        QTimer::singleShot(0, [this, user] {
            form = Find<QWidget>("AirConsumptionForm");
            if (form) {
                QApplication::processEvents();
                user();
            }
            if (QWidget* f = Find<QWidget>("AirConsumptionForm"); f && f->isVisible())
                Click("BtnMain");
        });
        ShowAirConsumptionCaclForm(4711);
        form = nullptr;
    }

    void AnswerBoxes() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto it = dialogs.find(w->objectName());
                it != dialogs.end() && w->isVisible() && !w->property("worked").toBool()) {
                w->setProperty("worked", true);
                QPointer<QWidget> d(w);
                auto work = it->second;
                QTimer::singleShot(0, [d, work] {
                    if (d)
                        work(d);
                });
                continue;
            }
            if (auto* fd = qobject_cast<QFileDialog*>(w); fd && fd->isVisible() && !fd->property("answered").toBool()) {
                fd->setProperty("answered", true);
                files.push_back(fd->windowTitle());
                QPointer<QFileDialog> d(fd);
                const QString answer = fileAnswers.empty() ? QString() : fileAnswers.front();
                if (!fileAnswers.empty())
                    fileAnswers.pop_front();
                QTimer::singleShot(0, [d, answer] {
                    if (!d)
                        return;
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
                continue;
            }
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible() || box->property("answered").toBool())
                continue;
            box->setProperty("answered", true);
            boxes.push_back({box->windowTitle(), box->text()});
            QAbstractButton* b = nullptr;
            if (!answers.empty()) {
                b = box->button(answers.front());
                answers.pop_front();
            }
            if (!b && !box->buttons().isEmpty())
                b = box->buttons().first();
            QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
        }
    }

    template <class T = QObject>
    T* Find(const char* name) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String(name))
                return qobject_cast<T*>(w);
            if (QObject* o = vrx::testing::FindByName(w, QLatin1String(name)))
                return qobject_cast<T*>(o);
        }
        return nullptr;
    }
    QWidget* Widget(const char* name) {
        QWidget* w = Find<QWidget>(name);
        EXPECT_TRUE(w) << name;
        return w;
    }

    void Click(const char* name) {
        QWidget* w = Widget(name);
        if (!w)
            return;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->click();
        else
            QMetaObject::invokeMethod(w, "click");
        QApplication::processEvents();
    }
    void Type(const char* name, const QString& text) {
        if (auto* e = qobject_cast<QTextEdit*>(Widget(name)))
            e->setPlainText(text);
        else if (auto* l = qobject_cast<QLineEdit*>(Widget(name)))
            l->setText(text);
    }
    QString Text(const char* name) {
        QWidget* w = Widget(name);
        if (auto* e = qobject_cast<QTextEdit*>(w))
            return e->toPlainText();
        if (auto* l = qobject_cast<QLineEdit*>(w))
            return l->text();
        if (auto* c = qobject_cast<QComboBox*>(w))
            return c->currentText();
        return {};
    }
    bool Enabled(const char* name) {
        QWidget* w = Widget(name);
        return w && w->isEnabled();
    }
    // Chooses a list entry as a user does.
    void Choose(const char* name, int index) {
        auto* c = qobject_cast<QComboBox*>(Widget(name));
        ASSERT_TRUE(c);
        c->setCurrentIndex(index);
        QMetaObject::invokeMethod(c, "activated", Qt::DirectConnection, Q_ARG(int, index));
        QApplication::processEvents();
    }
    QString FocusName() {
        QApplication::processEvents();
        // The window's focus child (the window itself may not be active
        // on the offscreen platform).
        QWidget* f = form ? form->focusWidget() : nullptr;
        return f ? f->objectName() : QString();
    }
    QString LastBox() const { return boxes.empty() ? QString() : boxes.back().text; }
};

}  // namespace vrx::consumption::testing

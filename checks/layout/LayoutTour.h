#pragma once
// A tour of windows in every situation a user can choose: the eleven
// languages and both font sizes, in one program folder of its own whose
// "System.ini" names them as the settings dialog writes them. A tour
// opens its windows through the calculator host, looks at each with the
// layout check and knows which windows it must have seen.
#include "DesignedLayouts.h"
#include "KnownFaults.h"
#include "testhost/CalcHostTest.h"
#include "os/IniFile.h"
#include "testhost/LayoutCheck.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QPrintPreviewDialog>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <iostream>

namespace vrx::layout {

struct Situation {
    QString language;
    int bigFont = 0;
    QString name() const { return language + (bigFont == 1 ? QStringLiteral(" big") : QStringLiteral(" small")); }
};

// Every language in both font sizes: the small fonts first, since a
// dialog that a library keeps is laid out by its first big showing and
// keeps that layout.
inline std::vector<Situation> AllSituations() {
    static const char* const languages[] = {"English", "Japanese", "Chinese", "ChineseTraditional",
                                             "Korean",  "Spanish",  "French",  "German",
                                             "Italian", "Portuguese", "Russian"};
    std::vector<Situation> all;
    for (int big : {0, 1})
        for (const char* language : languages)
            all.push_back({QString::fromLatin1(language), big});
    return all;
}

class LayoutTour : public testing::CalcHostTest {
protected:
    testing::LayoutCheck check{DesignedLayouts()};
    Situation situation;
    int looks_ = 0;

    void SetUp() override {
        CalcHostTest::SetUp();
        for (const char* f : {"font.ini", "FontSetL.ini", "FontSetS.ini"})
            QFile::copy(QStringLiteral(VRX_APP_DIR_FOR_TESTS "/") + QLatin1String(f), path(QLatin1String(f)));
    }

    // Runs `visit` in every situation.
    void everySituation(const std::function<void()>& visit) {
        for (const Situation& s : AllSituations()) {
            use(s);
            visit();
        }
    }

    // The settings as the settings dialog writes them: the language, its
    // font from "font.ini" and the font size.
    void use(const Situation& s) {
        situation = s;
        os::IniFile fonts(path(QStringLiteral("font.ini")));
        os::IniFile system(path(QStringLiteral("System.ini")));
        system.writeString(QStringLiteral("Version"), QStringLiteral("LanguageName"), s.language);
        system.writeString(QStringLiteral("Version"), QStringLiteral("FontName"),
                           fonts.readString(s.language, QStringLiteral("FontName"), QString()));
        system.writeInteger(QStringLiteral("Version"), QStringLiteral("Charset"),
                            fonts.readInteger(s.language, QStringLiteral("Charset"), 0));
        system.writeInteger(QStringLiteral("Version"), QStringLiteral("BigFont"), s.bigFont);
    }

    // Looks at the window (a top-level widget) as it shows now.
    // VRX_LAYOUT_SHOTS names a folder for a picture of every look.
    void look(QWidget* window) {
        ASSERT_NE(window, nullptr);
        check.check(window, situation.name());
        if (const QString shots = qEnvironmentVariable("VRX_LAYOUT_SHOTS"); !shots.isEmpty())
            window->grab().save(QStringLiteral("%1/%2_%3_%4.png")
                                    .arg(shots, window->objectName(), situation.name())
                                    .arg(++looks_));
    }
    void look() { look(host->window); }

    // Presses a button as a user does (it shows and is enabled) and looks
    // at the window after it; a dialog the press opens is worked by
    // `dialogs`. A button the user cannot press fails the tour: the pages
    // behind it would go unseen.
    void pressAndLook(const char* name) {
        const QString n = QString::fromLatin1(name);
        QWidget* w = host->find<QWidget>(n);
        if (!w || !w->isVisible() || !w->isEnabled()) {
            ADD_FAILURE() << "in " << situation.name().toStdString() << " the tour cannot press " << name
                          << (w ? " (hidden or disabled)" : " (no such control)");
            return;
        }
        host->click(n);
        if (host->window && host->window->isVisible())
            look();
    }

    // Every dialog named is looked at when it shows and closed by the
    // button named with it.
    void lookAtDialogs(std::initializer_list<std::pair<const char*, const char*>> dialogsAndClose) {
        for (const auto& [dialog, close] : dialogsAndClose) {
            const char* button = close;
            host->dialogs[QString::fromLatin1(dialog)] = [this, button](QWidget* d) {
                look(d);
                testing::ClickIn(d, button);
            };
        }
    }

    // Every print dialog named is looked at when it shows, its report
    // previewed and looked at as it prints, and the dialog closed.
    void lookAtPrintDialogs(std::initializer_list<const char*> dialogs) {
        for (const char* dialog : dialogs)
            host->dialogs[QString::fromLatin1(dialog)] = [this](QWidget* d) {
                look(d);
                lookAtReport(d);
                testing::ClickIn(d, "btnClose");
            };
    }
    // Preview of the print dialog's report: every report form the library
    // holds then is checked, and the preview closed.
    void lookAtReport(QWidget* printDialog) {
        int reports = 0;
        QPointer<QTimer> watcher = testing::WhenWindowShows(
            [](QWidget* w) { return qobject_cast<QPrintPreviewDialog*>(w) != nullptr; },
            [&](QWidget* preview) {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w != preview && w->findChild<report::TQuickRep*>()) {
                        check.checkReport(w, situation.name());
                        ++reports;
                    }
                preview->close();
            },
            [] {});
        testing::ClickIn(printDialog, "btnPreview");
        delete watcher.data();
        EXPECT_GT(reports, 0) << "in " << situation.name().toStdString() << " the preview of "
                              << printDialog->objectName().toStdString() << " showed no report";
    }

    // In every situation: the window through its export, looked at, then
    // after each press.
    void tour(testing::CalcHost::Entry entry, const char* window, std::initializer_list<const char*> presses) {
        everySituation([&] {
            host->run(entry, QString::fromLatin1(window), [&] {
                look();
                for (const char* p : presses)
                    pressAndLook(p);
            });
        });
    }

    // Every window named was looked at and shows no fault but the known
    // ones, each of which is still seen.
    void expectClean(std::initializer_list<const char*> windows) {
        for (const char* w : windows)
            EXPECT_TRUE(check.windows().count(QString::fromLatin1(w))) << "the tour never saw " << w;
        auto isKnown = [](const KnownFault& k, const testing::LayoutCheck::Fault& f) {
            return f.window == QLatin1String(k.window) && f.control == QLatin1String(k.control) && f.kind == k.kind;
        };
        QString fresh, known;
        for (const auto& f : check.faults()) {
            const bool listed = std::any_of(KnownFaults().begin(), KnownFaults().end(),
                                            [&](const KnownFault& k) { return isKnown(k, f); });
            (listed ? known : fresh) += f.text();
        }
        if (!known.isEmpty())
            std::cout << "Known layout faults waiting for their fix:\n" << known.toStdString();
        EXPECT_TRUE(fresh.isEmpty()) << fresh.toStdString();
        const char* tour = ::testing::UnitTest::GetInstance()->current_test_suite()->name();
        for (const KnownFault& k : KnownFaults()) {
            if (qstrcmp(k.tour, tour) != 0)
                continue;
            const bool seen = std::any_of(check.faults().begin(), check.faults().end(),
                                          [&](const auto& f) { return isKnown(k, f); });
            EXPECT_TRUE(seen) << k.window << " / " << k.control
                              << " is fixed: take it off the known faults";
        }
    }
};

}  // namespace vrx::layout

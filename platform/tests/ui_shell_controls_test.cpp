// The shell controls: the file list of a folder by mask, a user's choice
// reported while choices by code stay quiet, and the folder tree beside it.
#include "testkit/VrxTestApp.h"
#include "ui/Form.h"
#include "ui/ShellControls.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace vrx::ui;

namespace {

// Each test gets a new temporary folder holding five empty files and one folder, plus a shown form
// with a file list box created under it; the list is kept only as a plain pointer.
class FileList : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the form goes before the temporary folder is
    // removed.
    QTemporaryDir dir;
    std::unique_ptr<TForm> form;
    TFileListBox* list = nullptr;

    void SetUp() override {
        vrx::testing::EnsureApplication();
        form = std::make_unique<TForm>();
        // The extensions differ in case: "lower.h16" does not match "*.H16" in the cases below,
        // and "noext" only matches "*".
        for (const char* f : {"b.H16", "a.H16", "c.H13", "lower.h16", "noext"})
            touch(f);
        QDir(dir.path()).mkdir("folder.H16");  // a folder matching the mask is not a file
        list = new TFileListBox(form.get(), "FlbFileName");
        list->setBounds(0, 0, 200, 150);
        form->show();
    }
    // Creates an empty file. A failed ASSERT_TRUE here returns only from touch, not from the test.
    void touch(const QString& name) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
};

TEST_F(FileList, ListsTheFolderFilesMatchingTheMaskSortedByName) {
    EXPECT_EQ(list->className(), "TFileListBox");
    // A mask may join several patterns with ";". The matches are merged and sorted by name, so
    // "*.H13;*.H16" gives a, b and then c. "*" leaves out folder.H16 because only files are
    // listed.
    const struct {
        const char* mask;
        QStringList names;
    } cases[] = {
        {"*.H16", {"a.H16", "b.H16"}},  // names as the file system spells them
        {"*.H13", {"c.H13"}},
        {"*.H13;*.H16", {"a.H16", "b.H16", "c.H13"}},
        {"*.H70", {}},
        {"*", {"a.H16", "b.H16", "c.H13", "lower.h16", "noext"}},
    };
    list->setDirectory(dir.path());
    for (const auto& c : cases) {
        list->setMask(QString::fromLatin1(c.mask));
        EXPECT_EQ(list->items(), c.names) << c.mask;
        // Each new mask leaves no row selected and an empty file name.
        EXPECT_EQ(list->itemIndex(), -1) << c.mask;
        EXPECT_EQ(list->fileName(), "") << c.mask;
    }
    // A folder that does not exist gives an empty list.
    list->setDirectory(dir.filePath("missing"));
    EXPECT_TRUE(list->items().isEmpty());
}

TEST_F(FileList, AUserChoiceIsReportedWithTheFullPathAndCodeChangesAreQuiet) {
    QStringList events;
    list->OnChange = [&](Component*) { events << list->fileName(); };
    list->setMask("*.H16");
    list->setDirectory(dir.path());
    // Row 1 under "*.H16" is b.H16, and fileName returns its full path. Selecting by code fires no
    // OnChange.
    list->setItemIndex(1);
    EXPECT_EQ(list->fileName(), dir.filePath("b.H16"));
    EXPECT_TRUE(events.isEmpty());

    // Pending events run first, so the row rectangle read next belongs to the shown list.
    QApplication::processEvents();
    const QRect first = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
    // One click gives exactly one OnChange, and the handler already sees the full path of the
    // clicked file.
    EXPECT_EQ(events, QStringList{dir.filePath("a.H16")});

    // A file saved while the list is shown appears when it is read again.
    touch("0.H16");
    // Setting the same mask again reads the folder again. "0.H16" sorts before "a.H16", the
    // selection is cleared, and the count of 1 shows that the re-read stays quiet.
    list->setMask("*.H16");
    EXPECT_EQ(list->items(), (QStringList{"0.H16", "a.H16", "b.H16"}));
    EXPECT_EQ(list->fileName(), "");
    EXPECT_EQ(events.size(), 1);
}

TEST_F(FileList, ADoubleClickOnAFileReachesTheHandler) {
    list->setMask("*.H13");
    list->setDirectory(dir.path());
    QApplication::processEvents();
    QString chosen;
    list->OnDblClick = [&](Component*) { chosen = list->fileName(); };
    const QPoint p = list->visualItemRect(list->item(0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, p);
    // A single click comes first. The handler then reads fileName on the double click and gets the
    // path of c.H13, the only match.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, p);
    EXPECT_EQ(chosen, dir.filePath("c.H13"));
}

TEST(ShellTree, OpensAtAFolderWithoutReportingAndKnowsItsPath) {
    vrx::testing::EnsureApplication();
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("cases/old");
    TForm form;
    auto* tree = new TShellTreeView(&form, "tvPath");
    int changes = 0;
    tree->OnChange = [&](Component*) { ++changes; };
    // setPath returns true for a folder that exists and false for one that does not. Neither call
    // fires OnChange.
    EXPECT_TRUE(tree->setPath(dir.filePath("cases/old")));
    EXPECT_EQ(tree->path(), dir.filePath("cases/old"));
    EXPECT_FALSE(tree->setPath(dir.filePath("missing")));
    EXPECT_EQ(changes, 0);
}

// A folder deep in a long folder comes into view when the tree opens there.
TEST(ShellTree, AFolderSetByCodeIsInViewOnceItsParentsAreRead) {
    vrx::testing::EnsureApplication();
    QTemporaryDir dir;
    // Makes sixty sibling folders, folder00 to folder59 (two digits, zero padded), so folder59
    // lies well below a 150-pixel view.
    for (int i = 0; i < 60; ++i)
        QDir(dir.path()).mkpath(QString("folder%1").arg(i, 2, 10, QChar('0')));
    QDir(dir.path()).mkpath("folder59/cases");
    TForm form;
    auto* tree = new TShellTreeView(&form, "tvPath");
    tree->setBounds(0, 0, 200, 150);
    form.show();
    ASSERT_TRUE(tree->setPath(dir.filePath("folder59/cases")));
    // The current row counts as in view only if its rectangle is valid and its centre lies inside
    // the viewport.
    const auto inView = [&] {
        const QRect r = tree->visualRect(tree->currentIndex());
        return r.isValid() && tree->viewport()->rect().contains(r.center());
    };
    // Waits up to about three seconds in 10 ms steps, because the row may come into view only
    // after the tree has read its parents.
    for (int waited = 0; waited < 3000 && !inView(); waited += 10)
        QTest::qWait(10);
    EXPECT_TRUE(inView());
    EXPECT_EQ(tree->path(), dir.filePath("folder59/cases"));
}

}  // namespace

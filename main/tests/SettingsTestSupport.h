#pragma once
// The main window's dialogs over a program folder of their own: a copy of
// the program database (the tests change it; the key file stays linked),
// the shipped font table and layout files, and helpers that act in a
// modal dialog as a user does.
#include "MainTestSupport.h"
#include "db/Database.h"
#include "os/IniFile.h"
#include "ui/ListView.h"

#include <QTreeWidget>

namespace vrx::mainprog::testing {

class SettingsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        QFile::remove(path("data"));
        QDir().mkpath(path("data"));
        QFile::copy(AppDir() + "/data/Vrx.mdb", path("data/Vrx.mdb"));
        QFile::setPermissions(path("data/Vrx.mdb"), QFile::ReadOwner | QFile::WriteOwner);
        QFile::link(AppDir() + "/data/Database.ini", path("data/Database.ini"));
        for (const char* f : {"font.ini", "FontSetL.ini", "FontSetS.ini"})
            QFile::copy(AppDir() + "/" + f, path(f));
    }

    // Statements on the test's copy of the database.
    void sql(const QString& statement) {
        db::Connection c(GetConnectionString(folder->dir.path(), "Vrx.mdb"));
        c.open();
        c.execute(statement);
    }
    // One value of the test's copy of the database; empty when there is no row.
    QVariant value(const QString& statement) {
        db::Connection c(GetConnectionString(folder->dir.path(), "Vrx.mdb"));
        c.open();
        db::Query q(&c);
        q.setSql(statement);
        q.open();
        return q.isEmpty() ? QVariant() : q.value(0, 0);
    }
    os::IniFile ini() const { return os::IniFile(path("System.ini")); }
    QString iniValue(const QString& section, const QString& key) const {
        return ini().readString(section, key, "<missing>");
    }

    // Runs `act` in the next modal dialog instead of a modal loop; its
    // result is the dialog's modal result then.
    void inDialog(std::function<void(ui::TForm&)> act) {
        fake.onModal = [this, act](ui::TForm& form) {
            form.show();
            QApplication::processEvents();
            modalNames << form.objectName();
            act(form);
            const int result = form.modalResult();
            form.hide();
            return result;
        };
    }
    QStringList modalNames;

    template <class T>
    static T* in(ui::TForm& form, const QString& name) {
        return static_cast<T*>(vrx::testing::FindByName(&form, name));
    }
    // A click of the user on a row of a list view.
    static void clickRow(ui::TListView* list, int row) {
        QTreeWidgetItem* item = list->topLevelItem(row);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
    // A click of the user on a row of a grid (column 1).
    static void clickRow(ui::TStringGrid* grid, int row) {
        QTableWidgetItem* item = grid->item(row, 1);
        grid->scrollToItem(item);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(item).center());
    }
    // The user chooses an entry of a list.
    static void choose(ui::TComboBox* combo, int index) {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    QStringList messageTexts() const {
        QStringList texts;
        for (const auto& m : fake.messages())
            texts << m.text;
        return texts;
    }
};

}  // namespace vrx::mainprog::testing

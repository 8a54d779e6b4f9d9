#pragma once
// Shell controls: a folder tree over the file system (rooted at "/"), the
// list of a folder's files matching a mask, and a date picker.
#include "ui/UiExport.h"
#include "Component.h"

#include <QDate>
#include <QDateEdit>
#include <QListWidget>
#include <QStringList>
#include <QTreeView>

class QFileSystemModel;

namespace vrx::ui {

// Folders only, with the desktop's icons, rooted at "/". The folder list
// is read when a branch is opened and not watched afterwards; a right
// click selects like a left click. OnChange fires when the user selects
// another folder (setPath fires nothing).
class VRX_UI_EXPORT TShellTreeView : public QTreeView, public Control {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    explicit TShellTreeView(QWidget* parent, const QString& name = {});
    // The selected folder's path, empty when none is selected.
    QString path() const;
    // Selects the folder (and opens its parents); false when it does not exist.
    bool setPath(const QString& folder);
    // Reads the folders again, so that folders made or removed since show
    // as they are now; the selected folder stays selected while it exists
    // (fires nothing).
    void refresh();
    TNotifyEvent OnChange;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    QFileSystemModel* model_ = nullptr;
    int quiet_ = 0;
    // A model that has read nothing yet takes the place of the current one.
    void useNewModel();
    QString scrollPending_;  // the folder set by code, kept in view until the user acts
};

// The files of one folder whose names match the mask (patterns separated
// by ';', matched as the file system spells names), sorted by name, with
// the desktop's icons; folders are not listed. The list is read when the
// folder or the mask is set (also when set to the same value, so a later
// setting shows files added since). OnChange fires when the user selects
// another file; setting the folder, the mask or the item index fires nothing.
class VRX_UI_EXPORT TFileListBox : public QListWidget, public Control {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    explicit TFileListBox(QWidget* parent, const QString& name = {});
    QString directory() const { return directory_; }
    void setDirectory(const QString& folder);
    QString mask() const { return mask_; }
    void setMask(const QString& mask);
    // The listed names, in list order.
    QStringList items() const;
    int itemIndex() const { return currentRow(); }
    void setItemIndex(int i);
    // Full path of the selected file, empty when none is selected.
    QString fileName() const;
    TNotifyEvent OnChange;

private:
    QString directory_;
    QString mask_ = QStringLiteral("*");
    int quiet_ = 0;
    void readFileNames();
};

// A date chosen from a calendar; the time of day is not kept.
class VRX_UI_EXPORT TDateTimePicker : public QDateEdit, public Control {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    explicit TDateTimePicker(QWidget* parent, const QString& name = {});
    QDate date() const { return QDateEdit::date(); }
    void setDate(const QDate& d) { QDateEdit::setDate(d); }
};

}  // namespace vrx::ui

#pragma once
// Shell controls: a folder tree over the file system (rooted at "/") and a
// date picker.
#include "Component.h"

#include <QDate>
#include <QDateEdit>
#include <QTreeView>

class QFileSystemModel;

namespace vrx::ui {

// Folders only, with the desktop's icons, rooted at "/". The folder list
// is read when a branch is opened and not watched afterwards; a right
// click selects like a left click. OnChange fires when the user selects
// another folder (setPath fires nothing).
class TShellTreeView : public QTreeView, public Control {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    explicit TShellTreeView(QWidget* parent, const QString& name = {});
    // The selected folder's path, empty when none is selected.
    QString path() const;
    // Selects the folder (and opens its parents); false when it does not exist.
    bool setPath(const QString& folder);
    TNotifyEvent OnChange;

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    QFileSystemModel* model_;
    int quiet_ = 0;
};

// A date chosen from a calendar; the time of day is not kept.
class TDateTimePicker : public QDateEdit, public Control {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    explicit TDateTimePicker(QWidget* parent, const QString& name = {});
    QDate date() const { return QDateEdit::date(); }
    void setDate(const QDate& d) { QDateEdit::setDate(d); }
};

}  // namespace vrx::ui

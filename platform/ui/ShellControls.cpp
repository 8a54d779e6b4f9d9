#include "ShellControls.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMouseEvent>

namespace vrx::ui {

TShellTreeView::TShellTreeView(QWidget* parent, const QString& name)
    : QTreeView(parent), Control(this), model_(new QFileSystemModel(this)) {
    if (!name.isEmpty())
        setObjectName(name);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setOption(QFileSystemModel::DontWatchForChanges, true);
    model_->setRootPath(QDir::rootPath());
    setModel(model_);
    for (int c = 1; c < model_->columnCount(); ++c)
        hideColumn(c);
    header()->hide();
    setSortingEnabled(true);
    sortByColumn(0, Qt::AscendingOrder);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (quiet_ == 0)
            Fire(OnChange, this);
    });
}

QString TShellTreeView::path() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? model_->filePath(i) : QString();
}

bool TShellTreeView::setPath(const QString& folder) {
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir())
        return false;
    const QModelIndex i = model_->index(info.absoluteFilePath());
    if (!i.isValid())
        return false;
    ++quiet_;
    for (QModelIndex p = i.parent(); p.isValid(); p = p.parent())
        expand(p);
    setCurrentIndex(i);
    scrollTo(i);
    --quiet_;
    return true;
}

void TShellTreeView::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) {
        const QModelIndex i = indexAt(e->position().toPoint());
        if (i.isValid())
            setCurrentIndex(i);
    }
    QTreeView::mousePressEvent(e);
}

TDateTimePicker::TDateTimePicker(QWidget* parent, const QString& name) : QDateEdit(parent), Control(this) {
    if (!name.isEmpty())
        setObjectName(name);
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    setDate(QDate::currentDate());
}

}  // namespace vrx::ui

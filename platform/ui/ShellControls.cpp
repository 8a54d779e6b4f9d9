/*
 * A folder tree and a file list built on Qt's models and widgets, plus a date editor. The tree
 * owns one QFileSystemModel at a time and replaces it whole on refresh. It also keeps a pending
 * path, so that a folder chosen by code is scrolled back into view while background loading moves
 * rows. A key, the wheel, a click or a scrollbar drag clears that path. Both list controls count
 * calls made by code in quiet_ and fire OnChange only while it is zero.
 */
#include "ShellControls.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>

namespace vrx::ui {

TShellTreeView::TShellTreeView(QWidget* parent, const QString& name) : QTreeView(parent), Control(this) {
    if (!name.isEmpty())
        setObjectName(name);
    header()->hide();
    // Long names scroll sideways rather than being cut short.
    header()->setStretchLastSection(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    useNewModel();
    // Dragging the scrollbar counts as the user acting, so the pending scroll stops.
    connect(verticalScrollBar(), &QScrollBar::sliderPressed, this, [this] { scrollPending_.clear(); });
}

void TShellTreeView::useNewModel() {
    QFileSystemModel* old = model_;
    QItemSelectionModel* oldSelection = selectionModel();
    model_ = new QFileSystemModel(this);
    // Only folders and drives are shown, without the . and .. entries.
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setOption(QFileSystemModel::DontWatchForChanges, true);
    model_->setRootPath(QDir::rootPath());
    setModel(model_);
    // setModel makes a new selection model and leaves the old one alive, so it is freed here; the
    // old model is freed only after the view has switched away from it.
    delete oldSelection;
    delete old;
    // Only the name column stays visible.
    for (int c = 1; c < model_->columnCount(); ++c)
        hideColumn(c);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setSortingEnabled(true);
    sortByColumn(0, Qt::AscendingOrder);
    // The selection model is new with each model, so the handler must be connected again here each
    // time.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (quiet_ != 0)
            return;
        scrollPending_.clear();
        Fire(OnChange, this);
    });
    // Folders are read and sorted in the background, moving the rows: a
    // folder set by code is brought into view again until the user acts.
    const auto keepInView = [this] {
        if (!scrollPending_.isEmpty())
            QTimer::singleShot(0, this, [this] {
                if (!scrollPending_.isEmpty() && currentIndex().isValid())
                    scrollTo(currentIndex());
            });
    };
    connect(model_, &QFileSystemModel::rowsInserted, this, keepInView);
    connect(model_, &QFileSystemModel::layoutChanged, this, keepInView);
}

void TShellTreeView::refresh() {
    // The model keeps what it read and, not watching, never reads it
    // again: a new one reads the folders afresh as they are opened.
    const QString selected = path();
    useNewModel();
    if (!selected.isEmpty())
        setPath(selected);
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
    // An invalid index means the model cannot place the folder, and nothing is selected then.
    if (!i.isValid())
        return false;
    ++quiet_;
    // Every ancestor is opened, walking up from the folder's parent to the root.
    for (QModelIndex p = i.parent(); p.isValid(); p = p.parent())
        expand(p);
    setCurrentIndex(i);
    scrollTo(i);
    // Kept as a path, not an index, because background sorting can move the row.
    scrollPending_ = model_->filePath(i);
    --quiet_;
    return true;
}

void TShellTreeView::keyPressEvent(QKeyEvent* e) {
    scrollPending_.clear();
    QTreeView::keyPressEvent(e);
}

void TShellTreeView::wheelEvent(QWheelEvent* e) {
    scrollPending_.clear();
    QTreeView::wheelEvent(e);
}

void TShellTreeView::mousePressEvent(QMouseEvent* e) {
    scrollPending_.clear();
    if (e->button() == Qt::RightButton) {
        const QModelIndex i = indexAt(e->position().toPoint());
        // A right click makes the folder under the pointer current before the base handler runs,
        // so OnChange fires for it as for a left click; a click on empty space changes nothing.
        if (i.isValid())
            setCurrentIndex(i);
    }
    QTreeView::mousePressEvent(e);
}

TFileListBox::TFileListBox(QWidget* parent, const QString& name) : QListWidget(parent), Control(this) {
    if (!name.isEmpty())
        setObjectName(name);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The selection, not the current row: it has changed when this is sent.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (quiet_ == 0)
            Fire(OnChange, this);
    });
}

void TFileListBox::setDirectory(const QString& folder) {
    directory_ = folder;
    readFileNames();
}

void TFileListBox::setMask(const QString& mask) {
    mask_ = mask;
    readFileNames();
}

void TFileListBox::readFileNames() {
    // Clearing and refilling change the selection; quiet_ keeps those changes from firing
    // OnChange.
    ++quiet_;
    clear();
    if (!directory_.isEmpty()) {
        const QDir dir(directory_);
        // Patterns are split on ';' with empty pieces dropped: "*.csv;;*.txt" gives two patterns.
        const QStringList patterns = mask_.split(u';', Qt::SkipEmptyParts);
        static const QFileIconProvider icons;
        // Matching is case-sensitive, only files are listed, and they are sorted by name.
        for (const QFileInfo& f : dir.entryInfoList(patterns, QDir::Files | QDir::CaseSensitive, QDir::Name))
            addItem(new QListWidgetItem(icons.icon(f), f.fileName()));
    }
    // A fresh list starts with no current row, so no file is selected.
    setCurrentRow(-1);
    --quiet_;
}

QStringList TFileListBox::items() const {
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << item(i)->text();
    return out;
}

void TFileListBox::setItemIndex(int i) {
    ++quiet_;
    setCurrentRow(i);
    --quiet_;
}

QString TFileListBox::fileName() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    // The path joins the folder and the name: folder /data and a.txt give /data/a.txt.
    return selected.isEmpty() ? QString() : QDir(directory_).filePath(selected.first()->text());
}

TDateTimePicker::TDateTimePicker(QWidget* parent, const QString& name) : QDateEdit(parent), Control(this) {
    if (!name.isEmpty())
        setObjectName(name);
    setCalendarPopup(true);
    // Dates show as year-month-day, and the picker starts on the current date.
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    setDate(QDate::currentDate());
}

}  // namespace vrx::ui

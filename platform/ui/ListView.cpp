/*
 * Backs a report-style list with a QTreeWidget that holds only top-level rows. Each item is one
 * row, with its caption in column 0 and sub-item k in column k + 1. Its image index is kept as
 * user data in column 0, so icons can be reapplied when the image list changes. A delegate paints
 * each cell, lets OnCustomDrawSubItem recolour the text, then adds grid lines. The counter quiet_
 * tells selection changes made by code from the user's: the selection signal fires OnChange and
 * OnSelectItem only while it is zero.
 */
#include "ListView.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace vrx::ui {

namespace {

// Text colour from OnCustomDrawSubItem, and the grid lines.
class ListCellPainter : public QStyledItemDelegate {
public:
    explicit ListCellPainter(TListView* view) : QStyledItemDelegate(view), view_(view) {}
    // Only a colour the handler changed replaces the palette, and it replaces the highlighted text
    // too, so a recoloured cell keeps its colour on the selected row.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem o(option);
        if (view_->OnCustomDrawSubItem) {
            TColor color = clWindowText;
            // An index with a parent is not one of the list's items and is reported as -1.
            const int item = index.parent().isValid() ? -1 : index.row();
            Fire(view_->OnCustomDrawSubItem, view_, item, index.column(), color);
            if (color != clWindowText) {
                o.palette.setColor(QPalette::Text, ToQColor(color));
                o.palette.setColor(QPalette::HighlightedText, ToQColor(color));
            }
        }
        QStyledItemDelegate::paint(painter, o, index);
        painter->save();
        painter->setPen(QColor(0xD0, 0xD0, 0xD0));
        // Each cell draws only its bottom and right edges, so neighbouring cells share one line
        // rather than doubling it.
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
        painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
        painter->restore();
    }

private:
    TListView* view_;
};

}  // namespace

TListView::TListView(QWidget* parent, const QString& name) : QTreeWidget(parent), Control(this) {
    if (!name.isEmpty())
        setObjectName(name);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    setItemDelegate(new ListCellPainter(this));
    // This calls the class's own setColumnCount, which keeps at least one column.
    setColumnCount(1);
    // The user moved the selection (mouse or keys); changes by code are quiet.
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (quiet_)
            return;
        // Read once before the handlers run, so both get the same index; it is -1 when the user's
        // action left nothing selected.
        const int i = itemIndex();
        Fire(OnChange, this);
        Fire(OnSelectItem, this, i, i >= 0);
    });
}

// At least one column always remains, since column 0 holds the captions: 0 or a negative count
// gives 1.
void TListView::setColumnCount(int n) { QTreeWidget::setColumnCount(std::max(1, n)); }

QString TListView::columnCaption(int column) const { return headerItem()->text(column); }

void TListView::setColumnCaption(int column, const QString& caption) { headerItem()->setText(column, caption); }

void TListView::setSmallImages(const std::vector<QPixmap>& images) {
    images_ = images;
    // The first image sets the icon size for all images; an empty list leaves the size as it was.
    if (!images_.empty())
        setIconSize(images_.front().size());
    for (int i = 0; i < itemCount(); ++i) {
        const int k = imageIndex(i);
        // Icons are rebuilt from each row's stored index, so rows added before the images gain
        // their icon now; an index outside the new list clears the icon.
        topLevelItem(i)->setIcon(0, k >= 0 && k < static_cast<int>(images_.size()) ? QIcon(images_[k]) : QIcon());
    }
}

int TListView::addItem(const QString& caption, const QStringList& subItems, int image) {
    auto* it = new QTreeWidgetItem(QStringList{caption} + subItems);
    // The index is stored even when no image exists yet, for setSmallImages to use later.
    it->setData(0, Qt::UserRole, image);
    if (image >= 0 && image < static_cast<int>(images_.size()))
        it->setIcon(0, QIcon(images_[image]));
    // Any selection signal raised while the row is added is ignored by the handler, so adding by
    // code fires no event.
    ++quiet_;
    addTopLevelItem(it);
    --quiet_;
    // New rows go last, so the index is the count less one.
    return itemCount() - 1;
}

QString TListView::itemCaption(int item) const { return topLevelItem(item)->text(0); }

void TListView::setItemCaption(int item, const QString& caption) { topLevelItem(item)->setText(0, caption); }

QString TListView::subItem(int item, int k) const { return topLevelItem(item)->text(k + 1); }

void TListView::setSubItem(int item, int k, const QString& text) { topLevelItem(item)->setText(k + 1, text); }

// An item added without an image holds -1.
int TListView::imageIndex(int item) const { return topLevelItem(item)->data(0, Qt::UserRole).toInt(); }

int TListView::itemIndex() const {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.front());
}

void TListView::setItemIndex(int item) {
    ++quiet_;
    // Besides quiet_, the blocker silences every signal of the view while the selection is
    // rebuilt; the update afterwards repaints the rows for the new selection.
    const QSignalBlocker block(this);
    clearSelection();
    if (item >= 0 && item < itemCount()) {
        setCurrentItem(topLevelItem(item));
        topLevelItem(item)->setSelected(true);
    } else {
        setCurrentItem(nullptr);
    }
    --quiet_;
    viewport()->update();
}

}  // namespace vrx::ui

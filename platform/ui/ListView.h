#pragma once
// A list view in report style: columns with captions, one row per item
// (caption in column 0, sub-items after it), an optional small image in
// column 0 from the view's image list, whole-row selection of at most one
// item, and grid lines. Events follow the rule of Controls.h: the user
// moving the selection (mouse or keys) fires OnChange then OnSelectItem;
// selecting by code fires nothing.
#include "ui/UiExport.h"
#include "Component.h"

#include <QPixmap>
#include <QStringList>
#include <QTreeWidget>
#include <functional>
#include <vector>

namespace vrx::ui {

class VRX_UI_EXPORT TListView : public QTreeWidget, public Control {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    explicit TListView(QWidget* parent, const QString& name = {});

    void setColumnCount(int n);
    int columnCount() const { return QTreeWidget::columnCount(); }
    QString columnCaption(int column) const;
    void setColumnCaption(int column, const QString& caption);
    void setColumnWidth(int column, int width) { QTreeWidget::setColumnWidth(column, width); }
    int columnWidth(int column) const { return QTreeWidget::columnWidth(column); }

    // Images shown in column 0 by index (-1: none).
    void setSmallImages(const std::vector<QPixmap>& images);
    // Appends an item; returns its index.
    int addItem(const QString& caption, const QStringList& subItems = {}, int imageIndex = -1);
    int itemCount() const { return topLevelItemCount(); }
    QString itemCaption(int item) const;
    void setItemCaption(int item, const QString& caption);
    // Sub-item k is column k + 1.
    QString subItem(int item, int k) const;
    void setSubItem(int item, int k, const QString& text);
    int imageIndex(int item) const;

    // The selected item, or -1.
    int itemIndex() const;
    // By code: fires nothing. -1 selects no item.
    void setItemIndex(int item);

    // Repaints every row (the colours of OnCustomDrawSubItem).
    void invalidate() { viewport()->update(); }

    TNotifyEvent OnChange;
    std::function<void(Component* sender, int item, bool selected)> OnSelectItem;
    // Called when column `column` of an item is drawn; may change the text colour.
    std::function<void(Component* sender, int item, int column, TColor& textColor)> OnCustomDrawSubItem;

private:
    std::vector<QPixmap> images_;
    int quiet_ = 0;
};

}  // namespace vrx::ui

#pragma once
// The one-column lists of the step wizard (series and models): the rows of
// a query shown by one field, the current row, and the remembered value
// whose rows are painted green. Not a string grid: its rows are the
// database's, never part of remembered inputs or history files.
#include "ui/Component.h"

#include <QStringList>
#include <QTableWidget>
#include <functional>

namespace vrx::pipesel {

class TDBGrid : public QTableWidget, public ui::Control {
    Q_OBJECT
public:
    VRX_CONTROL_MEMBERS
    explicit TDBGrid(QWidget* parent, const QString& name = {});

    // The rows' texts and the current row; fires nothing.
    void setRows(const QStringList& texts, int current);
    QStringList rowTexts() const;
    int currentRow() const { return QTableWidget::currentRow(); }
    // Rows showing this text are painted clMoneyGreen.
    void setHighlight(const QString& text);
    QString highlight() const { return highlight_; }
    // The rows painted green.
    QList<int> highlightedRows() const;

    // The user moved to another row, or clicked a row (row given).
    std::function<void(int row)> OnRowChange;
    std::function<void(int row)> OnCellClick;

private:
    QString highlight_;
    bool quiet_ = false;
    void paintHighlight();
};

}  // namespace vrx::pipesel

/*
 * Defines `TDBGrid`, a read-only, single-column list of texts with one selectable row. Rows are
 * filled in bulk by `setRows`. Every row whose text equals the highlight text gets a green
 * background. `highlightedRows` finds those rows again by reading that colour back. User moves and
 * clicks are passed to the optional `OnRowChange` and `OnCellClick` callbacks, but changes made by
 * `setRows` itself are kept silent.
 */
#include "DbList.h"

#include <QHeaderView>

namespace vrx::pipesel {

namespace {
const QColor kMoneyGreen(0xC0, 0xDC, 0xC0);
}

TDBGrid::TDBGrid(QWidget* parent, const QString& name) : QTableWidget(parent), Control(this) {
    setObjectName(name);
    setColumnCount(1);
    horizontalHeader()->setVisible(false);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(20);
    // A name too long for the list's width breaks onto a second line and
    // its row grows with it: no name is shortened.
    verticalHeader()->setMinimumSectionSize(20);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
    // The selection colour equals the highlight green, so a selected row looks the same as a
    // highlighted one.
    setStyleSheet(QStringLiteral("QTableWidget { selection-background-color: #C0DCC0; selection-color: black; }"));
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        // Fires only for a real move to a row. Clearing the selection (row -1) and changes made
        // while `setRows` holds `quiet_` are ignored.
        if (!quiet_ && row >= 0 && row != previous && OnRowChange)
            ui::Guarded([&] { OnRowChange(row); });
    });
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int) {
        // Unlike `OnRowChange`, this also fires when the already-current row is clicked again.
        if (OnCellClick)
            ui::Guarded([&] { OnCellClick(row); });
    });
}

void TDBGrid::setRows(const QStringList& texts, int current) {
    quiet_ = true;
    clearContents();
    setRowCount(static_cast<int>(texts.size()));
    for (int r = 0; r < texts.size(); ++r) {
        auto* item = new QTableWidgetItem(texts.at(r));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(r, 0, item);
    }
    // A `current` outside the new rows leaves the list with no current row.
    if (current >= 0 && current < texts.size())
        setCurrentCell(current, 0);
    else
        setCurrentCell(-1, -1);
    paintHighlight();
    quiet_ = false;
}

QStringList TDBGrid::rowTexts() const {
    QStringList out;
    for (int r = 0; r < rowCount(); ++r)
        out << (item(r, 0) ? item(r, 0)->text() : QString());
    return out;
}

void TDBGrid::setHighlight(const QString& text) {
    highlight_ = text;
    paintHighlight();
}

QList<int> TDBGrid::highlightedRows() const {
    QList<int> rows;
    for (int r = 0; r < rowCount(); ++r)
        if (item(r, 0) && item(r, 0)->background().color() == kMoneyGreen)
            rows << r;
    return rows;
}

void TDBGrid::paintHighlight() {
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* i = item(r, 0))
            i->setBackground(!highlight_.isEmpty() && i->text() == highlight_ ? QBrush(kMoneyGreen) : QBrush());
}

}  // namespace vrx::pipesel

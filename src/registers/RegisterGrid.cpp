#include "RegisterGrid.h"

#include <QHeaderView>

#include "KeysetTableModel.h"

RegisterGrid::RegisterGrid(KeysetTableModel* model, QWidget* parent) : QTableView(parent), model_(model) {
    setObjectName(QStringLiteral("grid"));
    setModel(model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setResizeContentsPrecision(KeysetTableModel::kPageRows);
}

qint64 RegisterGrid::currentKey() const {
    const QModelIndex current = selectionModel()->currentIndex();
    return current.isValid() ? model_->keyAt(current.row()) : -1;
}

void RegisterGrid::showRow(int row) {
    if (!columnsSized_ && model_->rowCount() > 0) {
        resizeColumnsToContents();
        columnsSized_ = true;
    }
    if (row < 0 || row >= model_->rowCount()) return;
    selectRow(row);
    scrollTo(model_->index(row, 0));
}

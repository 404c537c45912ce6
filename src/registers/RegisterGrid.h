#pragma once

#include <QTableView>

class KeysetTableModel;

// The read-only grid of a register over a paged model: whole rows selected
// one at a time, rows of one height (so the view never measures rows it has
// not shown and a long register scrolls reading only the pages in sight),
// columns sized once from the first page.
class RegisterGrid : public QTableView {
    Q_OBJECT
public:
    RegisterGrid(KeysetTableModel* model, QWidget* parent);

    // The key of the current row, -1 with none.
    qint64 currentKey() const;
    // Makes a row current and scrolls to it; the first load also sizes the columns.
    void showRow(int row);

private:
    KeysetTableModel* model_;
    bool columnsSized_ = false;
};

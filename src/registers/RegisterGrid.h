#pragma once

#include <QTableView>
#include <functional>

class KeysetTableModel;
class QLineEdit;
class QTimer;

// The read-only grid of a register over a paged model: whole rows selected
// one at a time, rows of one height (so the view never measures rows it has
// not shown and a long register scrolls reading only the pages in sight),
// columns sized from the first rows and never narrower than the widest value
// their model names (a CNPJ is never cut while there is room). A click on a
// header orders the rows by that column (again: the other way round); Enter
// or a double click opens the current row (rowOpened).
class RegisterGrid : public QTableView {
    Q_OBJECT
public:
    RegisterGrid(KeysetTableModel* model, QWidget* parent);

    // The key of the current row, -1 with none.
    qint64 currentKey() const;
    // Makes a row current and scrolls to it; the first load also sizes the columns.
    void showRow(int row);

    // A search box for this grid: what the clerk types narrows the rows
    // (a moment after the last key, or at once on Enter), keeping the
    // current row when it is still listed. Null when the model cannot search.
    QLineEdit* makeSearchBox(QWidget* parent);

signals:
    void rowOpened();
    // The rows were read again (search or order) and the database refused:
    // its message, for the screen to show.
    void reloadFailed(const QString& message);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void sizeColumns();
    // Reloads after a search or a new order, keeping the current key.
    void reloadKeepingCurrent(const std::function<void()>& change);

    KeysetTableModel* model_;
    bool columnsSized_ = false;
    QTimer* searchDelay_ = nullptr;
};

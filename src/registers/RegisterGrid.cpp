/*
 * Shows a KeysetTableModel as a read-only, row-selecting table and turns header clicks, search
 * text, Enter and double clicks into model reloads or the rowOpened signal. Each sort and search
 * runs through reloadKeepingCurrent, which remembers the current row's key, applies the change and
 * reselects that key's new row through showRow. showRow sizes the columns once, the first time the
 * model has rows. makeSearchBox ties a line edit to the model through a single-shot timer.
 */
#include "RegisterGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "KeysetTableModel.h"

namespace {
// A column of free text (a name, an address) gets at most this many
// characters' room at first, so the columns after it stay in sight.
constexpr int kWidestTextColumn = 45;
}  // namespace

RegisterGrid::RegisterGrid(KeysetTableModel* model, QWidget* parent) : QTableView(parent), model_(model) {
    setObjectName(QStringLiteral("grid"));
    setModel(model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Each row is the font's height plus 8 pixels; for example, a 16-pixel font gives 24-pixel
    // rows.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    QHeaderView* header = horizontalHeader();
    header->setStretchLastSection(true);
    // Content sizing looks at no more than one page of rows, so sizing reads no further pages.
    header->setResizeContentsPrecision(KeysetTableModel::kPageRows);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    // No column is marked as sorted at first, and the handler below ignores a column of -1.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    connect(header, &QHeaderView::sortIndicatorChanged, this, [this](int column, Qt::SortOrder order) {
        // An indicator that already matches the model's order means nothing changed, so no reload
        // runs.
        if (column < 0 || (column == model_->sortColumn() && order == model_->sortOrder())) return;
        if (!model_->canSortBy(column)) {
            // Putting back the model's own indicator must not re-enter this handler.
            const QSignalBlocker quiet(horizontalHeader());
            horizontalHeader()->setSortIndicator(model_->sortColumn(), model_->sortOrder());
            return;
        }
        reloadKeepingCurrent([this, column, order] { model_->sort(column, order); });
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) emit rowOpened();
    });
}

qint64 RegisterGrid::currentKey() const {
    const QModelIndex current = selectionModel()->currentIndex();
    return current.isValid() ? model_->keyAt(current.row()) : -1;
}

void RegisterGrid::sizeColumns() {
    resizeColumnsToContents();
    const QFontMetrics metrics = fontMetrics();
    const int margin = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 12;
    const int widestFree = metrics.averageCharWidth() * kWidestTextColumn;
    for (int column = 0; column < model_->columnCount(); ++column) {
        int width = columnWidth(column);
        // A column with a named widest text only grows, to at least that text plus the margin. A
        // free-text column is capped at the larger of the 45-character width and its header's
        // hint. For example, a 7-pixel average width gives 315; content of 500 with a header hint
        // of 80 then ends at 315.
        if (const QString widest = model_->widestText(column); !widest.isEmpty())
            width = std::max(width, metrics.horizontalAdvance(widest) + margin);
        else
            width = std::min(width, std::max(widestFree, horizontalHeader()->sectionSizeHint(column)));
        setColumnWidth(column, width);
    }
}

void RegisterGrid::showRow(int row) {
    // With an empty model, the sizing waits for a later call that finds rows.
    if (!columnsSized_ && model_->rowCount() > 0) {
        sizeColumns();
        columnsSized_ = true;
    }
    if (row < 0 || row >= model_->rowCount()) return;
    selectRow(row);
    scrollTo(model_->index(row, 0));
}

void RegisterGrid::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
        emit rowOpened();
        return;
    }
    QTableView::keyPressEvent(event);
}

void RegisterGrid::reloadKeepingCurrent(const std::function<void()>& change) {
    // The key is read before the change because sorting or searching moves rows. When the key is
    // no longer listed, the first row is shown.
    const qint64 key = currentKey();
    change();
    const int row = model_->rowOfKey(key);
    showRow(row >= 0 ? row : 0);
}

QLineEdit* RegisterGrid::makeSearchBox(QWidget* parent) {
    if (!model_->isSearchable()) return nullptr;
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("busca"));
    box->setPlaceholderText(QStringLiteral("Pesquisar por nome, CPF/CNPJ ou número"));
    box->setClearButtonEnabled(true);
    searchDelay_ = new QTimer(this);
    searchDelay_->setSingleShot(true);
    searchDelay_->setInterval(300);
    const auto search = [this, box] {
        // Stopping the timer keeps an Enter right after typing from searching a second time when
        // the timer fires.
        searchDelay_->stop();
        // Leaving the box with the text already searched does not read the rows again.
        if (box->text().trimmed() == model_->searchText()) return;
        reloadKeepingCurrent([this, box] {
            model_->setSearchText(box->text());
            // A failed reload is passed on as reloadFailed with the database's message; a row is
            // still reselected afterwards.
            if (const Resultado<> read = model_->reload(); !read) emit reloadFailed(read.mensagem());
        });
    };
    connect(searchDelay_, &QTimer::timeout, this, search);
    connect(box, &QLineEdit::textEdited, searchDelay_, qOverload<>(&QTimer::start));
    // Enter searches at once (and moves on to the grid).
    connect(box, &QLineEdit::editingFinished, this, search);
    // The clear button empties without a key.
    connect(box, &QLineEdit::textChanged, this, [this, search](const QString& text) {
        // An empty box searches at once, whether it was emptied by the clear button or by deleting
        // the last character.
        if (text.isEmpty()) search();
    });
    return box;
}

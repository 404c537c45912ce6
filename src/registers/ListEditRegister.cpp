#include "ListEditRegister.h"

#include <QHeaderView>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include "KeysetTableModel.h"

namespace {
QToolBar* toolbarWith(QWidget* parent, const QList<QAction*>& actions) {
    auto* bar = new QToolBar(parent);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction* action : actions) bar->addAction(action);
    return bar;
}
}  // namespace

ListEditRegister::ListEditRegister(QWidget* parent, Texts texts, KeysetTableModel* model)
    : RegisterScreen(parent, RegisterActions::Order::SairOnF5, std::move(texts)), model_(model) {
    model_->setParent(this);
    pages_ = new QStackedWidget(this);

    auto* listPage = new QWidget(pages_);
    listPage->setObjectName(QStringLiteral("Listagem"));
    auto* listLayout = new QVBoxLayout(listPage);
    listLayout->addWidget(
        toolbarWith(listPage, {actions()->incluir(), actions()->editar(), actions()->excluir(), actions()->sair()}));
    grid_ = new QTableView(listPage);
    grid_->setObjectName(QStringLiteral("grid"));
    grid_->setModel(model_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setAlternatingRowColors(true);
    grid_->verticalHeader()->hide();
    // Every row has the same height, so the view never measures rows it has
    // not shown: scrolling a long register reads only the pages in sight.
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 8);
    grid_->horizontalHeader()->setStretchLastSection(true);
    // Column widths are measured on the first page only, never on the whole register.
    grid_->horizontalHeader()->setResizeContentsPrecision(KeysetTableModel::kPageRows);
    listLayout->addWidget(grid_);
    pages_->addWidget(listPage);

    editPage_ = new QWidget(pages_);
    editPage_->setObjectName(QStringLiteral("Cadastro"));
    auto* editLayout = new QVBoxLayout(editPage_);
    editLayout->addWidget(toolbarWith(editPage_, {actions()->salvar(), actions()->cancelar()}));
    pages_->addWidget(editPage_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages_);
}

void ListEditRegister::setEditForm(QWidget* form) {
    auto* scroll = new QScrollArea(editPage_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(form);
    static_cast<QVBoxLayout*>(editPage_->layout())->addWidget(scroll);
}

void ListEditRegister::reloadGrid(qint64 keyToSelect) {
    if (const auto failure = model_->reload()) {
        prompter().error(this, QStringLiteral("Não foi possível ler o cadastro.\n%1").arg(*failure));
        return;
    }
    if (!columnsSized_) {
        grid_->resizeColumnsToContents();
        columnsSized_ = true;
    }
    int row = model_->rowOfKey(keyToSelect);
    if (row < 0 && model_->rowCount() > 0) row = 0;
    if (row >= 0) {
        grid_->selectRow(row);
        grid_->scrollTo(model_->index(row, 0));
    }
}

qint64 ListEditRegister::selectedKey() const {
    const QModelIndex current = grid_->selectionModel()->currentIndex();
    return current.isValid() ? model_->keyAt(current.row()) : -1;
}

int ListEditRegister::listedCount() const {
    return model_->rowCount();
}

void ListEditRegister::modeChanged(Mode mode) {
    pages_->setCurrentIndex(mode == Mode::Browsing ? 0 : 1);
    if (mode == Mode::Browsing) grid_->setFocus();
}

void ListEditRegister::reloadAfterDelete() {
    // Stay near the deleted row: select the one that took its place.
    const int row = grid_->selectionModel()->currentIndex().row();
    reloadGrid();
    if (model_->rowCount() > 0) grid_->selectRow(std::min(std::max(row, 0), model_->rowCount() - 1));
}

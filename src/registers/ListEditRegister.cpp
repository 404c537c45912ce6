/*
 * Builds a two-page stack: page 0 holds the list toolbar, an optional search box and the grid, and
 * page 1 holds the save/cancel toolbar above the form given to setEditForm. modeChanged switches
 * between the two pages. Reloads go through the model and report read failures with the same
 * message, whether they come from the grid or from reloadGrid.
 */
#include "ListEditRegister.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "KeysetTableModel.h"
#include "RegisterGrid.h"

namespace {
QToolBar* toolbarWith(QWidget* parent, const QList<QAction*>& actions) {
    // The toolbars show only the captions, which already carry the function keys.
    auto* bar = new QToolBar(parent);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction* action : actions) bar->addAction(action);
    return bar;
}
}  // namespace

ListEditRegister::ListEditRegister(QWidget* parent, Texts texts, KeysetTableModel* model)
    : RegisterScreen(parent, RegisterActions::Order::SairOnF5, std::move(texts)), model_(model) {
    // The screen becomes the model's parent and owns it from here on.
    model_->setParent(this);
    pages_ = new QStackedWidget(this);

    auto* listPage = new QWidget(pages_);
    listPage->setObjectName(QStringLiteral("Listagem"));
    auto* listLayout = new QVBoxLayout(listPage);
    listLayout->addWidget(
        toolbarWith(listPage, {actions()->incluir(), actions()->editar(), actions()->excluir(), actions()->sair()}));
    grid_ = new RegisterGrid(model_, listPage);
    if (QLineEdit* search = grid_->makeSearchBox(listPage)) listLayout->addWidget(search);
    listLayout->addWidget(grid_);
    // Opening a row in the grid runs the same edit step as the Editar action.
    connect(grid_, &RegisterGrid::rowOpened, this, &RegisterScreen::editar);
    connect(grid_, &RegisterGrid::reloadFailed, this, [this](const QString& message) {
        prompter().error(this, QStringLiteral("Não foi possível ler o cadastro.\n%1").arg(message));
    });
    // The list page is added first so it takes index 0, which modeChanged relies on.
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
    // The scroll area goes into the layout made in the constructor, below the save/cancel toolbar.
    static_cast<QVBoxLayout*>(editPage_->layout())->addWidget(scroll);
}

void ListEditRegister::reloadGrid(qint64 keyToSelect) {
    // On failure the error is shown and the grid is left as reload left it, with nothing selected.
    if (const Resultado<> read = model_->reload(); !read) {
        prompter().error(this, QStringLiteral("Não foi possível ler o cadastro.\n%1").arg(read.mensagem()));
        return;
    }
    const int row = model_->rowOfKey(keyToSelect);
    // A key that is not listed, such as the default -1, shows the first row.
    grid_->showRow(row >= 0 ? row : 0);
}

qint64 ListEditRegister::selectedKey() const {
    return grid_->currentKey();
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
    // This overrides the first-row selection made by reloadGrid; deleting row 9 of 10 leaves 9
    // rows, so row 8 is shown.
    grid_->showRow(std::min(std::max(row, 0), model_->rowCount() - 1));
}

#pragma once

#include "RegisterScreen.h"

class KeysetTableModel;
class QStackedWidget;
class RegisterGrid;
class QToolBar;

// The layout of the payer and bank account registers: a list page
// ("Listagem") with the grid and an edit page ("Cadastro") with the fields,
// in a stack whose tabs the clerk never sees; the mode picks the page.
class ListEditRegister : public RegisterScreen {
    Q_OBJECT
protected:
    ListEditRegister(QWidget* parent, Texts texts, KeysetTableModel* model);

    // The fields of the edit page; called once by the screen's constructor.
    void setEditForm(QWidget* form);
    // Loads the grid, showing the database's error if it fails.
    void reloadGrid(qint64 keyToSelect = -1);

    // The key of the selected row, -1 with none.
    qint64 selectedKey() const;
    RegisterGrid* grid() const { return grid_; }
    KeysetTableModel* model() const { return model_; }

    int listedCount() const override;
    QWidget* editArea() const override { return editPage_; }
    void modeChanged(Mode mode) override;
    void reloadAfterDelete() override;

private:
    KeysetTableModel* model_;
    QStackedWidget* pages_;
    RegisterGrid* grid_;
    QWidget* editPage_;
};

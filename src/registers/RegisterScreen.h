#pragma once

#include <QDialog>
#include <memory>

#include "RegisterActions.h"
#include "RegisterPrompter.h"
#include "data/Resultado.h"
#include "widgets/FormSnapshot.h"

// What the three registers have in common: a row is browsed, inserted or
// edited; the function keys start each command; the commands check, ask and
// report in the same way. Each screen supplies its page layout and the
// hooks below, and keeps its SQL in its repository.
class RegisterScreen : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Browsing, Inserting, Editing };

    // The texts that differ from screen to screen.
    struct Texts {
        QString nothingToEdit;
        QString nothingToDelete;
        QString saved;  // empty: no message after a save
    };

    Mode mode() const { return mode_; }
    RegisterActions* actions() const { return actions_; }

    // Tests give their own; the screen does not own it.
    void setPrompter(RegisterPrompter* prompter) { prompter_ = prompter; }
    RegisterPrompter& prompter() const { return *prompter_; }

public slots:
    void incluir();
    void editar();
    void excluir();
    void salvar();
    void cancelar();
    // Esc, the close box and "Sair": with a row in edit that has changes,
    // asks "Descartar as alterações?" first (No keeps the edit).
    void reject() override;

protected:
    RegisterScreen(QWidget* parent, RegisterActions::Order order, Texts texts);

    // Rows the grid lists now.
    virtual int listedCount() const = 0;
    // Puts a new row with its defaults, or the selected row, into the fields.
    virtual void beginInsert() = 0;
    virtual void beginEdit() = 0;
    // Runs every check of a save; shows the message, focuses the field and
    // answers false on the first failure.
    virtual bool checkBeforeSave() = 0;
    // Writes the row; a failure carries the database's error text.
    virtual Resultado<> storeRow() = 0;
    // Extra guards and wording before deleting; false stops. The default
    // asks "Deseja Excluir".
    virtual bool confirmDelete();
    virtual Resultado<> removeSelected() = 0;
    // Reloads the grid after a write.
    virtual void reloadAfterStore() = 0;
    // The row changed in the database while it was in edit (the save was
    // refused): shows it again as stored. By default it is read again for
    // editing; while the screen stays in edit, the clerk's changes are then
    // put back on top of it (FormSnapshot::carryOver).
    virtual void reloadAfterConflict();
    virtual void reloadAfterDelete() = 0;
    // Called on every change of mode, after the actions are set.
    virtual void modeChanged(Mode mode) = 0;

    // The part of the screen holding the row's fields, whose changes a
    // discard asks about; the whole screen by default.
    virtual QWidget* editArea() const;

    // Called once at the end of the screen's constructor, when its fields
    // exist: Enter moves to the next field, and a date or amount field that
    // refuses what was typed says so in the screen's own message boxes.
    void finishFields();
    // Whether a field changed since the row went into edit.
    bool hasChanges() const;
    // The fields as they are now count as unchanged (after a row is shown
    // again).
    void markUnchanged();
    // With changes, asks "Descartar as alterações?" (default No); true to
    // throw the edit away.
    bool confirmDiscard();
    // Esc while a row is in edit is "Cancelar"; while browsing it closes.
    void keyPressEvent(QKeyEvent* event) override;

    void setMode(Mode mode);
    // After reading the row to edit: a failure is shown and the screen goes
    // back to browsing; true when the row was read.
    template <typename T>
    bool readForEdit(const Resultado<T>& read) {
        if (read) return true;
        showReadError(read.falha());
        return false;
    }
    void showReadError(const Falha& falha);
    void showStoreError(const QString& databaseText);

    // Closing moves the focus out of the field in edit; its on-leave checks
    // must not speak then.
    bool isClosing() const { return closing_; }
    void done(int result) override;
    // First thing in a screen's destructor: the window is hidden on
    // destruction, which moves the focus, and no field signal may reach the
    // screen's half-destroyed members.
    void stopFieldSignals();

private:
    RegisterActions* actions_;
    Texts texts_;
    Mode mode_ = Mode::Browsing;
    bool closing_ = false;
    FormSnapshot unchanged_;
    MessageBoxPrompter boxes_;
    RegisterPrompter* prompter_ = &boxes_;
};

/*
 * Runs the browse, insert and edit cycle the register dialogs share: each action slot checks the
 * mode, calls the subclass hooks and reports through the prompter. markUnchanged takes a snapshot
 * of the edit area after the fields are filled. hasChanges compares against that snapshot, so
 * cancelling and closing ask before anything is thrown away. salvar checks the fields and writes
 * through storeRow; on a version conflict it reloads the row and carries the clerk's typing over
 * it. closing_ marks the moments when focus moves because the dialog is closing or being
 * destroyed.
 */
#include "RegisterScreen.h"

#include <QAction>
#include <QKeyEvent>

#include "widgets/CheckedEdit.h"
#include "widgets/EnterMovesFocus.h"

RegisterScreen::RegisterScreen(QWidget* parent, RegisterActions::Order order, Texts texts)
    : QDialog(parent), actions_(new RegisterActions(this, order)), texts_(std::move(texts)) {
    connect(actions_->incluir(), &QAction::triggered, this, &RegisterScreen::incluir);
    connect(actions_->editar(), &QAction::triggered, this, &RegisterScreen::editar);
    connect(actions_->excluir(), &QAction::triggered, this, &RegisterScreen::excluir);
    connect(actions_->salvar(), &QAction::triggered, this, &RegisterScreen::salvar);
    connect(actions_->cancelar(), &QAction::triggered, this, &RegisterScreen::cancelar);
    connect(actions_->sair(), &QAction::triggered, this, &QDialog::reject);
}

void RegisterScreen::setMode(Mode mode) {
    mode_ = mode;
    // The actions are switched before the hook runs, so modeChanged sees them already set.
    actions_->setBrowsing(mode == Mode::Browsing);
    modeChanged(mode);
}

QWidget* RegisterScreen::editArea() const {
    return const_cast<RegisterScreen*>(this);
}

void RegisterScreen::finishFields() {
    EnterMovesFocus::install(this);
    // Only fields that exist at this call are connected; each refused input becomes a warning
    // through the current prompter.
    for (CheckedEdit* field : findChildren<CheckedEdit*>())
        connect(field, &CheckedEdit::inputRefused, this,
                [this](const QString& message) { prompter_->warn(this, message); });
}

bool RegisterScreen::hasChanges() const {
    // Browsing never counts as changed, whatever the fields hold.
    return mode_ != Mode::Browsing && !(FormSnapshot::of(editArea()) == unchanged_);
}

void RegisterScreen::markUnchanged() {
    unchanged_ = FormSnapshot::of(editArea());
}

bool RegisterScreen::confirmDiscard() {
    if (!hasChanges()) return true;
    return prompter_->confirm(this, QStringLiteral("Confirmação"), QStringLiteral("Descartar as alterações?"));
}

void RegisterScreen::incluir() {
    if (mode_ != Mode::Browsing) return;
    setMode(Mode::Inserting);
    beginInsert();
    // The snapshot is taken after beginInsert, so the new row's defaults do not count as changes.
    markUnchanged();
}

void RegisterScreen::editar() {
    if (mode_ != Mode::Browsing) return;
    if (listedCount() == 0) {
        prompter_->inform(this, texts_.nothingToEdit);
        return;
    }
    setMode(Mode::Editing);
    beginEdit();
    markUnchanged();
}

bool RegisterScreen::confirmDelete() {
    return prompter_->confirm(this, QStringLiteral("ATENÇÃO"), QStringLiteral("Deseja Excluir"));
}

void RegisterScreen::excluir() {
    if (mode_ != Mode::Browsing) return;
    if (listedCount() == 0) {
        prompter_->inform(this, texts_.nothingToDelete);
        return;
    }
    if (!confirmDelete()) return;
    if (const Resultado<> removed = removeSelected(); !removed) {
        // A conflict is shown as a warning and the list is reloaded; any other failure is an error
        // and leaves the list as it was.
        if (removed.falha().conflito) {
            prompter_->warn(this, removed.mensagem());
            reloadAfterDelete();
            return;
        }
        prompter_->error(this, QStringLiteral("Não foi possível excluir o registro.\n%1").arg(removed.mensagem()));
        return;
    }
    reloadAfterDelete();
}

void RegisterScreen::salvar() {
    if (mode_ == Mode::Browsing) return;
    // A function key takes no focus: a date or an amount may never have been
    // left, and is read here for the first time.
    if (!CheckedEdit::checkAll(editArea())) return;
    if (!checkBeforeSave()) return;
    if (const Resultado<> stored = storeRow(); !stored) {
        // Someone else's change is never overwritten: the clerk sees the row
        // as it is now, with what they typed kept, and decides again.
        if (stored.falha().conflito) {
            // Both snapshots are taken before reloadAfterConflict, which refills the fields and
            // resets unchanged_.
            const FormSnapshot loaded = unchanged_;
            const FormSnapshot typed = FormSnapshot::of(editArea());
            reloadAfterConflict();
            QString message = stored.mensagem();
            // Still in edit: the clerk's changes go on top of the row as it
            // is now, and wait for a save that knows about the other change.
            if (mode_ != Mode::Browsing) {
                const QStringList both = FormSnapshot::carryOver(loaded, typed);
                message += QStringLiteral(
                    "\n\nAs suas alterações continuam na tela, sobre o registro como está agora; "
                    "confira e salve de novo.");
                // carryOver names the fields both users changed; the list is added only when there
                // are some.
                if (!both.isEmpty())
                    message += QStringLiteral("\nAlterados também pelo outro usuário (vale o que está na tela): %1.")
                                   .arg(both.join(QStringLiteral(", ")));
            }
            prompter_->warn(this, message);
            return;
        }
        // Nothing typed is lost: the row stays in edit so the clerk can fix
        // the cause and save again, or cancel.
        showStoreError(stored.mensagem());
        return;
    }
    // A saved message is shown only when the screen supplies its text.
    setMode(Mode::Browsing);
    reloadAfterStore();
    if (!texts_.saved.isEmpty()) prompter_->inform(this, texts_.saved);
}

void RegisterScreen::reloadAfterConflict() {
    beginEdit();
    // The freshly read row becomes the baseline, so only later typing counts as a change.
    markUnchanged();
}

void RegisterScreen::cancelar() {
    if (mode_ == Mode::Browsing) return;
    if (!confirmDiscard()) return;
    setMode(Mode::Browsing);
}

void RegisterScreen::reject() {
    // While browsing, the dialog closes without asking.
    if (mode_ != Mode::Browsing) {
        if (!confirmDiscard()) return;
        setMode(Mode::Browsing);
    }
    QDialog::reject();
}

void RegisterScreen::keyPressEvent(QKeyEvent* event) {
    // While browsing, Esc goes to QDialog, which closes through reject.
    if (event->matches(QKeySequence::Cancel) && mode_ != Mode::Browsing) {
        cancelar();
        return;
    }
    QDialog::keyPressEvent(event);
}

void RegisterScreen::showReadError(const Falha& falha) {
    prompter_->error(this, falha.mensagem);
    setMode(Mode::Browsing);
}

void RegisterScreen::done(int result) {
    // closing_ is true only while QDialog::done runs, which covers the focus moves caused by
    // hiding the window.
    closing_ = true;
    QDialog::done(result);
    closing_ = false;
}

void RegisterScreen::stopFieldSignals() {
    closing_ = true;
    // Every signal from any descendant to this screen is cut, and closing_ stays set for the rest
    // of destruction.
    for (QObject* child : findChildren<QObject*>()) QObject::disconnect(child, nullptr, this, nullptr);
}

void RegisterScreen::showStoreError(const QString& databaseText) {
    prompter_->error(
        this, QStringLiteral("Não foi possível gravar o registro; ele continua em edição.\n%1").arg(databaseText));
}

/*
 * Creates the six function-key actions of a register and enables them by mode. The Order value
 * picks which of F5, F6 and F7 go to Sair, Salvar and Cancelar, and setBrowsing switches the
 * enabled set whenever the screen changes mode.
 */
#include "RegisterActions.h"

#include <QAction>
#include <QWidget>

RegisterActions::RegisterActions(QWidget* owner, Order order) : QObject(owner), order_(order) {
    const bool sairOnF5 = order == Order::SairOnF5;
    incluir_ = make(owner, QStringLiteral("F2-Incluir"), Qt::Key_F2);
    editar_ = make(owner, QStringLiteral("F3-Editar"), Qt::Key_F3);
    excluir_ = make(owner, QStringLiteral("F4-Excluir"), Qt::Key_F4);
    sair_ = make(owner, sairOnF5 ? QStringLiteral("F5-Sair") : QStringLiteral("F7-Sair"),
                 sairOnF5 ? Qt::Key_F5 : Qt::Key_F7);
    salvar_ = make(owner, sairOnF5 ? QStringLiteral("F6-Salvar") : QStringLiteral("F5-Salvar"),
                   sairOnF5 ? Qt::Key_F6 : Qt::Key_F5);
    cancelar_ = make(owner, sairOnF5 ? QStringLiteral("F7-Cancelar") : QStringLiteral("F6-Cancelar"),
                     sairOnF5 ? Qt::Key_F7 : Qt::Key_F6);
    // A register opens browsing, so the actions start in that state.
    setBrowsing(true);
}

QAction* RegisterActions::make(QWidget* owner, const QString& caption, int functionKey) {
    auto* action = new QAction(caption, owner);
    action->setShortcut(QKeySequence(functionKey));
    // WindowShortcut makes the key fire anywhere in the owner's window, including its edit fields.
    action->setShortcutContext(Qt::WindowShortcut);
    // Adding the action to the owner is needed for its shortcut to work without the action being
    // placed on a toolbar.
    owner->addAction(action);
    return action;
}

void RegisterActions::setBrowsing(bool browsing) {
    incluir_->setEnabled(browsing);
    editar_->setEnabled(browsing);
    excluir_->setEnabled(browsing);
    salvar_->setEnabled(!browsing);
    cancelar_->setEnabled(!browsing);
    // With Sair on F7 it stays enabled while editing too.
    sair_->setEnabled(order_ == Order::SairOnF7 || browsing);
}

QList<QAction*> RegisterActions::inKeyOrder() const {
    if (order_ == Order::SairOnF5) return {incluir_, editar_, excluir_, sair_, salvar_, cancelar_};
    return {incluir_, editar_, excluir_, salvar_, cancelar_, sair_};
}
